#pragma once
// One open HID interface: the handle and what its attributes and capabilities say.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

struct HidInterfaceInfo
{
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    uint16_t inputReportLength = 0;  // report id byte included
    uint16_t outputReportLength = 0; // report id byte included
    std::string path;
};

class UsbDevice_Win32Private
{
public:
    UsbDevice_Win32Private() = default;
    ~UsbDevice_Win32Private() { close(); }
    UsbDevice_Win32Private(const UsbDevice_Win32Private &) = delete;
    UsbDevice_Win32Private &operator=(const UsbDevice_Win32Private &) = delete;

    // Opens the interface for reading and writing (overlapped) and reads its attributes and
    // capabilities; false when any step fails.
    bool open(const std::string &path);
    // Closes the handle and resets the record.
    void close();
    bool isOpen() const { return m_handle != invalidHandle(); }
    const HidInterfaceInfo &info() const { return m_info; }

    // HidD_GetIndexedString into the buffer; an empty buffer is made 64 bytes long first.
    bool getIndexedString(unsigned index, std::vector<uint8_t> &buffer);
    // One report into the buffer, waited for at most the given time.
    bool read(std::vector<uint8_t> &buffer, unsigned milliseconds);
    // The whole buffer as one report, waited for at most the given time; false at once for a closed
    // handle or an empty buffer.
    bool write(const void *report, size_t size, unsigned milliseconds);
    bool write(const std::vector<uint8_t> &buffer, unsigned milliseconds)
    {
        return write(buffer.data(), buffer.size(), milliseconds);
    }
    // The same without the write lock and the write event, for a crash handler: a thread that
    // died inside a write may hold both.
    bool writeWithoutLock(const void *report, size_t size, unsigned milliseconds);

private:
    void *m_handle = invalidHandle();
    HidInterfaceInfo m_info;
    // Windows: one event per direction, made at open and used by every transfer of that direction;
    // each direction's lock lets one transfer at a time use its event.
    void *m_readEvent = nullptr;
    void *m_writeEvent = nullptr;
    std::mutex m_readLock;
    std::mutex m_writeLock;

    static void *invalidHandle() { return reinterpret_cast<void *>(intptr_t(-1)); }
};

// Reads an interface's attributes, capabilities and top-level usage page without opening it for
// reading or writing (so it works on collections the system holds, such as mice and keyboards).
bool queryHidInterface(const std::string &path, HidInterfaceInfo &info, uint16_t &usagePage);
