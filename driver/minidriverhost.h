#pragma once
// User-mode host of the ORLIXHID driver (Linux). It plays the driver framework, the I/O manager and
// the plug-and-play manager around the driver's own, unchanged source: it loads the driver, adds the
// device, delivers the HID class's internal requests to the driver's queue, keeps the manual queue
// and records each request's completion. Tests drive it directly; VirtualHidClass drives it as the
// HID class would.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "driver/kmdf.h"

class MinidriverHost
{
public:
    using RequestId = uint64_t;

    // One internal device control request as the HID class sends it.
    struct Request
    {
        ULONG controlCode = 0;
        size_t outputLength = 0;    // size of the request's output buffer
        size_t inputLength = 0;     // input length the framework reports
        void *userBuffer = nullptr; // the IRP's user buffer (a HID_XFER_PACKET for writes)
        ULONG_PTR type3Input = 0;   // Parameters.DeviceIoControl.Type3InputBuffer
    };

    struct Completion
    {
        bool completed = false;
        NTSTATUS status = STATUS_SUCCESS;
        ULONG_PTR information = 0;
        std::vector<uint8_t> output; // the whole output buffer after completion
    };

    // Called once when the request completes, on the completing thread, with no host lock held.
    using CompletionRoutine = std::function<void(RequestId, const Completion &)>;

    // Outcome of one IRP_MN_QUERY_ID.
    struct QueryIdOutcome
    {
        NTSTATUS returned = STATUS_SUCCESS; // what the driver's callback returned
        bool completed = false;             // completed by the driver
        bool passedDown = false;            // handed to the next lower driver
        NTSTATUS irpStatus = STATUS_SUCCESS;
        std::vector<uint8_t> ids; // the answer's bytes; its pool block is freed as the PnP manager would
        ULONG poolTag = 0;
    };

    // Loads the driver and adds the device.
    MinidriverHost();
    // Removes the device: parked requests complete with STATUS_CANCELLED.
    ~MinidriverHost();
    MinidriverHost(const MinidriverHost &) = delete;
    MinidriverHost &operator=(const MinidriverHost &) = delete;

    // Status of DriverEntry, then of the device-add callback.
    NTSTATUS addStatus() const;
    bool isFilter() const;
    // Requests the driver's manual queue holds.
    size_t parkedRequests() const;

    // Sends a request. Without a routine its completion stays on record (see completion()).
    RequestId submit(const Request &request, CompletionRoutine routine = {});
    // The recorded completion; `completed` is false while the request is pending.
    Completion completion(RequestId id) const;
    // Sends a request and returns its completion at once (completed false when it stays pending).
    Completion call(const Request &request);

    // IOCTL_HID_READ_REPORT with a buffer of the given size.
    RequestId parkRead(size_t bufferLength, CompletionRoutine routine = {});
    // IOCTL_HID_WRITE_REPORT (or another output request) of a transfer packet the way the HID class
    // builds it: report id from byte 0, the whole buffer as the report.
    Completion writeReport(const std::vector<uint8_t> &report, ULONG controlCode = IOCTL_HID_WRITE_REPORT);

    // IRP_MN_QUERY_ID. The IRP carries existingStatus when it arrives; fromOwnDevice makes the stack
    // location above the driver's name the driver's own device object.
    QueryIdOutcome queryId(BUS_QUERY_ID_TYPE type, NTSTATUS existingStatus, bool fromOwnDevice = false);
    // The driver's next pool allocation fails.
    void failNextPoolAllocation();
    // Pool blocks allocated and not yet freed.
    size_t outstandingPoolBlocks() const;

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
};
