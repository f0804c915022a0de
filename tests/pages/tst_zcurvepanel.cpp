// The pressure-curve editor: its handles, the mouse rules that move them, and what the pen
// pipeline builds from the points it hands out.

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "pages/zcurvepanel.h"
#include "service/pen/pressurecurve.h"
#include "tests/common/qtestregistry.h"

namespace {

// One mouse event in the panel's own pixel coordinates. A list of these describes a whole gesture,
// so a table row can hold it as data and replay it through send().
struct CurveStep
{
    QEvent::Type type;
    QPoint pos;
};
using CurveSteps = QVector<CurveStep>;

CurveStep press(int x, int y)
{
    return {QEvent::MouseButtonPress, QPoint(x, y)};
}
CurveStep drag(int x, int y)
{
    return {QEvent::MouseMove, QPoint(x, y)};
}
CurveStep release(int x, int y)
{
    return {QEvent::MouseButtonRelease, QPoint(x, y)};
}

// Hand-built events: a move holds the left button (QTest's moves may not arrive offscreen).
void send(QWidget &widget, const CurveStep &step)
{
    // Qt reports no changed button for a move, and a release no longer counts its own button as
    // held. A panel that looks at either value therefore sees what a real left-button gesture
    // would give it.
    const Qt::MouseButton button = step.type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = step.type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(step.type, step.pos, widget.mapToGlobal(step.pos), button, held, Qt::NoModifier);
    // Delivery is synchronous: the panel has handled the step when this returns, so handles and
    // signal counts can be read at once and the event can live on the stack.
    QCoreApplication::sendEvent(&widget, &event);
}

} // namespace

// Declaring the element type is enough, because Qt then registers QVector of it for the "steps"
// column by itself. The macro specialises a Qt template and must stay at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(CurveStep)

class TestZCurvePanel : public QObject
{
    Q_OBJECT

private slots:
    void defaultHandlesAndTheirPoints()
    {
        ZCurvePanel panel;
        QCOMPARE(panel.size(), QSize(172, 172));
        QCOMPARE(panel.objectName(), QStringLiteral("ZCurvePanel"));
        // Points are fractions of the panel while handles are pixels: P1 rests at (86, 86) in a
        // panel of 172, which gives (0.5, 0.5).
        QCOMPARE(panel.curveParam(), (QVector<QPointF>{{0, 1}, {0.5, 0.5}, {1, 1}}));

        // Handles moved by the mouse come back exactly from the points they gave.
        send(panel, press(2, 170));
        // P0 slides along the bottom edge, so only x counts here: it ends at (31, 172) although
        // the mouse was at y 170.
        send(panel, drag(31, 170));
        send(panel, release(31, 170));
        // P1 needs no drag, since the press itself puts it under the mouse.
        send(panel, press(101, 47));
        send(panel, release(101, 47));
        send(panel, press(170, 2));
        send(panel, drag(170, 13));
        send(panel, release(170, 13));
        const QVector<QPointF> moved = panel.curveParam();
        ZCurvePanel other;
        other.setCurveParam(moved);
        QCOMPARE(other.curveHandles().p0(), QPointF(31, 172));
        QCOMPARE(other.curveHandles().p1(), QPointF(101, 47));
        QCOMPARE(other.curveHandles().p2(), QPointF(172, 13));
        QCOMPARE(other.curveParam(), moved);

        // Two points instead of three are refused as a whole, and the earlier curve stays.
        other.setCurveParam({{0.5, 0.5}, {0.9, 0.9}});
        QCOMPARE(other.curveParam(), moved);

        // The spy starts after the setCurveParam calls, so it counts the reset alone.
        QSignalSpy changed(&other, &ZCurvePanel::paramChanged);
        other.resetCurve();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(other.curveParam(), (QVector<QPointF>{{0, 1}, {0.5, 0.5}, {1, 1}}));
    }

