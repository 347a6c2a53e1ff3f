// Writes a copy of a font file that claims another family, so a test can put
// a face of the bundled faces' original name where the system finds it:
// claim_family FONT FAMILY COPY
#include "face_family.h"

#include <QFile>

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: claim_family FONT FAMILY COPY\n";
        return 2;
    }
    QFile in(argv[1]);
    QFile out(argv[3]);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) {
        std::cerr << "claim_family: cannot read " << argv[1] << " or write " << argv[3] << '\n';
        return 1;
    }
    const QByteArray copy = withFamilyName(in.readAll(), QString::fromLocal8Bit(argv[2]));
    if (copy.isEmpty() || out.write(copy) != copy.size()) {
        std::cerr << "claim_family: " << argv[1] << " is no font with a family name\n";
        return 1;
    }
    return 0;
}
