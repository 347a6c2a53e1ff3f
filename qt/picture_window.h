// A bare picture in a window with no frame and no task-bar entry, which closes
// and destroys itself at the first click.
#pragma once

#include "design.h"

#include <QPixmap>
#include <QWidget>

class PictureWindow : public QWidget {
public:
    explicit PictureWindow(const design::Window& design);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap picture;
};
