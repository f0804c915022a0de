/*
 * Turns a burst of screen signals into one late announcement. The screen slots all end in
 * restartTimer, so the ticks count from the last signal of the burst, and slotTimeout decides when
 * the wait is over. A direct notification bypasses the timer and leaves a running wait alone, so a
 * second signal can follow it.
 */
#include "service/displays/screenstatuslisten.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "service/displays/monitorlayout.h"
#include "service/displays/monitors.h"

ScreenStatusListen::ScreenStatusListen(QObject *parent) : QObject(parent), m_timer(this)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ScreenStatusListen::slotTimeout);
}

void ScreenStatusListen::start()
{
    if (m_started)
        return;
    m_started = true;
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::screenAdded, this, &ScreenStatusListen::slotScreenAdded);
        connect(application, &QGuiApplication::screenRemoved, this, &ScreenStatusListen::slotScreenRemoved);
        connect(application, &QGuiApplication::primaryScreenChanged, this,
                &ScreenStatusListen::slotPrimaryScreenChanged);
    }
    hookPrimaryScreen();
}

void ScreenStatusListen::hookPrimaryScreen()
{
    QScreen *primary = QGuiApplication::primaryScreen();
    if (primary != m_primaryScreen)
        m_primaryScreen = primary;
    // The old connection goes even when the primary screen is unchanged; otherwise each call would
    // add another and one geometry change would arrive several times.
    disconnect(m_geometryConnection);
    m_geometryConnection = QMetaObject::Connection();
    if (m_primaryScreen)
        m_geometryConnection = connect(m_primaryScreen.data(), &QScreen::virtualGeometryChanged, this,
                                       &ScreenStatusListen::slotVirtualGeometryChanged);
}

void ScreenStatusListen::notifyDisplayChanged()
{
    emit displayChanged();
}

void ScreenStatusListen::restartTimer()
{
    m_tickCount = 0;
    m_timer.start(m_interval);
}

void ScreenStatusListen::setInterval(int milliseconds)
{
    // A running timer keeps its old interval until the next restart; 0 or less becomes 1.
    m_interval = std::max(1, milliseconds);
}

void ScreenStatusListen::slotScreenAdded(QScreen *)
{
    restartTimer();
}

void ScreenStatusListen::slotScreenRemoved(QScreen *)
{
    restartTimer();
}

void ScreenStatusListen::slotPrimaryScreenChanged(QScreen *)
{
    hookPrimaryScreen();
    restartTimer();
}

void ScreenStatusListen::slotVirtualGeometryChanged(const QRect &)
{
    restartTimer();
}

void ScreenStatusListen::slotTimeout()
{
    ++m_tickCount;
    const std::vector<MonitorRecord> monitors = enumerateMonitors(true);
    // True for an empty list too, so without monitors the wait ends on the first tick.
    const bool showContent = std::all_of(monitors.begin(), monitors.end(), monitorShowsContent);
    if (showContent || m_tickCount >= kMaximumTicks) {
        // Stopped before the signal, so a receiver that restarts the timer does not have its new
        // wait cancelled here.
        m_timer.stop();
        emit displayChanged();
    }
}
