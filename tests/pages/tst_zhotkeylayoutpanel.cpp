// The tablet layout view: selection by mouse, the live highlight and its timer, the shapes and
// the model's picture.

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "config/resourcecatalogue.h"
#include "config/tabletlayoutdial.h"
#include "config/tabletlayoutkey.h"
#include "config/tabletlayouttouch.h"
#include "pages/layoutviewrules.h"
#include "pages/zhotkeylayoutpanel.h"
#include "tests/common/qtestregistry.h"
#include "tests/common/tempdatahome.h"

namespace {

// A layout with both key groups (the virtual key 1 has no rectangle, as on models whose picture
// does not show the virtual keys), a dial and a four-way touch pad whose areas share id 1.
TabletLayout sampleLayout()
{
    // The four flags run top-left, top-right, bottom-right, bottom-left, as the keyCorners rows
    // show, so 1, 0, 0, 1 rounds the left side and leaves the right side square.
    const TabletLayoutKey::Radius roundedLeft{1, 0, 0, 1, 8.0, 8.0};
    TabletLayout layout;
    layout.body.model = QStringLiteral("Sample");
    // The order is fixed by SampleIndex: inserting or moving an entry shifts the indexes that the
    // tests expect. The last argument of a key is true for the virtual group.
    layout.body.components = {
        std::make_shared<TabletLayoutKey>(1, QRect(20, 20, 40, 20), roundedLeft, false),
        std::make_shared<TabletLayoutKey>(2, QRect(20, 50, 40, 20), roundedLeft, false),
        std::make_shared<TabletLayoutKey>(1, QRect(), roundedLeft, true),
        std::make_shared<TabletLayoutKey>(2, QRect(100, 20, 40, 20), roundedLeft, true),
        std::make_shared<TabletLayoutDial>(1, QRect(100, 100, 60, 60), 6),
        std::make_shared<TabletLayoutTouch>(1, QRect(300, 100, 36, 18), 1),
        std::make_shared<TabletLayoutTouch>(1, QRect(300, 160, 36, 18), 2),
        std::make_shared<TabletLayoutTouch>(1, QRect(280, 120, 18, 36), 3),
        std::make_shared<TabletLayoutTouch>(1, QRect(340, 120, 18, 36), 4),
    };
    return layout;
}
// Positions in sampleLayout's component list, from 0 to 8. litComponents returns the same numbers,
// so the expected lists can be written with these names.
enum SampleIndex { Express1, Express2, Virtual1, Virtual2, Dial1, TouchUp, TouchDown, TouchLeft, TouchRight };

// Mind the polarity: mainGroup is true for an express key, while the last argument of
// TabletLayoutKey is true for a virtual one. A release is a state of kind Nothing that still
// carries its group, which lets the panel tell whose key went up.
ComponentState key(int number, bool mainGroup, bool pressed = true)
{
    ComponentState state;
    state.kind = pressed ? ComponentState::Key : ComponentState::Nothing;
    state.number = quint16(number);
    state.mainGroup = mainGroup;
    state.pressed = pressed ? 1 : 0;
    return state;
}
// A dial step (value: 0 centre press, 1 or 2 a turn) or a touch (value: the touch event).
ComponentState pressedComponent(int kind, int number, int value)
{
    ComponentState state;
    state.kind = kind;
    state.number = quint16(number);
    state.value = quint16(value);
    return state;
}
ComponentState dial(int number, int value)
{
    return pressedComponent(ComponentState::Dial, number, value);
}
ComponentState touch(int strip, int event)
{
    return pressedComponent(ComponentState::Touch, strip, event);
}

// Asks isComponentLit about each component with the panel's current state, so it checks the rule
// and the stored state without reading pixels. The indexes come out in ascending order.
QList<int> litComponents(const ZHotkeyLayoutPanel &panel)
{
    QList<int> lit;
    const auto &components = panel.tabletLayout().components;
    for (int i = 0; i < components.size(); ++i) {
        if (isComponentLit(*components[i], panel.componentState()))
            lit << i;
    }
    return lit;
}

// Sends one half of a click straight to the widget, so a test can look at the panel between press
// and release and can let go at another position.
void click(QWidget &widget, QEvent::Type type, const QPoint &pos, Qt::MouseButton button = Qt::LeftButton)
{
    // Qt reports the buttons as they are after the event: the pressed button is among them on a
    // press and gone on a release.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, pos, widget.mapToGlobal(pos), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

} // namespace

// Needed for these types to serve as test data columns, the first also inside a QVector. The macro
// specialises a Qt template, so it has to stand at global scope, outside the anonymous namespace,
// and before the first use.
Q_DECLARE_METATYPE(ComponentState)
Q_DECLARE_METATYPE(TabletLayoutKey::Radius)

class TestZHotkeyLayoutPanel : public QObject
{
    Q_OBJECT

private slots:
    // The states of a row are sent in order; "lit" and "timed" describe the panel after the last
    // one. An express key stays lit without a timer until its release, while virtual keys, dials
    // and touches go dark by the timer.
    void highlight_data()
    {
        QTest::addColumn<QVector<ComponentState>>("states");
        QTest::addColumn<QList<int>>("lit");
        QTest::addColumn<bool>("timed");

        QTest::newRow("express key held") << QVector<ComponentState>{key(1, true)} << QList<int>{Express1} << false;
        QTest::newRow("express key released")
            << QVector<ComponentState>{key(1, true), key(0, true, false)} << QList<int>{} << false;
        QTest::newRow("virtual key") << QVector<ComponentState>{key(2, false)} << QList<int>{Virtual2} << true;
        QTest::newRow("virtual key 1 leaves express key 1 dark")
            << QVector<ComponentState>{key(1, false)} << QList<int>{Virtual1} << true;
        QTest::newRow("a virtual key's release leaves a held express key lit")
            << QVector<ComponentState>{key(1, true), key(0, false, false)} << QList<int>{Express1} << false;
        QTest::newRow("dial turn") << QVector<ComponentState>{dial(1, 2)} << QList<int>{Dial1} << true;
        // Nothing is lit here, yet the timer runs: it is started by the kind of the state, not by
        // finding a matching component.
        QTest::newRow("dial of another number") << QVector<ComponentState>{dial(2, 1)} << QList<int>{} << true;
        QTest::newRow("touch lights only its event's area")
            << QVector<ComponentState>{touch(1, 3)} << QList<int>{TouchLeft} << true;
        QTest::newRow("an express key pressed during a dial's light stays lit")
            << QVector<ComponentState>{dial(1, 1), key(2, true)} << QList<int>{Express2} << false;
    }
    void highlight()
    {
        QFETCH(QVector<ComponentState>, states);
        QFETCH(QList<int>, lit);
        QFETCH(bool, timed);

        ZHotkeyLayoutPanel panel;
        panel.setTabletLayout(sampleLayout());
        for (const ComponentState &state : states)
            panel.setComponentState(state);
        QCOMPARE(litComponents(panel), lit);
        QCOMPARE(panel.highlightTimer().isActive(), timed);
        if (timed) {
            // The interval is compared instead of measuring the elapsed time. The 60 seconds below
            // are an upper bound for waiting, so a slow machine does not fail the row.
            QCOMPARE(panel.highlightTimer().interval(), kHighlightDurationMs);
            QVERIFY(panel.highlightTimer().isSingleShot());
            QTRY_VERIFY_WITH_TIMEOUT(!panel.highlightTimer().isActive(), 60000);
            QCOMPARE(litComponents(panel), QList<int>{});
        }
    }

