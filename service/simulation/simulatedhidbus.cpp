/*
 * Simulates a HID bus in memory: endpoints stand for device interfaces, and integer handles give
 * access to them. A report passed to an endpoint's deliver is queued separately for each open
 * handle, and read takes it from there; writes and string requests go the other way, into handlers
 * supplied by the device. Plugging and unplugging change the endpoint list and post notifications
 * to subscribed listeners. The bus, each endpoint and each handle have their own lock, and the
 * code here releases one before taking another, which keeps lock order out of play.
 */
#include "service/simulation/simulatedhidbus.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "driver/virtualhidclass.h"
#include "service/hid/hidstrings.h"
#include "service/simulation/simulatedtablet.h"

// State of one open handle. It owns its endpoint, while the endpoint refers back only weakly;
// strong references both ways would keep the two alive for good.
struct SimulatedHidEndpoint::Handle
{
    std::shared_ptr<SimulatedHidEndpoint> endpoint;
    std::mutex lock;
    std::condition_variable arrived;
    std::deque<std::vector<uint8_t>> reports;
    bool closed = false;
};

SimulatedHidEndpoint::SimulatedHidEndpoint(Description description, StringHandler strings, WriteHandler write)
    : m_description(std::move(description)), m_strings(std::move(strings)), m_write(std::move(write))
{
}

void SimulatedHidEndpoint::deliver(const std::vector<uint8_t> &report)
{
    // Strong references are gathered under the endpoint's lock and used after it is released, so a
    // handle closed meanwhile stays alive until its report is queued.
    std::vector<std::shared_ptr<Handle>> handles;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_removed)
            return;
        // Closed handles are not taken off the list by close; their expired entries are swept out
        // here.
        m_handles.erase(std::remove_if(m_handles.begin(), m_handles.end(),
                                       [](const std::weak_ptr<Handle> &handle) { return handle.expired(); }),
                        m_handles.end());
        for (const std::weak_ptr<Handle> &weak : m_handles)
            if (std::shared_ptr<Handle> handle = weak.lock())
                handles.push_back(std::move(handle));
    }
    for (const std::shared_ptr<Handle> &handle : handles) {
        {
            std::lock_guard<std::mutex> guard(handle->lock);
            handle->reports.push_back(report);
            ++m_delivered;
            // The queue may exceed the limit by one for a moment, then loses its oldest report. A
            // slow reader thus misses old input but still gets the latest.
            if (handle->reports.size() > inputBufferReports) {
                handle->reports.pop_front();
                ++m_overflowed;
            }
        }
        handle->arrived.notify_all();
    }
}

size_t SimulatedHidEndpoint::openHandles() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return size_t(std::count_if(m_handles.begin(), m_handles.end(),
                                [](const std::weak_ptr<Handle> &handle) { return !handle.expired(); }));
}

void SimulatedHidEndpoint::remove()
{
    // The handlers are swapped into locals so that they, and whatever they captured, are destroyed
    // after the lock is released.
    StringHandler strings;
    WriteHandler write;
    std::vector<std::weak_ptr<Handle>> handles;
    {
        // Waits for a string or write request under way, so no handler runs after this.
        std::lock_guard<std::mutex> guard(m_lock);
        // Set under the same lock that open takes to add a handle: a handle is either in the list
        // copied below and gets woken, or its open is refused.
        m_removed = true;
        strings.swap(m_strings);
        write.swap(m_write);
        handles = m_handles;
    }
    for (const std::weak_ptr<Handle> &weak : handles) {
        if (std::shared_ptr<Handle> handle = weak.lock()) {
            std::lock_guard<std::mutex> guard(handle->lock); // no reader misses the wake-up
            handle->arrived.notify_all();
        }
    }
}

bool SimulatedHidEndpoint::indexedString(unsigned index, uint8_t *buffer, size_t size)
{
    std::lock_guard<std::mutex> guard(m_lock);
    // The handler runs with the endpoint's lock held, so it must not call deliver, write or
    // another locking method of the same endpoint, which would deadlock.
    return !m_removed && m_strings && m_strings(index, buffer, size);
}

bool SimulatedHidEndpoint::write(const uint8_t *report, size_t size)
{
    std::lock_guard<std::mutex> guard(m_lock);
    return !m_removed && m_write && m_write(report, size);
}

void SimulatedHidBus::Listener::post(Notification notification)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_queue.push_back(std::move(notification));
    }
    m_posted.notify_all();
}

SimulatedHidBus::Notification SimulatedHidBus::Listener::wait()
{
    std::unique_lock<std::mutex> guard(m_lock);
    // There is no timeout: the caller sleeps until something is posted. The predicate covers
    // spurious wake-ups and notifications posted before the call.
    m_posted.wait(guard, [this] { return !m_queue.empty(); });
    Notification notification = std::move(m_queue.front());
    m_queue.pop_front();
    return notification;
}

