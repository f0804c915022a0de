// The driver's own source on the user-mode host of the framework.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "driver/minidriverhost.h"
#include "driver/orlixhidcore.h"
#include "driver/virtualhidclass.h"

namespace {

// An InjectionReport of `size` bytes carrying `report`, with the embedded length byte `length`.
std::vector<uint8_t> injection(const std::vector<uint8_t> &report, size_t size = InjectionReportSize, int length = -1)
{
    // Byte 0 is the report id, byte 1 the length of the embedded report, and the report starts at
    // byte 2. For the 7-byte mouseReport, byte 1 is 7, bytes 2 to 8 hold the report and the rest
    // stays 0.
    std::vector<uint8_t> bytes(size, 0);
    if (size > 0)
        bytes[0] = InjectionReportId;
    // A negative `length` means the report's true size. An explicit value is written as given,
    // even when it doesn't match the report, which is how the N = 0 case is made.
    if (size > 1)
        bytes[1] = uint8_t(length < 0 ? report.size() : size_t(length));
    // A report too long for the buffer is cut, but its length byte is not: 64 bytes in a buffer of
    // 65 lose the last one while byte 1 still says 64.
    for (size_t i = 0; i < report.size() && i + 2 < size; ++i)
        bytes[i + 2] = report[i];
    return bytes;
}

// Consecutive values, starting again at 0 after 255. Neighbouring bytes differ, so a shifted or
// missing byte shows up in a comparison.
std::vector<uint8_t> sequence(uint8_t first, size_t count)
{
    std::vector<uint8_t> bytes(count);
    for (size_t i = 0; i < count; ++i)
        bytes[i] = uint8_t(first + i);
    return bytes;
}

// The first byte of each report is its own report id. The sizes, 7 and 9 bytes, are what a
// successful write of them returns as information.
const std::vector<uint8_t> mouseReport = {1, 0x01, 0x34, 0x12, 0x78, 0x56, 0xFF};
const std::vector<uint8_t> keyboardReport = {4, 0x01, 0, 0x1D, 0, 0, 0, 0, 0};

std::vector<uint8_t> prefix(const MinidriverHost::Completion &completion)
{
    // The information count comes from the driver and could be larger than the buffer; the smaller
    // of the two keeps the copy inside it. A request that reports 0 gives an empty vector,
    // whatever the buffer holds.
    const size_t length = std::min<size_t>(completion.information, completion.output.size());
    return std::vector<uint8_t>(completion.output.begin(), completion.output.begin() + length);
}

MinidriverHost::Request outputRequest(ULONG code, size_t outputLength, ULONG_PTR type3 = 0)
{
    MinidriverHost::Request request;
    request.controlCode = code;
    request.outputLength = outputLength;
    // For IOCTL_HID_GET_STRING this value carries the string id in its low word and the language
    // id in its high word.
    request.type3Input = type3;
    return request;
}

std::vector<uint8_t> utf16Bytes(const std::u16string &text)
{
    // Low byte first, so 'O' (0x4F) becomes 4F 00. No terminator is added: callers that want one
    // include it in the length of the string they pass.
    std::vector<uint8_t> bytes;
    for (char16_t c : text) {
        bytes.push_back(uint8_t(c));
        bytes.push_back(uint8_t(c >> 8));
    }
    return bytes;
}

} // namespace

TEST(OrlixHid, AddsAFilterDeviceWithAnEmptyManualQueue)
{
    MinidriverHost host;
    EXPECT_EQ(host.addStatus(), STATUS_SUCCESS);
    EXPECT_TRUE(host.isFilter());
    EXPECT_EQ(host.parkedRequests(), 0u);
}

