// Writes the main window as HTML, built from the design when the page is
// built, so that the window shows as soon as the page does: the program then
// finds its elements by their ids. Each control becomes one element, placed
// and stacked as the design says (a control listed earlier stands in front);
// in each parent the elements that take the focus come last, in the design's
// focus order, so that the document's order is the focus order.
#include "aria.h"
#include "css.h"
#include "design.h"
#include "windows_root.h"

#include <cctype>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using design::Control;
using design::Kind;

struct Element {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes{};
    std::vector<std::pair<std::string, std::string>> style{};
    // HTML inside, before the children.
    std::string content{};
    std::vector<Element> children{};

    Element& set(std::string name, std::string value)
    {
        attributes.emplace_back(std::move(name), std::move(value));
        return *this;
    }

    Element& setStyle(std::string property, std::string value)
    {
        style.emplace_back(std::move(property), std::move(value));
        return *this;
    }

    Element& place(const design::Rect& rect)
    {
        return setStyle("left", css::px(rect.x)).setStyle("top", css::px(rect.y)).setSize({rect.width, rect.height});
    }

    Element& setSize(const design::Size& size)
    {
        return setStyle("width", css::px(size.width)).setStyle("height", css::px(size.height));
    }
};

std::string escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string html(const Element& element)
{
    std::string out = "<" + element.tag;
    for (const auto& [name, value] : element.attributes)
        out += " " + name + "=\"" + escaped(value) + "\"";
    if (!element.style.empty()) {
        out += " style=\"";
        for (const auto& [property, value] : element.style)
            out += property + ":" + escaped(value) + ";";
        out += "\"";
    }
    out += ">";
    if (element.tag == "img")
        return out;
    out += element.content;
    for (const Element& child : element.children)
        out += html(child);
    return out + "</" + element.tag + ">";
}

// The picture file of the pictures folder as the page loads it: the
// double-resolution one on a high-density screen.
Element& loadPictureFile(Element& image, std::string_view file, std::string_view attributePrefix = "")
{
    const std::string stem = "pictures/" + std::string(file.substr(0, file.rfind('.')));
    const std::string prefix(attributePrefix);
    return image.set(prefix + "srcset", stem + ".webp 1x, " + stem + "@2x.webp 2x").set(prefix + "src", stem + ".webp");
}

// A picture the window shows only later (a tile's, a picture window's) is
// named in data- attributes, which the page's script turns into the picture's
// once the window's first frame is drawn, so that it does not hold that back.
Element& loadPictureFileLater(Element& image, std::string_view file)
{
    return loadPictureFile(image, file, "data-");
}

// The text with the letter after its "&" underlined, as the access key's mark.
std::string caption(std::string_view text)
{
    const std::size_t mark = text.find('&');
    if (mark == std::string_view::npos || mark + 1 >= text.size())
        return escaped(text);
    return escaped(text.substr(0, mark)) + "<u>" + escaped(text.substr(mark + 1, 1)) + "</u>"
           + escaped(text.substr(mark + 2));
}

Element& setFont(Element& element, const design::Font& font)
{
    return element.setStyle("font-size", css::px(font.pixelSize)).setStyle("font-weight", font.bold ? "bold" : "normal");
}

const char* tagOf(Kind kind)
{
    switch (kind) {
    case Kind::button:
        return "button";
    case Kind::pictureHolder:
        return "img";
    default:
        return "div";
    }
}

const char* classesOf(const Control& control)
{
    switch (control.kind) {
    case Kind::label:
        return control.frame == design::Frame::single ? "label single" : "label";
    case Kind::button:
        return "button";
    case Kind::rectangleShape:
    case Kind::rowBar:
    case Kind::columnBar:
        return "shape";
    case Kind::circleShape:
        return "shape circle";
    case Kind::boardFrame:
        return "board sunken";
    case Kind::tile:
        return "tile sunken";
    case Kind::pictureHolder:
        return "picture";
    }
    return "";
}

std::vector<const Control*> inDocumentOrder(design::Parent parent)
{
    std::vector<const Control*> order;
    for (const Control& control : design::Form1.controls)
        if (control.parent == parent && !control.focusOrder)
            order.push_back(&control);
    for (const Control* control : design::inFocusOrder(design::Form1))
        if (control->parent == parent)
            order.push_back(control);
    return order;
}

std::vector<Element> controlsIn(design::Parent parent);

