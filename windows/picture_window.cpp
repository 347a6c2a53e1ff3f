// The picture windows stand apart from the main window: no owner, no frame,
// a utility window that the task bar leaves out.
#include "picture_window.h"

#include "designed_look.h"
#include "sharp_picture.h"

#include <QMouseEvent>
#include <QPainter>

PictureWindow::PictureWindow(const QString& caption, const QString& picturePath, const QSize& clientSize)
    : picture(sharpPicture(picturePath, devicePixelRatioF()))
{
    keepDesignedLook();
    setWindowTitle(caption);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    // A parentless tool window does not keep the program alive by default;
    // this one must, when the main window has closed first.
    setAttribute(Qt::WA_QuitOnClose);
    setFixedSize(clientSize);
}

void PictureWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.drawPixmap(0, 0, picture);
}

void PictureWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (rect().contains(event->position().toPoint()))
        close();
}
