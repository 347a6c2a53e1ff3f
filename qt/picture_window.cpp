// The picture windows stand apart from the main window: no owner, no frame,
// a utility window that the task bar leaves out.
#include "picture_window.h"

#include "from_design.h"
#include "sharp_picture.h"

#include <QMouseEvent>
#include <QPainter>

PictureWindow::PictureWindow(const design::Window& design)
    : picture(sharpPicture(picturePath(design.background), devicePixelRatioF()))
{
    buildWindow(design, this);
    setAttribute(Qt::WA_DeleteOnClose);
    // A parentless tool window does not keep the program alive by default;
    // this one must, when the main window has closed first.
    setAttribute(Qt::WA_QuitOnClose);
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
        emit clicked();
}
