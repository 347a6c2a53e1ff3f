// The macOS icon file: each size of the icon stored as a PNG under the type
// codes macOS looks for, a size serving both as itself and as half its size
// on a double-density screen.
#include "canvas.h"
#include "pictures.h"

#include <QtEndian>

#include <map>
#include <vector>

namespace {

// Every entry starts with its four-letter type and its length, header included.
constexpr int entryHeaderBytes = 8;

const std::map<int, std::vector<const char*>> icnsTypes{
    {16, {"icp4"}},
    {32, {"icp5", "ic11"}},
    {64, {"icp6", "ic12"}},
    {128, {"ic07"}},
    {256, {"ic08", "ic13"}},
    {512, {"ic09", "ic14"}},
};

QByteArray entry(const char* type, const QByteArray& data)
{
    const quint32 length = qToBigEndian(quint32(entryHeaderBytes + data.size()));
    return QByteArray(type, 4) + QByteArray(reinterpret_cast<const char*>(&length), sizeof length) + data;
}

}

QList<int> icnsSizes()
{
    QList<int> sizes;
    for (const auto& [size, types] : icnsTypes)
        sizes << size;
    return sizes;
}

QByteArray encodeIcns(const QList<QImage>& icons)
{
    QByteArray entries;
    for (const QImage& icon : icons) {
        const QByteArray data = pngBytes(icon);
        for (const char* type : icnsTypes.at(icon.width()))
            entries += entry(type, data);
    }
    return entry("icns", entries);
}
