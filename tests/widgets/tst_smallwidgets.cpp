// The slider that jumps to the click, the unit edit's change signal and the indicator lines.

#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include "tests/common/qtestregistry.h"
#include "widgets/zhslider.h"
#include "widgets/zindicatorbox.h"
#include "widgets/zunitedit.h"

namespace {

// Collects the first argument of each recorded signal in the order of emission, so a test can
// compare the whole history and not just the last value.
QList<int> values(const QSignalSpy &spy)
{
    QList<int> list;
    for (const QList<QVariant> &arguments : spy)
        list << arguments.at(0).toInt();
    return list;
}

// Whether a pixel near the point has the indicator's colour.
bool drawnNear(const QImage &image, const QPoint &point)
{
    // Searches a 5 by 5 square, so a line may lie up to two pixels off, but the colour must match
    // exactly.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (image.pixelColor(point + QPoint(dx, dy)) == QColor(150, 150, 150))
                return true;
    return false;
}

} // namespace

class TestSmallWidgets : public QObject
{
    Q_OBJECT

private slots:
    void sliderJumpsToTheClick_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("first"); // the first value signalled; -1: as a plain slider
        // The values fit 1 + x * 8 / 80 rounded down, for a range of 1 to 9 on 80 pixels: x = 40
        // gives 5, x = 0 gives 1, and x = 79 gives 7.9 + 1 = 8.9, so 8.
        QTest::newRow("middle") << int(Qt::LeftButton) << 40 << 5;
        QTest::newRow("left edge") << int(Qt::LeftButton) << 0 << 1;
        QTest::newRow("right edge") << int(Qt::LeftButton) << 79 << 8;
        QTest::newRow("right button") << int(Qt::RightButton) << 40 << -1;
    }

    void sliderJumpsToTheClick()
    {
        QFETCH(int, button);
        QFETCH(int, x);
        QFETCH(int, first);
        ZHSlider slider(Qt::Horizontal);
        QSlider plain(Qt::Horizontal);
        for (QSlider *s : {static_cast<QSlider *>(&slider), &plain}) {
            s->setRange(1, 9);
            // No row expects 9 as its first value, so a left click has to change the value;
            // valueChanged is silent when the value stays the same.
            s->setValue(9);
            s->resize(80, 20);
        }
        // The spies start after the setup, so setRange() and setValue() leave no entries.
        QSignalSpy spy(&slider, &QSlider::valueChanged);
        QSignalSpy plainSpy(&plain, &QSlider::valueChanged);
        const QPoint pos(x, 10);
        QTest::mousePress(&slider, Qt::MouseButton(button), Qt::NoModifier, pos);
        QTest::mouseRelease(&slider, Qt::MouseButton(button), Qt::NoModifier, pos);
        QTest::mousePress(&plain, Qt::MouseButton(button), Qt::NoModifier, pos);
        QTest::mouseRelease(&plain, Qt::MouseButton(button), Qt::NoModifier, pos);
        // Buttons that do not jump must give the same signals as a QSlider under the same clicks.
        // For a jump only the first value is fixed; signals that follow it are left open.
        if (first < 0) {
            QCOMPARE(values(spy), values(plainSpy));
        } else {
            QVERIFY(!spy.isEmpty());
            QCOMPARE(spy.first().at(0).toInt(), first);
        }
    }

    void sliderValueArithmetic()
    {
        // Positions outside the slider are held to the range: x = 200 would give 21 and ends at 9.
        // A width of zero gives the minimum, with no division by it.
        QCOMPARE(sliderValueAt(-5, 80, 1, 9), 1);
        QCOMPARE(sliderValueAt(200, 80, 1, 9), 9);
        QCOMPARE(sliderValueAt(10, 0, 1, 9), 1);
        // A span times x beyond an int.
        QCOMPARE(sliderValueAt(1000, 2000, 0, 2000000000), 1000000000);
        // The offset counts from the minimum also below zero: -9 + 40 * 8 / 80 = -5.
        QCOMPARE(sliderValueAt(40, 80, -9, -1), -5);
    }

    void unitEditSignalsChangesOnly()
    {
        ZUnitEdit edit;
        QCOMPARE(edit.minimumSize(), QSize(96, 24));
        edit.setRange(0, 32767);
        QSignalSpy spy(&edit, &ZUnitEdit::valueChanged);
        edit.setValue(120);
        edit.setValue(120);
        QCOMPARE(values(spy), QList<int>{120});
        // The spin box's own changes come through too.
        edit.findChild<QSpinBox *>(QStringLiteral("editValue"))->stepUp();
        // The step went to the inner spin box, past setValue(), and still has to reach the outer
        // signal.
        QCOMPARE(values(spy), (QList<int>{120, 121}));
        QCOMPARE(edit.value(), 121);

        edit.setEditEnabled(false);
        QVERIFY(!edit.isEnabled());
        QVERIFY(!edit.findChild<QSpinBox *>(QStringLiteral("editValue"))->isEnabled());
    }

    void indicatorLines_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("to the right") << QPoint(20, 100) << QPoint(90, 100) << true;
        // Only a line that runs to the right is drawn; equal or falling x leaves the place empty.
        QTest::newRow("vertical") << QPoint(50, 60) << QPoint(50, 140) << false;
        QTest::newRow("to the left") << QPoint(90, 100) << QPoint(20, 100) << false;
    }

    void indicatorLines()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(bool, drawn);
        ZIndicatorBox box;
        QCOMPARE(box.size(), QSize(100, 340));
        box.setUpperLine(from, to);
        // The lower line is the upper one moved down by 100, so one midpoint serves to probe both.
        box.setLowerLine(from + QPoint(0, 100), to + QPoint(0, 100));
        const QImage image = box.grab().toImage();
        const QPoint middle = (from + to) / 2;
        QCOMPARE(drawnNear(image, middle), drawn);
        QCOMPARE(drawnNear(image, middle + QPoint(0, 100)), drawn);
        // The base line is always there.
        QVERIFY(drawnNear(image, QPoint(50, 340 - 12)));
    }
};

OX_REGISTER_QTEST(TestSmallWidgets);
#include "tst_smallwidgets.moc"
