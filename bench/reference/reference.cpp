// The floor the game is measured against: a bare Qt Widgets window of the main
// window's size with a picture from resources, a label that a one-second timer
// rewrites, and one button standing where the benchmark points and clicks.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {

const QSize clientSize(348, 299);
const QRect labelGeometry(8, 112, 55, 17);
// Under the point where the game has its middle tile.
const QRect buttonGeometry(226, 186, 57, 25);
constexpr int tickInterval = 1000;

class ReferenceWindow final : public QWidget {
public:
    ReferenceWindow()
        : picture(":/reference/background.png")
    {
        setWindowTitle("Reference");
        setFixedSize(clientSize);
        label.setGeometry(labelGeometry);
        button.setGeometry(buttonGeometry);
        connect(&timer, &QTimer::timeout, this, [this] { label.setNum(++seconds); });
        timer.start(tickInterval);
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
