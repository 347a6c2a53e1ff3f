// A dark desktop scheme would turn the design's default texts light on a light
// stone picture and its tiles dark in a light window: the windows keep the
// light colours they were drawn against instead, and the one style that draws
// their sunken two-pixel borders alike on every system, whatever it offers.
#include "designed_look.h"

#include "bundled_fonts.h"
#include "from_design.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QToolTip>

namespace {

constexpr char designedStyle[] = "fusion";

// Hints in empty fields: the text colour at half strength.
QColor placeholderText()
{
    QColor colour = toQt(design::look.windowText);
    colour.setAlpha(0x80);
    return colour;
}

}

QPalette designedPalette()
{
    const design::Look& look = design::look;
    const QColor face = toQt(look.face);
    const QColor windowText = toQt(look.windowText);
    const QColor selection = toQt(look.selection);
    const QColor disabledSelection = toQt(look.disabledSelection);
    QPalette palette(windowText, face, toQt(look.light), toQt(look.dark), toQt(look.mid), windowText,
                     toQt(look.brightText), toQt(look.base), face);
    palette.setColor(QPalette::Midlight, toQt(look.midlight));
    palette.setColor(QPalette::Shadow, toQt(look.shadow));
    palette.setColor(QPalette::Highlight, selection);
    palette.setColor(QPalette::HighlightedText, toQt(look.selectedText));
    palette.setColor(QPalette::Link, toQt(look.link));
    palette.setColor(QPalette::LinkVisited, toQt(look.visitedLink));
    palette.setColor(QPalette::AlternateBase, toQt(look.alternateBase));
    palette.setColor(QPalette::ToolTipBase, toQt(look.toolTipBase));
    palette.setColor(QPalette::ToolTipText, toQt(look.toolTipText));
    palette.setColor(QPalette::PlaceholderText, placeholderText());

    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Dark})
        palette.setColor(QPalette::Disabled, role, toQt(look.disabledText));
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    palette.setColor(QPalette::Disabled, QPalette::Shadow, toQt(look.disabledShadow));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, disabledSelection);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // Qt's light colours give the accent, new in Qt 6.6, the selection's
    // colours; left unset here, it would be made from the white base instead.
    palette.setColor(QPalette::Accent, selection);
    palette.setColor(QPalette::Disabled, QPalette::Accent, disabledSelection);
#endif
    return palette;
}

void keepDesignedLook()
{
    Q_INIT_RESOURCE(pictures);
    loadBundledFonts();
    if (QApplication::style()->name() != designedStyle)
        QApplication::setStyle(designedStyle);
    const QPalette designed = designedPalette();
    if (QApplication::palette() != designed)
        QApplication::setPalette(designed);
    // Tool tips take their colours from the desktop's theme, not from the application's.
    if (QToolTip::palette() != designed)
        QToolTip::setPalette(designed);
}
