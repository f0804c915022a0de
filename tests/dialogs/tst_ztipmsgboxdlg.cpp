#include <QLabel>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <memory>
#include <thread>

#include "dialogs/toastplacement.h"
#include "dialogs/ztipmsgboxdlg.h"
#include "tests/common/hangguard.h"
#include "tests/common/qtestregistry.h"

namespace {

const ScreenArea primaryScreen{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)};
const ScreenArea secondScreen{QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 984)};

DesktopSnapshot cursorOnSecondScreen()
{
    return DesktopSnapshot{QPoint(2500, 300), {primaryScreen, secondScreen}, primaryScreen};
}

// Qt raises a tool window each time it shows one, and the offscreen platform cannot raise
// (a fatal warning here): the tests show the toast as a plain window with the same hints.
void showableOffscreen(ZTipMsgboxDlg *toast)
{
    toast->setWindowFlags((toast->windowFlags() & ~Qt::WindowType_Mask) | Qt::Window);
}

QLabel *textLabel(ZTipMsgboxDlg *toast)
{
    return toast->findChild<QLabel *>(QStringLiteral("text"));
}

// A toast whose own timer is stopped, so that a test runs the ticks itself.
struct ManualToast
{
    ManualToast()
    {
        showableOffscreen(&toast);
        toast.findChild<QTimer *>()->stop();
    }
    void tick() { QVERIFY(QMetaObject::invokeMethod(&toast, "slotTick")); }
    ZTipMsgboxDlg toast;
};

} // namespace

