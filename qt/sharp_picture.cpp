// Qt 6.4 picks "@2x" files by itself for icons only, so pictures look theirs up
// here. Every picture is read as the PNG it is: left to guess the format, Qt
// would first load every image-format plugin installed, and the libraries they
// use, to ask each whether it reads PNG.
#include "sharp_picture.h"

#include <QDir>
#include <QImageReader>

namespace {

QPixmap pngPicture(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    // The reader takes the device pixel ratio 2 from an "@2x" in the name.
    return QPixmap::fromImage(reader.read());
}

}

QPixmap sharpPicture(const QString& path, qreal devicePixelRatio)
{
    if (devicePixelRatio <= 1)
        return pngPicture(path);
    QString doubled = path;
    doubled.insert(doubled.lastIndexOf('.'), "@2x");
    return pngPicture(doubled);
}

QIcon sunIcon()
{
    QIcon icon;
    const QDir pictures(":/pictures");
    for (const QString& name : pictures.entryList({"sun*.png"}))
        icon.addPixmap(pngPicture(pictures.filePath(name)));
    return icon;
}
