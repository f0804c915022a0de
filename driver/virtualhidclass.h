#pragma once
// The HID class driver above ORLIXHID, in user mode (Linux). It starts the device the way the HID
// class does (device descriptor, report descriptor, attributes), keeps two reads parked in the
// driver, turns a write on a collection into IOCTL_HID_WRITE_REPORT and collects the input reports
// the driver completes its reads with: the input Windows would receive from the virtual device.
// As the HID class, it keeps the input reports of each top-level collection in a buffer of that
// collection, so a burst of one collection's reports never pushes out another's. The driver
// refuses a write when no read of the class waits (the HID class reissues its reads only after it
// has handled their reports); here every read is parked again at once, so tests refuse writes
// through refuseWrites, with the driver's status.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "driver/minidriverhost.h"

class VirtualHidClass
{
public:
    struct Collection
    {
        uint16_t usagePage = 0;
        uint16_t usage = 0;
        uint16_t inputReportLength = 0;  // longest input report, report id byte included
        uint16_t outputReportLength = 0; // longest output report, report id byte included
        std::vector<uint8_t> reportIds;
    };

    static constexpr size_t noCollection = size_t(-1);
    // Input reports kept for readers, per collection; older ones of the collection are dropped, as
    // from the class's ring buffer.
    static constexpr size_t inputReportCapacity = 256;
    // Whether a write carrying the given input report (its report id first) finds no read waiting.
    using WriteRefusal = std::function<bool(const uint8_t *inputReport, size_t size)>;

    VirtualHidClass();
    // The device leaves: the parked reads are cancelled.
    ~VirtualHidClass();
    VirtualHidClass(const VirtualHidClass &) = delete;
    VirtualHidClass &operator=(const VirtualHidClass &) = delete;

    bool isStarted() const { return m_started; }
    uint16_t vendorId() const { return m_vendorId; }
    uint16_t productId() const { return m_productId; }
    uint16_t versionNumber() const { return m_versionNumber; }
    const std::vector<Collection> &collections() const { return m_collections; }
    size_t collectionOfReport(uint8_t reportId) const;

    // WriteFile on a collection: exactly one output report of the collection's output report length.
    // A write the refusal seam refuses fails with STATUS_NO_MORE_ENTRIES, the driver's answer when
    // no read waits, and delivers nothing.
    NTSTATUS writeOutputReport(size_t collection, const uint8_t *report, size_t size);
    // Test seam (any thread): asked of every InjectionReport written; null refuses none.
    void refuseWrites(WriteRefusal refusal);
    // HidD_GetIndexedString: the driver's answer to IOCTL_HID_GET_INDEXED_STRING.
    NTSTATUS getIndexedString(ULONG index, std::vector<uint8_t> &buffer);

    // The next input report the driver delivered (the oldest of any collection), waiting at most the
    // given time.
    bool waitInputReport(std::vector<uint8_t> &report, unsigned milliseconds);
    // Every input report delivered and not yet taken, of all collections, oldest first.
    std::vector<std::vector<uint8_t>> takeInputReports();
    // Reads the class keeps parked in the driver.
    static constexpr size_t pingPongReads = 2;

    MinidriverHost &host() { return *m_host; }

private:
    void parkRead();
    void onReadCompleted(const MinidriverHost::Completion &completion);

    std::unique_ptr<MinidriverHost> m_host;
    bool m_started = false;
    uint16_t m_vendorId = 0;
    uint16_t m_productId = 0;
    uint16_t m_versionNumber = 0;
    size_t m_readLength = 0;
    std::vector<Collection> m_collections;

    // The oldest report of the collections' buffers; false when all are empty.
    bool takeOldest(std::vector<uint8_t> &report);

    std::mutex m_lock; // guards the members below
    std::condition_variable m_arrived;
    bool m_stopping = false;
    // Per collection (a report of no collection in the last), each report with its place in the
    // order of delivery.
    std::vector<std::deque<std::pair<uint64_t, std::vector<uint8_t>>>> m_inputReports;
    uint64_t m_delivered = 0;
    WriteRefusal m_refusal;
};
