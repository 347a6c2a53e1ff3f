// The few HTML element operations the program works on the page with, over emscripten::val.
#pragma once

#include "design.h"

#include <emscripten/val.h>

#include <string>
#include <string_view>

namespace dom {

using emscripten::val;

// A new element of the tag, appended to the parent, with the id and classes given.
val append(val parent, const char* tag, std::string_view id = {}, const char* classes = nullptr);
void remove(val element);

void place(val element, const design::Rect& rect);
void setStyle(val element, const char* property, const std::string& value);
void setAttribute(val element, const char* name, std::string_view value);
void setText(val element, std::string_view text);
void setVisible(val element, bool visible);

// A selector for the element with that id, whatever characters it holds.
std::string selectorOf(std::string_view id);

}
