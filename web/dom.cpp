/*
 * Creates, places, styles and removes page elements by calling the browser's DOM through
 * emscripten::val. Names and texts are turned into std::string on the way, a type that val hands
 * to script as a string.
 */
#include "dom.h"

#include "css.h"

namespace dom {

val append(val parent, const char* tag, std::string_view id, const char* classes)
{
    val element = val::global("document").call<val>("createElement", std::string(tag));
    // An element given no id or classes is left without them, rather than with empty ones.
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
    setStyle(element, "left", css::px(rect.x));
    setStyle(element, "top", css::px(rect.y));
    setStyle(element, "width", css::px(rect.width));
    setStyle(element, "height", css::px(rect.height));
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

// The attribute form takes an id such as box(1) as it is, where #box(1) would need its brackets
// escaped.
std::string selectorOf(std::string_view id)
{
    return "[id=\"" + std::string(id) + "\"]";
}

}
