// The design of the three windows, written once: where each control stands,
// its colours named by what they are for, and the texts the windows show. The
// windows build their controls from it; programs outside the windows that need
// a place or a caption ask the built windows (tools/window_facts) instead of
// copying it. Positions are in pixels from the top-left of the client area.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace design {

// The main window, Form1, as the player first sees it.
namespace form1 {

inline constexpr QSize clientSize(348, 299);
inline constexpr char backgroundPicture[] = ":/pictures/background.png";
// Timer1 ticks the play clock once a second.
inline constexpr int tickInterval = 1000;

inline constexpr QRect statuslbl(0, 280, 185, 16);
inline constexpr QRect Label1(8, 96, 54, 13);
inline constexpr QRect timelbl(8, 112, 55, 17);
inline constexpr QRect Shape1(8, 160, 73, 105);
inline constexpr QRect Shape2(8, 136, 73, 25);
inline constexpr QRect Label2(17, 136, 53, 20);
// Shape3(0) and Shape3(1).
inline constexpr QRect Shape3[] = {{280, 80, 17, 17}, {304, 64, 33, 33}};
inline constexpr QRect Picture1(176, 120, 153, 153);
// Command1 to Command3, top to bottom.
inline constexpr QRect Command[] = {{16, 168, 57, 25}, {16, 200, 57, 25}, {16, 232, 57, 25}};
// gambar(1) stands at the origin, each next one further right.
inline constexpr QPoint gambarOrigin(160, 32);
inline constexpr int gambarSpacing = 40;
// The picture of gambar(k), with k for %1.
inline constexpr char tilePicture[] = ":/pictures/tile%1.png";

// Inside the board frame, whose sunken border is two pixels wide: tiles every
// 48 pixels from 8, bars every 48 from 0, each bar 8 pixels wider than its
// line of tiles on either side.
inline constexpr int boardInside = 149;
inline constexpr int boxSize = 41;
inline constexpr int tileMargin = 8;
inline constexpr int linePitch = 48;
inline constexpr int barWidth = 57;
inline constexpr int barLength = 153;

inline constexpr int defaultFontPixels = 11;
inline constexpr int clockFontPixels = 11;
inline constexpr int statusFontPixels = 13;
inline constexpr int menuFontPixels = 16;

inline const QColor selectionBar(0, 0, 255);
inline const QColor clockCaption(0, 0, 255);
inline const QColor clockText(Qt::white);
inline const QColor clockFace(Qt::black);
inline const QColor menuPanel(255, 255, 0);
inline const QColor menuHeader(Qt::black);
inline const QColor menuTitle(Qt::white);
// Shape3(0) and Shape3(1).
inline const QColor circleFill[] = {QColor(0, 192, 192), QColor(0, 255, 255)};

inline constexpr char statusText[] = "Welcome to Quandrel";
inline constexpr char clockCaptionText[] = "Your Time :";
inline constexpr char timeText[] = "00:00:00";
inline constexpr char menuTitleText[] = "MENU";
// Command1 to Command3: the "&" marks the access key.
inline constexpr const char* captions[] = {"&Play !!", "&About", "&Get Out"};
inline constexpr const char* toolTips[] = {"Prepare your brain", "I want to wash my head",
                                           "Let me out from this hell !!"};

// What screen readers say of the controls whose content follows the game.
inline constexpr char statusName[] = "Status";
inline constexpr char clockName[] = "Your time";
inline constexpr char boardName[] = "Board";
// The pictures of gambar(1) to gambar(3).
inline constexpr const char* tilePictureNames[] = {"Heart", "Spade", "Diamond"};
inline constexpr char emptyTileDescription[] = "Empty";

}

// The win window, Form2. Its caption is never shown, but names the window to
// the window system and to screen readers.
namespace form2 {

inline constexpr char caption[] = "You Win !!!";
inline constexpr QSize clientSize(403, 262);
inline constexpr char picture[] = ":/pictures/win.png";
// The words of the picture, for those who cannot see it.
inline constexpr char pictureWords[] = "What a logic you have! Try again... bet your luck won't last! Congratulations!";

}

// The About window, frmAbout; its picture's words carry the maker's name and
// addresses, which the build gives (identity.h).
namespace frmAbout {

inline constexpr char caption[] = "About Quandrel";
inline constexpr QSize clientSize(301, 253);
inline constexpr char picture[] = ":/pictures/about.png";

}

}
