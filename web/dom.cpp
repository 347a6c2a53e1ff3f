// Each text goes to the script as its bytes and their count, which it reads
// from the program's memory.
#include "dom.h"

#include <cstddef>

extern "C" {
// C linkage keeps these names unmangled, so the script's functions can be matched to them by name.
// The compiler can't check the script's side: a change to a name, the order of parameters or a
// type here must be made there too.
void dom_append(const char* parent, std::size_t parentLength, const char* tag, std::size_t tagLength, const char* id,
                std::size_t idLength, const char* classes, std::size_t classesLength);
void dom_remove(const char* id, std::size_t idLength);
void dom_bring_to_front(const char* id, std::size_t idLength);
void dom_place(const char* id, std::size_t idLength, int x, int y, int width, int height);
void dom_set_style(const char* id, std::size_t idLength, const char* property, std::size_t propertyLength,
                   const char* value, std::size_t valueLength);
void dom_set_attribute(const char* id, std::size_t idLength, const char* name, std::size_t nameLength,
                       const char* value, std::size_t valueLength);
void dom_set_text(const char* id, std::size_t idLength, const char* text, std::size_t textLength);
void dom_set_visible(const char* id, std::size_t idLength, bool visible);
void dom_focus(const char* id, std::size_t idLength);
void dom_show_picture_of(const char* id, std::size_t idLength, const char* holder, std::size_t holderLength);
void dom_hide_picture(const char* id, std::size_t idLength);
void dom_append_picture_of(const char* window, std::size_t windowLength);
// The script fills the struct through its address, so the order and type of Box's fields are part
// of the agreement: left, top and width are doubles at bytes 0, 8 and 16.
void dom_box_of(const char* id, std::size_t idLength, dom::Box* box);
void dom_viewport(dom::Size* size);
}

namespace dom {

void append(std::string_view parent, std::string_view tag, std::string_view id, std::string_view classes)
{
    // A string_view need not end in a null, so each count must travel with its pointer; "box(1)"
    // goes as 6 bytes.
    dom_append(parent.data(), parent.size(), tag.data(), tag.size(), id.data(), id.size(), classes.data(),
               classes.size());
}

void remove(std::string_view id)
{
    dom_remove(id.data(), id.size());
}

void bringToFront(std::string_view id)
{
    dom_bring_to_front(id.data(), id.size());
}

void place(std::string_view id, const design::Rect& rect)
{
    // The rectangle goes as four plain numbers, so the script need not know how design::Rect is
    // laid out.
    dom_place(id.data(), id.size(), rect.x, rect.y, rect.width, rect.height);
}

void setStyle(std::string_view id, std::string_view property, std::string_view value)
{
    dom_set_style(id.data(), id.size(), property.data(), property.size(), value.data(), value.size());
}

void setAttribute(std::string_view id, std::string_view name, std::string_view value)
{
    dom_set_attribute(id.data(), id.size(), name.data(), name.size(), value.data(), value.size());
}

void setText(std::string_view id, std::string_view text)
{
    dom_set_text(id.data(), id.size(), text.data(), text.size());
}

void setVisible(std::string_view id, bool visible)
{
    // The bool reaches the script as the number 0 or 1, not as a JavaScript boolean.
    dom_set_visible(id.data(), id.size(), visible);
}

void focus(std::string_view id)
{
    dom_focus(id.data(), id.size());
}

void showPictureOf(std::string_view id, std::string_view holder)
{
    // Both ids have the same type, so swapping them would still compile: the element that changes
    // comes first, the source second.
    dom_show_picture_of(id.data(), id.size(), holder.data(), holder.size());
}

void hidePicture(std::string_view id)
{
    dom_hide_picture(id.data(), id.size());
}

void appendPictureOf(std::string_view window)
{
    dom_append_picture_of(window.data(), window.size());
}

Box boxOf(std::string_view id)
{
    // The fields start at zero, which is what the caller gets if the script writes nothing.
    Box box;
    dom_box_of(id.data(), id.size(), &box);
    return box;
}

Size viewport()
{
    Size size;
    dom_viewport(&size);
    return size;
}

}