TEST(OrlixHid, InformationRequests)
{
    struct Case
    {
        const char *name;
        MinidriverHost::Request request;
        NTSTATUS status;
        ULONG_PTR information;
        std::vector<uint8_t> answer; // the first `information` bytes of the output buffer
    };
    const std::vector<uint8_t> hidDescriptor = {0x09, 0x21, 0x00, 0x01, 0x00, 0x01, 0x22, 0x50, 0x01};
    // Taken from the driver's own table, so the test proves that the table is delivered whole, not
    // that its contents are right.
    const std::vector<uint8_t> reportDescriptor(OrlixHidReportDescriptor, OrlixHidReportDescriptor + 336);
    const std::vector<uint8_t> attributes = {32, 0, 0, 0, 0x3C, 0x7A, 0xFE, 0xFF, 0x01, 0x00, 0, 0, 0, 0, 0, 0,
                                             0,  0, 0, 0, 0,    0,    0,    0,    0,    0,    0, 0, 0, 0, 0, 0};
    // Sizes are tried on both sides of the limit: 336 bytes succeed and 335 fail. String answers
    // include the terminator, so "ORLIX Tablet" takes 13 units or 26 bytes, and 25 are too few. In
    // 0x0409000E only the low word, 14, selects the string.
    const Case cases[] = {
        {"HID descriptor", outputRequest(IOCTL_HID_GET_DEVICE_DESCRIPTOR, 9), STATUS_SUCCESS, 9, hidDescriptor},
        {"HID descriptor into a larger buffer", outputRequest(IOCTL_HID_GET_DEVICE_DESCRIPTOR, 64), STATUS_SUCCESS, 9,
         hidDescriptor},
        {"HID descriptor into 8 bytes",
         outputRequest(IOCTL_HID_GET_DEVICE_DESCRIPTOR, 8),
         STATUS_BUFFER_TOO_SMALL,
         0,
         {}},
        {"HID descriptor without a buffer",
         outputRequest(IOCTL_HID_GET_DEVICE_DESCRIPTOR, 0),
         STATUS_BUFFER_TOO_SMALL,
         0,
         {}},
        {"report descriptor", outputRequest(IOCTL_HID_GET_REPORT_DESCRIPTOR, 336), STATUS_SUCCESS, 336,
         reportDescriptor},
        {"report descriptor into 335 bytes",
         outputRequest(IOCTL_HID_GET_REPORT_DESCRIPTOR, 335),
         STATUS_BUFFER_TOO_SMALL,
         0,
         {}},
        {"attributes", outputRequest(IOCTL_HID_GET_DEVICE_ATTRIBUTES, 32), STATUS_SUCCESS, 32, attributes},
        {"attributes into 31 bytes",
         outputRequest(IOCTL_HID_GET_DEVICE_ATTRIBUTES, 31),
         STATUS_BUFFER_TOO_SMALL,
         0,
         {}},
        {"product string into 100 bytes", outputRequest(IOCTL_HID_GET_STRING, 100, 15), STATUS_SUCCESS, 26,
         utf16Bytes(std::u16string(u"ORLIX Tablet", 13))},
        {"manufacturer string, language id in the high word", outputRequest(IOCTL_HID_GET_STRING, 22, 0x0409000E),
         STATUS_SUCCESS, 22, utf16Bytes(std::u16string(u"ORLIX Inc.", 11))},
        {"serial number", outputRequest(IOCTL_HID_GET_STRING, 64, 16), STATUS_SUCCESS, 16,
         utf16Bytes(std::u16string(u"1000000", 8))},
        {"product string one byte short", outputRequest(IOCTL_HID_GET_STRING, 25, 15), STATUS_BUFFER_TOO_SMALL, 0, {}},
        {"unknown string id", outputRequest(IOCTL_HID_GET_STRING, 100, 17), STATUS_INVALID_PARAMETER, 0, {}},
        {"string id 0", outputRequest(IOCTL_HID_GET_STRING, 100, 0), STATUS_INVALID_PARAMETER, 0, {}},
        {"unsupported request", outputRequest(HID_CTL_CODE(7), 0), STATUS_NOT_IMPLEMENTED, 0, {}},
        {"input report request", outputRequest(IOCTL_HID_GET_INPUT_REPORT, 65), STATUS_NOT_IMPLEMENTED, 0, {}},
    };
    // One host serves the whole table, so a refused request must not disturb the ones after it.
    MinidriverHost host;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const MinidriverHost::Completion completion = host.call(c.request);
        // These requests have to be answered within the call; one left pending would have no
        // status to compare.
        ASSERT_TRUE(completion.completed);
        EXPECT_EQ(completion.status, c.status);
        EXPECT_EQ(completion.information, c.information);
        EXPECT_EQ(prefix(completion), c.answer);
    }
    EXPECT_EQ(host.parkedRequests(), 0u);
}