    // Each dial step restarts the 80 ms: a timer far from its end is started anew.
    void dialStepsRestartTheTimer()
    {
        ZHotkeyLayoutPanel panel;
        panel.setTabletLayout(sampleLayout());
        panel.setComponentState(dial(1, 1));
        // Puts an hour on the running timer. If the second step left a running timer alone, the
        // interval would still read 3600000 and the light would outlast the wait below.
        panel.highlightTimer().start(3600 * 1000);
        panel.setComponentState(dial(1, 2));
        QCOMPARE(panel.highlightTimer().interval(), kHighlightDurationMs);
        QCOMPARE(litComponents(panel), QList<int>{Dial1});
        QTRY_VERIFY_WITH_TIMEOUT(litComponents(panel).isEmpty(), 60000);
    }

    void mouseSelects()
    {
        // Express key 2 overlaps a later component: every hit is taken, the last one wins.
        TabletLayout layout = sampleLayout();
        // Express key 2 covers x 20 to 59 and y 50 to 69, this key x 50 to 69 and y 60 to 79, so
        // the point (55, 65) lies in both. Being appended, it is the last hit.
        const auto overlapping = std::make_shared<TabletLayoutKey>(7, QRect(50, 60, 20, 20),
                                                                   TabletLayoutKey::Radius{}, false);
        layout.body.components.append(overlapping);

        ZHotkeyLayoutPanel panel;
        // The spy has to exist before the layout is set, because setting a layout selects its
        // first component and already reports that once.
        QSignalSpy selected(&panel, &ZHotkeyLayoutPanel::componentSelected);
        panel.setTabletLayout(layout);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(panel.selectedComponent(), layout.body.components.first());

        // A press tells the page of each hit as a release does.
        click(panel, QEvent::MouseButtonPress, QPoint(55, 65), Qt::RightButton);
        QCOMPARE(panel.selectedComponent(), TabletLayoutComponentPtr(overlapping));
        // One signal for each hit, not for each event: 1 from the layout plus 2 for the two keys
        // under the point. The release at the same point adds 2 more and gives 5.
        QCOMPARE(selected.count(), 3);
        click(panel, QEvent::MouseButtonRelease, QPoint(55, 65), Qt::RightButton);
        QCOMPARE(panel.selectedComponent(), TabletLayoutComponentPtr(overlapping));
        QCOMPARE(selected.count(), 5);

        // Pressed on the dial, released outside every component: selected, and the page told at
        // the press, so that its row shows the dial.
        click(panel, QEvent::MouseButtonPress, QPoint(130, 101));
        QCOMPARE(selected.count(), 6);
        // A release that hits nothing neither clears the selection nor sends a signal, so the
        // count stays at 6.
        click(panel, QEvent::MouseButtonRelease, QPoint(600, 340));
        QCOMPARE(panel.selectedComponent(), layout.body.components[Dial1]);
        QCOMPARE(selected.count(), 6);

        // Edges belong to the rectangle.
        click(panel, QEvent::MouseButtonPress, QPoint(59, 39));
        click(panel, QEvent::MouseButtonRelease, QPoint(59, 39));
        // QRect(20, 20, 40, 20) ends at x 59 and y 39, both included, so this is its last pixel.
        // Press and release each hit one component, which takes the count from 6 to 8.
        QCOMPARE(panel.selectedComponent(), layout.body.components[Express1]);
        QCOMPARE(selected.count(), 8);

        TabletLayout empty;
        panel.setTabletLayout(empty);
        QVERIFY(!panel.selectedComponent());
        // In the former layout this point lay inside express key 1. With the empty layout it finds
        // nothing, and clearing the selection was not reported either.
        click(panel, QEvent::MouseButtonPress, QPoint(30, 30));
        click(panel, QEvent::MouseButtonRelease, QPoint(30, 30));
        QVERIFY(!panel.selectedComponent());
        QCOMPARE(selected.count(), 8);
    }

