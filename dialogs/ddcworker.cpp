/*
 * Carries out monitor commands on one thread of its own and hands what it reads back to the
 * owner's thread. Callers append values and tasks to a queue under m_lock. run() takes one item at
 * a time and works on it with no lock held, so a slow monitor does not block them. Results travel
 * the other way through post(), the outbox under m_outLock and deliverResults(), which emits the
 * signals. finish() closes both directions and joins the thread, which has to happen before the
 * members are destroyed.
 */
#include "dialogs/ddcworker.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace {

// Caps at INT_MAX, so a huge reading does not turn negative: 4294967295 becomes 2147483647.
int toInt(unsigned value)
{
    return int(std::min<unsigned>(value, unsigned(INT_MAX)));
}

} // namespace

DDCReadings readDDCSettings(IDDCInterface &ddc)
{
    DDCReadings readings;
    // The range is filled only after a successful read; a failed one leaves read false and the
    // numbers at 0.
    auto readRange = [](DDCRange &range, auto read) {
        unsigned min = 0, current = 0, max = 0;
        range.read = read(&min, &current, &max);
        if (range.read)
            range = DDCRange{true, toInt(min), toInt(current), toInt(max)};
    };
    readRange(readings.brightness,
              [&ddc](unsigned *a, unsigned *b, unsigned *c) { return ddc.getBrightness(a, b, c); });
    readRange(readings.contrast, [&ddc](unsigned *a, unsigned *b, unsigned *c) { return ddc.getContrast(a, b, c); });
    readings.preset = ddc.getColorPreset();
    std::vector<int> red, green, blue;
    readings.gainsRead = ddc.getRGBGain(red, green, blue);
    if (readings.gainsRead) {
        // Each vector holds min, current and max in that order; at() throws if a successful read
        // filled fewer than three.
        readings.red = DDCRange{true, red.at(0), red.at(1), red.at(2)};
        readings.green = DDCRange{true, green.at(0), green.at(1), green.at(2)};
        readings.blue = DDCRange{true, blue.at(0), blue.at(1), blue.at(2)};
    }
    return readings;
}

DDCWorker::DDCWorker(DDCInterfacePtr ddc, QObject *parent) : QObject(parent), m_ddc(std::move(ddc))
{
    // Lets a queued connection carry the argument of settingsRead.
    qRegisterMetaType<DDCReadings>();
    // Started in the body, when every member is constructed, because run() uses the lock, the
    // queue and the interface at once.
    m_thread = std::thread(&DDCWorker::run, this);
}

DDCWorker::~DDCWorker()
{
    // Destroying a std::thread that is still joinable ends the program, so the join must come
    // first.
    finish();
}

void DDCWorker::send(Control control, int value)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_finishing)
            return;
        // The search runs from the back and stops at the first task, so a new value never
        // overtakes one. With Brightness 10, a task, Brightness 20 and Contrast 5 waiting, sending
        // Brightness 30 turns the 20 into 30 and leaves the 10.
        for (auto item = m_queue.rbegin(); item != m_queue.rend() && item->isValue; ++item) {
            if (item->control == control) {
                item->value = value;
                // No wake is needed: the item is still queued, and run() looks at the queue before
                // it waits.
                return;
            }
        }
        Item item;
        item.isValue = true;
        item.control = control;
        item.value = value;
        m_queue.push_back(std::move(item));
    }
    m_wake.notify_one();
}

bool DDCWorker::enqueueTask(std::function<void(IDDCInterface &)> task)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_finishing)
            return false;
        Item item;
        item.task = std::move(task);
        m_queue.push_back(std::move(item));
    }
    m_wake.notify_one();
    return true;
}

std::future<bool> DDCWorker::enqueueResult(std::function<bool(IDDCInterface &)> task)
{
    // std::function needs a callable that can be copied and a promise can only be moved, hence the
    // shared pointer.
    auto promise = std::make_shared<std::promise<bool>>();
    std::future<bool> result = promise->get_future();
    // A refused task never runs, so the promise is answered here; otherwise the caller would wait
    // on the future.
    if (!enqueueTask([promise, task = std::move(task)](IDDCInterface &ddc) { promise->set_value(task(ddc)); }))
        promise->set_value(false);
    return result;
}

void DDCWorker::setColorPreset(unsigned code)
{
    enqueueTask([this, code](IDDCInterface &ddc) {
        ddc.setColorPreset(code);
        Result result;
        // Read back whether or not the write succeeded, so the owner learns the preset in force.
        // The result's kind stays at its default, Preset.
        result.value = ddc.getColorPreset();
        post(std::move(result));
    });
}

void DDCWorker::restoreFactoryColor()
{
    enqueueTask([this](IDDCInterface &ddc) {
        ddc.restoreFactoryColor();
        Result result;
        result.kind = Result::Settings;
        result.readings = readDDCSettings(ddc);
        post(std::move(result));
    });
}

std::future<bool> DDCWorker::saveSettings()
{
    return enqueueResult([](IDDCInterface &ddc) { return ddc.saveSettings(); });
}

