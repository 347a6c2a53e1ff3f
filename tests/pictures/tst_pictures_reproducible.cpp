// The committed pictures are what the repository's picture program draws, so
// they can always be made again. Each is compared by what it decodes to, every
// image of it at every size, since the bytes an encoder writes change with the
// compression and image libraries; on one machine two drawings are byte for
// byte the same, so redrawing never churns the files for nothing.
#include <QDir>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

class PicturesReproducibleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void committedFileIsWhatPicturemakerDraws_data();
    void committedFileIsWhatPicturemakerDraws();
    void twoDrawingsAreTheSameBytes();

private:
    QTemporaryDir first;
    QTemporaryDir second;
    QStringList drawn;
};

namespace {

// Fewer means the picture maker stopped short.
constexpr int leastPictures = 10;
constexpr int drawingTimeoutMs = 120'000;

const QStringList drawnFiles{"*.png", "*.ico", "*.icns", "*.qrc"};

bool draw(const QString& folder)
{
    QProcess picturemaker;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    picturemaker.setProcessEnvironment(environment);
    picturemaker.setProcessChannelMode(QProcess::ForwardedChannels);
    picturemaker.start(PICTUREMAKER, {folder});
    return picturemaker.waitForFinished(drawingTimeoutMs) && picturemaker.exitStatus() == QProcess::NormalExit
        && picturemaker.exitCode() == 0;
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every image the file holds, in order: one for a PNG, one for each size of an icon file.
QList<QImage> imagesIn(const QString& path)
{
    QImageReader reader(path);
    QList<QImage> images;
    const int count = reader.imageCount();
    for (int n = 0; n < count; ++n) {
        if (count > 1 && !reader.jumpToImage(n))
            break;
        images << reader.read();
    }
    return images;
}

// The same size, and at every pixel the same colour and opacity, whatever
// format or colour space the decoder hands them in.
bool sameImage(const QImage& a, const QImage& b)
{
    if (a.isNull() || b.isNull() || a.size() != b.size())
        return false;
    const QImage pa = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage pb = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const auto rowBytes = static_cast<std::size_t>(pa.width()) * 4;
    for (int y = 0; y < pa.height(); ++y)
        if (std::memcmp(pa.constScanLine(y), pb.constScanLine(y), rowBytes) != 0)
            return false;
    return true;
}

}

void PicturesReproducibleTest::initTestCase()
{
    QVERIFY(first.isValid() && second.isValid());
    QVERIFY2(draw(first.path()), "picturemaker failed");
    QVERIFY2(draw(second.path()), "picturemaker failed the second time");
    drawn = QDir(first.path()).entryList(drawnFiles, QDir::Files, QDir::Name);
    QVERIFY2(drawn.size() >= leastPictures, qPrintable(QString("picturemaker drew only %1 pictures").arg(drawn.size())));
}

void PicturesReproducibleTest::committedFileIsWhatPicturemakerDraws_data()
{
    QTest::addColumn<QString>("name");
    for (const QString& name : drawn)
        QTest::newRow(qPrintable(name)) << name;
}

// Guards against a committed picture that the picture program no longer draws:
// an edit to one that was never made in the program, or a change to the program
// whose pictures were never redrawn.
void PicturesReproducibleTest::committedFileIsWhatPicturemakerDraws()
{
    QFETCH(QString, name);
    const QString committed = QDir(PICTURES_DIR).filePath(name);
    const QString fresh = QDir(first.path()).filePath(name);
    const QString redraw = QString("pictures/%1 is not what picturemaker draws; run the pictures target").arg(name);
    QVERIFY2(QFile::exists(committed), qPrintable(redraw));
    if (name.endsWith(".qrc")) {
        QVERIFY2(bytesOf(committed) == bytesOf(fresh), qPrintable(redraw));
        return;
    }
    const QList<QImage> expected = imagesIn(fresh);
    const QList<QImage> found = imagesIn(committed);
    QVERIFY2(!expected.isEmpty(), qPrintable("picturemaker drew an unreadable " + name));
    QCOMPARE(found.size(), expected.size());
    for (qsizetype n = 0; n < expected.size(); ++n)
        QVERIFY2(sameImage(found[n], expected[n]),
                 qPrintable(QString("%1, image %2 of %3x%4 pixels: %5")
                                .arg(name)
                                .arg(n + 1)
                                .arg(expected[n].width())
                                .arg(expected[n].height())
                                .arg(redraw)));
}

// Guards against a picture program whose output changes from run to run (a
// time stamp, an unordered list, uninitialised memory), which would make every
// redraw a change.
void PicturesReproducibleTest::twoDrawingsAreTheSameBytes()
{
    QCOMPARE(QDir(second.path()).entryList(drawnFiles, QDir::Files, QDir::Name), drawn);
    for (const QString& name : drawn)
        QVERIFY2(bytesOf(QDir(first.path()).filePath(name)) == bytesOf(QDir(second.path()).filePath(name)),
                 qPrintable(name + " came out different the second time"));
}

QTEST_GUILESS_MAIN(PicturesReproducibleTest)
#include "tst_pictures_reproducible.moc"
