// The picture maker: draws every picture of the game and writes them, with the
// Qt resource file that lists those the program loads, into the folder named on
// its command line.
#include "canvas.h"
#include "pictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace {

struct ScalablePicture {
    const char* name;
    QImage (*draw)(int scale);
};

constexpr ScalablePicture scalablePictures[]{
    {"background", drawBackground},
    {"tile1", drawHeartTile},
    {"tile2", drawSpadeTile},
    {"tile3", drawDiamondTile},
    {"win", drawWin},
    {"about", drawAbout},
};

constexpr int iconSizes[]{ICON_SIZES};
// The window icon goes to the window system in every size it holds when the
// program starts; larger ones come from the installed icon theme.
constexpr int largestWindowIcon = 64;
// The program file's icon on Windows, in 16 colours.
constexpr int sixteenColourIconSizes[]{WINDOWS_ICON_SIZES};
// The web page's icons for home screens, plain and maskable.
constexpr int webIconSizes[]{WEB_ICON_SIZES};

bool reportIfNotWritten(bool written, const QString& path)
{
    if (!written)
        std::fprintf(stderr, "picturemaker: cannot write %s\n", qPrintable(path));
    return written;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Writes pictures into one folder and remembers the names of those the program
// loads, for the resource file.
class PictureFolder {
public:
    explicit PictureFolder(const QString& path) : dir(path) {}

    QString filePath(const QString& fileName) const { return dir.filePath(fileName); }

    // For pictures shown on the window: colour only, no alpha.
    bool writeOpaquePng(const QImage& image, const QString& fileName)
    {
        return list(saveRgbPng(image, filePath(fileName)), fileName);
    }

    // For icons: keeps the image's own format, transparency included.
    bool writePng(const QImage& image, const QString& fileName)
    {
        return list(image.save(filePath(fileName), "PNG"), fileName);
    }

    // For the icon files installed beside the program, which it never loads itself.
    bool writeUnlisted(const QByteArray& bytes, const QString& fileName)
    {
        return reportIfNotWritten(writeFile(filePath(fileName), bytes), filePath(fileName));
    }

    // Lists the pictures the program loads under the prefix /pictures by their
    // plain names, so that "name@2x.png" is found beside "name.png".
    bool writeResourceFile(const QString& fileName) const
    {
        QByteArray text = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n"
                          "<qresource prefix=\"/pictures\">\n";
        for (const QString& picture : listed)
            text += "    <file>" + picture.toUtf8() + "</file>\n";
        text += "</qresource>\n</RCC>\n";
        const QString path = filePath(fileName);
        return reportIfNotWritten(writeFile(path, text), path);
    }

private:
    QDir dir;
    QStringList listed;

    bool list(bool written, const QString& fileName)
    {
        if (reportIfNotWritten(written, filePath(fileName)))
            listed << fileName;
        return written;
    }
};

bool writeScalablePictures(PictureFolder& folder)
{
    bool ok = true;
    for (const ScalablePicture& picture : scalablePictures) {
        const QString name = QString::fromLatin1(picture.name);
        ok &= folder.writeOpaquePng(picture.draw(1), name + ".png");
        ok &= folder.writeOpaquePng(picture.draw(2), name + "@2x.png");
    }
    return ok;
}

// The icon as the game ships it at one size: with 16 colours where the small
// icons of the program file want them.
QImage sunIcon(int size)
{
    return std::ranges::count(sixteenColourIconSizes, size) ? drawSixteenColourSunIcon(size) : drawSunIcon(size);
}

QList<QImage> sunIcons(const QList<int>& sizes)
{
    QList<QImage> icons;
    for (const int size : sizes)
        icons << sunIcon(size);
    return icons;
}

bool writeIcons(PictureFolder& folder)
{
    bool ok = true;
    for (const int size : iconSizes) {
        const QString name = QStringLiteral("sun%1.png").arg(size);
        if (size <= largestWindowIcon)
            ok &= folder.writePng(sunIcon(size), name);
        else
            ok &= folder.writeUnlisted(pngBytes(sunIcon(size)), name);
    }
    for (const int size : webIconSizes) {
        ok &= folder.writeUnlisted(pngBytes(drawSunIcon(size)), QStringLiteral("sun%1.png").arg(size));
        ok &= folder.writeUnlisted(pngBytes(drawMaskableSunIcon(size)), QStringLiteral("sun_maskable%1.png").arg(size));
    }
    const QList<int> icoSizes(std::begin(sixteenColourIconSizes), std::end(sixteenColourIconSizes));
    ok &= folder.writeUnlisted(encodeIco(sunIcons(icoSizes)), QStringLiteral("quandrel.ico"));
    ok &= folder.writeUnlisted(encodeIcns(sunIcons(icnsSizes())), QStringLiteral("quandrel.icns"));
#ifdef PICTUREMAKER_WITH_SVG
    const QString svgPath = folder.filePath(QStringLiteral("sun.svg"));
    ok &= reportIfNotWritten(writeSunSvg(svgPath), svgPath);
#endif
    return ok;
}

}

int main(int argc, char* argv[])
{
    // The tool never shows a window, so it needs no display unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    if (argc != 2) {
        std::fprintf(stderr, "usage: picturemaker OUTPUT_FOLDER\n");
        return 2;
    }
    const QString outputPath = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(outputPath)) {
        std::fprintf(stderr, "picturemaker: cannot create %s\n", argv[1]);
        return 1;
    }
    if (const QString error = loadPictureFonts(); !error.isEmpty()) {
        std::fprintf(stderr, "picturemaker: %s\n", qPrintable(error));
        return 1;
    }

    PictureFolder folder(outputPath);
    bool ok = writeScalablePictures(folder);
    ok &= writeIcons(folder);
    ok &= folder.writeResourceFile(QStringLiteral("pictures.qrc"));
    return ok ? 0 : 1;
}