Element controlElement(const Control& control)
{
    Element made{tagOf(control.kind)};
    made.set("id", design::objectName(control)).set("class", classesOf(control));
    made.setStyle("left", css::px(control.rect.x)).setStyle("top", css::px(control.rect.y));
    if (control.sizesToText)
        made.setStyle("min-width", css::px(control.rect.width))
            .setStyle("min-height", css::px(control.rect.height))
            .setStyle("width", "max-content")
            .setStyle("height", "auto");
    else
        made.setSize({control.rect.width, control.rect.height});
    const std::span<const Control> controls = design::Form1.controls;
    made.setStyle("z-index", std::to_string(controls.size() - static_cast<std::size_t>(&control - controls.data())));
    if (control.font)
        setFont(made, *control.font);
    if (control.colours.text)
        made.setStyle("color", css::colour(*control.colours.text));
    if (const auto background = control.colours.fill ? control.colours.fill : control.colours.background)
        made.setStyle("background-color", css::colour(*background));
    if (control.align == design::Align::centre)
        made.setStyle("justify-content", "center");
    if (!control.visible)
        made.set("hidden", "");
    if (!control.toolTip.empty())
        made.set("title", std::string(control.toolTip));
    if (!control.spokenName.empty())
        made.set(control.kind == Kind::pictureHolder ? "alt" : "aria-label", std::string(control.spokenName));
    if (const char* role = ariaRole(control.role))
        made.set("role", role);
    if (!control.pictureFile.empty())
        loadPictureFileLater(made, control.pictureFile);
    made.content = caption(control.text);
    if (const char key = design::accessKey(control))
        made.set("accesskey", std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(key)))));

    switch (control.kind) {
    case Kind::button:
        made.set("type", "button");
        break;
    case Kind::boardFrame: {
        made.set("tabindex", "0");
        const int border = design::board.frameBorder;
        Element inside{"div"};
        inside.set("class", "inside");
        inside.place({border, border, control.rect.width - 2 * border, control.rect.height - 2 * border});
        inside.children = controlsIn(design::Parent::board);
        made.children.push_back(std::move(inside));
        break;
    }
    case Kind::tile: {
        made.set("tabindex", "0")
            .set("aria-label", design::tileSpokenName(*control.index))
            .set("aria-description", std::string(design::board.emptyTile));
        const int inset = design::board.tilePictureInset;
        Element picture{"img"};
        picture.set("alt", "").set("hidden", "");
        picture.place({inset, inset, design::board.tilePictureSize, design::board.tilePictureSize});
        made.children.push_back(std::move(picture));
        break;
    }
    default:
        break;
    }
    return made;
}

std::vector<Element> controlsIn(design::Parent parent)
{
    std::vector<Element> elements;
    for (const Control* control : inDocumentOrder(parent))
        elements.push_back(controlElement(*control));
    return elements;
}

// The windows' root, holding the main window as it opens and the picture
// windows' pictures, which come with the page so that opening one asks for nothing.
Element windows()
{
    const design::Window& window = design::Form1;
    Element root{"div"};
    root.set("id", std::string(windowsRoot))
        .set("class", "windows")
        .setStyle("--face", css::colour(design::look.face))
        .setStyle("--light", css::colour(design::look.light))
        .setStyle("--midlight", css::colour(design::look.midlight))
        .setStyle("--dark", css::colour(design::look.dark))
        .setStyle("--shadow", css::colour(design::look.shadow))
        .setStyle("--window-text", css::colour(design::look.windowText))
        .setSize(window.clientSize);

    Element form{"div"};
    // A window is a group of controls named by its caption: a plain element may carry no name.
    form.set("id", std::string(window.name))
        .set("class", "window")
        .set("role", "group")
        .set("aria-label", std::string(window.caption));
    setFont(form.setSize(window.clientSize), window.font);
    Element background{"img"};
    background.set("class", "background").set("alt", "").set("elementtiming", "background");
    form.children.push_back(std::move(loadPictureFile(background, window.background)));
    for (Element& control : controlsIn(design::Parent::window))
        form.children.push_back(std::move(control));
    root.children.push_back(std::move(form));

    for (const design::Window* pictureWindow : {&design::Form2, &design::frmAbout}) {
        Element picture{"img"};
        picture.set("hidden", "").set("alt", "").set("data-picture-of", std::string(pictureWindow->name));
        root.children.push_back(std::move(loadPictureFileLater(picture, pictureWindow->background)));
    }
    return root;
}

}

int main()
{
    std::puts(html(windows()).c_str());
    return 0;
}
