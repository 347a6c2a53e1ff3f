// The design's "MS Sans Serif" is an old bitmap face that today's Windows
// draws otherwise and other systems lack; Liberation Sans, which has the
// metrics of the Windows sans serif faces, stands in for it everywhere.
#include "bundled_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QResource>

namespace {

// Asked for a family it does not have, Qt searches for fallbacks before it
// tries a substitute, so the stand-in is asked for by its own name.
constexpr char family[] = "Liberation Sans";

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
        return true;
    }();
    Q_UNUSED(loaded);
}

QFont liberationSans(int pixelSize, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}
