// The HID device layer on the simulated HID bus.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "driver/injectionreport.h"
#include "driver/virtualhidclass.h"
#include "service/hid/hidenumeration.h"
#include "service/hid/hidstrings.h"
#include "service/hid/tabletdevice_win32.h"
#include "service/hid/tabletmanager_win32.h"
#include "service/hid/usbdevice_win32.h"
#include "service/simulation/simulatedhidbus.h"
#include "service/simulation/simulatedtablet.h"
#include "tests/common/hangguard.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Collects what a device's data callback receives.
struct Received
{
    // The device's read thread appends to reports while the test thread polls count(), so both go
    // through this lock. Tests read reports directly only after close has ended the reading.
    std::mutex lock;
    std::vector<std::vector<uint8_t>> reports;

    // The returned function captures this, so the Received object has to outlive its use as a
    // callback: close the device, or clear or replace the callback, before the object goes out of
    // scope.
    TabletDevice_Win32::DataCallback callback()
    {
        return [this](const std::vector<uint8_t> &report) {
            std::lock_guard<std::mutex> guard(lock);
            reports.push_back(report);
        };
    }
    size_t count()
    {
        std::lock_guard<std::mutex> guard(lock);
        return reports.size();
    }
};

// The bus is one instance shared by the tests of the process, so this fixture brings it back to a
// known state around each of them: no tablets, one virtual device.
class SimulatedBus : public testing::Test
{
protected:
    SimulatedHidBus &bus = SimulatedHidBus::instance();

    // TearDown leaves the virtual device plugged, so from the second test on this plug meets a
    // device that is already there and still has to report success.
    void SetUp() override
    {
        bus.unplugAllTablets();
        ASSERT_TRUE(bus.plugVirtualDevice());
    }
    // The test body's locals are gone by now. A device that a test did not close itself must
    // therefore have given back its handle in its destructor, or the count below is not 0.
    void TearDown() override
    {
        bus.unplugAllTablets();
        bus.plugVirtualDevice();
        EXPECT_EQ(bus.openHandles(), 0u);
    }

    // Whatever model the options carry is overwritten by the argument. A failed plug is reported
    // with EXPECT, because gtest's ASSERT macros return without a value and cannot be used in a
    // function that returns one.
    std::shared_ptr<SimulatedTablet> plug(const std::string &model, SimulatedTabletOptions options = {})
    {
        options.model = model;
        std::shared_ptr<SimulatedTablet> tablet = bus.plugTablet(options);
        EXPECT_NE(tablet, nullptr) << model;
        return tablet;
    }
};

} // namespace

TEST_F(SimulatedBus, ReadInfoDescribesTheModel)
{
    for (const char *name : {"TM09", "TM28", "TM19", "TM14", "TM07"}) {
        SCOPED_TRACE(name);
        const SimulatedTabletModel &model = *findSimulatedTabletModel(name);
        std::shared_ptr<SimulatedTablet> tablet = plug(name);
        TabletDevice_Win32 device;
        // The device is opened by the lower-case path, the form that enumerateTabletPaths
        // delivers, and info.path is expected to be in that form too.
        ASSERT_TRUE(device.open(toLowerAscii(tablet->path())));
        const TabletDeviceInfo info = device.info();
        EXPECT_EQ(info.model, name);
        EXPECT_EQ(info.path, toLowerAscii(tablet->path()));
        // For TM09 this gives "OXT-TM09-V1.05": the version string carries the model name in its
        // middle part.
        EXPECT_EQ(info.version, std::string("OXT-") + name + "-V1.05");
        EXPECT_EQ(info.extraText, "OX-SIMULATED");
        EXPECT_EQ(info.vendorId, 0x7A3C);
        EXPECT_EQ(info.productId, model.productId);
        EXPECT_EQ(info.coordinateWidth, model.coordinateWidth);
        EXPECT_EQ(info.maximumX, model.maximumX);
        EXPECT_EQ(info.maximumY, model.maximumY);
        EXPECT_EQ(info.maximumPressure, model.maximumPressure);
        // These two values are compared with literals, not with the model table, so they are the
        // same for the five models tried here.
        EXPECT_EQ(info.descriptorWord, 5080);
        EXPECT_EQ(info.descriptorByte, 2);
        EXPECT_EQ(info.keyCount, model.keyCount);
        EXPECT_EQ(info.virtualKeyCount, model.virtualKeyCount);
        EXPECT_EQ(info.touchCount, model.touchCount);
        EXPECT_EQ(info.dialCount, model.dialCount);
        // The flag follows from the product id alone: it is expected for ids above 0x1000, and an
        // id of exactly 0x1000 would not set it.
        EXPECT_EQ(info.edgeFlag, model.productId > 0x1000);
        device.close();
        EXPECT_FALSE(device.isOpen());
        EXPECT_EQ(device.info().model, name) << "a copy outlives the handle";
        bus.unplugTablet(tablet);
    }
}

