// What each change on the main window repaints: the pixels that change, and
// not the tiles or the background around them.
#include "window_fixture.h"

#include <QPaintEvent>

class RepaintsTest : public QObject {
    Q_OBJECT

private slots:
    void changingTheSelectionRepaintsOnlyTheMarginsOfBothBars_data();
    void changingTheSelectionRepaintsOnlyTheMarginsOfBothBars();
    void aShiftRepaintsOnlyItsThreeTiles_data();
    void aShiftRepaintsOnlyItsThreeTiles();
    void aTickRepaintsOnlyTheClock();
};

namespace {

// Gathers the area, in the main window's coordinates, that paint events cover.
class PaintRecorder final : public QObject {
public:
    explicit PaintRecorder(QWidget& window)
        : window(window)
    {
        window.installEventFilter(this);
        for (QWidget* child : window.findChildren<QWidget*>())
            child->installEventFilter(this);
    }

    QRegion painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            const auto* widget = static_cast<QWidget*>(watched);
            painted += static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(&window, QPoint()));
        }
        return false;
    }

private:
    QWidget& window;
};

// The game is played on an active window, where focus changes take effect. The
// pointer starts off the board, since a move to where it already is moves nothing.
void playActive(WindowFixture& f, bool columns)
{
    f.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    QTest::mouseMove(f.form.windowHandle(), QPoint(1, 1));
    f.play("213/132/321");
    if (columns)
        f.click(f.tile(1), Qt::RightButton);
}

template <class Action>
QRegion paintedBy(WindowFixture& f, Action action)
{
    QCoreApplication::processEvents();
    PaintRecorder recorder(f.form);
    action();
    QCoreApplication::processEvents();
    return recorder.painted;
}

// Pixels of `region` outside `bound`, listed for a failure message.
QByteArray outside(const QRegion& region, const QRegion& bound)
{
    QString text;
    QDebug(&text) << region - bound;
    return text.toUtf8();
}

QRect inWindow(const WindowFixture& f, const QWidget* control, const QRect& part)
{
    return {control->mapTo(&f.form, part.topLeft()), part.size()};
}

// What shows of a bar: its part of the board frame's inside, less the tiles in front of it.
QRegion margins(const WindowFixture& f, const QString& bar)
{
    const QWidget* frame = f.control("Picture1");
    QRegion shown = QRegion(inWindow(f, f.control(bar), f.control(bar)->rect()))
                    & inWindow(f, frame, frame->contentsRect());
    for (int i = 1; i <= 9; ++i)
        shown -= inWindow(f, f.tile(i), f.tile(i)->rect());
    return shown;
}

}

void RepaintsTest::changingTheSelectionRepaintsOnlyTheMarginsOfBothBars_data()
{
    QTest::addColumn<bool>("columns");
    QTest::addColumn<int>("from");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("hidden");
    QTest::addColumn<QString>("shown");
    QTest::newRow("move from row 1 to row 2") << false << 1 << Qt::NoButton << 5 << "blokh(1)" << "blokh(2)";
    QTest::newRow("move from row 1 to row 3") << false << 2 << Qt::NoButton << 9 << "blokh(1)" << "blokh(3)";
    QTest::newRow("move from column 3 to column 1") << true << 6 << Qt::NoButton << 7 << "blokv(3)" << "blokv(1)";
    QTest::newRow("right click from row 2 to column 2") << false << 5 << Qt::RightButton << 5 << "blokh(2)"
                                                        << "blokv(2)";
}

void RepaintsTest::changingTheSelectionRepaintsOnlyTheMarginsOfBothBars()
{
    QFETCH(bool, columns);
    QFETCH(int, from);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, to);
    QFETCH(QString, hidden);
    QFETCH(QString, shown);
    WindowFixture f;
    playActive(f, columns);
    f.moveOver(f.tile(from));
    const QRegion painted = paintedBy(f, [&] {
        if (button == Qt::NoButton)
            f.moveOver(f.tile(to));
        else
            f.click(f.tile(to), button);
    });
    QCOMPARE(f.visibleBars(), QStringList{shown});
    const QRegion changed = margins(f, hidden) + margins(f, shown);
    QVERIFY2((painted - changed).isEmpty(), outside(painted, changed));
    QVERIFY2((changed - painted).isEmpty(), outside(changed, painted));
}

void RepaintsTest::aShiftRepaintsOnlyItsThreeTiles_data()
{
    QTest::addColumn<bool>("columns");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<QList<int>>("shifted");
    // The first click also takes the focus from the board frame to the tile.
    QTest::newRow("row 2") << false << 5 << QList<int>{4, 5, 6};
    QTest::newRow("column 3") << true << 3 << QList<int>{3, 6, 9};
}

// A tile's frame stays as it is; only the picture inside it changes.
void RepaintsTest::aShiftRepaintsOnlyItsThreeTiles()
{
    QFETCH(bool, columns);
    QFETCH(int, clicked);
    QFETCH(QList<int>, shifted);
    WindowFixture f;
    playActive(f, columns);
    f.moveOver(f.tile(clicked));
    const QRegion painted = paintedBy(f, [&] { f.click(f.tile(clicked), Qt::LeftButton); });
    QRegion tiles;
    QRegion pictures;
    for (int i : shifted) {
        tiles += inWindow(f, f.tile(i), f.tile(i)->rect());
        pictures += inWindow(f, f.tile(i), f.tile(i)->contentsRect());
    }
    QVERIFY2((painted - tiles).isEmpty(), outside(painted, tiles));
    QVERIFY2((pictures - painted).isEmpty(), outside(pictures, painted));
}

void RepaintsTest::aTickRepaintsOnlyTheClock()
{
    WindowFixture f;
    playActive(f, false);
    const QRegion painted = paintedBy(f, [&] { f.tick(); });
    const QLabel* clock = f.control<QLabel>("timelbl");
    const QRect whole = inWindow(f, clock, clock->rect());
    const QRect inside = inWindow(f, clock, clock->contentsRect());
    QVERIFY2((painted - whole).isEmpty(), outside(painted, whole));
    QVERIFY2((QRegion(inside) - painted).isEmpty(), outside(inside, painted));
}

QTEST_MAIN(RepaintsTest)
#include "tst_repaints.moc"
