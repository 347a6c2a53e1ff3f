// The few HTML element operations the program works on the page with, each
// on the element with the id given, which the page keeps unique. Their
// script half is dom.js: the program calls it directly, with no binding
// layer between, whose setting up at start held the first game back.
#pragma once

#include "design.h"

#include <string_view>

namespace dom {

// A new element of the tag, appended to the parent, with the id and classes given.
void append(std::string_view parent, std::string_view tag, std::string_view id, std::string_view classes);
void remove(std::string_view id);
// The element goes after its siblings, which draws it in front of them.
void bringToFront(std::string_view id);

void place(std::string_view id, const design::Rect& rect);
void setStyle(std::string_view id, std::string_view property, std::string_view value);
void setAttribute(std::string_view id, std::string_view name, std::string_view value);
void setText(std::string_view id, std::string_view text);
void setVisible(std::string_view id, bool visible);
void focus(std::string_view id);

// The picture inside the first element shows the one inside the second.
void showPictureOf(std::string_view id, std::string_view holder);
void hidePicture(std::string_view id);
// The picture window shows a copy of the picture the page keeps for it.
void appendPictureOf(std::string_view window);

// Where the element stands in the viewport, and its width, in CSS pixels.
struct Box {
    double left = 0;
    double top = 0;
    double width = 0;
};
Box boxOf(std::string_view id);
// The viewport's size without its scroll bars, in CSS pixels.
struct Size {
    double width = 0;
    double height = 0;
};
Size viewport();

}