// Any program may ask the device for an input report; the answer must not take an injected report
// (a key release, say) away from the HID class's reads.
TEST(OrlixHid, InputReportRequestTakesNoInjectedReport)
{
    MinidriverHost host;
    // The read is parked first, so the driver has something it could wrongly use up or complete
    // when the input report is asked for.
    const MinidriverHost::RequestId read = host.parkRead(65);
    const MinidriverHost::Completion asked = host.call(outputRequest(IOCTL_HID_GET_INPUT_REPORT, 65));
    EXPECT_TRUE(asked.completed);
    EXPECT_EQ(asked.status, STATUS_NOT_IMPLEMENTED);
    // Exactly the earlier read is still waiting: the refused request neither took it nor was
    // parked itself.
    EXPECT_EQ(host.parkedRequests(), 1u);

    EXPECT_EQ(host.writeReport(injection(keyboardReport)).status, STATUS_SUCCESS);
    // The injected report arrives at the read that was parked before the refused request.
    EXPECT_EQ(prefix(host.completion(read)), keyboardReport);
}

TEST(OrlixHid, OutputReports)
{
    // One write: the bytes of an output report as the HID class hands them over, or a malformed packet.
    struct Write
    {
        // The complete buffer with the report id in front, not only the embedded report.
        std::vector<uint8_t> bytes;
        ULONG code = IOCTL_HID_WRITE_REPORT;
        bool noReportBuffer = false; // the packet's report buffer is null (its length stays)
        bool noPacket = false;       // no transfer packet in the IRP
        // The input length stated in the request, which a case can set apart from the packet that
        // is really there.
        size_t inputLength = sizeof(HID_XFER_PACKET);
        NTSTATUS status = STATUS_SUCCESS;
        // On success this is the length N of the embedded report, not the size of the buffer
        // written; refused writes give 0.
        ULONG_PTR information = 0;
    };
    // A parked read after the writes: still parked, or completed with that status and those bytes.
    struct Read
    {
        size_t bufferLength;
        bool completed = false;
        NTSTATUS status = STATUS_SUCCESS;
        std::vector<uint8_t> report;
    };
    struct Case
    {
        const char *name;
        std::vector<Read> reads; // parked before the writes, in this order
        std::vector<Write> writes;
        // A read parked after a failed write shows whether the driver kept the report: it must
        // stay parked.
        std::vector<Read> readsAfter = {}; // parked after the writes
    };

    // Sets only the common fields; the malformed variants below start from such a write and change
    // one thing, so a refusal has a single cause.
    auto write = [](std::vector<uint8_t> bytes, NTSTATUS status, ULONG_PTR information = 0) {
        Write w;
        w.bytes = std::move(bytes);
        w.status = status;
        w.information = information;
        return w;
    };
    auto completed = [](size_t length, std::vector<uint8_t> report) {
        return Read{length, true, STATUS_SUCCESS, std::move(report)};
    };
    const Read parked65{65, false, STATUS_SUCCESS, {}};
    // These 10 bytes need a buffer of 2 + 10 = 12. In 11 bytes only 9 are left after the two
    // leading ones, so a length of 10 has to be refused there.
    const std::vector<uint8_t> pen = {2, 0x21, 0x00, 0x40, 0x00, 0x20, 0xFF, 0x1F, 0xF6, 0x0A};
    // The longest report that fits: 65 bytes less the id and the length byte.
    const std::vector<uint8_t> longest = sequence(1, 63);

    Write setOutput = write(injection(mouseReport), STATUS_SUCCESS, 7);
    setOutput.code = IOCTL_HID_SET_OUTPUT_REPORT;
    Write noBuffer = write(injection(mouseReport), STATUS_INVALID_PARAMETER);
    noBuffer.noReportBuffer = true;
    Write noPacket = write(injection(mouseReport), STATUS_INVALID_DEVICE_REQUEST);
    noPacket.noPacket = true;
    Write shortPacket = write(injection(mouseReport), STATUS_BUFFER_TOO_SMALL);
    // One byte less than the structure, although the packet itself is complete, so only the stated
    // length can cause the refusal.
    shortPacket.inputLength = sizeof(HID_XFER_PACKET) - 1;

    // A refused write must leave the parked read alone, so those cases expect it still parked. The
    // exception is a read whose buffer is too small: it is taken and completed with the error, and
    // the next write goes to the next read.
    const Case cases[] = {
        {"mouse report accepted, the read gets exactly N bytes",
         {completed(65, mouseReport)},
         {write(injection(mouseReport), STATUS_SUCCESS, 7)}},
        {"the same through IOCTL_HID_SET_OUTPUT_REPORT", {completed(65, mouseReport)}, {setOutput}},
        {"N = 63 in a 65-byte buffer accepted",
         {completed(65, longest)},
         {write(injection(longest), STATUS_SUCCESS, 63)}},
        {"N = 64 refused", {parked65}, {write(injection(sequence(1, 64)), STATUS_INVALID_PARAMETER)}},
        {"N = 0 refused", {parked65}, {write(injection({}, 65, 0), STATUS_INVALID_PARAMETER)}},
        {"N larger than a short buffer refused", {parked65}, {write(injection(pen, 11), STATUS_INVALID_PARAMETER)}},
        {"N filling a short buffer accepted", {completed(65, pen)}, {write(injection(pen, 12), STATUS_SUCCESS, 10)}},
        {"keyboard LED report (id 4) refused", {parked65}, {write({4, 0x01}, STATUS_INVALID_PARAMETER)}},
        {"report id 1 refused", {parked65}, {write(mouseReport, STATUS_INVALID_PARAMETER)}},
        {"buffer of 1 byte refused", {parked65}, {write({9}, STATUS_INVALID_PARAMETER)}},
        {"buffer of 0 bytes refused", {parked65}, {write({}, STATUS_INVALID_PARAMETER)}},
        {"no report buffer refused", {parked65}, {noBuffer}},
        {"no transfer packet", {parked65}, {noPacket}},
        {"input shorter than a transfer packet", {parked65}, {shortPacket}},
        {"no parked read: the write fails and the report is dropped",
         {},
         {write(injection(mouseReport), STATUS_NO_MORE_ENTRIES)},
         {parked65}},
        {"parked reads complete oldest first",
         {completed(65, mouseReport), completed(65, pen), completed(65, keyboardReport)},
         {write(injection(mouseReport), STATUS_SUCCESS, 7), write(injection(pen), STATUS_SUCCESS, 10),
          write(injection(keyboardReport), STATUS_SUCCESS, 9)}},
        {"a read smaller than the report fails with the write and is not lost",
         {Read{5, true, STATUS_BUFFER_TOO_SMALL, {}}, completed(65, keyboardReport)},
         {write(injection(mouseReport), STATUS_BUFFER_TOO_SMALL), write(injection(keyboardReport), STATUS_SUCCESS, 9)}},
        {"a read exactly the report's size",
         {completed(7, mouseReport)},
         {write(injection(mouseReport), STATUS_SUCCESS, 7)}},
    };

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new host for each case, so reads left parked by one case can't receive the reports of
        // the next.
        MinidriverHost host;
        std::vector<MinidriverHost::RequestId> reads;
        for (const Read &read : c.reads)
            reads.push_back(host.parkRead(read.bufferLength));

        for (const Write &w : c.writes) {
            // The packet points into this copy, which therefore has to live until the call below
            // returns.
            std::vector<uint8_t> buffer = w.bytes;
            // data() of an empty vector may be null. Pointing at a real byte keeps the case of 0
            // bytes apart from the case without a report buffer.
            UCHAR noBytes = 0xEE;
            HID_XFER_PACKET packet{};
            packet.reportBuffer = w.noReportBuffer ? nullptr : buffer.empty() ? &noBytes : buffer.data();
            packet.reportBufferLen = ULONG(buffer.size());
            // The packet repeats the id that stands first in the buffer; an empty buffer has none,
            // so 0 is used.
            packet.reportId = buffer.empty() ? 0 : buffer[0];
            MinidriverHost::Request request;
            request.controlCode = w.code;
            request.inputLength = w.inputLength;
            // The transfer packet travels as the request's user buffer, so a null pointer here is
            // the case without a packet.
            request.userBuffer = w.noPacket ? nullptr : &packet;
            const MinidriverHost::Completion done = host.call(request);
            ASSERT_TRUE(done.completed);
            EXPECT_EQ(done.status, w.status);
            EXPECT_EQ(done.information, w.information);
        }

        // Kept in step with `reads`: entry i of one describes entry i of the other, so both have
        // to grow together below.
        std::vector<Read> expectedReads = c.reads;
        for (const Read &read : c.readsAfter) {
            reads.push_back(host.parkRead(read.bufferLength));
            expectedReads.push_back(read);
        }
        size_t stillParked = 0;
        for (size_t i = 0; i < reads.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "read " << i);
            const MinidriverHost::Completion completion = host.completion(reads[i]);
            EXPECT_EQ(completion.completed, expectedReads[i].completed);
            // A read that is still parked has no result yet, so it is only counted.
            if (!expectedReads[i].completed) {
                ++stillParked;
                continue;
            }
            EXPECT_EQ(completion.status, expectedReads[i].status);
            EXPECT_EQ(prefix(completion), expectedReads[i].report);
        }
        // The count also catches a request that the driver parked without being asked to, such as
        // a write.
        EXPECT_EQ(host.parkedRequests(), stillParked);
    }
}

