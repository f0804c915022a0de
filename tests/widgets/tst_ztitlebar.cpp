/*
 * Checks a title bar that acts for the window it sits in: it sets that window's title, keeps it on
 * top, drags, minimises and closes it. Most tests build a FramedDialog, where the bar lies in a
 * frame inside a dialog, then work the bar through its methods, its buttons or mouse events and
 * look at the effect on the dialog. Child widgets are found by object name, so these names are
 * part of what the tests rely on. Tests that need a real window show it and wait for it first.
 */
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "tests/common/hangguard.h"
#include "tests/common/qtestregistry.h"
#include "widgets/ztitlebar.h"

namespace {

// Width of the body frame, which the bar is expected to fill. All expected button and title
// positions are counted from this right edge.
constexpr int hostWidth = 600;

QPushButton *button(ZTitleBar *bar, const char *name)
{
    return bar->findChild<QPushButton *>(QLatin1String(name));
}

QLabel *titleLabel(ZTitleBar *bar)
{
    return bar->findChild<QLabel *>(QStringLiteral("text"));
}

// Sends one mouse event directly to the widget. The position is given in screen coordinates,
// because the widget moves with its window during a drag and a local point would shift with it.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &global, Qt::MouseButton button)
{
    // Qt's convention for mouse events: a move has no button of its own but lists the held ones,
    // and a release no longer lists the button that was let go.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    const QPoint local = widget->mapFromGlobal(global);
    QMouseEvent event(type, local, local, global, type == QEvent::MouseMove ? Qt::NoButton : button, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// A frameless dialog with its body frame and bar, as the program's dialogs have them.
struct FramedDialog
{
    FramedDialog()
    {
        // Frameless, so no system frame adds to the dialog's position or size, and the expected
        // coordinates hold exactly.
        dialog.setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::FramelessWindowHint);
        dialog.resize(hostWidth + 20, 200);
        frame = new QFrame(&dialog);
        // A margin of 10 on all sides: 600 + 20 and 180 + 20 give the dialog's 620 x 200.
        frame->setGeometry(10, 10, hostWidth, 180);
        frame->setStyleSheet(QStringLiteral("QFrame { background-color: white; }"));
        // Created last, when the frame has its parent and its size: construction() expects the bar
        // to know its window and to be 600 wide right away.
        bar = new ZTitleBar(frame);
    }
    // Owns the frame and, through it, the bar. The pointers below are not deleted by hand.
    QDialog dialog;
    QFrame *frame = nullptr;
    ZTitleBar *bar = nullptr;
};

} // namespace

class TestZTitleBar : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        FramedDialog host;
        ZTitleBar *bar = host.bar;
        QCOMPARE(bar->buttons(), int(ZTitleBar::DefaultButtons));
        QCOMPARE(bar->attachedWindow(), &host.dialog);
        QCOMPARE(bar->geometry(), QRect(0, 0, hostWidth, 32));
        QVERIFY(bar->hasMouseTracking());
        QVERIFY(!bar->styleSheet().isEmpty());
        // All five buttons exist from the start, although the default mask places only two of
        // them. setButtons() shows and hides them.
        for (const char *name : {"close", "max", "min", "set", "thumbtack"}) {
            QPushButton *b = button(bar, name);
            QVERIFY2(b, name);
            QVERIFY2(b->text().isEmpty(), name);
            QCOMPARE(b->focusPolicy(), Qt::NoFocus);
            QCOMPARE(b->minimumSize(), QSize(24, 24));
            QCOMPARE(b->maximumSize(), QSize(24, 24));
        }
    }

    void attachesToNearestWindow()
    {
        QWidget top;
        // A QDialog stays a window even with a parent, so the search upwards from the bar has to
        // stop here and not go on to the outermost widget.
        auto *inner = new QDialog(&top); // a window of its own inside another
        auto *frame = new QFrame(inner);
        auto *bar = new ZTitleBar(frame);
        QCOMPARE(bar->attachedWindow(), inner);

        // Plain widgets with a parent are no windows, so from "nested" the search passes both of
        // them and ends at "top".
        auto *plain = new QWidget(&top);
        auto *nested = new QWidget(plain);
        auto *topBar = new ZTitleBar(nested);
        QCOMPARE(topBar->attachedWindow(), &top);

        // Without a parent the bar has no window to act for, not even itself. setTitle() must
        // still work then and change only the label.
        ZTitleBar orphan;
        QVERIFY(!orphan.attachedWindow());
        orphan.setTitle(QStringLiteral("alone"));
        QCOMPARE(titleLabel(&orphan)->text(), QStringLiteral("alone"));
    }

    void layout_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<QStringList>("placed"); // right to left
        QTest::addColumn<int>("titleWidth");
        const int w = hostWidth;
        // The mask adds up bits: 1 is close, 4 min and 16 the pin, so 5 is close and min, and 17
        // close and the pin. The title gives up 14 pixels and 36 more for each placed button: 14 +
        // 2 * 36 = 86, and with five 194.
        QTest::newRow("close") << 1 << QStringList{"close"} << w - 50;
        QTest::newRow("default") << 5 << QStringList{"close", "min"} << w - 86;
        QTest::newRow("pin") << 17 << QStringList{"close", "thumbtack"} << w - 86;
        QTest::newRow("all") << 31 << QStringList{"close", "max", "min", "set", "thumbtack"} << w - 194;
        QTest::newRow("pin without close") << 16 << QStringList{"thumbtack"} << w - 50;
        QTest::newRow("nothing") << 0 << QStringList{} << w - 14;
    }

    void layout()
    {
        QFETCH(int, mask);
        QFETCH(QStringList, placed);
        QFETCH(int, titleWidth);
        FramedDialog host;
        ZTitleBar *bar = host.bar;
        // Read before the mask changes, for the cases whose mask leaves the close button out.
        const QPoint closeBefore = button(bar, "close")->pos();
        bar->setButtons(mask);
        QCOMPARE(bar->buttons(), mask);

        int x = hostWidth;
        for (const QString &name : placed) {
            // Each button takes a slot of 36 pixels from the right: x is 564, then 528, 492, 456
            // and 420. The buttons are 24 high in a bar of 32, so y 4 centres them.
            x -= 36;
            QCOMPARE(button(bar, qPrintable(name))->pos(), QPoint(x, 4));
        }
        const QStringList optional{"max", "min", "set", "thumbtack"};
        for (const QString &name : optional)
            QCOMPARE(!button(bar, qPrintable(name))->isHidden(), placed.contains(name));
        // The close button always shows; without its bit the layout leaves it where it was.
        QVERIFY(!button(bar, "close")->isHidden());
        if (!placed.contains("close"))
            QCOMPARE(button(bar, "close")->pos(), closeBefore);
        // The title starts at 12 and ends two pixels before the last slot: with one button, 12 +
        // 550 = 562 against 564.
        QCOMPARE(titleLabel(bar)->geometry(), QRect(12, 0, titleWidth, 32));
    }

    void title()
    {
        FramedDialog host;
        host.bar->setTitle(QStringLiteral("Application"));
        QCOMPARE(host.bar->title(), QStringLiteral("Application"));
        QCOMPARE(titleLabel(host.bar)->text(), QStringLiteral("Application"));
        QCOMPARE(host.dialog.windowTitle(), QStringLiteral("Application"));
        host.bar->setTitleToolTip(true);
        QCOMPARE(titleLabel(host.bar)->toolTip(), QStringLiteral("Application"));
        host.bar->setTitleToolTip(false);
        QVERIFY(titleLabel(host.bar)->toolTip().isEmpty());
    }

    void pin()
    {
        FramedDialog host;
        host.bar->setButtons(ZTitleBar::PinButton | ZTitleBar::CloseButton);
        host.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host.dialog, kHangGuardMs));
        QPushButton *pinButton = button(host.bar, "thumbtack");
        QCOMPARE(pinButton->pos(), QPoint(hostWidth - 72, 4));
        // A point of the pin button that its picture leaves empty.
        const QPoint backdrop = pinButton->geometry().topLeft() + QPoint(4, 4);
        // The bar is transparent: look at it on its white body frame.
        auto pixel = [&] { return host.frame->grab().toImage().pixelColor(backdrop); };
        const QColor unpinned = pixel();

        QTest::mouseClick(pinButton, Qt::LeftButton);
        QVERIFY(host.bar->isPinned());
        // Changing a window's flags hides it in Qt, so the bar has to show the dialog again. It
        // must also add the flag to the others and not replace them, or the system frame would
        // come back.
        QVERIFY(host.dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(host.dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(host.dialog.isVisible());
        const QColor pinned = pixel();
        QCOMPARE(unpinned, QColor(Qt::white));
        // A neutral grey near 239, with a tolerance of 2 on the red value. On failure the message
        // names the colour found.
        QVERIFY2(qAbs(pinned.red() - 239) <= 2 && pinned.red() == pinned.blue(), qPrintable(pinned.name()));

        QTest::mouseClick(pinButton, Qt::LeftButton);
        QVERIFY(!host.bar->isPinned());
        QVERIFY(!host.dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(host.dialog.isVisible());
        QCOMPARE(pixel(), unpinned);
    }

    void drag_data()
    {
        QTest::addColumn<int>("mouseButton");
        QTest::newRow("left") << int(Qt::LeftButton);
        QTest::newRow("right") << int(Qt::RightButton);
    }

    void drag()
    {
        QFETCH(int, mouseButton);
        const auto pressed = Qt::MouseButton(mouseButton);
        FramedDialog host;
        host.dialog.move(100, 100);
        // Mapped after the dialog has moved, so the start lies at (310, 126) on the screen.
        const QPoint start = host.bar->mapToGlobal(QPoint(200, 16));
        sendMouse(host.bar, QEvent::MouseButtonPress, start, pressed);
        sendMouse(host.bar, QEvent::MouseMove, start + QPoint(30, 20), pressed);
        sendMouse(host.bar, QEvent::MouseMove, start + QPoint(25, 40), pressed);
        // The offset counts from the press and the two moves don't add up: (100, 100) and (25, 40)
        // give (125, 140).
        QCOMPARE(host.dialog.pos(), QPoint(125, 140));
        sendMouse(host.bar, QEvent::MouseButtonRelease, start + QPoint(25, 40), pressed);
        // sendMouse() still lists the button as held in this move, so the bar must have ended the
        // drag at the release and can't go by the held buttons alone.
        sendMouse(host.bar, QEvent::MouseMove, start + QPoint(90, 90), pressed);
        QCOMPARE(host.dialog.pos(), QPoint(125, 140));
    }

    void closeAndMinimise()
    {
        FramedDialog host;
        host.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host.dialog, kHangGuardMs));
        QTest::mouseClick(button(host.bar, "min"), Qt::LeftButton);
        // The window system carries out minimising in its own time, so the state is polled until
        // the limit.
        QTRY_VERIFY_WITH_TIMEOUT(host.dialog.windowState().testFlag(Qt::WindowMinimized), kHangGuardMs);
        // Restored first, so that the close button is clicked in a normal, visible window and the
        // last check shows the effect of closing.
        host.dialog.showNormal();
        QTest::mouseClick(button(host.bar, "close"), Qt::LeftButton);
        QVERIFY(!host.dialog.isVisible());
    }
};

OX_REGISTER_QTEST(TestZTitleBar);
#include "tst_ztitlebar.moc"
