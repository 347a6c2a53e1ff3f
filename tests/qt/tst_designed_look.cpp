// The windows look as they were designed whatever the desktop's colours and style.
#include "window_fixture.h"

#include "designed_look.h"

#include <QRawFont>
#include <QResource>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>

class DesignedLookTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void designedColoursAreQtsOwnLightColours();
    void windowsLookTheSameUnderADarkSchemeAndAnotherStyle();
    void textsAreDrawnInTheBundledFaces_data();
    void textsAreDrawnInTheBundledFaces();

private:
    QPalette defaultPalette;
};

namespace {

// The tool tip of the control, as it shows when the pointer rests on it.
QImage toolTipOf(QWidget* control)
{
    QToolTip::showText(control->mapToGlobal(QPoint(10, 10)), control->toolTip(), control);
    QWidget* tip = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->inherits("QTipLabel") && window->isVisible())
            tip = window;
    if (!tip)
        throw std::logic_error("no tool tip showed");
    const QImage shown = tip->grab().toImage();
    QToolTip::hideText();
    return shown;
}

// The main window once Tab has moved the focus on to Play, which is when the
// style draws a button's focus frame.
QImage withPlayFocused(WindowFixture& f)
{
    f.form.activateWindow();
    if (!QTest::qWaitForWindowActive(&f.form))
        throw std::logic_error("the main window never became active");
    QWidget* play = f.control("Command1");
    for (int presses = 0; presses < 20 && QApplication::focusWidget() != play; ++presses)
        QTest::keyClick(&f.form, Qt::Key_Tab);
    if (QApplication::focusWidget() != play)
        throw std::logic_error("Tab never reached Play");
    return f.form.grab().toImage();
}

// What the player sees of each window: the main window before and after Play,
// a button's tool tip and focus frame, and the two picture windows.
QList<QImage> everyWindowShown()
{
    RaiseNoticesDropped quiet;
    WindowFixture f;
    QList<QImage> shown{f.form.grab().toImage()};
    shown << toolTipOf(f.control("Command1"));
    shown << withPlayFocused(f);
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
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::ToolTipText})
        dark.setColor(role, QColor(0xf0, 0xf0, 0xf0));
    dark.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    dark.setColor(QPalette::ToolTipBase, darkGrey);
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
    QToolTip::setPalette(darkScheme());
    const QList<QImage> underDesktop = everyWindowShown();

    QCOMPARE(underDesktop.size(), designed.size());
    const QStringList views{"main window before Play", "Play's tool tip", "Play focused from the keyboard",
                            "main window after Play", "win window", "About window"};
    for (int n = 0; n < designed.size(); ++n)
        QVERIFY2(samePixels(underDesktop[n], designed[n]), qPrintable(views[n]));
    QCOMPARE(QApplication::style()->name(), "fusion");
}

void DesignedLookTest::textsAreDrawnInTheBundledFaces_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("face");
    QTest::newRow("status line") << "statuslbl" << "LiberationSans-Bold";
    QTest::newRow("clock") << "timelbl" << "LiberationSans-Bold";
    QTest::newRow("menu header") << "Label2" << "LiberationSans-Bold";
    QTest::newRow("clock caption") << "Label1" << "LiberationSans-Regular";
    QTest::newRow("button") << "Command1" << "LiberationSans-Regular";
}

// Guards against a face the program does not load: its texts are then drawn
// in whatever face the system offers, or, for bold, in the regular face made
// thicker, and the text no longer fits its box as designed.
void DesignedLookTest::textsAreDrawnInTheBundledFaces()
{
    QFETCH(QString, control);
    QFETCH(QString, face);
    WindowFixture f;
    const QFont font = f.control(control)->font();
    const QResource file(":/fonts/" + face + ".ttf");
    const QRawFont bundled(QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()), file.size()),
                           font.pixelSize());
    QVERIFY(bundled.isValid());
    // The header names the one font file it stands in, to the second of its
    // making; only the checksum of the whole file changes with its new names.
    constexpr int checksumAt = 8, checksumSize = 4;
    const auto withoutChecksum = [](QByteArray head) { return head.remove(checksumAt, checksumSize); };
    QCOMPARE(withoutChecksum(QRawFont::fromFont(font).fontTable("head")), withoutChecksum(bundled.fontTable("head")));
}

QTEST_MAIN(DesignedLookTest)
#include "tst_designed_look.moc"
