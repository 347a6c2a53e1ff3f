// The format is named and guessing is off, so no plugin is loaded for a picture.
#include "png_picture.h"

#include <QImageReader>

QPixmap pngPicture(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}
