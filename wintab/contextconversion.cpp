/*
 * Converts context structures between their narrow and wide forms. The name goes through a code
 * page conversion, while everything after it is moved as one block of bytes. Each name function
 * zero-fills its target, so no old bytes remain behind a shorter name.
 */
#include "wintab/contextconversion.h"

#include <cstring>
#include <string>

namespace {

constexpr size_t kNameLimit = kContextNameBytes - 1; // the last place holds the terminating zero

bool isLeadSurrogate(char16_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool isTrailSurrogate(char16_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

} // namespace

void copyContextName(char (&to)[40], const char (&from)[40])
{
    char name[40] = {};
    for (size_t i = 0; i < kNameLimit && from[i]; ++i)
        name[i] = from[i];
    std::memcpy(to, name, sizeof(name));
}

void narrowContextName(StylinkSystem &system, char (&to)[40], const char16_t (&from)[40])
{
    std::string name;
    size_t i = 0;
    while (i < 40 && from[i]) {
        // A surrogate pair is converted in one call, since its halves mean nothing apart. The
        // bound on i + 1 keeps a lead surrogate in the last place from reading past the field.
        const size_t units = isLeadSurrogate(from[i]) && i + 1 < 40 && isTrailSurrogate(from[i + 1]) ? 2 : 1;
        const std::string bytes = system.toAnsi(from + i, units);
        // With 38 bytes collected, a two-byte character would make 40, so it is left out whole.
        // Stopping here also keeps a later, shorter character from closing the gap.
        if (name.size() + bytes.size() > kNameLimit)
            break;
        name += bytes;
        i += units;
    }
    std::memset(to, 0, sizeof(to));
    std::memcpy(to, name.data(), name.size());
}

void wideContextName(StylinkSystem &system, char16_t (&to)[40], const char (&from)[40])
{
    const std::u16string name = system.fromAnsi(from, strnlen(from, kNameLimit));
    std::memset(to, 0, sizeof(to));
    // The limit counts UTF-16 units but memcpy counts bytes: 39 units are 78 of the field's 80
    // bytes, and the last unit stays zero.
    std::memcpy(to, name.data(), std::min<size_t>(name.size(), kNameLimit) * sizeof(char16_t));
}

WintabLogContextA narrowContext(const WintabLogContextA &context)
{
    WintabLogContextA copy = context;
    copyContextName(copy.lcName, context.lcName);
    return copy;
}

WintabLogContextA narrowContext(StylinkSystem &system, const WintabLogContextW &context)
{
    WintabLogContextA narrow{};
    narrowContextName(system, narrow.lcName, context.lcName);
    // The tail starts at a different offset in each form, because the wide name takes twice the
    // bytes; hence the copy by offset instead of by whole structure.
    std::memcpy(reinterpret_cast<uint8_t *>(&narrow) + kContextNameBytes, context.rest, kContextTailBytes);
    return narrow;
}

WintabLogContextW wideContext(StylinkSystem &system, const WintabLogContextA &context)
{
    WintabLogContextW wide{};
    wideContextName(system, wide.lcName, context.lcName);
    std::memcpy(wide.rest, reinterpret_cast<const uint8_t *>(&context) + kContextNameBytes, kContextTailBytes);
    return wide;
}
