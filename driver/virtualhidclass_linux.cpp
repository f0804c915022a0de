/*
 * Starts a HID minidriver through its host and then plays the class above it. The constructor asks
 * for the device descriptor, the report descriptor whose length that gives, and the attributes,
 * and stops at the first failed check. Once started, it parks reads; each successful completion
 * files its report under the collection that owns the report id, and readers take reports in
 * delivery order. Completions and readers share the buffers under m_lock, while the collections
 * are settled before the first read is parked and are read without it.
 */
#include "driver/virtualhidclass.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "driver/hiddescriptorparser.h"
#include "driver/injectionreport.h"

namespace {

// Not answered by ORLIXHID; HidD_GetIndexedString sends it.
constexpr ULONG ioctlHidGetIndexedString = HID_OUT_CTL_CODE(120);

} // namespace

VirtualHidClass::VirtualHidClass() : m_host(std::make_unique<MinidriverHost>())
{
    // An early return leaves m_started false, and writeOutputReport and getIndexedString then
    // answer STATUS_INVALID_DEVICE_STATE.
    if (!NT_SUCCESS(m_host->addStatus()))
        return;

    MinidriverHost::Request request;
    request.controlCode = IOCTL_HID_GET_DEVICE_DESCRIPTOR;
    request.outputLength = sizeof(HID_DESCRIPTOR);
    MinidriverHost::Completion answer = m_host->call(request);
    if (!answer.completed || !NT_SUCCESS(answer.status) || answer.information != sizeof(HID_DESCRIPTOR))
        return;
    HID_DESCRIPTOR hidDescriptor;
    std::memcpy(&hidDescriptor, answer.output.data(), sizeof(hidDescriptor));
    if (hidDescriptor.bNumDescriptors < 1 || hidDescriptor.DescriptorList[0].bReportType != HID_REPORT_DESCRIPTOR_TYPE)
        return;

    request.controlCode = IOCTL_HID_GET_REPORT_DESCRIPTOR;
    request.outputLength = hidDescriptor.DescriptorList[0].wReportLength;
    answer = m_host->call(request);
    std::vector<HidTopCollection> parsed;
    if (!answer.completed || !NT_SUCCESS(answer.status) || answer.information != request.outputLength ||
        !parseReportDescriptor(answer.output.data(), answer.information, parsed))
        return;
    for (const HidTopCollection &top : parsed) {
        Collection collection;
        collection.usagePage = top.usagePage;
        collection.usage = top.usage;
        collection.inputReportLength = uint16_t(top.maximumReportLength(HidDescriptorField::Input));
        collection.outputReportLength = uint16_t(top.maximumReportLength(HidDescriptorField::Output));
        collection.reportIds = top.reportIds();
        // One read must have room for a report of any collection, so the longest wins: input
        // lengths 8 and 20 give reads of 20 bytes.
        m_readLength = std::max<size_t>(m_readLength, collection.inputReportLength);
        m_collections.push_back(std::move(collection));
    }

    request.controlCode = IOCTL_HID_GET_DEVICE_ATTRIBUTES;
    request.outputLength = sizeof(HID_DEVICE_ATTRIBUTES);
    answer = m_host->call(request);
    if (!answer.completed || !NT_SUCCESS(answer.status))
        return;
    HID_DEVICE_ATTRIBUTES attributes;
    std::memcpy(&attributes, answer.output.data(), sizeof(attributes));
    m_vendorId = attributes.VendorID;
    m_productId = attributes.ProductID;
    m_versionNumber = attributes.VersionNumber;

    // The extra buffer takes reports of no collection: three collections make four buffers, the
    // last at index 3. They must exist before a read is parked, because its completion indexes
    // into them.
    m_inputReports.resize(m_collections.size() + 1);
    m_started = true;
    for (size_t i = 0; i < pingPongReads; ++i)
        parkRead();
}

VirtualHidClass::~VirtualHidClass()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_stopping = true;
    }
    // Outside the lock, because the cancelled reads end in onReadCompleted, which takes m_lock
    // itself. Done here by hand, because m_host is declared first and would otherwise be destroyed
    // last, after the lock and the buffers its callbacks use.
    m_host.reset();
}

size_t VirtualHidClass::collectionOfReport(uint8_t reportId) const
{
    for (size_t i = 0; i < m_collections.size(); ++i) {
        const std::vector<uint8_t> &ids = m_collections[i].reportIds;
        if (std::find(ids.begin(), ids.end(), reportId) != ids.end())
            return i;
    }
    return noCollection;
}

