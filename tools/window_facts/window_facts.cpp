// Prints the windows' design and what programs outside the game need to know
// of the windows, so that the scripts, the soaks and the benchmark that drive
// the real program keep no copy of it. One fact a line, its name first.
//
// The design as the table gives it (design.h):
//   WINDOW.caption TEXT, WINDOW.client_size W H, WINDOW.background FILE,
//   WINDOW.framed 0|1, WINDOW.in_task_bar 0|1, WINDOW.font PIXELS regular|bold,
//   WINDOW.spoken_description TEXT, WINDOW.controls NAME...   (front to back)
//   WINDOW.CONTROL.kind|parent|rect|text|font|colour.text|colour.background|
//     colour.fill|colour.selected_fill|frame|align|sizes_to_text|visible|tool_tip|access_key|
//     spoken_name|picture                                      (each that is set)
//   board.side, board.frame_border, board.tile_pitch, board.tile_inset,
//   board.box_size, board.tile_picture_size, board.tile_picture_inset,
//   board.row_bar W H, board.column_bar W H, board.empty_tile, tick_interval
// Read from windows built as the program builds them, in the main window's own pixels:
//   title TEXT, win_caption TEXT, about_caption TEXT   the windows' captions
//   client_size W H, win_size W H, about_size W H     their client areas
//   box(i) X Y, Command1 X Y ...                       the middle of each tile and button
//   picture(box(i)) X Y W H                            where tile i shows its picture
//   spoken(Command1) NAME ...                          what screen readers call each control
//   blokh(r) X Y, blokv(c) X Y                         a point of the margins that shows only
//                                                      that bar of its kind, when shown
//   text(statuslbl) X Y W H ...                        where each label and button draws text
//   selection_bar #RRGGBB                              the colour of the bar once Play has filled it
// Any Qt platform will do; with none named, the offscreen one, which needs no display.
#include "designed_look.h"
#include "form1.h"
#include "from_design.h"
#include "picture_window.h"
#include "steady_time.h"
#include "time_seeded_random.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>