SimulatedHidBus &SimulatedHidBus::instance()
{
    // Built on first use. The constructor already plugs devices, so nothing it calls may come back
    // to instance.
    static SimulatedHidBus bus;
    return bus;
}

SimulatedHidBus::SimulatedHidBus()
{
    // No listener can be subscribed yet, so devices plugged here are found through interfacePaths
    // and not through an arrival.
    plugVirtualDevice(); // ORLIXHID is installed
    plugFromEnvironment();
}

SimulatedHidBus::~SimulatedHidBus()
{
    unplugAllTablets();
    unplugVirtualDevice();
}

// OX_SIMULATED_TABLETS=TM09,TM28@200 plugs a TM09 and a TM28, each generating input of every kind
// it has, at 100 reports a second or the rate after '@'. "none" (or nothing) plugs none.
void SimulatedHidBus::plugFromEnvironment()
{
    const char *value = std::getenv("OX_SIMULATED_TABLETS");
    if (!value)
        return;
    std::string list(value);
    size_t start = 0;
    while (start <= list.size()) {
        // For "TM09,TM28@200" the first item ends at 4 and the next starts at 5. No further comma
        // is found, so the end becomes the length, 13, and start moves to 14, which stops the
        // loop.
        const size_t end = std::min(list.find(',', start), list.size());
        std::string item = list.substr(start, end - start);
        start = end + 1;
        if (item.empty() || toLowerAscii(item) == "none")
            continue;
        unsigned rate = 100;
        const size_t at = item.find('@');
        if (at != std::string::npos) {
            // "TM28@200" gives rate 200 and model "TM28". Text that is no number gives 0, which is
            // replaced by 100 below.
            rate = unsigned(std::strtoul(item.c_str() + at + 1, nullptr, 10));
            item.resize(at);
        }
        SimulatedTabletOptions options;
        options.model = item;
        std::shared_ptr<SimulatedTablet> tablet = plugTablet(options);
        if (tablet)
            tablet->startGenerator(SimulatedEverything, rate ? rate : 100);
        else
            std::fprintf(stderr, "OX_SIMULATED_TABLETS: no model \"%s\"\n", item.c_str());
    }
}

unsigned SimulatedHidBus::nextInstance()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return ++m_instance;
}

std::vector<std::string> SimulatedHidBus::interfacePaths() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    std::vector<std::string> paths;
    for (const std::shared_ptr<SimulatedHidEndpoint> &endpoint : m_endpoints)
        paths.push_back(endpoint->description().path);
    return paths;
}

std::shared_ptr<SimulatedHidEndpoint> SimulatedHidBus::endpoint(const std::string &path) const
{
    // Paths are compared without regard to case, as Windows treats device paths.
    const std::string wanted = toLowerAscii(path);
    std::lock_guard<std::mutex> guard(m_lock);
    for (const std::shared_ptr<SimulatedHidEndpoint> &endpoint : m_endpoints)
        if (toLowerAscii(endpoint->description().path) == wanted)
            return endpoint;
    return nullptr;
}

bool SimulatedHidBus::query(const std::string &path, HidInterfaceInfo &info, uint16_t &usagePage) const
{
    std::shared_ptr<SimulatedHidEndpoint> found = endpoint(path);
    if (!found)
        return false;
    info = found->description().info;
    // The caller gets back its own spelling of the path. Unlike open, this also answers for
    // interfaces the system holds.
    info.path = path;
    usagePage = found->description().usagePage;
    return true;
}

intptr_t SimulatedHidBus::open(const std::string &path, HidInterfaceInfo &info)
{
    std::shared_ptr<SimulatedHidEndpoint> found = endpoint(path);
    // 0 is the failure value, for an unknown path as well as for an interface held by the system.
    if (!found || found->description().heldBySystem)
        return 0;
    auto handle = std::make_shared<SimulatedHidEndpoint::Handle>();
    handle->endpoint = found;
    {
        std::lock_guard<std::mutex> guard(found->m_lock);
        if (found->m_removed)
            return 0;
        // From here on the endpoint queues reports for the handle, even before the caller has its
        // id.
        found->m_handles.push_back(handle);
    }
    info = found->description().info;
    info.path = path;
    std::lock_guard<std::mutex> guard(m_lock);
    const intptr_t id = m_nextHandle;
    // Ids only grow, so a stale id does not come to mean a later handle.
    m_nextHandle += 4;
    m_handles[id] = std::move(handle);
    return id;
}

