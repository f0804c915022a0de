#pragma once
// Text helpers of the HID device layer: interface paths and the tablet's indexed strings.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// UTF-16 text in the thread's ANSI code page (Windows) or UTF-8 (Linux).
std::string wideToLocal8Bit(const std::u16string &text);

// Byte-by-byte case mapping of the ASCII letters; other bytes pass unchanged.
std::string toLowerAscii(std::string text);
std::string toUpperAscii(std::string text);

// The low byte of each UTF-16 unit of a raw indexed string, up to the first zero unit and at most 64
// characters, reading no further than the `size` bytes given.
std::string narrowHidString(const uint8_t *raw, size_t size);
inline std::string narrowHidString(const std::vector<uint8_t> &raw)
{
    return narrowHidString(raw.data(), raw.size());
}
