/*
 * Converts text byte by byte, independent of the locale.
 */
#include "service/hid/hidstrings.h"

std::string toLowerAscii(std::string text)
{
    for (char &c : text)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return text;
}

std::string toUpperAscii(std::string text)
{
    for (char &c : text)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return text;
}

std::string narrowHidString(const uint8_t *raw, size_t size)
{
    constexpr size_t maximumCharacters = 64;
    std::string text;
    if (!raw)
        return text;
    // The second test needs both bytes of a unit: with 5 bytes, two units are read and the last
    // byte is ignored.
    for (size_t unit = 0; unit < maximumCharacters && 2 * unit + 1 < size; ++unit) {
        const uint8_t low = raw[2 * unit];
        const uint8_t high = raw[2 * unit + 1];
        if (low == 0 && high == 0)
            break;
        // The high byte is dropped, so 0x0141 becomes 0x41.
        text.push_back(char(low));
    }
    return text;
}
