// The design's "MS Sans Serif" is an old bitmap face that today's Windows
// draws otherwise and other systems lack; Liberation Sans, which has the
// metrics of the Windows sans serif faces, stands in for it everywhere.
#include "bundled_fonts.h"

#include "face_family.h"

#include <QFont>
#include <QFontDatabase>
#include <QResource>

namespace {

// The bundled faces are registered under a family of their own. Under their
// own name, Liberation Sans, they stood beside every other face of that name
// the system has (an older or newer version, one in the user's font folder, or
// any face that claims the name), and the system's font matching, not the
// game, chose which of them drew the texts. Qt asked for a family it does not
// have searches for fallbacks before it tries a substitute, so the faces are
// asked for by this name alone.
constexpr char family[] = "Quandrel Sans";

// Qt keeps the renamed copy it is handed and opens each face from it, with no
// further copy.
void addResourceFont(const QString& path)
{
    const QResource font(path);
    Q_ASSERT(font.isValid() && font.compressionAlgorithm() == QResource::NoCompression);
    const QByteArray renamed = withFamilyName(
        QByteArray::fromRawData(reinterpret_cast<const char*>(font.data()), font.size()), family);
    Q_ASSERT(!renamed.isEmpty());
    QFontDatabase::addApplicationFontFromData(renamed);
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
