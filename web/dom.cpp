// Pictures are asked of the page's script by their address, because the page
// that carries everything inside holds them as data, not as files.
#include "dom.h"

#include <cstdio>

namespace dom {

val append(val parent, const char* tag, std::string_view id, const char* classes)
{
    val element = val::global("document").call<val>("createElement", std::string(tag));
    if (!id.empty())
        element.set("id", std::string(id));
    if (classes)
        element.set("className", std::string(classes));
    parent.call<void>("append", element);
    return element;
}

void remove(val element)
{
    element.call<void>("remove");
}

void place(val element, const design::Rect& rect)
{
    setStyle(element, "left", px(rect.x));
    setStyle(element, "top", px(rect.y));
    setSize(element, {rect.width, rect.height});
}

void setSize(val element, const design::Size& size)
{
    setStyle(element, "width", px(size.width));
    setStyle(element, "height", px(size.height));
}

void setStyle(val element, const char* property, const std::string& value)
{
    element["style"].call<void>("setProperty", std::string(property), value);
}

void setAttribute(val element, const char* name, std::string_view value)
{
    element.call<void>("setAttribute", std::string(name), std::string(value));
}

void setText(val element, std::string_view text)
{
    element.set("textContent", std::string(text));
}

void setVisible(val element, bool visible)
{
    element.set("hidden", !visible);
}

std::string px(int pixels)
{
    return std::to_string(pixels) + "px";
}

std::string colour(design::Colour colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(colour & 0xFFFFFFu));
    return text;
}

std::string selectorOf(std::string_view id)
{
    return "[id=\"" + std::string(id) + "\"]";
}

void showPicture(val image, std::string_view file)
{
    const std::string stem(file.substr(0, file.rfind('.')));
    const val address = val::module_property("pictureAddress");
    const std::string single = address(std::string("pictures/") + stem + ".webp").as<std::string>();
    const std::string doubled = address(std::string("pictures/") + stem + "@2x.webp").as<std::string>();
    image.set("srcset", single + " 1x, " + doubled + " 2x");
    image.set("src", single);
}

}