void VirtualHidClass::parkRead()
{
    m_host->parkRead(m_readLength, [this](MinidriverHost::RequestId, const MinidriverHost::Completion &completion) {
        onReadCompleted(completion);
    });
}

void VirtualHidClass::onReadCompleted(const MinidriverHost::Completion &completion)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (NT_SUCCESS(completion.status)) {
            const size_t length = std::min<size_t>(completion.information, completion.output.size());
            const size_t collection = length > 0 ? collectionOfReport(completion.output[0]) : noCollection;
            // noCollection is the largest size_t, so it fails the comparison and selects the last
            // buffer; an empty report lands there too.
            auto &buffer = m_inputReports[collection < m_collections.size() ? collection : m_collections.size()];
            buffer.emplace_back(m_delivered++, std::vector<uint8_t>(completion.output.begin(),
                                                                    completion.output.begin() + length));
            // One report goes in at a time, so dropping one is enough: the 257th pushes out the
            // oldest of this collection only.
            if (buffer.size() > inputReportCapacity)
                buffer.pop_front();
        }
        // A failed read (the device leaving) is not sent again.
        if (m_stopping || !NT_SUCCESS(completion.status)) {
            m_arrived.notify_all();
            return;
        }
    }
    m_arrived.notify_all();
    // Called with m_lock released, so that a read completed from within the call could still enter
    // onReadCompleted.
    parkRead();
}

NTSTATUS VirtualHidClass::writeOutputReport(size_t collection, const uint8_t *report, size_t size)
{
    if (!m_started)
        return STATUS_INVALID_DEVICE_STATE;
    if (collection >= m_collections.size() || !report || size == 0 ||
        size != m_collections[collection].outputReportLength)
        return STATUS_INVALID_PARAMETER;
    // Copied under the lock and called without it, so the refusal may take its time or call
    // refuseWrites. It is asked only if the embedded length fits: in a 64-byte report a length
    // byte of 62 passes, while 63 skips it and leaves the answer to the driver.
    WriteRefusal refusal;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        refusal = m_refusal;
    }
    // An InjectionReport: its id, the input report's length, then the input report.
    if (refusal && size >= 3 && report[0] == InjectionReportId && report[1] > 0 && size_t(report[1]) + 2 <= size &&
        refusal(report + 2, report[1]))
        return STATUS_NO_MORE_ENTRIES;
    return m_host->writeReport(std::vector<uint8_t>(report, report + size)).status;
}

void VirtualHidClass::refuseWrites(WriteRefusal refusal)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_refusal = std::move(refusal);
}

// The size of the buffer on entry is the output length offered to the driver; on failure the
// buffer stays as it was.
NTSTATUS VirtualHidClass::getIndexedString(ULONG index, std::vector<uint8_t> &buffer)
{
    if (!m_started)
        return STATUS_INVALID_DEVICE_STATE;
    MinidriverHost::Request request;
    request.controlCode = ioctlHidGetIndexedString;
    request.outputLength = buffer.size();
    request.type3Input = index;
    const MinidriverHost::Completion answer = m_host->call(request);
    if (NT_SUCCESS(answer.status))
        buffer = answer.output;
    return answer.status;
}

// The caller holds m_lock. Numbers grow within each buffer, so comparing the fronts is enough:
// with fronts 7, 4 and 9, the report numbered 4 is taken.
bool VirtualHidClass::takeOldest(std::vector<uint8_t> &report)
{
    std::deque<std::pair<uint64_t, std::vector<uint8_t>>> *oldest = nullptr;
    for (auto &buffer : m_inputReports)
        if (!buffer.empty() && (!oldest || buffer.front().first < oldest->front().first))
            oldest = &buffer;
    if (!oldest)
        return false;
    report = std::move(oldest->front().second);
    oldest->pop_front();
    return true;
}

bool VirtualHidClass::waitInputReport(std::vector<uint8_t> &report, unsigned milliseconds)
{
    std::unique_lock<std::mutex> guard(m_lock);
    bool taken = false;
    // The predicate itself takes the report, under the lock, so no other reader can get it between
    // the wake-up and the return. It runs before any waiting, so 0 milliseconds polls.
    m_arrived.wait_for(guard, std::chrono::milliseconds(milliseconds), [&] { return (taken = takeOldest(report)); });
    return taken;
}

std::vector<std::vector<uint8_t>> VirtualHidClass::takeInputReports()
{
    std::lock_guard<std::mutex> guard(m_lock);
    std::vector<std::vector<uint8_t>> reports;
    std::vector<uint8_t> report;
    while (takeOldest(report))
        reports.push_back(std::move(report));
    return reports;
}
