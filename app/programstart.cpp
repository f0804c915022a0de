/*
 * Shows and places the main window at start, and raises it when another start sends the activation
 * text; both paths end by letting the window update what it shows for the device.
 */
#include "app/programstart.h"

#include <QGuiApplication>
#include <QScreen>
#include <QString>

#include "app/mainwindow.h"

QPoint centredTopLeft(const QRect &screen, const QSize &window)
{
    // A 1920x1080 screen at 0,0 has its centre at 959,539, so an 800x600 window goes to 559,239.
    return screen.center() - QPoint(window.width() / 2, window.height() / 2);
}

bool runsOnHeadlessPlatform()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

void presentMainWindow(MainWindow &window, bool silent)
{
    if (silent)
        return;
    window.show();
    if (const QScreen *primary = QGuiApplication::primaryScreen())
        window.move(centredTopLeft(primary->geometry(), window.size()));
    window.updateDeviceVisibility();
}

void handleInstanceMessage(MainWindow &window, const QByteArray &message)
{
    if (QString::fromLocal8Bit(message) != QLatin1String(kActivationMessage))
        return;
    window.bringToFront();
    window.updateDeviceVisibility();
}