std::shared_ptr<SimulatedHidEndpoint::Handle> SimulatedHidBus::handle(intptr_t id) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_handles.find(id);
    // The caller shares ownership, so a read under way survives a close of the same id.
    return it == m_handles.end() ? nullptr : it->second;
}

void SimulatedHidBus::close(intptr_t id)
{
    std::shared_ptr<SimulatedHidEndpoint::Handle> closed;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        auto it = m_handles.find(id);
        if (it == m_handles.end())
            return;
        // Moved out so that the handle, and perhaps its endpoint, is destroyed outside the bus
        // lock. Closing an id a second time finds nothing and returns.
        closed = std::move(it->second);
        m_handles.erase(it);
    }
    {
        std::lock_guard<std::mutex> guard(closed->lock);
        // Set under the handle's lock; otherwise a reader that had just checked the flag could
        // fall asleep after the wake-up and sit out its whole timeout.
        closed->closed = true;
    }
    closed->arrived.notify_all();
}

bool SimulatedHidBus::getIndexedString(intptr_t id, unsigned index, uint8_t *buffer, size_t size)
{
    std::shared_ptr<SimulatedHidEndpoint::Handle> open = handle(id);
    return open && buffer && size && open->endpoint->indexedString(index, buffer, size);
}

bool SimulatedHidBus::read(intptr_t id, uint8_t *buffer, size_t size, unsigned milliseconds)
{
    std::shared_ptr<SimulatedHidEndpoint::Handle> open = handle(id);
    if (!open)
        return false;
    SimulatedHidEndpoint &endpoint = *open->endpoint;
    // Attempts refused for a short buffer count too.
    ++endpoint.m_readAttempts;
    // As the HID class does, a read shorter than the interface's input report is refused at once.
    if (size < endpoint.description().info.inputReportLength)
        return false;
    std::unique_lock<std::mutex> guard(open->lock);
    // With 0 milliseconds this is a plain poll. Otherwise it ends at a report, a close, a removal
    // or the timeout.
    open->arrived.wait_for(guard, std::chrono::milliseconds(milliseconds),
                           [&] { return !open->reports.empty() || open->closed || endpoint.m_removed; });
    // Close and removal come before the queue, so reports still waiting are dropped once either
    // has happened.
    if (open->closed || endpoint.m_removed || open->reports.empty())
        return false;
    const std::vector<uint8_t> report = std::move(open->reports.front());
    open->reports.pop_front();
    // A report shorter than the buffer leaves the remaining bytes as they were.
    std::memcpy(buffer, report.data(), std::min(size, report.size()));
    return true;
}

bool SimulatedHidBus::write(intptr_t id, const uint8_t *report, size_t size)
{
    std::shared_ptr<SimulatedHidEndpoint::Handle> open = handle(id);
    return open && report && size && open->endpoint->write(report, size);
}

std::shared_ptr<SimulatedHidBus::Listener> SimulatedHidBus::subscribe()
{
    auto listener = std::make_shared<Listener>();
    std::lock_guard<std::mutex> guard(m_lock);
    // Only later changes are posted. Subscribing before listing the paths leaves no gap, though a
    // device plugged in between may then show up twice.
    m_listeners.push_back(listener);
    return listener;
}

void SimulatedHidBus::unsubscribe(const std::shared_ptr<Listener> &listener)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

void SimulatedHidBus::announce(Notification::Kind kind,
                               const std::vector<std::shared_ptr<SimulatedHidEndpoint>> &endpoints)
{
    std::vector<std::shared_ptr<Listener>> listeners;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Posting works on a copy, without the bus lock, so a listener unsubscribed at this moment
        // may still receive the notification.
        listeners = m_listeners;
    }
    for (const std::shared_ptr<SimulatedHidEndpoint> &endpoint : endpoints)
        for (const std::shared_ptr<Listener> &listener : listeners)
            listener->post(Notification{kind, endpoint->description().path});
}

void SimulatedHidBus::plug(const std::vector<std::shared_ptr<SimulatedHidEndpoint>> &endpoints)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Listed before the announcement, so that a listener reacting to the arrival can open the
        // path.
        m_endpoints.insert(m_endpoints.end(), endpoints.begin(), endpoints.end());
    }
    announce(Notification::Arrival, endpoints);
}

void SimulatedHidBus::unplug(const std::vector<std::shared_ptr<SimulatedHidEndpoint>> &endpoints)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Leaving the list first stops new lookups; remove then refuses opens that already found
        // the endpoint and wakes blocked readers. The removal is announced last, when the device
        // no longer answers.
        for (const std::shared_ptr<SimulatedHidEndpoint> &endpoint : endpoints)
            m_endpoints.erase(std::remove(m_endpoints.begin(), m_endpoints.end(), endpoint), m_endpoints.end());
    }
    for (const std::shared_ptr<SimulatedHidEndpoint> &endpoint : endpoints)
        endpoint->remove();
    announce(Notification::Removal, endpoints);
}

