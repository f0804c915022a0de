#pragma once
// service/simulation/: the Linux stand-ins of what Windows provides: the simulated HID bus and its
// tablets, and the display, injection and foreground stand-ins that tests set and read. Each says
// its lock. Meets every folder below it; only tests, tools and the *_linux.cpp files include it.
//
// The simulated HID bus of the Linux build: the HID interfaces that enumeration lists and the device
// layer opens. It holds simulated tablets and the virtual device of ORLIXHID (the driver running
// in-process under VirtualHidClass), announces plugging and unplugging to listeners, and answers
// reads, writes and indexed strings the way the devices would. One bus per process, like the system's.
// Tests drive it; so does OX_SIMULATED_TABLETS (see the README).

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "service/hid/usbdevice_win32.h"

class SimulatedTablet;
struct SimulatedTabletOptions;
class VirtualHidClass;

// One HID interface (a top-level collection) on the bus.
class SimulatedHidEndpoint
{
public:
    struct Description
    {
        std::string path;
        HidInterfaceInfo info; // ids and report lengths; its path is ignored
        uint16_t usagePage = 0;
        uint16_t usage = 0;
        bool heldBySystem = false; // mice and keyboards: the system holds them, nobody else opens them to read
    };
    using StringHandler = std::function<bool(unsigned index, uint8_t *buffer, size_t size)>;
    using WriteHandler = std::function<bool(const uint8_t *report, size_t size)>;

    // Input reports each open handle keeps, as the HID class's ring buffer; older ones are dropped.
    static constexpr size_t inputBufferReports = 32;

    SimulatedHidEndpoint(Description description, StringHandler strings, WriteHandler write);

    const Description &description() const { return m_description; }
    // Hands one input report to every handle open on the interface.
    void deliver(const std::vector<uint8_t> &report);
    bool isRemoved() const { return m_removed; }
    // Reads asked of the interface so far, answered or not.
    uint64_t readAttempts() const { return m_readAttempts; }
    // Input reports handed to the interface's open handles so far, and those a full handle dropped
    // unread (its oldest) to make room.
    uint64_t deliveredReports() const { return m_delivered; }
    uint64_t overflowedReports() const { return m_overflowed; }
    size_t openHandles() const;
    // The interface is gone: reads, writes and strings fail from now on, and its handlers are dropped.
    void remove();

private:
    friend class SimulatedHidBus;
    struct Handle;

    bool indexedString(unsigned index, uint8_t *buffer, size_t size);
    bool write(const uint8_t *report, size_t size);

    Description m_description;
    StringHandler m_strings;
    WriteHandler m_write;
    std::atomic<bool> m_removed{false};
    std::atomic<uint64_t> m_readAttempts{0};
    std::atomic<uint64_t> m_delivered{0};
    std::atomic<uint64_t> m_overflowed{0};
    mutable std::mutex m_lock;
    std::vector<std::weak_ptr<Handle>> m_handles;
};

class SimulatedHidBus
{
public:
    struct Notification
    {
        enum Kind { Arrival, Removal, Quit };
        Kind kind = Quit;
        std::string path;
    };

    // A listener's queue of notifications; the bus posts, the listener waits.
    class Listener
    {
    public:
        void post(Notification notification);
        Notification wait();

    private:
        std::mutex m_lock;
        std::condition_variable m_posted;
        std::deque<Notification> m_queue;
    };

    static SimulatedHidBus &instance();
    ~SimulatedHidBus();

    // ---- the system side, used by the device layer
    std::vector<std::string> interfacePaths() const;
    bool query(const std::string &path, HidInterfaceInfo &info, uint16_t &usagePage) const;
    // A handle for reading and writing, 0 when the path does not open. Paths compare without case.
    intptr_t open(const std::string &path, HidInterfaceInfo &info);
    void close(intptr_t handle);
    bool getIndexedString(intptr_t handle, unsigned index, uint8_t *buffer, size_t size);
    // Waits at most the given time for a report; fails at once when the interface is gone or the
    // buffer is shorter than the interface's input report length.
    bool read(intptr_t handle, uint8_t *buffer, size_t size, unsigned milliseconds);
    bool write(intptr_t handle, const uint8_t *report, size_t size);
    std::shared_ptr<Listener> subscribe();
    void unsubscribe(const std::shared_ptr<Listener> &listener);

    // ---- the controls, used by tests and at start-up
    std::shared_ptr<SimulatedTablet> plugTablet(const SimulatedTabletOptions &options);
    void unplugTablet(const std::shared_ptr<SimulatedTablet> &tablet);
    void unplugAllTablets();
    // The virtual device's HID class (null while it is unplugged): what Windows would receive.
    std::shared_ptr<VirtualHidClass> virtualDevice() const;
    bool plugVirtualDevice();
    void unplugVirtualDevice();
    std::shared_ptr<SimulatedHidEndpoint> endpoint(const std::string &path) const;
    size_t openHandles() const;

    // Adds interfaces and announces their arrival; removes them and announces their removal.
    void plug(const std::vector<std::shared_ptr<SimulatedHidEndpoint>> &endpoints);
    void unplug(const std::vector<std::shared_ptr<SimulatedHidEndpoint>> &endpoints);

    // A device instance number for paths, unique in the process.
    unsigned nextInstance();

private:
    SimulatedHidBus();
    void plugFromEnvironment();
    std::shared_ptr<SimulatedHidEndpoint::Handle> handle(intptr_t handle) const;
    void announce(Notification::Kind kind, const std::vector<std::shared_ptr<SimulatedHidEndpoint>> &endpoints);

    mutable std::mutex m_lock; // guards the members below
    std::vector<std::shared_ptr<SimulatedHidEndpoint>> m_endpoints;
    std::map<intptr_t, std::shared_ptr<SimulatedHidEndpoint::Handle>> m_handles;
    intptr_t m_nextHandle = 0x104;
    std::vector<std::shared_ptr<Listener>> m_listeners;
    std::vector<std::shared_ptr<SimulatedTablet>> m_tablets;
    std::shared_ptr<VirtualHidClass> m_virtualDevice;
    std::vector<std::shared_ptr<SimulatedHidEndpoint>> m_virtualEndpoints;
    unsigned m_instance = 0x2D59;
};