namespace {

void print(const QString& name, const QString& text)
{
    std::printf("%s %s\n", qPrintable(name), qPrintable(text));
}

void print(const QString& name, std::string_view text)
{
    print(name, toQt(text));
}

void print(const QString& name, const char* text)
{
    print(name, QString(text));
}

void print(const QString& name, int number)
{
    std::printf("%s %d\n", qPrintable(name), number);
}

void print(const QString& name, QSize size)
{
    std::printf("%s %d %d\n", qPrintable(name), size.width(), size.height());
}

void print(const QString& name, QPoint point)
{
    std::printf("%s %d %d\n", qPrintable(name), point.x(), point.y());
}

void print(const QString& name, const QRect& rect)
{
    std::printf("%s %d %d %d %d\n", qPrintable(name), rect.x(), rect.y(), rect.width(), rect.height());
}

void print(const QString& name, design::Colour colour)
{
    print(name, toQt(colour).name().toUpper());
}

void print(const QString& name, const design::Font& font)
{
    std::printf("%s %d %s\n", qPrintable(name), font.pixelSize, font.bold ? "bold" : "regular");
}

const char* kindName(design::Kind kind)
{
    switch (kind) {
    case design::Kind::label: return "label";
    case design::Kind::button: return "button";
    case design::Kind::rectangleShape: return "rectangle_shape";
    case design::Kind::circleShape: return "circle_shape";
    case design::Kind::boardFrame: return "board_frame";
    case design::Kind::tile: return "tile";
    case design::Kind::rowBar: return "row_bar";
    case design::Kind::columnBar: return "column_bar";
    case design::Kind::pictureHolder: return "picture_holder";
    }
    return "";
}

const char* frameName(design::Frame frame)
{
    switch (frame) {
    case design::Frame::none: return "none";
    case design::Frame::single: return "single";
    case design::Frame::sunken: return "sunken";
    }
    return "";
}

void printControl(const QString& window, const design::Control& control)
{
    const QString prefix = window + "." + objectNameOf(control) + ".";
    print(prefix + "kind", kindName(control.kind));
    print(prefix + "parent", control.parent == design::Parent::board ? "board" : "window");
    print(prefix + "rect", toQt(control.rect));
    if (!control.text.empty())
        print(prefix + "text", control.text);
    if (control.font)
        print(prefix + "font", *control.font);
    if (control.colours.text)
        print(prefix + "colour.text", *control.colours.text);
    if (control.colours.background)
        print(prefix + "colour.background", *control.colours.background);
    if (control.colours.fill)
        print(prefix + "colour.fill", *control.colours.fill);
    if (control.colours.selectedFill)
        print(prefix + "colour.selected_fill", *control.colours.selectedFill);
    print(prefix + "frame", frameName(control.frame));
    print(prefix + "align", control.align == design::Align::centre ? "centre" : "left");
    print(prefix + "sizes_to_text", int(control.sizesToText));
    print(prefix + "visible", int(control.visible));
    if (!control.toolTip.empty())
        print(prefix + "tool_tip", control.toolTip);
    if (const char key = design::accessKey(control))
        print(prefix + "access_key", QString(QChar(key)));
    if (!control.spokenName.empty())
        print(prefix + "spoken_name", control.spokenName);
    if (!control.pictureFile.empty())
        print(prefix + "picture", control.pictureFile);
}

void printWindow(const design::Window& window)
{
    const QString name = toQt(window.name);
    print(name + ".caption", window.caption);
    print(name + ".client_size", toQt(window.clientSize));
    print(name + ".background", window.background);
    print(name + ".framed", int(window.framed));
    print(name + ".in_task_bar", int(window.inTaskBar));
    print(name + ".font", window.font);
    if (!window.spokenDescription.empty())
        print(name + ".spoken_description", window.spokenDescription);
    QStringList names;
    for (const design::Control& control : window.controls)
        names << objectNameOf(control);
    if (!names.isEmpty())
        print(name + ".controls", names.join(' '));
    for (const design::Control& control : window.controls)
        printControl(name, control);
}

void printDesign()
{
    for (const design::Window* window : design::windows)
        printWindow(*window);
    const design::BoardDesign& board = design::board;
    print("board.side", board.side);
    print("board.frame_border", board.frameBorder);
    print("board.tile_pitch", board.tilePitch);
    print("board.tile_inset", board.tileInset);
    print("board.box_size", board.boxSize);
    print("board.tile_picture_size", board.tilePictureSize);
    print("board.tile_picture_inset", board.tilePictureInset);
    print("board.row_bar", toQt(board.rowBar));
    print("board.column_bar", toQt(board.columnBar));
    print("board.empty_tile", board.emptyTile);
    print("tick_interval", design::tickTimer.interval);
}

QWidget* control(const QWidget& window, const QString& name)
{
    auto* found = window.findChild<QWidget*>(name);
    if (!found) {
        std::fprintf(stderr, "window_facts: the main window has no control named %s\n", qPrintable(name));
        std::exit(1);
    }
    return found;
}

QPoint middleOf(const QWidget& window, const QString& name)
{
    const QWidget* widget = control(window, name);
    return widget->mapTo(&window, widget->rect().center());
}

// Halfway between the bar's edge and its line's first tile, across the middle
// of that tile: in the margin that no other bar of the same kind covers.
QPoint marginOf(const QWidget& window, const QString& bar, const QString& firstTile, bool row)
{
    const QWidget* barWidget = control(window, bar);
    const QRect tile = control(window, firstTile)->geometry().translated(-barWidget->pos());
    const QPoint inBar = row ? QPoint(tile.left() / 2, tile.center().y()) : QPoint(tile.center().x(), tile.top() / 2);
    return barWidget->mapTo(&window, inBar);
}

QString tileName(int i)
{
    return QString::fromStdString(design::objectName("box", i));
}

void printBuiltWindows()
{
    TimeSeededRandom random;
    MonotonicTime time;
    const Form1 form(random, time);
    const PictureWindow win(design::Form2);
    const PictureWindow about(design::frmAbout);

    print("title", form.windowTitle());
    print("win_caption", win.windowTitle());
    print("about_caption", about.windowTitle());
    print("client_size", form.size());
    print("win_size", win.size());
    print("about_size", about.size());
    for (int i = 1; i <= Board::places; ++i) {
        print(tileName(i), middleOf(form, tileName(i)));
        const auto* tile = static_cast<const QLabel*>(control(form, tileName(i)));
        print("picture(" + tileName(i) + ")", QRect(tile->mapTo(&form, tile->contentsRect().topLeft()),
                                                    tile->contentsRect().size()));
    }
    for (const QString button : {"Command1", "Command2", "Command3"})
        print(button, middleOf(form, button));
    for (const QWidget* control : form.findChildren<const QWidget*>()) {
        const QString spoken = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(control))->text(QAccessible::Name);
        if (!control->objectName().isEmpty() && !spoken.isEmpty())
            print("spoken(" + control->objectName() + ")", spoken);
    }
    for (int line = 1; line <= Board::lines; ++line) {
        const QString rowStart = tileName(cellsOfLine(Mode::row, line, Board::lines).front());
        const QString columnStart = tileName(cellsOfLine(Mode::column, line, Board::lines).front());
        const QString rowBar = QString::fromStdString(design::objectName("blokh", line));
        const QString columnBar = QString::fromStdString(design::objectName("blokv", line));
        print(rowBar, marginOf(form, rowBar, rowStart, true));
        print(columnBar, marginOf(form, columnBar, columnStart, false));
    }
    print("selection_bar", design::selectionBar);
    for (const QWidget* control : form.findChildren<const QWidget*>()) {
        const auto* label = qobject_cast<const QLabel*>(control);
        if ((label && !label->text().isEmpty()) || qobject_cast<const QPushButton*>(control))
            print(QString("text(%1)").arg(control->objectName()), QRect(control->mapTo(&form, QPoint()), control->size()));
    }
}

}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    keepDesignedLook();
    printDesign();
    printBuiltWindows();
    return 0;
}
