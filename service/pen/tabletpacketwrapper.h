#pragma once
// Snapshots of packets that travel to the user interface inside a QVariant.

#include <QMetaType>

#include "service/pen/mappedpenpoint.h"
#include "service/pen/tabletpacket.h"

struct TabletPenPacketWrapper
{
    TabletPenPacketWrapper() = default;
    TabletPenPacketWrapper(const TabletPenPacket &reported, const TabletPenPacket &processed)
        : reported(reported), processed(processed)
    {
    }

    TabletPenPacket reported;  // as decoded, after the side-button handling
    TabletPenPacket processed; // after pressure and calibration processing
    MappedPenPoint mapped;
    uint8_t valid = 0; // 1 when filled by the worker
    int16_t maximumPressure = 8191;
};

struct TabletComponentPacketWrapper
{
    enum Which : int { KeyFilled = 1, DialFilled = 2, TouchFilled = 3, NoneFilled = 255 };

    TabletComponentPacketWrapper() = default;
    explicit TabletComponentPacketWrapper(const TabletKeyPacket &key) : key(key), which(KeyFilled) {}
    explicit TabletComponentPacketWrapper(const TabletDialPacket &dial) : dial(dial), which(DialFilled) {}
    explicit TabletComponentPacketWrapper(const TabletTouchPacket &touch) : touch(touch), which(TouchFilled) {}

    TabletKeyPacket key;
    TabletDialPacket dial;
    TabletTouchPacket touch;
    int which = NoneFilled;
};

Q_DECLARE_METATYPE(TabletPenPacketWrapper)
Q_DECLARE_METATYPE(TabletComponentPacketWrapper)

// Registers both wrappers under their names so that queued connections can carry them.
void registerTabletPacketMetaTypes();