TEST(OrlixHid, PlugAndPlayIdQueries)
{
    // 14 characters take 28 bytes, and growing to 34 adds three UTF-16 zeros. The same bytes are
    // expected for the device id, a single string, and for the hardware ids, a list that has to
    // end in an empty string.
    std::vector<uint8_t> ids = utf16Bytes(std::u16string(u"ORLIX\\OXTablet", 14));
    ids.resize(34, 0);

    struct Case
    {
        const char *name;
        BUS_QUERY_ID_TYPE type;
        // The status already in the IRP before the query. For id types that the driver does not
        // answer, it has to come back unchanged.
        NTSTATUS existing;
        bool fromOwnDevice;
        bool failAllocation;
        NTSTATUS status; // returned and carried by the IRP
        bool completed;
        // Completed and passed down exclude each other in this table: a query is either finished
        // by the driver or handed to the device below.
        bool passedDown;
        std::vector<uint8_t> answer;
    };
    const Case cases[] = {
        {"device id", BusQueryDeviceID, STATUS_NOT_SUPPORTED, false, false, STATUS_SUCCESS, true, false, ids},
        {"hardware ids", BusQueryHardwareIDs, STATUS_NOT_SUPPORTED, false, false, STATUS_SUCCESS, true, false, ids},
        {"no pool for the answer",
         BusQueryHardwareIDs,
         STATUS_NOT_SUPPORTED,
         false,
         true,
         STATUS_INSUFFICIENT_RESOURCES,
         true,
         false,
         {}},
        {"instance id keeps its status",
         BusQueryInstanceID,
         STATUS_NOT_SUPPORTED,
         false,
         false,
         STATUS_NOT_SUPPORTED,
         true,
         false,
         {}},
        {"compatible ids keep a success status",
         BusQueryCompatibleIDs,
         STATUS_SUCCESS,
         false,
         false,
         STATUS_SUCCESS,
         true,
         false,
         {}},
        {"asked by our own device object: passed down unchanged",
         BusQueryHardwareIDs,
         STATUS_NOT_SUPPORTED,
         true,
         false,
         STATUS_NOT_SUPPORTED,
         false,
         true,
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MinidriverHost host;
        // Armed after the host is built, so that the allocation which fails is the one for the
        // answer and not one made while the device is added.
        if (c.failAllocation)
            host.failNextPoolAllocation();
        const MinidriverHost::QueryIdOutcome outcome = host.queryId(c.type, c.existing, c.fromOwnDevice);
        // The value returned by the dispatch routine and the status in the IRP are checked
        // separately, since the two have to agree.
        EXPECT_EQ(outcome.returned, c.status);
        EXPECT_EQ(outcome.irpStatus, c.status);
        EXPECT_EQ(outcome.completed, c.completed);
        EXPECT_EQ(outcome.passedDown, c.passedDown);
        EXPECT_EQ(outcome.ids, c.answer);
        // The tag means something only when an answer was allocated.
        if (!c.answer.empty()) {
            EXPECT_EQ(outcome.poolTag, ORLIXHID_POOL_TAG);
        }
        // Checked in the failing cases too, so no path may leave a pool block behind.
        EXPECT_EQ(host.outstandingPoolBlocks(), 0u);
    }
}

TEST(OrlixHid, RemovalCancelsParkedReads)
{
    // Declared outside the inner block because the callbacks run while the host is being destroyed
    // at the end of that block and still write to it.
    std::vector<NTSTATUS> statuses;
    {
        MinidriverHost host;
        for (int i = 0; i < 3; ++i)
            host.parkRead(65, [&](MinidriverHost::RequestId, const MinidriverHost::Completion &completion) {
                statuses.push_back(completion.status);
            });
        EXPECT_EQ(host.parkedRequests(), 3u);
    }
    // The vector has exactly three entries, so each read was cancelled once and none was dropped
    // silently.
    EXPECT_EQ(statuses, std::vector<NTSTATUS>(3, STATUS_CANCELLED));
}

// Writers on several threads each take a different parked read; no read completes twice.
TEST(OrlixHid, ConcurrentWritesTakeDistinctReads)
{
    // 4 * 250 = 1000 writes meet 1000 parked reads.
    constexpr int writers = 4, perWriter = 250;
    MinidriverHost host;
    std::mutex lock;
    std::multiset<int> delivered;
    // The reads are parked before a thread starts and match the number of writes, so no write has
    // an excuse to find the queue empty.
    for (int i = 0; i < writers * perWriter; ++i)
        host.parkRead(65, [&](MinidriverHost::RequestId, const MinidriverHost::Completion &completion) {
            // A failed ASSERT only leaves this callback. The value is then not recorded, so the
            // size check at the end fails as well.
            ASSERT_EQ(completion.status, STATUS_SUCCESS);
            // Completions can arrive from several writers at once, and the multiset has no locking
            // of its own.
            std::lock_guard<std::mutex> guard(lock);
            // Puts the number back together from bytes 1 and 2, low byte first: 999 is sent as
            // 0xE7, 0x03 and read as 0xE7 | 0x03 << 8.
            delivered.insert(completion.output[1] | completion.output[2] << 8);
        });
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < writers; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < perWriter; ++i) {
                // Each thread has its own range, from 0 to 249 for the first up to 750 to 999 for
                // the last, so no number is sent twice.
                const int value = t * perWriter + i;
                const std::vector<uint8_t> report = {1, uint8_t(value), uint8_t(value >> 8), 0, 0, 0, 0};
                if (host.writeReport(injection(report)).status != STATUS_SUCCESS)
                    ++failures;
            }
        });
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(failures, 0);
    // The failure count and the queue are read only after the joins, when no writer is running any
    // more.
    EXPECT_EQ(host.parkedRequests(), 0u);
    // The two sizes together prove the result: 1000 deliveries rule out lost or doubled
    // completions, and 1000 different values rule out one report reaching two reads.
    std::set<int> distinct(delivered.begin(), delivered.end());
    EXPECT_EQ(delivered.size(), size_t(writers * perWriter));
    EXPECT_EQ(distinct.size(), size_t(writers * perWriter));
}

