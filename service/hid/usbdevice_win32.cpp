/*
 * Reaches a HID interface through Windows file handles. Opening gathers the handle, the attributes
 * and one event per transfer direction, and stores them together only when all were obtained.
 * Reads and writes then run as overlapped transfers with a time limit, one at a time per
 * direction, while a separate write path manages without lock and event. Closing takes neither
 * lock, so transfers must have ended before it.
 */
#include "service/hid/usbdevice_win32.h"

#include "service/hid/hidsdk_win32.h"

#include "service/hid/overlappedio_win32.h"

namespace {

// Attributes and capabilities of an open interface.
bool readInterface(HANDLE handle, HidInterfaceInfo &info, uint16_t *usagePage)
{
    HIDD_ATTRIBUTES attributes = {};
    // HidD_GetAttributes needs the structure's size filled in beforehand.
    attributes.Size = sizeof(attributes);
    if (!HidD_GetAttributes(handle, &attributes))
        return false;
    PHIDP_PREPARSED_DATA preparsed = nullptr;
    if (!HidD_GetPreparsedData(handle, &preparsed))
        return false;
    HIDP_CAPS caps = {};
    const bool capsRead = HidP_GetCaps(preparsed, &caps) == HIDP_STATUS_SUCCESS;
    // Freed before the result is looked at, so that both outcomes release it.
    HidD_FreePreparsedData(preparsed);
    if (!capsRead)
        return false;
    // Filled in only after every query has succeeded: on failure the caller's record stays
    // untouched.
    info.vendorId = attributes.VendorID;
    info.productId = attributes.ProductID;
    info.inputReportLength = caps.InputReportByteLength;
    info.outputReportLength = caps.OutputReportByteLength;
    if (usagePage)
        *usagePage = caps.UsagePage;
    return true;
}

} // namespace

bool UsbDevice_Win32Private::open(const std::string &path)
{
    close();
    // Overlapped mode lets a read and a write be under way at the same time and lets a wait for
    // either end at its time limit. The sharing flags let other programs have the interface open
    // too.
    HANDLE handle = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    HidInterfaceInfo info;
    if (!readInterface(handle, info, nullptr)) {
        CloseHandle(handle);
        return false;
    }
    info.path = path;
    void *readEvent = createTransferEvent();
    void *writeEvent = createTransferEvent();
    // One event may exist without the other, so both are handed back along with the local handle;
    // the members still hold the closed state.
    if (!readEvent || !writeEvent) {
        closeTransferEvent(readEvent);
        closeTransferEvent(writeEvent);
        CloseHandle(handle);
        return false;
    }
    m_handle = handle;
    m_info = info;
    m_readEvent = readEvent;
    m_writeEvent = writeEvent;
    return true;
}

void UsbDevice_Win32Private::close()
{
    if (isOpen())
        CloseHandle(static_cast<HANDLE>(m_handle));
    m_handle = invalidHandle();
    m_info = HidInterfaceInfo();
    closeTransferEvent(m_readEvent);
    closeTransferEvent(m_writeEvent);
    m_readEvent = nullptr;
    m_writeEvent = nullptr;
}

bool UsbDevice_Win32Private::getIndexedString(unsigned index, std::vector<uint8_t> &buffer)
{
    if (!isOpen())
        return false;
    if (buffer.empty())
        buffer.resize(64);
    return HidD_GetIndexedString(static_cast<HANDLE>(m_handle), ULONG(index), buffer.data(), ULONG(buffer.size())) !=
           FALSE;
}

bool UsbDevice_Win32Private::read(std::vector<uint8_t> &buffer, unsigned milliseconds)
{
    if (!isOpen() || buffer.empty())
        return false;
    std::lock_guard<std::mutex> guard(m_readLock);
    return overlappedRead(m_handle, m_readEvent, buffer.data(), buffer.size(), milliseconds);
}

bool UsbDevice_Win32Private::write(const void *report, size_t size, unsigned milliseconds)
{
    if (!isOpen() || size == 0)
        return false;
    std::lock_guard<std::mutex> guard(m_writeLock);
    return overlappedWrite(m_handle, m_writeEvent, report, size, milliseconds);
}

bool UsbDevice_Win32Private::writeWithoutLock(const void *report, size_t size, unsigned milliseconds)
{
    if (!isOpen() || size == 0)
        return false;
    // No event of its own: the handle is signalled when the write completes.
    OVERLAPPED overlapped = {};
    DWORD written = 0;
    // The byte count pointer is null because an overlapped write reports its count through
    // GetOverlappedResult.
    if (WriteFile(m_handle, report, DWORD(size), nullptr, &overlapped))
        return true;
    // With any error but ERROR_IO_PENDING the write is not under way, so there is nothing to wait
    // for or cancel.
    if (GetLastError() != ERROR_IO_PENDING)
        return false;
    if (WaitForSingleObject(m_handle, milliseconds) == WAIT_OBJECT_0 &&
        GetOverlappedResult(m_handle, &overlapped, &written, FALSE))
        return true;
    // Not done in time: cancelled, and its end awaited, so that the record on the stack outlives it.
    CancelIoEx(m_handle, &overlapped);
    GetOverlappedResult(m_handle, &overlapped, &written, TRUE);
    // False here does not prove that nothing was sent: the write may have completed before the
    // cancel took effect.
    return false;
}

bool queryHidInterface(const std::string &path, HidInterfaceInfo &info, uint16_t &usagePage)
{
    // No access asked: attributes and capabilities can be read even of collections the system holds.
    HANDLE handle =
        CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    const bool read = readInterface(handle, info, &usagePage);
    CloseHandle(handle);
    if (read)
        info.path = path;
    return read;
}
