// A bare picture in a window with no frame and no task-bar entry, which closes
// and destroys itself at the first click.
#pragma once

#include <QPixmap>
#include <QWidget>

class PictureWindow : public QWidget {
public:
    PictureWindow(const QString& caption, const QString& picturePath, const QSize& clientSize);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap picture;
};
