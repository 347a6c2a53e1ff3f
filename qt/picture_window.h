// A bare picture in a window with no frame and no task-bar entry, which tells
// of a click on it and destroys itself once closed.
#pragma once

#include "design.h"

#include <QPixmap>
#include <QWidget>

class PictureWindow final : public QWidget {
    Q_OBJECT

public:
    explicit PictureWindow(const design::Window& design);

signals:
    // A button was pressed and let go over the window.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap picture;
};