class TestZTipMsgboxDlg : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { setDesktopSource(nullptr); }

    // Runs first: the process-wide toast does not exist yet.
    void showTipBeforeCreate()
    {
        QVERIFY(!ZTipMsgboxDlg::tipInstance());
        ZTipMsgboxDlg::showTip(QStringLiteral("nobody"));
        QVERIFY(!ZTipMsgboxDlg::tipInstance());
    }

    // The toast never takes the focus from the application in front (the offscreen platform
    // activates every window it shows, so the window's set-up is what is checked).
    void window()
    {
        ZTipMsgboxDlg toast;
        const Qt::WindowFlags flags = toast.windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        for (Qt::WindowType flag : {Qt::FramelessWindowHint, Qt::MSWindowsFixedSizeDialogHint, Qt::WindowStaysOnTopHint,
                                    Qt::WindowDoesNotAcceptFocus})
            QVERIFY(flags.testFlag(flag));
        QVERIFY(toast.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(toast.testAttribute(Qt::WA_ShowWithoutActivating));
        QVERIFY(textLabel(&toast)->text().isEmpty());
    }

    void placedOnScreenUnderCursor()
    {
        setDesktopSource(cursorOnSecondScreen);
        ZTipMsgboxDlg toast;
        showableOffscreen(&toast);
        const QString text = QStringLiteral("Switch Monitor");
        toast.slotShowMessage(text);

        QLabel *label = textLabel(&toast);
        // The style sheet's font is the one measured, also for the first text.
        QCOMPARE(label->font().pixelSize(), 24);
        QVERIFY(label->font().bold());
        const QSize measured = QFontMetrics(label->font()).boundingRect(text).size();
        const ToastGeometry expected = toastGeometry(secondScreen.available, measured);
        QCOMPARE(label->geometry(), expected.label);
        QCOMPARE(toast.geometry(), expected.window);
        QVERIFY(secondScreen.available.contains(toast.geometry()));
        QCOMPARE(toast.geometry().bottom(), secondScreen.available.bottom() - 8);
        QCOMPARE(toast.geometry().center().x(), secondScreen.available.center().x());
    }

    void longTextIsCut()
    {
        setDesktopSource(cursorOnSecondScreen);
        ZTipMsgboxDlg toast;
        showableOffscreen(&toast);
        const QString text = QStringLiteral("Execute: C:/Program Files/Some Drawing Program/bin/program.exe --new");
        toast.slotShowMessage(text);
        const QLabel *label = textLabel(&toast);
        QVERIFY(label->width() > 640);
        QCOMPARE(label->x(), 32);
        QCOMPARE(toast.width(), 640);
        QCOMPARE(toast.x(), 1920 + (1280 - 640) / 2);
    }

    void hidesAtThirdTick()
    {
        ManualToast manual;
        ZTipMsgboxDlg &toast = manual.toast;
        toast.slotShowMessage(QStringLiteral("one"));
        manual.tick();
        manual.tick();
        QVERIFY(toast.isVisible());
        manual.tick();
        QVERIFY(!toast.isVisible());
        for (int i = 0; i < 5; ++i)
            manual.tick();
        QVERIFY(!toast.isVisible());
    }

    void newTextRestartsCountdown()
    {
        setDesktopSource(cursorOnSecondScreen);
        ManualToast manual;
        ZTipMsgboxDlg &toast = manual.toast;
        toast.slotShowMessage(QStringLiteral("Pen"));
        const QRect first = toast.geometry();
        manual.tick();
        manual.tick();
        toast.slotShowMessage(QStringLiteral("Eraser and a longer text"));
        QCOMPARE(textLabel(&toast)->text(), QStringLiteral("Eraser and a longer text"));
        QVERIFY(toast.width() > first.width());
        QCOMPARE(toast.geometry().center().x(), first.center().x());
        manual.tick();
        manual.tick();
        QVERIFY(toast.isVisible());
        manual.tick();
        QVERIFY(!toast.isVisible());
    }

    // Requests of a worker thread reach the toast on this thread: the last one shows, then the
    // toast's own timer hides it (after how many ticks: hidesAtThirdTick).
    void showTipFromWorker()
    {
        ZTipMsgboxDlg::createTipInstance();
        ZTipMsgboxDlg *toast = ZTipMsgboxDlg::tipInstance();
        QVERIFY(toast);
        showableOffscreen(toast);
        ZTipMsgboxDlg::createTipInstance();
        QCOMPARE(ZTipMsgboxDlg::tipInstance(), toast);
        QCOMPARE(toast->thread(), QThread::currentThread());

        std::thread worker([] {
            for (int i = 1; i <= 50; ++i)
                ZTipMsgboxDlg::showTip(QStringLiteral("tip %1").arg(i));
        });
        // This thread asks at the same time and gets its toast at once.
        for (int i = 0; i < 20; ++i)
            ZTipMsgboxDlg::showTip(QStringLiteral("gui"));
        QCOMPARE(textLabel(toast)->text(), QStringLiteral("gui"));
        worker.join();

        QTRY_COMPARE_WITH_TIMEOUT(textLabel(toast)->text(), QStringLiteral("tip 50"), kHangGuardMs);
        QVERIFY(toast->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!toast->isVisible(), kHangGuardMs);
    }

    // A worker's request carries its text to this thread also when this thread takes its posted
    // events by hand, as a nested loop may, rather than after the event dispatcher's wake-up.
    void showTipFromWorkerTakenByHand()
    {
        ZTipMsgboxDlg::createTipInstance();
        ZTipMsgboxDlg *toast = ZTipMsgboxDlg::tipInstance();
        QVERIFY(toast);
        showableOffscreen(toast);
        // Nothing but the toast itself may order the worker's request before this thread's read.
        auto asked = std::make_shared<std::atomic<bool>>(false);
        std::thread worker([asked] {
            ZTipMsgboxDlg::showTip(QStringLiteral("taken by hand"));
            asked->store(true, std::memory_order_relaxed);
        });
        const bool done = waitFor([&] { return asked->load(std::memory_order_relaxed); });
        QCoreApplication::sendPostedEvents();
        worker.join();
        QVERIFY(done);
        QCOMPARE(textLabel(toast)->text(), QStringLiteral("taken by hand"));
        QVERIFY(toast->isVisible());
    }
};

OX_REGISTER_QTEST(TestZTipMsgboxDlg);
#include "tst_ztipmsgboxdlg.moc"
