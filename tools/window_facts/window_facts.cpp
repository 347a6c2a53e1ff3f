// Prints what programs outside the game need to know of its windows, read from
// windows built as the program builds them, so that the scripts and the
// benchmark that drive the real program keep no copy of its design. One fact a
// line, its name first:
//   title TEXT, win_caption TEXT, about_caption TEXT   the windows' captions
//   client_size W H, win_size W H, about_size W H     their client areas
//   box(i) X Y, Command1 X Y ...                       the middle of each tile and button
//   spoken(Command1) NAME ...                          what screen readers call each control
//   blokh(r) X Y, blokv(c) X Y                         a point of the margins that shows only
//                                                      that bar of its kind, when shown
//   text(statuslbl) X Y W H ...                        where each label and button draws text
//   selection_bar #RRGGBB                              the colour of the bar once Play has filled it
// Points are in the main window's own pixels. Any Qt platform will do; with
// none named, the offscreen one, which needs no display.
#include "clock_random.h"
#include "design.h"
#include "form1.h"
#include "form2.h"
#include "frm_about.h"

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

}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ClockRandom random;
    const Form1 form(random);
    const Form2 win;
    const frmAbout about;

    print("title", form.windowTitle());
    print("win_caption", win.windowTitle());
    print("about_caption", about.windowTitle());
    print("client_size", form.size());
    print("win_size", win.size());
    print("about_size", about.size());
    for (int i = 1; i <= Board::places; ++i)
        print(QString("box(%1)").arg(i), middleOf(form, QString("box(%1)").arg(i)));
    for (const QString button : {"Command1", "Command2", "Command3"})
        print(button, middleOf(form, button));
    for (const QWidget* control : form.findChildren<const QWidget*>()) {
        const QString spoken = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(control))->text(QAccessible::Name);
        if (!control->objectName().isEmpty() && !spoken.isEmpty())
            print("spoken(" + control->objectName() + ")", spoken);
    }
    for (int line = 1; line <= Board::lines; ++line) {
        const QString rowStart = QString("box(%1)").arg(cellsOfLine(Mode::row, line, Board::lines).front());
        const QString columnStart = QString("box(%1)").arg(cellsOfLine(Mode::column, line, Board::lines).front());
        print(QString("blokh(%1)").arg(line), marginOf(form, QString("blokh(%1)").arg(line), rowStart, true));
        print(QString("blokv(%1)").arg(line), marginOf(form, QString("blokv(%1)").arg(line), columnStart, false));
    }
    print("selection_bar", design::form1::selectionBar.name().toUpper());
    for (const QWidget* control : form.findChildren<const QWidget*>()) {
        const auto* label = qobject_cast<const QLabel*>(control);
        if ((label && !label->text().isEmpty()) || qobject_cast<const QPushButton*>(control))
            print(QString("text(%1)").arg(control->objectName()), QRect(control->mapTo(&form, QPoint()), control->size()));
    }
    return 0;
}
