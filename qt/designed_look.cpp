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

const QColor face = toQt(design::look.face);
const QColor faceLight = toQt(design::look.light);
const QColor faceMidlight = toQt(design::look.midlight);
const QColor faceMid(0xb8, 0xb8, 0xb8);
const QColor faceDark = toQt(design::look.dark);
const QColor faceShadow = toQt(design::look.shadow);
const QColor windowText = toQt(design::look.windowText);
const QColor selection(0x30, 0x8c, 0xc6);
const QColor alternateBase(0xf7, 0xf7, 0xf7);
const QColor toolTipBase(0xff, 0xff, 0xdc);
const QColor placeholderText(0, 0, 0, 0x80);

const QColor disabledText(0xbe, 0xbe, 0xbe);
const QColor disabledShadow(0xb1, 0xb1, 0xb1);
const QColor disabledSelection(0x91, 0x91, 0x91);

}

QPalette designedPalette()
{
    QPalette palette(windowText, face, faceLight, faceDark, faceMid, windowText, Qt::white, Qt::white, face);
    palette.setColor(QPalette::Midlight, faceMidlight);
    palette.setColor(QPalette::Shadow, faceShadow);
    palette.setColor(QPalette::Highlight, selection);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, Qt::blue);
    palette.setColor(QPalette::LinkVisited, Qt::magenta);
    palette.setColor(QPalette::AlternateBase, alternateBase);
    palette.setColor(QPalette::ToolTipBase, toolTipBase);
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::PlaceholderText, placeholderText);

    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Dark})
        palette.setColor(QPalette::Disabled, role, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    palette.setColor(QPalette::Disabled, QPalette::Shadow, disabledShadow);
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
