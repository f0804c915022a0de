// Program start on Windows: the crash-dump writer that start-up installs, and the system messages
// the main window reads from the framework's native events.
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QWidget>
#include <windows.h>

#include "app/crashdump.h"
#include "app/datafolders.h"
#include "app/systemmessage.h"
#include "tests/common/qtestregistry.h"

namespace {

// The system messages that reach a window, as the main window reads them.
class SystemMessageRecorder : public QWidget
{
public:
    QList<SystemMessage> seen;

protected:
    bool nativeEvent(const QByteArray &eventType, void *message, long *) override
    {
        uint32_t number = 0;
        uintptr_t wParam = 0;
        if (readWindowsMessage(eventType, message, number, wParam)) {
            const SystemMessage kind = classifySystemMessage(number, wParam);
            if (kind != SystemMessage::Other)
                seen << kind;
        }
        return false;
    }
};

} // namespace

class TestWindowsProgram : public QObject
{
    Q_OBJECT

private slots:
    void crashWritesOneMinidumpIntoTheLogFolder()
    {
        const QString folder = logDirectory();
        QVERIFY(QDir().mkpath(folder));
        const QStringList dumps{QStringLiteral("Orlix_*.dmp")};
        for (const QString &old : QDir(folder).entryList(dumps, QDir::Files))
            QFile::remove(folder + QLatin1Char('/') + old);

        installCrashHandler();
        EXCEPTION_RECORD record = {};
        record.ExceptionCode = EXCEPTION_ACCESS_VIOLATION;
        CONTEXT context = {};
        RtlCaptureContext(&context);
        EXCEPTION_POINTERS pointers = {&record, &context};
        QCOMPARE(writeCrashDump(&pointers), long(EXCEPTION_EXECUTE_HANDLER));
        QCOMPARE(writeCrashDump(&pointers), long(EXCEPTION_EXECUTE_HANDLER)); // a second report writes none

        const QStringList written = QDir(folder).entryList(dumps, QDir::Files);
        QCOMPARE(written.size(), 1);
        QFile dump(folder + QLatin1Char('/') + written.first());
        QVERIFY(dump.open(QIODevice::ReadOnly));
        QCOMPARE(dump.read(4), QByteArray("MDMP"));
        dump.remove();
    }

    void postedSystemMessagesReachTheWindow()
    {
        SystemMessageRecorder window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const HWND hwnd = reinterpret_cast<HWND>(window.winId());
        QVERIFY(PostMessageW(hwnd, WM_DISPLAYCHANGE, 32, MAKELPARAM(1920, 1080)));
        QVERIFY(PostMessageW(hwnd, WM_POWERBROADCAST, PBT_APMSUSPEND, 0));
        QVERIFY(PostMessageW(hwnd, WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0));
        QTRY_COMPARE(window.seen.size(), 2);
        QCOMPARE(window.seen, (QList<SystemMessage>{SystemMessage::DisplayChanged, SystemMessage::ResumedFromSleep}));
    }
};

OX_REGISTER_QTEST(TestWindowsProgram);
#include "tst_winprogram.moc"
