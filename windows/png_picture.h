// The pictures compiled into the program, read as the PNG files they are.
#pragma once

#include <QPixmap>
#include <QString>

// Reads the PNG picture at `path` with Qt's own PNG reader. Left to guess the
// format, Qt would first load every image-format plugin installed, and the
// libraries they use, to ask each whether it reads PNG.
QPixmap pngPicture(const QString& path);