    void mouseMovesTheHandles_data()
    {
        QTest::addColumn<CurveSteps>("steps");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<double>("x0");
        QTest::addColumn<QPointF>("p1");
        QTest::addColumn<double>("y2");
        // Signals are counted per finished gesture, not per move: the row with five drags of P0
        // still expects 1, and rows with two press-release pairs expect 2.
        QTest::addColumn<int>("emitted");

        QTest::newRow("a press in the middle moves P1")
            << CurveSteps{press(100, 60), release(100, 60)} << false << 0.0 << QPointF(100, 60) << 0.0 << 1;
        QTest::newRow("a press on the bottom-left corner takes P0")
            << CurveSteps{press(3, 168), drag(40, 150), release(40, 150)} << false << 40.0 << QPointF(86, 86) << 0.0
            << 1;
        QTest::newRow("a press on the top-right corner takes P2")
            << CurveSteps{press(169, 5), drag(150, 30), release(150, 30)} << false << 0.0 << QPointF(86, 86) << 30.0
            << 1;
        // P1 stops at x 0 and a drag keeps P0 one pixel to its left, so P0 goes from 40 to -1,
        // outside the panel.
        QTest::newRow("P1 dragged far left pushes P0 past the edge")
            << CurveSteps{press(3, 168), drag(40, 168), release(40, 168),
                          press(86, 86), drag(-20, 86), release(-20, 86)}
            << false << -1.0 << QPointF(0, 86) << 0.0 << 2;
        // The same end position reached by a press alone leaves P0 at 0, not -1, so press and drag
        // treat the neighbour differently.
        QTest::newRow("P1 pressed at the far left keeps P0 at the edge")
            << CurveSteps{press(3, 168), drag(40, 168), release(40, 168), press(0, 86), release(0, 86)} << false << 0.0
            << QPointF(0, 86) << 0.0 << 2;
        QTest::newRow("P1 dragged above the top pushes P2 past the edge")
            << CurveSteps{press(86, 86), drag(86, -10), release(86, -10)} << false << 0.0 << QPointF(86, 0) << -1.0
            << 1;
        // Only the first drag counts. 86 equals P1's x, 120 is beyond it, and 0 and -5 are not
        // inside; each is ignored rather than clamped, or the result would no longer be 50.
        QTest::newRow("P0 stays left of P1 and inside")
            << CurveSteps{press(3, 168), drag(50, 168), drag(86, 168),   drag(120, 168),
                          drag(0, 168),  drag(-5, 168), release(-5, 168)}
            << false << 50.0 << QPointF(86, 86) << 0.0 << 1;
        // The vertical counterpart: 20 is taken, then 86, level with P1, and 0, on the edge, are
        // both ignored.
        QTest::newRow("P2 stays above P1 and inside")
            << CurveSteps{press(169, 5), drag(169, 20), drag(169, 86), drag(169, 0), release(169, 0)} << false << 0.0
            << QPointF(86, 86) << 20.0 << 1;
        QTest::newRow("moves without a press do nothing")
            << CurveSteps{drag(10, 10), drag(100, 100)} << false << 0.0 << QPointF(86, 86) << 0.0 << 0;
        QTest::newRow("disabled: nothing moves, nothing is signalled")
            << CurveSteps{press(100, 60), drag(120, 30), release(120, 30),
                          press(3, 168),  drag(40, 168), release(40, 168)}
            << true << 0.0 << QPointF(86, 86) << 0.0 << 0;
    }
    void mouseMovesTheHandles()
    {
        QFETCH(CurveSteps, steps);
        QFETCH(bool, disabled);
        QFETCH(double, x0);
        QFETCH(QPointF, p1);
        QFETCH(double, y2);
        QFETCH(int, emitted);

        ZCurvePanel panel;
        panel.setCurveDisabled(disabled);
        QSignalSpy changed(&panel, &ZCurvePanel::paramChanged);
        for (const CurveStep &step : steps)
            send(panel, step);
        // P0's y and P2's x are fixed at 172, which is why the table has one number for each of
        // them and a full point for P1.
        QCOMPARE(panel.curveHandles().p0(), QPointF(x0, 172));
        QCOMPARE(panel.curveHandles().p1(), p1);
        QCOMPARE(panel.curveHandles().p2(), QPointF(172, y2));
        QCOMPARE(changed.count(), emitted);
    }

    // What the pen page's presets hand to the pen pipeline, and the tables it builds from them.
    void presetsBuildThePressureTable_data()
    {
        QTest::addColumn<double>("m");
        // These are all exact binary fractions, so the test for m == 0.5 below is reliable.
        for (double m : {0.125, 0.25, 0.5, 0.75, 0.875})
            QTest::addRow("m = %g", m) << m;
    }
    void presetsBuildThePressureTable()
    {
        QFETCH(double, m);
        ZCurvePanel panel;
        panel.setCurveParam(curvePresetParam(m));
        const QVector<QPointF> param = panel.curveParam();
        QCOMPARE(param[1].y(), m);
        QCOMPARE(param[2].y(), 1.0);

        PressureTable table{};
        buildPressureCurve(param[1].y(), param[2].y(), table);
        // Full input pressure must give full output for every preset, whatever the middle of the
        // curve does.
        QCOMPARE(int(table[8191]), 8191);
        if (m == 0.5) {
            // With m at 0.5 the curve is a straight line. Each entry may be one low to allow for
            // rounding down, so table[4096] can be 4096 or 4095.
            for (int i = 1; i < kPressureTableSize; ++i)
                QVERIFY2(table[size_t(i)] == i || table[size_t(i)] == i - 1, qPrintable(QString::number(i)));
        } else if (m < 0.5) {
            QVERIFY(table[4096] > 4096);
        } else {
            // The bound is 4095 because the straight line may already give that value; only
            // something lower shows that the curve sags.
            QVERIFY(table[4096] < 4095);
        }
    }

    void disabledHandlesAreGrey()
    {
        ZCurvePanel panel;
        // The centre is a widget position used directly as an image pixel, which holds while the
        // grab has a device pixel ratio of 1.
        const QPoint p1Centre = panel.curveHandles().p1Square().center().toPoint();
        QCOMPARE(panel.grab().toImage().pixelColor(p1Centre), QColor(205, 245, 100));
        panel.setCurveDisabled(true);
        QCOMPARE(panel.grab().toImage().pixelColor(p1Centre), QColor(128, 128, 128));
        QCOMPARE(panel.grab().toImage().pixelColor(panel.curveHandles().p0Square().center().toPoint()),
                 QColor(128, 128, 128));
    }
};

OX_REGISTER_QTEST(TestZCurvePanel);
#include "tst_zcurvepanel.moc"
