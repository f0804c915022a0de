#include "widgets/guirelay.h"

GuiRelay::GuiRelay(QObject *parent) : QObject(parent), m_queue(std::make_shared<Queue>())
{
    m_queue->owner = this;
    m_queue->thread = thread();
}

GuiRelay::~GuiRelay()
{
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> guard(m_queue->lock);
        m_queue->closed = true;
        m_queue->owner = nullptr;
        dropped.swap(m_queue->calls);
    }
    // The calls (and what they captured) are released outside the lock; a wake-up still posted is
    // removed with this object.
}

void GuiRelay::Queue::post(std::function<void()> call)
{
    std::lock_guard<std::mutex> guard(lock);
    if (closed)
        return;
    calls.push_back(std::move(call));
    if (wakePending)
        return;
    wakePending = true;
    // A call by name carries no data: the calls are read under the lock on the owner's thread.
    QMetaObject::invokeMethod(owner, "runQueued", Qt::QueuedConnection);
}

void GuiRelay::runQueued()
{
    const std::shared_ptr<Queue> queue = m_queue;
    {
        std::lock_guard<std::mutex> guard(queue->lock);
        queue->wakePending = false;
    }
    for (;;) {
        std::function<void()> call;
        {
            std::lock_guard<std::mutex> guard(queue->lock);
            // A call that destroyed the relay (closing a window, say) ends the round.
            if (queue->closed || queue->calls.empty())
                return;
            call = std::move(queue->calls.front());
            queue->calls.pop_front();
        }
        call();
    }
}
