#pragma once
// Decoded tablet packets. Held by shared pointer and told apart by `kind`.

#include <cstdint>
#include <memory>

struct TabletPacket
{
    enum Kind : int { Pen = 0, Key = 1, Dial = 2, Touch = 3, None = 255 };

    explicit TabletPacket(int packetKind = None) : kind(packetKind) {}
    TabletPacket(const TabletPacket &) = default;
    TabletPacket &operator=(const TabletPacket &) = default;
    virtual ~TabletPacket() = default;

    int kind;
};

enum PenStatus : int {
    PenTipDown = 0xA1,
    PenHover = 0xA0,
    PenOutOfRange = 0xC0,
};

struct TabletPenPacket : TabletPacket
{
    TabletPenPacket() : TabletPacket(None) {}
    TabletPenPacket(int status, int x, int y, uint16_t pressure, int8_t tiltX, int8_t tiltY,
                    uint8_t upperButton, uint8_t lowerButton, uint8_t thirdFlag)
        : TabletPacket(Pen), status(status), x(x), y(y), pressure(pressure), tiltX(tiltX), tiltY(tiltY),
          upperButton(upperButton), lowerButton(lowerButton), thirdFlag(thirdFlag)
    {
    }

    int status = PenOutOfRange;
    int x = 0;
    int y = 0;
    uint16_t pressure = 0;
    int8_t tiltX = 0;
    int8_t tiltY = 0;
    uint8_t upperButton = 0; // binding id 2
    uint8_t lowerButton = 0; // binding id 1
    uint8_t thirdFlag = 0;
};

struct TabletKeyPacket : TabletPacket
{
    enum Group : uint8_t { ExpressKeys = 0, VirtualKeys = 1 };

    TabletKeyPacket() : TabletPacket(None) {}
    // Without a mask: the key alone is down while pressed.
    TabletKeyPacket(uint16_t key, uint8_t pressed, uint8_t group)
        : TabletKeyPacket(key, pressed, group, pressed && key > 0 && key <= 32 ? 1u << (key - 1) : 0u)
    {
    }
    TabletKeyPacket(uint16_t key, uint8_t pressed, uint8_t group, uint32_t mask)
        : TabletPacket(Key), key(key), pressed(pressed), group(group), mask(mask)
    {
    }

    uint16_t key = 0;    // 1-based: the lowest bit of the report's mask; 0 when no bit was set
    uint8_t pressed = 0;
    uint8_t group = 0;
    uint32_t mask = 0;   // every key of the group down now (bit 0 is key 1); 0 in a report of no key down
};

struct TabletDialPacket : TabletPacket
{
    TabletDialPacket() : TabletPacket(None) {}
    TabletDialPacket(uint16_t dial, int value) : TabletPacket(Dial), dial(dial), value(value) {}

    uint16_t dial = 0; // 1-based
    int value = 0;     // 1 or 2: one step in a direction; 0: the dial's centre key
};

struct TabletTouchPacket : TabletPacket
{
    TabletTouchPacket() : TabletPacket(None) {}
    TabletTouchPacket(uint16_t strip, int value) : TabletPacket(Touch), strip(strip), value(value) {}

    uint16_t strip = 0;
    int value = 0; // touch event 1..8
};

using TabletPacketPtr = std::shared_ptr<TabletPacket>;
