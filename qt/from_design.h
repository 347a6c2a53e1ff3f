// The windows' design (design.h) turned into Qt's types and widgets: the one
// place where the table's plain records become rectangles, colours, fonts and
// controls.
#pragma once

#include "design.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

QRect toQt(const design::Rect& rect);
QSize toQt(const design::Size& size);
QColor toQt(design::Colour colour);
QString toQt(std::string_view text);
QFont toQt(const design::Font& font);

// The Qt object name of the control: "statuslbl", "box(5)".
QString objectNameOf(const design::Control& control);
// The resource path of a file of the pictures folder.
QString picturePath(std::string_view picture);

// Gives the window its caption, size and font, and builds its controls in one
// loop, back to front, each as its kind and record say; controls of the board
// go into the inside of the board frame. The game's behaviour is the window's
// own to add.
void buildWindow(const design::Window& design, QWidget* window);
