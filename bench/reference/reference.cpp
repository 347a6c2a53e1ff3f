// The floor the game is measured against: a bare Qt Widgets window of the main
// window's size with a picture from resources, a label that a one-second timer
// rewrites where the game has its clock, and one button over the middle of
// where the game has its board, where the benchmark points and clicks.
#include "design.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {

QRect placeOf(const design::Control& control)
{
    const design::Rect& rect = control.rect;
    return {rect.x, rect.y, rect.width, rect.height};
}

class ReferenceWindow final : public QWidget {
public:
    ReferenceWindow()
        : picture(":/reference/background.png")
    {
        setWindowTitle("Reference");
        setFixedSize(design::Form1.clientSize.width, design::Form1.clientSize.height);
        label.setGeometry(placeOf(design::form1::timelbl));
        QRect buttonGeometry = placeOf(design::form1::Command1);
        buttonGeometry.moveCenter(placeOf(design::form1::Picture1).center());
        button.setGeometry(buttonGeometry);
        connect(&timer, &QTimer::timeout, this, [this] { label.setNum(++seconds); });
        timer.start(design::tickTimer.interval);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, picture); }

private:
    QPixmap picture;
    QLabel label{"0", this};
    QPushButton button{"&Play", this};
    QTimer timer{this};
    int seconds = 0;
};

}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ReferenceWindow window;
    window.show();
    return QApplication::exec();
}