    void keyCorners_data()
    {
        QTest::addColumn<TabletLayoutKey::Radius>("radius");
        QTest::addColumn<QVector<bool>>("squareCorners"); // top-left, top-right, bottom-right, bottom-left
        QTest::newRow("1,0,0,1,8.0,8.0") << TabletLayoutKey::Radius{1, 0, 0, 1, 8.0, 8.0}
                                         << QVector<bool>{false, true, true, false};
        QTest::newRow("1,1,1,1,5.0,5.0") << TabletLayoutKey::Radius{1, 1, 1, 1, 5.0, 5.0}
                                         << QVector<bool>{false, false, false, false};
        QTest::newRow("all zero") << TabletLayoutKey::Radius{} << QVector<bool>{true, true, true, true};
    }
    void keyCorners()
    {
        QFETCH(TabletLayoutKey::Radius, radius);
        QFETCH(QVector<bool>, squareCorners);
        // An odd width: the quarters meet at the integer half and still cover the whole rectangle.
        const TabletLayoutKey key(1, QRect(92, 144, 25, 15), radius, false);
        const QPainterPath path = keyPath(key);
        // The centres of the four corner pixels, half a pixel inside the rectangle. With a radius
        // of 5 the arc's centre is 4.5 away in both directions, about 6.4 diagonally, so a rounded
        // corner leaves its pixel out.
        const QPointF corners[4] = {{92.5, 144.5}, {116.5, 144.5}, {116.5, 158.5}, {92.5, 158.5}};
        for (int corner = 0; corner < 4; ++corner)
            QCOMPARE(path.contains(corners[corner]), squareCorners[corner]);
        // The integer halves of 25 and 15 are 12 and 7, so the quarters meet at (104, 151). This
        // point is just beside the joint, where a gap left by the rounding would show.
        QVERIFY(path.contains(QPointF(104.5, 151.5)));
        QCOMPARE(path.boundingRect(), QRectF(92, 144, 25, 15));
    }

