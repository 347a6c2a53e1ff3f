// The icon files made for Windows and macOS, read back by Qt's readers of those formats.
#include "same_pixels.h"

#include <QImageReader>
#include <QtTest>

class IconFilesTest : public QObject {
    Q_OBJECT

private slots:
    void iconFileHoldsTheDrawnIconAtEachSize_data();
    void iconFileHoldsTheDrawnIconAtEachSize();
};

void IconFilesTest::iconFileHoldsTheDrawnIconAtEachSize_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<int>>("sizes");
    QTest::newRow("Windows") << "quandrel.ico" << QList<int>{WINDOWS_ICON_SIZES};
    // Every size the macOS icon format names, pinned on purpose.
    QTest::newRow("macOS") << "quandrel.icns" << QList<int>{16, 32, 64, 128, 256, 512};
}

// Guards against an icon file that cannot be read (a wrong length or byte
// order), that lacks a size, or that holds other pictures than the icon drawn
// at each size, the one installed for the desktop.
void IconFilesTest::iconFileHoldsTheDrawnIconAtEachSize()
{
    QFETCH(QString, file);
    QFETCH(QList<int>, sizes);
    const QDir pictures(PICTURES_DIR);
    QImageReader reader(pictures.filePath(file));
    QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));

    QList<int> found;
    for (int n = 0; n < reader.imageCount(); ++n) {
        QVERIFY(reader.jumpToImage(n));
        const QImage icon = reader.read();
        QVERIFY2(!icon.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(icon.width(), icon.height());
        const QString drawn = pictures.filePath(QString("sun%1.png").arg(icon.width()));
        if (QFile::exists(drawn))
            QVERIFY2(samePixels(icon, QImage(drawn)), qPrintable(QString("%1 pixels").arg(icon.width())));
        if (!found.contains(icon.width()))
            found << icon.width();
    }
    std::sort(found.begin(), found.end());
    QCOMPARE(found, sizes);
}

QTEST_GUILESS_MAIN(IconFilesTest)
#include "tst_icon_files.moc"
