// The design of the game's three windows as data: a record for each window and
// for each of its controls, in plain types that any front end can read (no
// toolkit, only the standard library). A front end builds a window in one loop
// over its controls, back to front; the controls the program works with are
// named once below (design::form1), checked by the compiler. Places and sizes
// are in pixels from the top-left corner of the parent's client area; colours
// are 0xRRGGBB.
#pragma once

#include "board.h"
#include "identity.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace design {

using Colour = std::uint32_t;

struct Size {
    int width = 0;
    int height = 0;
};

struct Point {
    int x = 0;
    int y = 0;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Font {
    int pixelSize = 0;
    bool bold = false;
};

enum class Kind {
    label,
    button,
    rectangleShape,
    circleShape,
    boardFrame,
    tile,
    rowBar,
    columnBar,
    // A hidden picture box that holds a tile picture for the tiles to copy.
    pictureHolder,
};

// The control a control stands in: the window, or the inside of the board frame
// (inside its border).
enum class Parent { window, board };

enum class Frame {
    none,
    // A one-pixel sunken line.
    single,
    // The platform's sunken two-pixel border of picture boxes.
    sunken,
};

enum class Align { left, centre };

// What a control or window is to screen readers: the board, a tile's picture,
// the status line, a clock, a picture window; a plain label, button or main
// window keeps the platform's role for its kind.
enum class Role { none, group, image, status, timer, dialog };

// What a command button does when clicked.
enum class Command {
    play,
    about,
    // Ends the program at once, closing every window.
    getOut,
};

// A colour for each role a control may give one; an empty role keeps the platform's.
struct Colours {
    std::optional<Colour> text{};
    std::optional<Colour> background{};
    // The inside of a shape, drawn over its background within its outline.
    std::optional<Colour> fill{};
    // The fill a bar takes once a game has begun, when it shows the selected line.
    std::optional<Colour> selectedFill{};
};

struct Control {
    Kind kind = Kind::label;
    // The design's name; controls of one array share it and differ by index.
    std::string_view name{};
    std::optional<int> index{};
    Parent parent = Parent::window;
    Rect rect{};
    // A "&" marks the letter after it as the access key.
    std::string_view text{};
    // Empty for the window's font.
    std::optional<Font> font{};
    Colours colours{};
    Frame frame = Frame::none;
    Align align = Align::left;
    // A label that sizes itself grows from its top-left corner to fit its text,
    // never below its designed size.
    bool sizesToText = false;
    Role role = Role::none;
    // A readout whose every new text screen readers announce.
    bool live = false;
    // Where Tab reaches the control, from 0, the control that has the focus
    // when the window opens; empty for a control that never takes the focus.
    std::optional<int> focusOrder{};
    bool visible = true;
    std::string_view toolTip{};
    // What a screen reader calls the control; empty leaves it to the platform
    // (a button says its caption).
    std::string_view spokenName{};
    // The picture file, in the pictures folder, of a picture holder.
    std::string_view pictureFile{};
    // A command button's command.
    std::optional<Command> command{};
};

// Where a window opens: the main window in the middle of the screen, a
// picture window in the middle of the main window, moved in where that would
// take it past the screen's edges.
enum class Placement { centredOnScreen, centredOnMainWindow };

struct Window {
    std::string_view name{};
    std::string_view caption{};
    Size clientSize{};
    // The picture file, in the pictures folder, drawn at the top-left corner.
    std::string_view background{};
    // A fixed single border with a title bar and a minimize box; or no frame at all.
    bool framed = false;
    Placement placement = Placement::centredOnMainWindow;
    bool inTaskBar = false;
    Font font{};
    Role role = Role::none;
    // What a screen reader says of the window beyond its caption: the words of its picture.
    std::string_view spokenDescription{};
    // Front to back: a control is drawn over those after it. The board's
    // controls stand just in front of the board frame that holds them.
    std::span<const Control> controls{};
};

namespace detail {

// Texts joined at compile time, so a text that holds the program's name or
// its maker's gets them from the build.
template <std::size_t Length>
struct Joined {
    char text[Length + 1]{};
    constexpr operator std::string_view() const { return {text, Length}; }
};

template <std::size_t... N>
constexpr Joined<(0 + ... + (N - 1))> join(const char (&... parts)[N])
{
    Joined<(0 + ... + (N - 1))> joined;
    std::size_t at = 0;
    const auto append = [&](const char* part, std::size_t size) {
        for (std::size_t n = 0; n + 1 < size; ++n)
            joined.text[at++] = part[n];
    };
    (append(parts, N), ...);
    return joined;
}

inline constexpr auto welcome = join("Welcome to ", programName);
inline constexpr auto aboutCaption = join("About ", programName);
// The words of the About picture, which carry the maker's name and addresses.
inline constexpr auto aboutWords = join(programName, ", by ", maker, ". Written by ", maker,
                                        ". Thanks to everyone who played. God bless you all. ", makerWeb, ", ",
                                        makerMail);

}

// The colours of the main window, each named by what it is for.
inline constexpr Colour selectionBar = 0x0000FF;
inline constexpr Colour clockCaption = 0x0000FF;
inline constexpr Colour clockText = 0xFFFFFF;
inline constexpr Colour clockFace = 0x000000;
inline constexpr Colour menuPanel = 0xFFFF00;
inline constexpr Colour menuHeader = 0x000000;
inline constexpr Colour menuTitle = 0xFFFFFF;
inline constexpr Colour smallCircle = 0x00C0C0;
inline constexpr Colour largeCircle = 0x00FFFF;

// The platform's colours that the controls keep where the design gives them
// none: faces, the shades of a sunken border, texts and outlines, selections,
// links and tool tips, and their disabled forms. A front end that draws its
// own controls takes them from here.
struct Look {
    Colour face = 0xEFEFEF;
    Colour light = 0xFFFFFF;
    Colour midlight = 0xCACACA;
    Colour mid = 0xB8B8B8;
    Colour dark = 0x9F9F9F;
    Colour shadow = 0x767676;
    Colour windowText = 0x000000;
    // The background of text fields.
    Colour base = 0xFFFFFF;
    Colour brightText = 0xFFFFFF;
    Colour alternateBase = 0xF7F7F7;
    Colour selection = 0x308CC6;
    Colour selectedText = 0xFFFFFF;
    Colour link = 0x0000FF;
    Colour visitedLink = 0xFF00FF;
    Colour toolTipBase = 0xFFFFDC;
    Colour toolTipText = 0x000000;
    Colour disabledText = 0xBEBEBE;
    Colour disabledShadow = 0xB1B1B1;
    Colour disabledSelection = 0x919191;
};
inline constexpr Look look;

// The stand-in for the platform's default font, which the windows and the
// controls with no font of their own are drawn in.
inline constexpr Font defaultFont{11, false};

// The timer that ticks the play clock once a second.
struct TimerDesign {
    std::string_view name = "Timer1";
    int interval = 1000;
};
inline constexpr TimerDesign tickTimer;

// The board frame Picture1 and what stands inside it: tiles every tilePitch
// pixels from tileInset, bars every tilePitch from 0, each bar tileInset
// pixels wider than its line of tiles on either side.
struct BoardDesign {
    int side = Board::lines;
    int frameBorder = 2;
    int tilePitch = 48;
    int tileInset = 8;
    int boxSize = 41;
    // A tile shows its picture inside its own border.
    int tilePictureInset = 2;
    int tilePictureSize = boxSize - 2 * tilePictureInset;
    // A line of tiles with the inset on either side: a bar's length, and the board frame's side.
    int lineSpan = 2 * tileInset + (side - 1) * tilePitch + boxSize;
    int barBreadth = 2 * tileInset + boxSize;
    Size rowBar{lineSpan, barBreadth};
    Size columnBar{barBreadth, lineSpan};
    // What a screen reader says of a tile that shows no picture.
    std::string_view emptyTile = "Empty";
};
inline constexpr BoardDesign board;

// Tile i (1 to 9) in the board frame's inside, cells numbered row by row.
constexpr Rect tileRect(int i)
{
    const int row = (i - 1) / board.side;
    const int column = (i - 1) % board.side;
    return {board.tileInset + column * board.tilePitch, board.tileInset + row * board.tilePitch, board.boxSize,
            board.boxSize};
}

constexpr Rect rowBarRect(int r)
{
    return {0, (r - 1) * board.tilePitch, board.rowBar.width, board.rowBar.height};
}

constexpr Rect columnBarRect(int c)
{
    return {(c - 1) * board.tilePitch, 0, board.columnBar.width, board.columnBar.height};
}

// What a screen reader calls tile i.
inline std::string tileSpokenName(int i)
{
    return "Row " + std::to_string((i - 1) / board.side + 1) + ", column " + std::to_string((i - 1) % board.side + 1);
}

// What a screen reader hears of the board when the game selects a line.
inline std::string selectedLineSpokenName(bool row, int line)
{
    return (row ? "Row " : "Column ") + std::to_string(line) + " selected";
}

namespace detail {

constexpr Control box(int i)
{
    return {.kind = Kind::tile, .name = "box", .index = i, .parent = Parent::board, .rect = tileRect(i),
            .frame = Frame::sunken, .align = Align::centre, .role = Role::image, .focusOrder = i};
}

constexpr Control blokh(int r)
{
    return {.kind = Kind::rowBar, .name = "blokh", .index = r, .parent = Parent::board, .rect = rowBarRect(r),
            .colours = {.selectedFill = selectionBar}};
}

constexpr Control blokv(int c)
{
    return {.kind = Kind::columnBar, .name = "blokv", .index = c, .parent = Parent::board, .rect = columnBarRect(c),
            .colours = {.selectedFill = selectionBar}};
}

constexpr Control gambar(int k, int x, std::string_view pictureFile, std::string_view spokenName)
{
    return {.kind = Kind::pictureHolder, .name = "gambar", .index = k, .rect = {x, 32, board.boxSize, board.boxSize},
            .visible = false, .spokenName = spokenName, .pictureFile = pictureFile};
}

// The buttons take the focus after the board's nine tiles.
constexpr Control button(std::string_view name, int y, std::string_view caption, std::string_view toolTip,
                         int focusOrder, Command command)
{
    return {.kind = Kind::button, .name = name, .rect = {16, y, 57, 25}, .text = caption,
            .focusOrder = board.side * board.side + focusOrder, .toolTip = toolTip, .command = command};
}

inline constexpr Control form1Controls[] = {
    gambar(3, 240, "tile3.png", "Diamond"),
    gambar(2, 200, "tile2.png", "Spade"),
    gambar(1, 160, "tile1.png", "Heart"),
    button("Command3", 232, "&Get Out", "Let me out from this hell !!", 3, Command::getOut),
    button("Command2", 200, "&About", "I want to wash my head", 2, Command::about),
    button("Command1", 168, "&Play !!", "Prepare your brain", 1, Command::play),
    box(9), box(8), box(7), box(6), box(5), box(4), box(3), box(2), box(1),
    blokv(3), blokv(2), blokv(1),
    blokh(3), blokh(2), blokh(1),
    {.kind = Kind::boardFrame, .name = "Picture1", .rect = {176, 120, board.lineSpan, board.lineSpan},
     .frame = Frame::sunken, .role = Role::group, .focusOrder = 0, .spokenName = "Board"},
    {.kind = Kind::circleShape, .name = "Shape3", .index = 1, .rect = {304, 64, 33, 33},
     .colours = {.fill = largeCircle}},
    {.kind = Kind::circleShape, .name = "Shape3", .index = 0, .rect = {280, 80, 17, 17},
     .colours = {.fill = smallCircle}},
    {.kind = Kind::label, .name = "Label2", .rect = {17, 136, 53, 20}, .text = "MENU", .font = Font{16, true},
     .colours = {.text = menuTitle}, .align = Align::centre, .sizesToText = true},
    {.kind = Kind::rectangleShape, .name = "Shape2", .rect = {8, 136, 73, 25}, .colours = {.fill = menuHeader}},
    {.kind = Kind::rectangleShape, .name = "Shape1", .rect = {8, 160, 73, 105}, .colours = {.fill = menuPanel}},
    {.kind = Kind::label, .name = "timelbl", .rect = {8, 112, 55, 17}, .text = "00:00:00", .font = Font{11, true},
     .colours = {.text = clockText, .background = clockFace}, .frame = Frame::single, .sizesToText = true,
     .role = Role::timer, .live = true, .spokenName = "Your time"},
    {.kind = Kind::label, .name = "Label1", .rect = {8, 96, 54, 13}, .text = "Your Time :",
     .colours = {.text = clockCaption}, .sizesToText = true},
    {.kind = Kind::label, .name = "statuslbl", .rect = {0, 280, 185, 16}, .text = welcome, .font = Font{13, true},
     .sizesToText = true, .role = Role::status,
     .live = true, .spokenName = "Status"},
};

}

// The main window.
inline constexpr Window Form1{
    .name = "Form1",
    .caption = programTitle,
    .clientSize = {348, 299},
    .background = "background.png",
    .framed = true,
    .placement = Placement::centredOnScreen,
    .inTaskBar = true,
    .font = defaultFont,
    .controls = detail::form1Controls,
};

// The win window. Its caption is never shown, but names the window to the
// window system and to screen readers.
inline constexpr Window Form2{
    .name = "Form2",
    .caption = "You Win !!!",
    .clientSize = {403, 262},
    .background = "win.png",
    .font = defaultFont,
    .role = Role::dialog,
    .spokenDescription = "What a logic you have! Try again... bet your luck won't last! Congratulations!",
};

// The About window.
inline constexpr Window frmAbout{
    .name = "frmAbout",
    .caption = detail::aboutCaption,
    .clientSize = {301, 253},
    .background = "about.png",
    .font = defaultFont,
    .role = Role::dialog,
    .spokenDescription = detail::aboutWords,
};

inline constexpr const Window* windows[] = {&Form1, &Form2, &frmAbout};
// The windows that show a picture, opened over the main window and closed by a click.
inline constexpr const Window* pictureWindows[] = {&Form2, &frmAbout};

namespace detail {

// Where the main window's control of that name and index stands in its
// table. Only the compiler calls it: a name the design lacks stops the build.
consteval std::size_t placeOf(std::string_view name, std::optional<int> index = {})
{
    for (std::size_t place = 0; place < std::size(form1Controls); ++place)
        if (form1Controls[place].name == name && form1Controls[place].index == index)
            return place;
    throw "the main window's design has no such control";
}

// The places of a control array's members, by index from 1.
template <std::size_t Count>
consteval std::array<std::size_t, Count> placesOf(std::string_view name)
{
    std::array<std::size_t, Count> places{};
    for (std::size_t n = 0; n < Count; ++n)
        places[n] = placeOf(name, static_cast<int>(n) + 1);
    return places;
}

inline constexpr auto boxes = placesOf<Board::places>("box");
inline constexpr auto gambars = placesOf<Board::pictures>("gambar");
inline constexpr auto blokhs = placesOf<Board::lines>("blokh");
inline constexpr auto blokvs = placesOf<Board::lines>("blokv");

// Every button has a command and nothing else has one, so no click is lost.
consteval bool commandsOnButtonsAlone()
{
    for (const Control& control : form1Controls)
        if ((control.kind == Kind::button) != control.command.has_value())
            return false;
    return true;
}
static_assert(commandsOnButtonsAlone(), "a button without a command, or a command on what is no button");

}

// The main window's controls that the program works with, each named once:
// a misspelt one is a build error.
namespace form1 {

inline constexpr const Control& Picture1 = detail::form1Controls[detail::placeOf("Picture1")];
inline constexpr const Control& statuslbl = detail::form1Controls[detail::placeOf("statuslbl")];
inline constexpr const Control& timelbl = detail::form1Controls[detail::placeOf("timelbl")];
inline constexpr const Control& Command1 = detail::form1Controls[detail::placeOf("Command1")];
inline constexpr const Control& Command2 = detail::form1Controls[detail::placeOf("Command2")];
inline constexpr const Control& Command3 = detail::form1Controls[detail::placeOf("Command3")];

// Tile i, 1 to 9.
constexpr const Control& box(int i)
{
    return detail::form1Controls[detail::boxes.at(static_cast<std::size_t>(i - 1))];
}

// The hidden picture box that holds tile picture k, 1 to 3.
constexpr const Control& gambar(int k)
{
    return detail::form1Controls[detail::gambars.at(static_cast<std::size_t>(k - 1))];
}

// The bar of row r, and of column c, 1 to 3.
constexpr const Control& blokh(int r)
{
    return detail::form1Controls[detail::blokhs.at(static_cast<std::size_t>(r - 1))];
}

constexpr const Control& blokv(int c)
{
    return detail::form1Controls[detail::blokvs.at(static_cast<std::size_t>(c - 1))];
}

}

// The window's controls that take the focus, in the order Tab moves it.
inline std::vector<const Control*> inFocusOrder(const Window& window)
{
    std::vector<const Control*> order;
    for (bool found = true; found;) {
        found = false;
        for (const Control& control : window.controls)
            if (control.focusOrder == static_cast<int>(order.size())) {
                order.push_back(&control);
                found = true;
                break;
            }
    }
    return order;
}

// The name a toolkit knows a control by: "Command1", or "box(5)" for one of an array.
inline std::string objectName(std::string_view name, std::optional<int> index = {})
{
    std::string text(name);
    if (index)
        text += "(" + std::to_string(*index) + ")";
    return text;
}

inline std::string objectName(const Control& control)
{
    return objectName(control.name, control.index);
}

// The letter after the "&" of the text, or 0.
constexpr char accessKey(const Control& control)
{
    const std::size_t mark = control.text.find('&');
    return mark != std::string_view::npos && mark + 1 < control.text.size() ? control.text[mark + 1] : '\0';
}

}
