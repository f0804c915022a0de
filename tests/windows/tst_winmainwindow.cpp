// The main window's system messages on Windows: posted to its window, they reach it through the
// framework's native events (no tablet here: the real device layer finds none).
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <windows.h>

#include "app/mainwindow.h"
#include "config/tabletconfigure.h"
#include "service/displays/displaymanager_win32.h"
#include "tests/common/qtestregistry.h"

class TestWindowsMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void postedDisplayChangeIsAnnounced()
    {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        setCurrentConfigure(std::make_shared<TabletConfigure>());
        MainWindowOptions options;
        options.headless = true; // no tray icon
        MainWindow window(options);
        const HWND hwnd = reinterpret_cast<HWND>(window.winId());
        QSignalSpy displayChanged(displayManager(), &ScreenStatusListen::displayChanged);

        QVERIFY(PostMessageW(hwnd, WM_POWERBROADCAST, PBT_APMSUSPEND, 0));
        QVERIFY(PostMessageW(hwnd, WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0));
        QVERIFY(PostMessageW(hwnd, WM_DISPLAYCHANGE, 32, MAKELPARAM(1920, 1080)));
        QTRY_COMPARE(displayChanged.count(), 1);
        QVERIFY(window.appLogic.deviceInfos().empty());
    }
};

OX_REGISTER_QTEST(TestWindowsMainWindow);
#include "tst_winmainwindow.moc"
