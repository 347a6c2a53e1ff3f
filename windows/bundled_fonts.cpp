// "MS Sans Serif" exists only on Windows; elsewhere Liberation Sans, which has
// the same metrics as the Windows sans serif faces, stands in for it.
#include "bundled_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QResource>

namespace {

// Given a resource path, Qt copies the font into the heap once to register it
// and once more for each face it opens; handed the resource's own bytes, which
// lie uncompressed in the program, it uses them where they are.
void addResourceFont(const QString& path)
{
    const QResource font(path);
    Q_ASSERT(font.isValid() && font.compressionAlgorithm() == QResource::NoCompression);
    QFontDatabase::addApplicationFontFromData(
        QByteArray::fromRawData(reinterpret_cast<const char*>(font.data()), font.size()));
}

}

void loadBundledFonts()
{
    static const bool loaded = [] {
        addResourceFont(":/fonts/LiberationSans-Regular.ttf");
        addResourceFont(":/fonts/LiberationSans-Bold.ttf");
#ifndef Q_OS_WIN
        QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
#endif
        return true;
    }();
    Q_UNUSED(loaded);
}

QFont msSansSerif(int pixelSize, bool bold)
{
    QFont font("MS Sans Serif");
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}
