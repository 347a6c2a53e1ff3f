// What screen readers learn of the windows through Qt's accessibility interfaces.
#include "identity.h"
#include "window_fixture.h"

#include <QAccessible>

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void controlsHaveSpokenNamesAndDescriptions_data();
    void controlsHaveSpokenNamesAndDescriptions();
    void tilesSayTheirPictureAsTheBoardChanges();
    void theClockAndStatusLineSayWhatTheyShow();
    void theSelectedLineIsAnnouncedWhenItChanges();
    void pictureWindowsSayTheirWords_data();
    void pictureWindowsSayTheirWords();
};

namespace {

// Every description change sent to screen readers, as "control: description".
QStringList announced;

// Records the event, then lets it reach the accessibility bridge as it would
// without the test: the bridge must hear of every change and every destroyed
// control, or it keeps interfaces of widgets that are gone.
void recordDescriptionChange(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::DescriptionChanged)
        announced << event->object()->objectName() + ": "
                         + event->accessibleInterface()->text(QAccessible::Description);
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(recordDescriptionChange);
}

QString spoken(QWidget* control, QAccessible::Text text)
{
    return QAccessible::queryAccessibleInterface(control)->text(text);
}

// What the nine tiles say, in order, as "Spade Heart Diamond ...".
QString tilesSaid(const WindowFixture& f)
{
    QStringList said;
    for (int i = 1; i <= 9; ++i)
        said << spoken(f.tile(i), QAccessible::Description);
    return said.join(' ');
}

// What the tiles of a board written as "213/132/321" should say.
QString pictureNames(const QString& board)
{
    const QStringList names{"Empty", "Heart", "Spade", "Diamond"};
    QStringList said;
    const QString cells = QString(board).remove('/');
    for (QChar cell : cells)
        said << names[cell.digitValue()];
    return said.join(' ');
}

}

// Qt sends accessibility events only while its bridge to a screen reader's bus is active.
void AccessibilityTest::initTestCase()
{
    // A wait, not Qt's QTRY_VERIFY2: Qt 6.8's macro narrows its timeout and warns under -Wconversion.
    QVERIFY2(QTest::qWaitFor(QAccessible::isActive), "no accessibility bus; run under start_accessibility_bus.sh");
}

void AccessibilityTest::init()
{
    QAccessible::installUpdateHandler(recordDescriptionChange);
}

void AccessibilityTest::cleanup()
{
    QAccessible::installUpdateHandler(nullptr);
}

void AccessibilityTest::controlsHaveSpokenNamesAndDescriptions_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::newRow("window") << "Form1" << programTitle << "" << QAccessible::Client;
    QTest::newRow("board") << "Picture1" << "Board" << "" << QAccessible::Grouping;
    QTest::newRow("first tile") << "box(1)" << "Row 1, column 1" << "Empty" << QAccessible::Graphic;
    QTest::newRow("middle right tile") << "box(6)" << "Row 2, column 3" << "Empty" << QAccessible::Graphic;
    QTest::newRow("bottom middle tile") << "box(8)" << "Row 3, column 2" << "Empty" << QAccessible::Graphic;
    QTest::newRow("clock") << "timelbl" << "Your time" << "00:00:00" << QAccessible::Clock;
    QTest::newRow("status line") << "statuslbl" << "Status" << "Welcome to Quandrel" << QAccessible::StatusBar;
    QTest::newRow("clock's caption") << "Label1" << "Your Time :" << "" << QAccessible::StaticText;
    // The access key's ampersand is not read out; the tool tip is.
    QTest::newRow("Play") << "Command1" << "Play !!" << "Prepare your brain" << QAccessible::Button;
    QTest::newRow("About") << "Command2" << "About" << "I want to wash my head" << QAccessible::Button;
    QTest::newRow("Get Out") << "Command3" << "Get Out" << "Let me out from this hell !!" << QAccessible::Button;
}

// Guards against controls that a screen reader can only call "label" or
// "button", or that read out their access key's ampersand, and against a
// board, tile or readout that the design gives a role and Qt does not report.
void AccessibilityTest::controlsHaveSpokenNamesAndDescriptions()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QAccessible::Role, role);
    WindowFixture f;
    QWidget* widget = control == "Form1" ? &f.form : f.control(control);
    QCOMPARE(spoken(widget, QAccessible::Name), name);
    QCOMPARE(spoken(widget, QAccessible::Description), description);
    QCOMPARE(QAccessible::queryAccessibleInterface(widget)->role(), role);
}

// Guards against tiles whose description stays behind the picture they show,
// and against changes that screen readers are never told of.
void AccessibilityTest::tilesSayTheirPictureAsTheBoardChanges()
{
    WindowFixture f;
    announced.clear();
    f.play("213/132/321");
    QCOMPARE(tilesSaid(f), pictureNames("213/132/321"));
    // Play empties the tiles and deals: each tile is announced with its picture.
    QCOMPARE(announced.filter(QRegularExpression(R"(^box\(\d\): (Heart|Spade|Diamond)$)")).size(), 9);

    // Row 2 shifts from 132 to 213: every one of its tiles changes, no other.
    announced.clear();
    f.click(f.tile(5), Qt::LeftButton);
    QCOMPARE(f.boardShown(), "213/213/321");
    QCOMPARE(tilesSaid(f), pictureNames("213/213/321"));
    QCOMPARE(announced.filter("box("), (QStringList{"box(6): Diamond", "box(5): Heart", "box(4): Spade"}));
}

void AccessibilityTest::theClockAndStatusLineSayWhatTheyShow()
{
    WindowFixture f;
    announced.clear();
    f.play("213/132/321");
    QCOMPARE(spoken(f.control("statuslbl"), QAccessible::Description), "Crack it !!!");
    f.tick();
    QCOMPARE(spoken(f.control("timelbl"), QAccessible::Description), "00:00:01");
    QCOMPARE(announced.filter(QRegularExpression("^(statuslbl|timelbl)")),
             (QStringList{"statuslbl: Crack it !!!", "timelbl: 00:00:01"}));
}

// Guards against a selection that only shows as a blue bar: the board frame,
// where the focus starts, says which line is selected, and says it once per change.
void AccessibilityTest::theSelectedLineIsAnnouncedWhenItChanges()
{
    WindowFixture f;
    announced.clear();
    f.play("213/132/321");
    f.moveOver(f.tile(4));
    f.moveOver(f.tile(6));
    f.click(f.tile(6), Qt::RightButton);
    f.moveOver(f.tile(7));
    QCOMPARE(spoken(f.control("Picture1"), QAccessible::Description), "Column 1 selected");
    QCOMPARE(announced.filter("Picture1"), (QStringList{"Picture1: Row 1 selected", "Picture1: Row 2 selected",
                                                        "Picture1: Column 2 selected", "Picture1: Column 1 selected"}));
}

void AccessibilityTest::pictureWindowsSayTheirWords_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("words");
    QTest::newRow("win") << "Form2" << "You Win !!!" << "Congratulations!";
    QTest::newRow("About") << "frmAbout" << "About Quandrel" << "Written by Torvane";
}

// Guards against picture windows whose message only the picture carries.
void AccessibilityTest::pictureWindowsSayTheirWords()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, words);
    WindowFixture f;
    f.openPictureWindows();
    QWidget* shown = openWindow(window);
    QVERIFY(shown);
    QCOMPARE(QAccessible::queryAccessibleInterface(shown)->role(), QAccessible::Dialog);
    QCOMPARE(spoken(shown, QAccessible::Name), name);
    QVERIFY(spoken(shown, QAccessible::Description).contains(words));
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