std::future<bool> DDCWorker::writeBack(const DDCReadings &saved)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Only values are erased; tasks already waiting keep their place and run before the
        // write-back. The block ends before enqueueResult(), which takes the same non-recursive
        // lock.
        for (auto item = m_queue.begin(); item != m_queue.end();)
            item = item->isValue ? m_queue.erase(item) : item + 1;
    }
    // The readings are copied into the task, since the caller's object may be gone when it runs.
    return enqueueResult([saved](IDDCInterface &ddc) {
        // Every write is tried, whatever an earlier one gave.
        bool written = true;
        if (saved.brightness.read)
            written = ddc.setBrightness(saved.brightness.current) && written;
        if (saved.contrast.read)
            written = ddc.setContrast(saved.contrast.current) && written;
        if (saved.preset != 0)
            written = ddc.setColorPreset(unsigned(saved.preset)) && written;
        if (saved.gainsRead)
            written = ddc.setRGBGain(saved.red.current, saved.green.current, saved.blue.current) && written;
        return written;
    });
}

// Must be called from a thread other than the worker's, which cannot join itself. m_finishing
// refuses new items while run() empties the queue; m_finished turns a repeated call into a no-op.
void DDCWorker::finish()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_finished)
            return;
        m_finishing = true;
        m_finished = true;
    }
    {
        // Results not delivered yet are dropped: no signal once finishing began.
        std::lock_guard<std::mutex> guard(m_outLock);
        m_outClosed = true;
        m_outbox.clear();
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
    // Released only after the join, because run() uses the interface up to the last queued item.
    m_ddc.reset();
}

void DDCWorker::post(Result result)
{
    {
        std::lock_guard<std::mutex> guard(m_outLock);
        if (m_outClosed)
            return;
        m_outbox.push_back(std::move(result));
    }
    // A call by name carries no data: the result is read under m_outLock on the owner's thread.
    QMetaObject::invokeMethod(this, "deliverResults", Qt::QueuedConnection);
}

// One call empties the outbox, so calls posted for later results may find nothing and return. The
// lock is dropped before each signal, so a slot may call finish(), which takes it too; the next
// pass then finds the outbox cleared.
void DDCWorker::deliverResults()
{
    for (;;) {
        Result result;
        {
            std::lock_guard<std::mutex> guard(m_outLock);
            if (m_outbox.empty())
                return;
            result = std::move(m_outbox.front());
            m_outbox.pop_front();
        }
        switch (result.kind) {
        case Result::Preset:
            emit presetRead(result.value);
            break;
        case Result::Control:
            emit controlRead(result.control, result.value);
            break;
        case Result::Settings:
            emit settingsRead(result.readings);
            break;
        }
    }
}

bool DDCWorker::sendValue(IDDCInterface &ddc, Control control, int value)
{
    switch (control) {
    case Brightness:
        return ddc.setBrightness(value);
    case Contrast:
        return ddc.setContrast(value);
    case RedGain:
        // The zeros stand for the channels to leave as they are, as a gain of 0 is not written.
        return ddc.setRGBGain(value, 0, 0);
    case GreenGain:
        return ddc.setRGBGain(0, value, 0);
    case BlueGain:
        return ddc.setRGBGain(0, 0, value);
    }
    return false;
}

// Posts nothing when the read fails too, so the owner then gets no controlRead.
void DDCWorker::readControl(IDDCInterface &ddc, Control control)
{
    const auto postRead = [this](int read, int value) {
        Result result;
        result.kind = Result::Control;
        result.control = read;
        result.value = value;
        post(std::move(result));
    };
    unsigned min = 0, current = 0, max = 0;
    switch (control) {
    case Brightness:
        if (ddc.getBrightness(&min, &current, &max))
            postRead(control, toInt(current));
        return;
    case Contrast:
        if (ddc.getContrast(&min, &current, &max))
            postRead(control, toInt(current));
        return;
    case RedGain:
    case GreenGain:
    case BlueGain: {
        std::vector<int> gains[3];
        // Relies on the three gains being consecutive in Control: GreenGain minus RedGain is 1,
        // the green vector. Entry 1 of it is the current value.
        if (ddc.getRGBGain(gains[0], gains[1], gains[2]))
            postRead(control, gains[control - RedGain].at(1));
        return;
    }
    }
}

void DDCWorker::run()
{
    for (;;) {
        Item item;
        {
            std::unique_lock<std::mutex> guard(m_lock);
            // The condition is tested before sleeping, so a notify sent while the thread was busy
            // is not lost.
            m_wake.wait(guard, [this] { return !m_queue.empty() || m_finishing; });
            if (m_queue.empty())
                return; // finishing, and everything is sent
            // Taken out under the lock, so send() cannot alter a value already on its way; a newer
            // one is queued behind it.
            item = std::move(m_queue.front());
            m_queue.pop_front();
        }
        if (item.isValue) {
            if (!sendValue(*m_ddc, item.control, item.value))
                readControl(*m_ddc, item.control);
        } else
            item.task(*m_ddc);
    }
}
