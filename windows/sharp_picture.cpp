// Qt 6.4 picks "@2x" files by itself for icons only, so pictures look theirs up here.
#include "sharp_picture.h"

#include <QDir>

QPixmap sharpPicture(const QString& path, qreal devicePixelRatio)
{
    if (devicePixelRatio <= 1)
        return QPixmap(path);
    QString doubled = path;
    doubled.insert(doubled.lastIndexOf('.'), "@2x");
    // Qt reads the ratio 2 from the "@2x" in the name.
    return QPixmap(doubled);
}

QIcon sunIcon()
{
    QIcon icon;
    const QDir pictures(":/pictures");
    for (const QString& name : pictures.entryList({"sun*.png"}))
        icon.addFile(pictures.filePath(name));
    return icon;
}
