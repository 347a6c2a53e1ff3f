// The windows draw, pixel for pixel, what they drew when their reference
// pictures (tests/qt/reference) were made; run at device pixel ratio 2
// too, against the "@2x" pictures. A change to the look shows as a changed
// reference picture: a failing view writes what it drew into the folder
// "drawn" of the working directory, to be looked at and, if meant, copied over
// its reference.
#include "window_fixture.h"

#include <QDir>

class ReferencePicturesTest : public QObject {
    Q_OBJECT

private slots:
    void windowsDrawTheirReferencePictures_data();
    void windowsDrawTheirReferencePictures();
};

namespace {

QImage shownWindow(const char* name)
{
    QWidget* window = openWindow(name);
    if (!window)
        throw std::logic_error(std::string("no open window named ") + name);
    return window->grab().toImage();
}

// A view of the windows, reached from a freshly opened main window.
struct View {
    const char* name;
    QImage (*draw)(WindowFixture& f);
};

const View views[] = {
    {"form1_at_start", [](WindowFixture& f) { return f.form.grab().toImage(); }},
    {"form1_playing",
     [](WindowFixture& f) {
         f.play("213/132/321");
         f.moveOver(f.tile(5));
         f.tick();
         return f.form.grab().toImage();
     }},
    {"form1_column_selected",
     [](WindowFixture& f) {
         f.play("213/132/321");
         f.moveOver(f.tile(5));
         f.click(f.tile(5), Qt::RightButton);
         f.moveOver(f.tile(6));
         return f.form.grab().toImage();
     }},
    {"form1_won",
     [](WindowFixture& f) {
         f.openPictureWindows();
         return f.form.grab().toImage();
     }},
    {"form2",
     [](WindowFixture& f) {
         f.openPictureWindows();
         return shownWindow("Form2");
     }},
    {"frm_about",
     [](WindowFixture& f) {
         f.openPictureWindows();
         return shownWindow("frmAbout");
     }},
};

// The area that holds every pixel where the two pictures differ, and how many they are.
QString differences(const QImage& drawn, const QImage& reference)
{
    if (drawn.size() != reference.size())
        return QString("drawn %1 × %2, not %3 × %4")
            .arg(drawn.width())
            .arg(drawn.height())
            .arg(reference.width())
            .arg(reference.height());
    QRect area;
    int count = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixelColor(x, y).rgb() != reference.pixelColor(x, y).rgb()) {
                area |= QRect(x, y, 1, 1);
                ++count;
            }
    return QString("%1 pixels differ, within (%2, %3, %4 × %5)")
        .arg(count)
        .arg(area.x())
        .arg(area.y())
        .arg(area.width())
        .arg(area.height());
}

}

void ReferencePicturesTest::windowsDrawTheirReferencePictures_data()
{
    QTest::addColumn<int>("view");
    for (int n = 0; n < int(std::size(views)); ++n)
        QTest::newRow(views[n].name) << n;
}

// Guards against any change to what the windows draw: a colour, a font size, a
// place or a picture that the other tests, which check chosen pixels and
// properties, would let through.
void ReferencePicturesTest::windowsDrawTheirReferencePictures()
{
    QFETCH(int, view);
    RaiseNoticesDropped quiet;
    WindowFixture f;
    const QString file = views[view].name + QString(f.form.devicePixelRatio() > 1 ? "@2x.png" : ".png");
    const QImage drawn = views[view].draw(f);
    const QImage reference(":/reference/" + file);
    if (samePixels(drawn, reference))
        return;
    QDir().mkpath("drawn");
    drawn.save("drawn/" + file);
    QFAIL(qPrintable(file + ": " + (reference.isNull() ? "no reference picture" : differences(drawn, reference))
                     + "; drawn into " + QDir("drawn").absoluteFilePath(file)));
}

QTEST_MAIN(ReferencePicturesTest)
#include "tst_reference_pictures.moc"
