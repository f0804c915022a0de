#pragma once
// The code space of drawing applications, shared by OXTablet's catalogue, the Wintab server and the
// Wintab library. A family code 1..255 names an application; a variant code (family << 8 | variant)
// names a particular version or edition of it.

using ThirdAppCode = int;

constexpr ThirdAppCode NoThirdApp = 0xFFFF;

// The family of a code: the code itself below 256, else its bits 8..15.
constexpr ThirdAppCode thirdAppFamily(ThirdAppCode code)
{
    return code < 0x100 ? code : (code >> 8) & 0xFF;
}

// True for a code that names a version or edition (bits 8..15 not zero).
constexpr bool isThirdAppVariant(ThirdAppCode code)
{
    return ((code >> 8) & 0xFF) != 0;
}