TEST(VirtualHidClass, StartsTheDeviceAndReceivesInjectedReports)
{
    VirtualHidClass hid;
    ASSERT_TRUE(hid.isStarted());
    EXPECT_EQ(hid.vendorId(), 0x7A3C);
    EXPECT_EQ(hid.productId(), 0xFFFE);
    EXPECT_EQ(hid.versionNumber(), 1);
    // A stop here keeps the indexing below within the vector.
    ASSERT_EQ(hid.collections().size(), 5u);
    const size_t vendor = hid.collectionOfReport(InjectionReportId);
    ASSERT_EQ(vendor, 4u);
    EXPECT_EQ(hid.collections()[vendor].usagePage, 0xFF00);
    EXPECT_EQ(hid.collections()[vendor].outputReportLength, 65);
    EXPECT_EQ(hid.collectionOfReport(VirtualPenReportId), 2u);
    // An id that belongs to no collection gives the special value, which must not be used as an
    // index.
    EXPECT_EQ(hid.collectionOfReport(7), VirtualHidClass::noCollection);
    EXPECT_EQ(hid.host().parkedRequests(), VirtualHidClass::pingPongReads);

    // Reads are parked again after each report, so a stream of writes never finds the queue empty.
    for (int i = 0; i < 5; ++i) {
        // Even rounds send the mouse report and odd ones the keyboard report, so the order of
        // arrival can be checked.
        const std::vector<uint8_t> bytes = injection(i % 2 ? keyboardReport : mouseReport);
        EXPECT_EQ(hid.writeOutputReport(vendor, bytes.data(), bytes.size()), STATUS_SUCCESS);
    }
    // Takes the five reports out of the class, which is why the wait at the end finds nothing.
    const std::vector<std::vector<uint8_t>> received = hid.takeInputReports();
    ASSERT_EQ(received.size(), 5u);
    EXPECT_EQ(received[0], mouseReport);
    EXPECT_EQ(received[1], keyboardReport);
    EXPECT_EQ(hid.host().parkedRequests(), VirtualHidClass::pingPongReads);

    // The class only takes reports of the collection's output report length.
    const std::vector<uint8_t> shortReport = injection(mouseReport, 64);
    // The driver itself accepts short buffers when the embedded report fits, as OutputReports
    // shows with 12 bytes. This refusal therefore tests the class's own length check, which wants
    // the full 65.
    EXPECT_EQ(hid.writeOutputReport(vendor, shortReport.data(), shortReport.size()), STATUS_INVALID_PARAMETER);
    std::vector<uint8_t> string(64);
    EXPECT_EQ(hid.getIndexedString(2, string), STATUS_NOT_IMPLEMENTED);
    std::vector<uint8_t> report;
    // The five reports were taken above and the refused write delivered none, so the wait has to
    // end without a report.
    EXPECT_FALSE(hid.waitInputReport(report, 1));
}
