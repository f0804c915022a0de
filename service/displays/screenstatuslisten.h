#pragma once
// Watches the screens through Qt and announces a display change once the screens show content
// again: every change restarts a periodic timer; each tick enumerates the monitors with thumbnails
// and, when every monitor shows content or after the tenth tick, stops and emits displayChanged.

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>

class QScreen;

class ScreenStatusListen : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDefaultInterval = 1000; // ms between the ticks after a change
    static constexpr int kMaximumTicks = 10;      // displayChanged at the latest on this tick

    explicit ScreenStatusListen(QObject *parent = nullptr);

    // Connects the application's screen signals and the primary screen's geometry signal, once.
    void start();
    // Follows the primary screen: exactly one connection of its virtualGeometryChanged to this object.
    void hookPrimaryScreen();
    // Emits displayChanged at once (the system's display-change message).
    void notifyDisplayChanged();
    // Tick count = 0 and (re)starts the timer.
    void restartTimer();

    // The tick interval; tests shorten it.
    void setInterval(int milliseconds);
    int interval() const { return m_interval; }
    int tickCount() const { return m_tickCount; }
    bool isWaiting() const { return m_timer.isActive(); }

signals:
    void displayChanged();

public slots:
    void slotScreenAdded(QScreen *screen);
    void slotScreenRemoved(QScreen *screen);
    void slotPrimaryScreenChanged(QScreen *screen);
    void slotVirtualGeometryChanged(const QRect &rect);
    void slotTimeout();

private:
    QPointer<QScreen> m_primaryScreen;
    QTimer m_timer;
    int m_tickCount = 0;
    int m_interval = kDefaultInterval;
    bool m_started = false;
    QMetaObject::Connection m_geometryConnection;
};