// A tablet is renamed only when both parts match: the string "TM09" and product id 11 together
// give TM10. TM09 with id 12 keeps its name, and so does TM31 although its id is 11.
TEST_F(SimulatedBus, ModelRenaming)
{
    struct Case
    {
        const char *model;
        // With -1 the simulated tablet keeps the product id of its model; another value replaces
        // it.
        int productId;
        const char *expected;
    };
    const Case cases[] = {
        {"TM10", -1, "TM10"}, // says "TM09" with product id 11
        {"TM09", 11, "TM10"},
        {"TM09", 12, "TM09"},
        {"TM31", -1, "TM31"}, // product id 11, says "TM31"
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.model << " product id " << c.productId);
        SimulatedTabletOptions options;
        options.productId = c.productId;
        std::shared_ptr<SimulatedTablet> tablet = plug(c.model, options);
        TabletDevice_Win32 device;
        ASSERT_TRUE(device.open(tablet->path()));
        EXPECT_EQ(device.info().model, c.expected);
        device.close();
        bus.unplugTablet(tablet);
    }
}

// Opening a device also switches its work mode by output reports. Which ones are sent depends on
// what the model has, and the whole list is compared, so order and number count as well as
// content.
TEST_F(SimulatedBus, WorkModeSequence)
{
    const std::vector<uint8_t> mode9 = {9, 1, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Keys and virtual keys share this one report: TM16 has only virtual keys and still gets it,
    // once.
    const std::vector<uint8_t> keys = {9, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const std::vector<uint8_t> touch = {9, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    using Reports = std::vector<std::vector<uint8_t>>;
    struct Case
    {
        const char *model;
        Reports expected;
    };
    const Case cases[] = {
        {"TM14", {mode9}},              // no keys, no virtual keys, no touch
        {"TM09", {mode9, keys}},        // keys
        {"TM16", {mode9, keys}},        // virtual keys only
        {"TM04", {mode9, keys, touch}}, // keys and touch
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model);
        std::shared_ptr<SimulatedTablet> tablet = plug(c.model);
        TabletDevice_Win32 device;
        ASSERT_TRUE(device.open(tablet->path()));
        // The list is read as soon as open returns, without waiting, so open must have written its
        // reports by then.
        EXPECT_EQ(tablet->outputReports(), c.expected);
        device.close();
        bus.unplugTablet(tablet);
    }
}

TEST_F(SimulatedBus, UnansweredStrings)
{
    // String 23 fills extraText only. Without an answer the open goes on, and the text stays
    // empty.
    SimulatedTabletOptions noExtra;
    noExtra.unansweredStrings = {23};
    std::shared_ptr<SimulatedTablet> tablet = plug("TM09", noExtra);
    TabletDevice_Win32 device;
    ASSERT_TRUE(device.open(tablet->path())) << "string 23 is optional";
    EXPECT_EQ(device.info().extraText, "");
    EXPECT_EQ(device.info().model, "TM09");
    device.close();
    bus.unplugTablet(tablet);

    // Each of these strings is required: one missing answer is enough to make the whole open fail.
    for (unsigned string : {2u, 3u, 22u, 20u}) {
        SCOPED_TRACE(string);
        SimulatedTabletOptions options;
        options.unansweredStrings = {string};
        tablet = plug("TM09", options);
        TabletDevice_Win32 failing;
        EXPECT_FALSE(failing.open(tablet->path()));
        EXPECT_FALSE(failing.isOpen());
        EXPECT_EQ(failing.info().model, "") << "the description stays as it was";
        // No output report was sent, which shows that the strings are read before the work mode is
        // set: a tablet that cannot be identified is not switched.
        EXPECT_TRUE(tablet->outputReports().empty());
        // The failed device is still in scope here, so open itself must have closed the handle;
        // the destructor has not run yet.
        EXPECT_EQ(bus.openHandles(), 0u);
        bus.unplugTablet(tablet);
    }
}

// Here the strings are answered and the failure comes later, when the mode report is written. The
// handle is open at that point and must be released on this path too.
TEST_F(SimulatedBus, RefusedWorkModeLeavesTheDeviceClosed)
{
    SimulatedTabletOptions options;
    options.refusesOutputReports = true;
    std::shared_ptr<SimulatedTablet> tablet = plug("TM09", options);
    TabletDevice_Win32 device;
    EXPECT_FALSE(device.open(tablet->path()));
    EXPECT_FALSE(device.isOpen());
    EXPECT_EQ(bus.openHandles(), 0u);
}

TEST_F(SimulatedBus, EnumerationFindsTabletInterfacesOnly)
{
    std::shared_ptr<SimulatedTablet> first = plug("TM09");
    SimulatedTabletOptions upper;
    upper.upperCasePath = true;
    std::shared_ptr<SimulatedTablet> second = plug("TM28", upper);

    const std::vector<std::string> all = enumerateHidPaths();
    EXPECT_EQ(all.size(), 5u + 3u + 3u) << "the virtual device's collections and three interfaces per tablet";
    EXPECT_NE(std::find(all.begin(), all.end(), second->path()), all.end()) << "as the system reports it";

    // Each tablet has three interfaces but contributes one path, in the order of plugging. The
    // upper-case path comes out in lower case here, while enumerateHidPaths above keeps it as
    // reported.
    EXPECT_EQ(enumerateTabletPaths(), (std::vector<std::string>{first->path(), toLowerAscii(second->path())}));
    TabletDevice_Win32 device;
    EXPECT_TRUE(device.open(toLowerAscii(second->path()))) << "paths compare without case";
}

TEST_F(SimulatedBus, InputReportLengths)
{
    struct Case
    {
        // 0 stands for an interface that states no length; the device then reads 13 bytes. Any
        // other value is used as it is, even one below 13, such as 10.
        uint16_t interfaceLength;
        size_t readLength;
    };
    for (const Case &c : {Case{0, 13}, Case{80, 80}, Case{13, 13}, Case{64, 64}, Case{10, 10}}) {
        SCOPED_TRACE(c.interfaceLength);
        SimulatedTabletOptions options;
        options.inputReportLength = c.interfaceLength;
        std::shared_ptr<SimulatedTablet> tablet = plug("TM09", options);
        TabletDevice_Win32 device;
        Received received;
        ASSERT_TRUE(device.open(tablet->path()));
        device.setDataCallback(received.callback());
        const std::vector<uint8_t> pen = SimulatedTablet::penReport(2, 0xA1, 100, 200, 300, -5, 5);
        tablet->sendReport(pen);
        ASSERT_TRUE(waitFor([&] { return received.count() > 0; }));
        // Closing ends the reading, so the reports can be looked at below without taking the lock.
        device.close();
        std::vector<uint8_t> expected = pen;
        // The read buffer decides the length of what the callback gets: at 80 the pen report is
        // followed by zeros, at 10 it is cut after its tenth byte.
        expected.resize(c.readLength, 0);
        EXPECT_EQ(received.reports[0], expected);
        bus.unplugTablet(tablet);
    }

    // A read shorter than the interface's input report is refused, as the HID class refuses it.
    SimulatedTabletOptions options;
    options.inputReportLength = 80;
    std::shared_ptr<SimulatedTablet> tablet = plug("TM09", options);
    // The lower layer is used directly, because TabletDevice_Win32 chooses the buffer length
    // itself and would not make a read that is too short.
    UsbDevice_Win32Private interface;
    ASSERT_TRUE(interface.open(tablet->path()));
    tablet->sendReport(SimulatedTablet::penReport(2, 0xA1, 100, 200, 300));
    std::vector<uint8_t> shortBuffer(13);
    EXPECT_FALSE(interface.read(shortBuffer, kHangGuardMs)) << "a report is waiting, but the buffer is too short";
    std::vector<uint8_t> buffer(80);
    // The refused read did not consume the report: no second one is sent, yet this read succeeds.
    EXPECT_TRUE(interface.read(buffer, kHangGuardMs));
}

// The injection drivers' road: find the virtual device, open its vendor collection, write an
// InjectionReport; the HID class receives the embedded input report.
TEST_F(SimulatedBus, VirtualDevice)
{
    const std::string path = findVirtualDevicePath(0x7A3C, 0xFFFE);
    ASSERT_FALSE(path.empty());
    int collections = 0;
    for (const std::string &candidate : enumerateHidPaths()) {
        HidInterfaceInfo info;
        uint16_t usagePage = 0;
        // Interfaces that are not tablet collections, or that cannot be queried, are passed over.
        // The count of 5 after the loop catches a collection skipped by mistake.
        if (candidate.find("tablet") == std::string::npos || !queryHidInterface(candidate, info, usagePage))
            continue;
        ++collections;
        EXPECT_EQ(info.productId, 0xFFFE);
        // The comparison works both ways: the path found has usage page 0xFF00, and no other
        // collection has it.
        EXPECT_EQ(candidate == path, usagePage == 0xFF00) << candidate;
        UsbDevice_Win32Private collection;
        EXPECT_EQ(collection.open(candidate), usagePage == 0xFF00) << "the system holds the other collections";
    }
    EXPECT_EQ(collections, 5);
    EXPECT_EQ(findVirtualDevicePath(0x7A3C, 0xFFFD), "");

    UsbDevice_Win32Private device;
    ASSERT_TRUE(device.open(path));
    EXPECT_EQ(device.info().outputReportLength, InjectionReportSize);
    const std::vector<uint8_t> mouse = {1, 0x01, 0x00, 0x40, 0x00, 0x20, 0x00};
    // Layout of the report: byte 0 is the report id, byte 1 the length of the embedded report,
    // here 7, and the embedded report follows from byte 2 to byte 8. The rest stays zero, and the
    // length byte tells the receiver where to stop.
    std::vector<uint8_t> injection(InjectionReportSize, 0);
    injection[0] = InjectionReportId;
    injection[1] = uint8_t(mouse.size());
    std::copy(mouse.begin(), mouse.end(), injection.begin() + 2);
    ASSERT_TRUE(device.write(injection, 5));
    std::vector<uint8_t> received;
    ASSERT_TRUE(bus.virtualDevice()->waitInputReport(received, kHangGuardMs));
    EXPECT_EQ(received, mouse);
    injection.resize(64);
    EXPECT_FALSE(device.write(injection, 5)) << "one output report of the collection's length";
    std::vector<uint8_t> string;
    EXPECT_FALSE(device.getIndexedString(2, string));

    // The device is unplugged while its handle is still open: enumeration loses the path at once,
    // and the old handle fails its writes instead of reaching a device plugged later.
    bus.unplugVirtualDevice();
    EXPECT_EQ(findVirtualDevicePath(0x7A3C, 0xFFFE), "");
    EXPECT_FALSE(device.write(std::vector<uint8_t>(InjectionReportSize, 9), 5)) << "the device is gone";
    device.close();
    ASSERT_TRUE(bus.plugVirtualDevice());
    EXPECT_FALSE(findVirtualDevicePath(0x7A3C, 0xFFFE).empty());
}

TEST_F(SimulatedBus, ReadsWaitAndFailWhenTheDeviceIsGone)
{
    std::shared_ptr<SimulatedTablet> tablet = plug("TM09");
    UsbDevice_Win32Private device;
    ASSERT_TRUE(device.open(tablet->path()));
    std::vector<uint8_t> report(13);
    const Clock::time_point started = Clock::now();
    EXPECT_FALSE(device.read(report, 30));
    EXPECT_GE(Clock::now() - started, 30ms) << "a read waits for its time-out";

    tablet->sendReport(SimulatedTablet::keyReport(true, 4));
    EXPECT_TRUE(device.read(report, kHangGuardMs));
    EXPECT_EQ(report, SimulatedTablet::keyReport(true, 4));

    // This report is left unread on purpose, so that the read after the removal has something
    // buffered that it must not deliver.
    tablet->sendReport(SimulatedTablet::keyReport(false, 0));
    bus.unplugTablet(tablet);
    EXPECT_FALSE(device.read(report, 1000)) << "removal fails reads, buffered reports included";
    EXPECT_FALSE(device.write(std::vector<uint8_t>(13, 9), 200));
}

// After removal the read thread fails every read; it waits out each read's time-out instead of
// spinning, and close still ends it promptly.
TEST_F(SimulatedBus, ReadThreadBacksOffAfterRemoval)
{
    std::shared_ptr<SimulatedTablet> tablet = plug("TM09");
    TabletDevice_Win32 device;
    ASSERT_TRUE(device.open(tablet->path()));
    // The shared pointer keeps the endpoint, and with it the counter of read attempts, usable
    // after the tablet is unplugged. The test relies on the last endpoint being the one the device
    // reads from.
    const std::shared_ptr<SimulatedHidEndpoint> endpoint = tablet->endpoints().back();
    bus.unplugTablet(tablet);
    // The clock is read first: an attempt counted after `before` then started after `started` too.
    const Clock::time_point started = Clock::now();
    const uint64_t before = endpoint->readAttempts();
    ASSERT_TRUE(waitFor([&] { return endpoint->readAttempts() >= before + 3; }))
        << "the thread keeps reading until it is closed";
    // The second and third of these reads each came a whole time-out after the one before.
    EXPECT_GE(Clock::now() - started, 2 * std::chrono::milliseconds(TabletDevice_Win32::readTimeoutMs));
    device.close();
}

TEST_F(SimulatedBus, DataCallbackIsSetAndClearedUnderTheDeviceLock)
{
    std::shared_ptr<SimulatedTablet> tablet = plug("TM09");
    tablet->startGenerator(SimulatedEverything, 2000);
    TabletDevice_Win32 device;
    ASSERT_TRUE(device.open(tablet->path()));
    Received first, second;
    device.setDataCallback(first.callback());
    ASSERT_TRUE(waitFor([&] { return first.count() >= 20; }));
    device.setDataCallback(TabletDevice_Win32::DataCallback()); // an empty function is not set
    device.setDataCallback(second.callback());
    // The count can be taken right away because setDataCallback waits for the device lock: once it
    // has returned, no call of the first callback is still running.
    const size_t firstCount = first.count();
    ASSERT_TRUE(waitFor([&] { return second.count() >= 20; }));
    EXPECT_EQ(first.count(), firstCount) << "replaced callbacks are never called again";
    device.clearDataCallback();
    const size_t secondCount = second.count();
    const std::shared_ptr<SimulatedHidEndpoint> endpoint = tablet->endpoints().back();
    const uint64_t reads = endpoint->readAttempts();
    // Twenty more read attempts while the generator runs give a callback that was still set the
    // chance to be called; without them the unchanged count would prove little.
    ASSERT_TRUE(waitFor([&] { return endpoint->readAttempts() >= reads + 20; }));
    EXPECT_EQ(second.count(), secondCount) << "nothing runs after clearDataCallback returns";
    device.close();
}

// Four threads open and close their own tablets over and over while reports stream in, to bring
// out deadlocks and races between open, close, the read thread and removal.
TEST_F(SimulatedBus, OpenCloseStorm)
{
    constexpr int threads = 4, rounds = 6;
    std::vector<std::shared_ptr<SimulatedTablet>> tablets;
    for (int t = 0; t < threads; ++t) {
        tablets.push_back(plug(t % 2 ? "TM28" : "TM09"));
        tablets.back()->startGenerator(SimulatedEverything, 5000);
    }
    std::atomic<int> opened{0};
    std::atomic<int> delivering{0}; // devices that delivered while their callback was set
    // The workers run behind a future so that the test thread can give up waiting; joining them
    // directly would hang the test along with them.
    auto storm = std::async(std::launch::async, [&] {
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([&, t] {
                for (int round = 0; round < rounds; ++round) {
                    TabletDevice_Win32 device;
                    // A failed open is not reported here; it shows as a missing count in opened at
                    // the end.
                    if (!device.open(tablets[t]->path()))
                        continue;
                    ++opened;
                    // The callback holds a reference to this counter, which is destroyed before
                    // the device. The close at the end of the round must therefore end the calls
                    // first.
                    std::atomic<size_t> delivered{0};
                    if (round % 2)
                        device.setDataCallback([&](const std::vector<uint8_t> &) { ++delivered; });
                    // Once per thread the device stays open until a report came through; in the other
                    // rounds close follows open at once.
                    if (round == 1 && waitFor([&] { return delivered > 0; }))
                        ++delivering;
                    device.close();
                    if (round == rounds - 1)
                        device.close(); // a second close is harmless
                }
                // The last rounds: the device goes away while it is open, and its read thread meets
                // the removal before close.
                TabletDevice_Win32 device;
                if (device.open(tablets[t]->path())) {
                    ++opened;
                    const std::shared_ptr<SimulatedHidEndpoint> endpoint = tablets[t]->endpoints().back();
                    const uint64_t reads = endpoint->readAttempts();
                    bus.unplugTablet(tablets[t]);
                    waitFor([&] { return endpoint->readAttempts() >= reads + 2; });
                }
            });
        for (std::thread &worker : workers)
            worker.join();
    });
    if (storm.wait_for(std::chrono::milliseconds(3 * kHangGuardMs)) != std::future_status::ready) {
        ADD_FAILURE() << "the open/close storm hangs";
        // Leaving the test instead would block as well: the destructor of a future from std::async
        // waits for its task.
        std::abort(); // the hung threads cannot be ended otherwise
    }
    // Each thread opens its device once per round and once more for the removal: 4 * (6 + 1) = 28.
    EXPECT_EQ(opened, threads * (rounds + 1));
    EXPECT_EQ(delivering, threads);
}

TEST_F(SimulatedBus, ListenerReportsTabletsOnItsOwnThread)
{
    struct Event
    {
        TabletStatus status;
        std::string path;
        std::thread::id thread;
    };
    // The lock and the list are declared before the manager, so they are destroyed after it and
    // outlive the callback that refers to them.
    std::mutex lock;
    std::vector<Event> events;
    TabletManager_Win32 manager;
    EXPECT_FALSE(manager.start()) << "no status callback";
    manager.setStatusCallback([&](TabletStatus status, const std::string &path) {
        std::lock_guard<std::mutex> guard(lock);
        events.push_back({status, path, std::this_thread::get_id()});
    });
    ASSERT_TRUE(manager.start());
    auto count = [&] {
        std::lock_guard<std::mutex> guard(lock);
        return events.size();
    };

    SimulatedTabletOptions upper;
    upper.upperCasePath = true;
    std::shared_ptr<SimulatedTablet> tablet = plug("TM09", upper);
    ASSERT_TRUE(waitFor([&] { return count() >= 1; }));
    // If this removal or the new arrival were relayed, the list would hold more than two events,
    // and the size check at the end would fail.
    bus.unplugVirtualDevice(); // not a tablet: no call
    ASSERT_TRUE(bus.plugVirtualDevice());
    bus.unplugTablet(tablet);
    ASSERT_TRUE(waitFor([&] { return count() >= 2; }));

    // stop handles what the bus announced before it, so the list is complete when stop returns; the
    // listener hears nothing after that.
    manager.stop();
    manager.stop();
    std::shared_ptr<SimulatedTablet> late = plug("TM28");

    std::lock_guard<std::mutex> guard(lock);
    ASSERT_EQ(events.size(), 2u) << "one interface of the tablet, and nothing after stop";
    EXPECT_EQ(events[0].status, TabletArrived);
    EXPECT_EQ(events[1].status, TabletRemoved);
    EXPECT_EQ(events[0].path, toLowerAscii(tablet->path()));
    EXPECT_EQ(events[1].path, events[0].path);
    EXPECT_NE(events[0].thread, std::this_thread::get_id());
    // Arrival and removal come from one thread, so a status callback does not run twice at the
    // same time for one listener.
    EXPECT_EQ(events[1].thread, events[0].thread);

    // A listener runs again after a stop.
    TabletManager_Win32 again;
    again.setStatusCallback([](TabletStatus, const std::string &) {});
    EXPECT_TRUE(again.start());
}

// Two listeners at once each have their own thread: stopping one leaves the other listening.
TEST_F(SimulatedBus, ListenersAreIndependent)
{
    struct Counted
    {
        TabletManager_Win32 manager;
        // Atomic because the listener's thread counts while the test thread polls.
        std::atomic<int> calls{0};
    };
    Counted first, second;
    for (Counted *listener : {&first, &second}) {
        // The pointer is captured by value: the loop variable is gone by the time the callback
        // runs.
        listener->manager.setStatusCallback([listener](TabletStatus, const std::string &) { ++listener->calls; });
        ASSERT_TRUE(listener->manager.start());
    }
    plug("TM09");
    // Exactly one call per listener is expected, although the tablet brings three interfaces: the
    // other two are not announced.
    ASSERT_TRUE(waitFor([&] { return first.calls == 1 && second.calls == 1; }));

    // stop runs on another thread so that a stop waiting for the wrong listener is noticed here
    // and does not hang the test.
    auto stopped = std::async(std::launch::async, [&] { first.manager.stop(); });
    if (stopped.wait_for(60s) != std::future_status::ready) {
        ADD_FAILURE() << "stopping the first listener hangs";
        std::abort(); // the hung thread cannot be ended otherwise
    }
    plug("TM28");
    // Waiting for the second listener first gives the check below its meaning: the arrival has
    // been announced by then, and the first listener was not called for it.
    ASSERT_TRUE(waitFor([&] { return second.calls == 2; })) << "the second listener still listens";
    EXPECT_EQ(first.calls, 1) << "the first one stopped listening";
    second.manager.stop();
}
