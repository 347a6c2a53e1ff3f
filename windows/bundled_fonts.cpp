// "MS Sans Serif" exists only on Windows; elsewhere Liberation Sans, which has
// the same metrics as the Windows sans serif faces, stands in for it.
#include "bundled_fonts.h"

#include <QFont>
#include <QFontDatabase>

void loadBundledFonts()
{
    static const bool loaded = [] {
        QFontDatabase::addApplicationFont(":/fonts/LiberationSans-Regular.ttf");
        QFontDatabase::addApplicationFont(":/fonts/LiberationSans-Bold.ttf");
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
