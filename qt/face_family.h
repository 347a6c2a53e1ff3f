// Gives a font file another family name, so that the system's faces of the
// old name, whatever their version, can never stand in for it.
#pragma once

#include <QByteArray>
#include <QString>

// A copy of the TrueType or OpenType file whose names (family, full,
// PostScript and unique) say the new family where they said the old one; the
// glyphs, metrics, copyright and licence are left as they are. A file that
// cannot be read as a font comes back empty.
QByteArray withFamilyName(const QByteArray& face, const QString& family);
