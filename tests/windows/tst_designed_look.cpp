// The windows look as they were designed whatever the desktop's colours and style.
#include "window_fixture.h"

#include "designed_look.h"

#include <QStyle>
#include <QStyleFactory>

class DesignedLookTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void designedColoursAreQtsOwnLightColours();
    void windowsLookTheSameUnderADarkSchemeAndAnotherStyle();

private:
    QPalette defaultPalette;
};

namespace {

// What the player sees of each window: the main window before and after Play,
// and the two picture windows.
QList<QImage> everyWindowShown()
{
    RaiseNoticesDropped quiet;
    WindowFixture f;
    QList<QImage> shown{f.form.grab().toImage()};
    f.play("213/132/321");
    shown << f.form.grab().toImage();
    f.openPictureWindows();
    for (const char* name : {"Form2", "frmAbout"}) {
        QWidget* window = openWindow(name);
        if (!window)
            throw std::logic_error(std::string("no open window named ") + name);
        shown << window->grab().toImage();
    }
    return shown;
}

QPalette darkScheme()
{
    const QColor darkGrey(0x32, 0x32, 0x32);
    QPalette dark(darkGrey);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        dark.setColor(role, QColor(0xf0, 0xf0, 0xf0));
    dark.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    return dark;
}

}

void DesignedLookTest::initTestCase()
{
    defaultPalette = QApplication::palette();
}

// Guards against a design drawn on other colours than Qt's own light ones,
// which the game shows on a desktop with no theme.
void DesignedLookTest::designedColoursAreQtsOwnLightColours()
{
    const QPalette designed = designedPalette();
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const QColor ours = designed.color(QPalette::ColorGroup(group), QPalette::ColorRole(role));
            const QColor qts = defaultPalette.color(QPalette::ColorGroup(group), QPalette::ColorRole(role));
            QVERIFY2(ours.rgba() == qts.rgba(), qPrintable(QString("group %1, role %2: %3 instead of %4")
                                                               .arg(group)
                                                               .arg(role)
                                                               .arg(ours.name(QColor::HexArgb),
                                                                    qts.name(QColor::HexArgb))));
        }
}

// Guards against a dark desktop scheme or another style reaching the windows:
// light-grey text on the light stone, dark tiles, other button faces.
void DesignedLookTest::windowsLookTheSameUnderADarkSchemeAndAnotherStyle()
{
    const QList<QImage> designed = everyWindowShown();

    QApplication::setStyle(QStyleFactory::create("Windows"));
    QApplication::setPalette(darkScheme());
    const QList<QImage> underDesktop = everyWindowShown();

    QCOMPARE(underDesktop.size(), designed.size());
    const QStringList views{"main window before Play", "main window after Play", "win window", "About window"};
    for (int n = 0; n < designed.size(); ++n)
        QVERIFY2(samePixels(underDesktop[n], designed[n]), qPrintable(views[n]));
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    QCOMPARE(QApplication::style()->name(), "fusion");
#endif
}

QTEST_MAIN(DesignedLookTest)
#include "tst_designed_look.moc"
