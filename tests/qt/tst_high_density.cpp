// The windows on a screen of device pixel ratio 2: run with QT_SCALE_FACTOR=2.
#include "window_fixture.h"


class HighDensityTest : public QObject {
    Q_OBJECT

private slots:
    void windowsKeepTheirLogicalLayout();
    void picturesAreDrawnFromTheirDoubleResolutionVariant_data();
    void picturesAreDrawnFromTheirDoubleResolutionVariant();
    void windowIconIsDrawnAtEverySize();
};

// Guards against windows or controls that grow with the screen's density
// instead of keeping the designed size in logical pixels.
void HighDensityTest::windowsKeepTheirLogicalLayout()
{
    WindowFixture f;
    QCOMPARE(f.form.devicePixelRatio(), 2.0);
    QCOMPARE(f.form.size(), toQt(design::Form1.clientSize));
    QCOMPARE(f.control("Picture1")->geometry(), toQt(design::form1::Picture1.rect));
    QCOMPARE(f.tile(9)->geometry(), QRect(104, 104, 41, 41));
    f.play("213/132/321");
    QCOMPARE(f.tile(1)->pixmap().deviceIndependentSize(), QSizeF(37, 37));
}

void HighDensityTest::picturesAreDrawnFromTheirDoubleResolutionVariant_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    // Where the picture's top-left part shows in the control, in logical pixels.
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QString>("picture");
    // After the win, tile 2 shows the spade; its inside starts 2 pixels in.
    QTest::newRow("tile") << "Form1" << "box(2)" << QRect(2, 2, 37, 37) << ":/pictures/tile2@2x.png";
    // The top-left corner of the main window, where no control stands over the background.
    QTest::newRow("background") << "Form1" << "" << QRect(0, 0, 150, 90) << ":/pictures/background@2x.png";
    QTest::newRow("win") << "Form2" << "" << QRect(0, 0, 400, 261) << ":/pictures/win@2x.png";
    QTest::newRow("about") << "frmAbout" << "" << QRect(0, 0, 300, 250) << ":/pictures/about@2x.png";
}

// Guards against pictures loaded at their ordinary resolution and scaled up
// to fill the screen's pixels, which blurs them.
void HighDensityTest::picturesAreDrawnFromTheirDoubleResolutionVariant()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QRect, area);
    QFETCH(QString, picture);
    WindowFixture f;
    f.openPictureWindows();

    QWidget* shownWindow = openWindow(window);
    QVERIFY(shownWindow);
    QWidget* shown = control.isEmpty() ? shownWindow : ::control(*shownWindow, control);
    const QImage grabbed = shown->grab(area).toImage();
    const QImage doubled(picture);
    QCOMPARE(grabbed.size(), area.size() * 2);
    QVERIFY(samePixels(grabbed, doubled.copy(QRect(QPoint(0, 0), grabbed.size()))));
}

// Guards against a window icon scaled up from a small picture where the
// window system asks for a high-density one; larger icons come from the
// installed icon theme, not from the window.
void HighDensityTest::windowIconIsDrawnAtEverySize()
{
    WindowFixture f;
    const QIcon icon = f.form.windowIcon();
    QList<QSize> sizes = icon.availableSizes();
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    QCOMPARE(sizes,
             (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
    const QPixmap highDensity = icon.pixmap(QSize(32, 32), 2.0);
    QVERIFY(samePixels(highDensity.toImage(), QPixmap(":/pictures/sun64.png").toImage()));
}

QTEST_MAIN(HighDensityTest)
#include "tst_high_density.moc"
