// The family of a face is only read from its 'name' table, so renaming it is
// writing that table again: the new one goes at the end of the file and the
// table directory points at it, and every other table stays where it was.
#include "face_family.h"

#include <QList>
#include <QtEndian>

#include <algorithm>
#include <array>

namespace {

// The names that carry the family: 1 the family, 3 the unique id, 4 the full
// name, 6 the PostScript name, 16 the typographic family.
constexpr std::array familyNameIds{1, 3, 4, 6, 16};
constexpr int familyNameId = 1;
constexpr quint32 wholeFileChecksum = 0xB1B0AFBA;
constexpr int tableRecordSize = 16;
constexpr int nameRecordSize = 12;
constexpr int headChecksumAdjustmentAt = 8;

quint16 read16(const QByteArray& data, qsizetype at)
{
    return qFromBigEndian<quint16>(data.constData() + at);
}

quint32 read32(const QByteArray& data, qsizetype at)
{
    return qFromBigEndian<quint32>(data.constData() + at);
}

void write16(QByteArray& data, qsizetype at, quint16 value)
{
    qToBigEndian(value, data.data() + at);
}

void write32(QByteArray& data, qsizetype at, quint32 value)
{
    qToBigEndian(value, data.data() + at);
}

void padToFourBytes(QByteArray& data)
{
    while (data.size() % 4)
        data.append('\0');
}

// The sum of a table's bytes as big-endian 32-bit words, padded with zeros.
quint32 checksum(QByteArray bytes)
{
    padToFourBytes(bytes);
    quint32 sum = 0;
    for (qsizetype at = 0; at < bytes.size(); at += 4)
        sum += read32(bytes, at);
    return sum;
}

// Windows and Unicode names are UTF-16 big-endian; Macintosh names are one
// byte a character, of which family names use only ASCII.
bool isUtf16(quint16 platform)
{
    return platform == 0 || platform == 3;
}

QString decoded(const QByteArray& bytes, quint16 platform)
{
    if (!isUtf16(platform))
        return QString::fromLatin1(bytes);
    QString text;
    for (qsizetype at = 0; at + 1 < bytes.size(); at += 2)
        text.append(QChar(read16(bytes, at)));
    return text;
}

QByteArray encoded(const QString& text, quint16 platform)
{
    if (!isUtf16(platform))
        return text.toLatin1();
    QByteArray bytes(text.size() * 2, '\0');
    for (qsizetype i = 0; i < text.size(); ++i)
        write16(bytes, i * 2, text.at(i).unicode());
    return bytes;
}

struct NameRecord {
    quint16 platform, encoding, language, id;
    QByteArray text;
};

// The records of a format 0 'name' table, or none if it is not one.
QList<NameRecord> nameRecords(const QByteArray& table)
{
    if (table.size() < 6 || read16(table, 0) != 0)
        return {};
    const int count = read16(table, 2);
    const int strings = read16(table, 4);
    QList<NameRecord> records;
    for (int i = 0; i < count; ++i) {
        const qsizetype at = 6 + i * nameRecordSize;
        if (at + nameRecordSize > table.size())
            return {};
        const qsizetype length = read16(table, at + 8);
        const qsizetype offset = strings + read16(table, at + 10);
        if (offset + length > table.size())
            return {};
        records.append({read16(table, at), read16(table, at + 2), read16(table, at + 4), read16(table, at + 6),
                        table.mid(offset, length)});
    }
    return records;
}

QByteArray nameTable(const QList<NameRecord>& records)
{
    const int strings = 6 + int(records.size()) * nameRecordSize;
    QByteArray table(strings, '\0');
    write16(table, 2, quint16(records.size()));
    write16(table, 4, quint16(strings));
    QByteArray storage;
    for (int i = 0; i < records.size(); ++i) {
        const NameRecord& r = records[i];
        const qsizetype at = 6 + i * nameRecordSize;
        for (const auto& [field, value] : {std::pair{0, r.platform}, {2, r.encoding}, {4, r.language}, {6, r.id},
                                           {8, quint16(r.text.size())}, {10, quint16(storage.size())}})
            write16(table, at + field, value);
        storage.append(r.text);
    }
    return table + storage;
}

// Where the directory's record of the table with that tag is, or -1.
qsizetype tableRecord(const QByteArray& face, const char (&tag)[5])
{
    const int tables = read16(face, 4);
    for (int i = 0; i < tables; ++i) {
        const qsizetype at = 12 + i * tableRecordSize;
        if (at + tableRecordSize <= face.size() && face.mid(at, 4) == tag)
            return at;
    }
    return -1;
}

QByteArray tableAt(const QByteArray& face, qsizetype record)
{
    return face.mid(read32(face, record + 8), read32(face, record + 12));
}

// The records that carry the family say the new one where they said the old
// one; false if no record names a family.
bool renameFamily(QList<NameRecord>& records, const QString& family)
{
    const auto oldFamily = std::find_if(records.begin(), records.end(),
                                        [](const NameRecord& r) { return r.id == familyNameId; });
    if (oldFamily == records.end())
        return false;
    const QString old = decoded(oldFamily->text, oldFamily->platform);
    // The PostScript name writes the family without its spaces.
    const auto withoutSpaces = [](QString text) { return text.remove(' '); };
    for (NameRecord& r : records)
        if (std::ranges::find(familyNameIds, r.id) != familyNameIds.end())
            r.text = encoded(decoded(r.text, r.platform)
                                 .replace(old, family)
                                 .replace(withoutSpaces(old), withoutSpaces(family)),
                             r.platform);
    return true;
}

// The face with the table of that directory record put at its end instead,
// and the whole file's checksum in the 'head' table made right again.
QByteArray withTableReplaced(const QByteArray& face, qsizetype record, qsizetype headRecord, const QByteArray& table)
{
    QByteArray replaced = face;
    padToFourBytes(replaced);
    write32(replaced, record + 4, checksum(table));
    write32(replaced, record + 8, quint32(replaced.size()));
    write32(replaced, record + 12, quint32(table.size()));
    replaced.append(table);
    padToFourBytes(replaced);
    const qsizetype adjustment = read32(replaced, headRecord + 8) + headChecksumAdjustmentAt;
    write32(replaced, adjustment, 0);
    write32(replaced, adjustment, wholeFileChecksum - checksum(replaced));
    return replaced;
}

}

QByteArray withFamilyName(const QByteArray& face, const QString& family)
{
    if (face.size() < 12)
        return {};
    const qsizetype nameRecord = tableRecord(face, "name");
    const qsizetype headRecord = tableRecord(face, "head");
    if (nameRecord < 0 || headRecord < 0)
        return {};
    QList<NameRecord> records = nameRecords(tableAt(face, nameRecord));
    if (!renameFamily(records, family))
        return {};
    return withTableReplaced(face, nameRecord, headRecord, nameTable(records));
}