size_t SimulatedHidBus::openHandles() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_handles.size();
}

std::shared_ptr<SimulatedTablet> SimulatedHidBus::plugTablet(const SimulatedTabletOptions &options)
{
    const SimulatedTabletModel *model = findSimulatedTabletModel(options.model);
    // An unknown model plugs nothing and gives null.
    if (!model)
        return nullptr;
    auto tablet = std::make_shared<SimulatedTablet>(*model, options, nextInstance());
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_tablets.push_back(tablet);
    }
    plug(tablet->endpoints());
    return tablet;
}

void SimulatedHidBus::unplugTablet(const std::shared_ptr<SimulatedTablet> &tablet)
{
    if (!tablet)
        return;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        auto it = std::find(m_tablets.begin(), m_tablets.end(), tablet);
        // Only the caller that takes the tablet off the list goes on, so a repeated or
        // simultaneous unplug does its work once.
        if (it == m_tablets.end())
            return;
        m_tablets.erase(it);
    }
    // Input stops before the endpoints go.
    tablet->stopInput();
    unplug(tablet->endpoints());
}

void SimulatedHidBus::unplugAllTablets()
{
    std::vector<std::shared_ptr<SimulatedTablet>> tablets;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // A copy is needed because unplugTablet takes the bus lock itself and erases from the
        // list.
        tablets = m_tablets;
    }
    for (const std::shared_ptr<SimulatedTablet> &tablet : tablets)
        unplugTablet(tablet);
}

std::shared_ptr<VirtualHidClass> SimulatedHidBus::virtualDevice() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_virtualDevice;
}

bool SimulatedHidBus::plugVirtualDevice()
{
    if (virtualDevice())
        return true;
    auto hid = std::make_shared<VirtualHidClass>();
    if (!hid->isStarted())
        return false;
    const unsigned instance = nextInstance();
    std::vector<std::shared_ptr<SimulatedHidEndpoint>> endpoints;
    for (size_t i = 0; i < hid->collections().size(); ++i) {
        const VirtualHidClass::Collection &collection = hid->collections()[i];
        char path[160];
        // The collection number counts from 1 and the last number from 0; the instance is in
        // hexadecimal. Instance 10 gives "col01#1&a&0&0000" for the first collection.
        std::snprintf(path, sizeof path, "\\\\?\\hid#orlix_oxtablet&col%02u#1&%x&0&%04u#%s", unsigned(i + 1), instance,
                      unsigned(i), "{4d1e55b2-f16f-11cf-88cb-001111000030}");
        SimulatedHidEndpoint::Description description;
        description.path = path;
        description.info.vendorId = hid->vendorId();
        description.info.productId = hid->productId();
        description.info.inputReportLength = collection.inputReportLength;
        description.info.outputReportLength = collection.outputReportLength;
        description.usagePage = collection.usagePage;
        description.usage = collection.usage;
        // The system holds the mice, the pen and the keyboard; only the vendor channel is ours.
        description.heldBySystem = collection.usagePage < 0xFF00;
        endpoints.push_back(std::make_shared<SimulatedHidEndpoint>(
            std::move(description),
            [hid](unsigned index, uint8_t *buffer, size_t size) {
                // The answer goes through a temporary, so the caller's buffer is untouched when
                // the request fails. The handlers share ownership of the device, which lives at
                // least until its endpoints are removed.
                std::vector<uint8_t> answer(size);
                if (!NT_SUCCESS(hid->getIndexedString(index, answer)))
                    return false;
                std::memcpy(buffer, answer.data(), std::min(size, answer.size()));
                return true;
            },
            [hid, i](const uint8_t *report, size_t size) {
                return NT_SUCCESS(hid->writeOutputReport(i, report, size));
            }));
    }
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Checked again because the device was built without the lock: a second thread may have
        // finished first. The endpoints built here were never plugged and are simply dropped.
        if (m_virtualDevice)
            return true;
        m_virtualDevice = hid;
        m_virtualEndpoints = endpoints;
    }
    plug(endpoints);
    return true;
}

void SimulatedHidBus::unplugVirtualDevice()
{
    std::vector<std::shared_ptr<SimulatedHidEndpoint>> endpoints;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_virtualDevice.reset();
        // Taking the list empties it, so a call with no virtual device plugged unplugs nothing.
        endpoints.swap(m_virtualEndpoints);
    }
    unplug(endpoints);
}