    void dialRingAndTouchArrow()
    {
        const TabletLayoutDial dialComponent(1, QRect(100, 100, 60, 60), 6);
        const QPainterPath ring = dialPath(dialComponent);
        // The centre lies in the hole and a point 10 below it in the ring. The point (102, 102) is
        // inside the square but about 39.6 from the centre, beyond the outer radius of 30.
        QVERIFY(!ring.contains(QPointF(130, 130)));
        QVERIFY(ring.contains(QPointF(130, 140)));
        QVERIFY(!ring.contains(QPointF(102, 102)));

        // The arrow is centred on the area even when it is larger: 79 + (18 - 24) / 2 = 76 and 157
        // + (36 - 24) / 2 = 163. It then sticks out by 3 pixels on either side.
        QCOMPARE(touchArrowTopLeft(QRect(79, 157, 18, 36), QSize(24, 24)), QPoint(76, 163));
        QCOMPARE(touchArrowTopLeft(QRect(96, 132, 36, 18), QSize(24, 24)), QPoint(102, 129));
        // A path that names no loadable image would give a null pixmap of size 0 by 0, so this
        // checks the four resources as well as the paths.
        for (int event = 1; event <= 4; ++event)
            QCOMPARE(QPixmap(touchArrowPath(event)).size(), QSize(24, 24));
        QVERIFY(touchArrowPath(0).isEmpty());
        QVERIFY(touchArrowPath(5).isEmpty());
    }

    void pictureAndPainting()
    {
        TempDataHome home;
        QVERIFY(loadResources());
        const TabletLayoutPtr tm05 = layoutForModel(QStringLiteral("TM05"));
        QVERIFY(tm05);

        ZHotkeyLayoutPanel panel;
        QCOMPARE(panel.size(), QSize(620, 350));
        panel.setTabletLayout(*tm05);
        QVERIFY(panel.hasPicture());
        const QImage withPicture = panel.grab().toImage();
        // The same coordinates are read in both images, so the picture is expected at the widget's
        // origin and unscaled.
        QCOMPARE(withPicture.pixelColor(310, 200), resourcePixmap("TM05")->toImage().pixelColor(310, 200));

        // A model without a picture, or without a name, shows none (not the previous model's).
        for (const QString &model : {QStringLiteral("NoSuchModel"), QString()}) {
            // The real picture is put back before each unknown model; otherwise the second round
            // would start without one and could not notice a picture that stays behind.
            panel.setTabletLayout(*tm05);
            TabletLayout unknown;
            unknown.body.model = model;
            panel.setTabletLayout(unknown);
            QVERIFY(!panel.hasPicture());
            QCOMPARE(panel.grab().toImage(), ZHotkeyLayoutPanel().grab().toImage());
        }

        // The selected and the lit component are filled; the others are outlines only.
        panel.setTabletLayout(sampleLayout());
        panel.setComponentState(key(2, true));
        const QImage painted = panel.grab().toImage();
        // No sample component covers this point, so it gives the plain background to compare with.
        const QColor background = painted.pixelColor(600, 340);
        QVERIFY(painted.pixelColor(40, 30) != background);  // express key 1, selected
        QVERIFY(painted.pixelColor(40, 60) != background);  // express key 2, lit
        QVERIFY(painted.pixelColor(120, 30) == background); // virtual key 2: outline only
    }
};

// The class with Q_OBJECT is declared in this .cpp, so the generated .moc has to be included here,
// after the class.
OX_REGISTER_QTEST(TestZHotkeyLayoutPanel);
#include "tst_zhotkeylayoutpanel.moc"
