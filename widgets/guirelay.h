#pragma once
// Carries signals that other threads emit (the input core's worker, its device read threads, the
// hot-plug listener) to the thread of the relay's owner, the GUI thread, with their arguments.
//
// A queued connection would do the same, but its arguments travel inside Qt's event queue, which
// ThreadSanitizer cannot see synchronise (Qt's own mutexes are not instrumented): a slot reading
// them is reported as a race whenever the GUI thread happens to take the event without passing
// through the event dispatcher's wake-up. Here the arguments travel through the relay's own queue
// under a std::mutex, and the event that wakes the owner's thread carries no data.
//
// Threads and locks:
// - forward() and the destructor: the owner's thread. The forwarded signals: any thread.
// - The queue's lock guards the queue and the closed flag; it is held while the wake-up is posted,
//   so that nothing is posted to the relay once its destructor has closed the queue. Nothing else
//   is taken under it (Qt's posting takes Qt's own lock of the receiving thread's event queue).
// - Once the relay is destroyed, no forwarded call runs: what was queued is dropped, and a signal
//   emitted meanwhile on another thread only reaches the closed queue (which it keeps alive).
// - Its owner destroys it after the senders' threads have stopped (the main window's relay outlives
//   the input core): a connection that Qt tears down while another thread runs it is released
//   through Qt's own synchronisation, which ThreadSanitizer cannot see. Receivers that come and go
//   while the senders run connect to signals emitted on their own thread instead (InputSignals).
// - Calls run in the order of their signals, whichever signal they came from.

#include <QObject>
#include <QThread>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <tuple>
#include <type_traits>
#include <utility>

class GuiRelay : public QObject
{
    Q_OBJECT

public:
    explicit GuiRelay(QObject *parent = nullptr);
    ~GuiRelay() override;

    // Runs slot with the signal's arguments on this relay's thread whenever sender emits signal.
    // Qt::QueuedConnection always queues (the input core's signals); Qt::AutoConnection runs the
    // slot at once when the signal is emitted on the relay's own thread.
    template <typename Sender, typename... Args, typename Slot>
    QMetaObject::Connection forward(const Sender *sender, void (Sender::*signal)(Args...), Slot slot,
                                    Qt::ConnectionType type = Qt::QueuedConnection)
    {
        std::shared_ptr<Queue> queue = m_queue;
        const bool direct = type == Qt::AutoConnection;
        return connect(
            sender, signal, this,
            [queue, direct, slot](Args... args) {
                if (direct && queue->thread == QThread::currentThread()) {
                    slot(args...);
                    return;
                }
                queue->post(
                    [slot, values = std::make_tuple(std::decay_t<Args>(args)...)] { std::apply(slot, values); });
            },
            Qt::DirectConnection);
    }

private:
    Q_INVOKABLE void runQueued();

    struct Queue
    {
        void post(std::function<void()> call);

        std::mutex lock;
        std::deque<std::function<void()>> calls;
        bool closed = false;
        bool wakePending = false;
        GuiRelay *owner = nullptr;
        QThread *thread = nullptr;
    };
    std::shared_ptr<Queue> m_queue;
};
