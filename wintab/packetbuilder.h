#pragma once
// A Wintab packet in the layout that the application chose: one field for each bit of the context's
// lcPktData, in bit order, scaled from the input extent into the context's output area. Pure
// functions, so that they are tested without a shared block.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ipc/wintabformats.h"

// Width of the pkContext field: a context handle of the application's pointer size.
constexpr size_t kPacketContextBytes = sizeof(void *);

// Sum of the widths of the fields that pktData selects.
size_t packetFieldsSize(uint32_t pktData);
// Distance between two packets in the application's buffer: the structure's size, which the
// pointer-sized, pointer-aligned context field rounds up to a multiple of its width.
size_t packetStride(uint32_t pktData);

// The output coordinate of an entry's x (0..32767, from the left).
int32_t scaleX(int32_t x, const WintabLogContextA &context);
// The output coordinate of an entry's y (0..32767, 0 at the top); a positive output extent turns it
// upward as the standard says.
int32_t scaleY(int32_t y, const WintabLogContextA &context);
// pkButtons: button events in relative mode (lcPktMode has PK_BUTTONS), else the pressed button.
uint32_t packetButtons(const WintabLogContextA &context, uint32_t previousButtons, uint32_t buttons);

// Appends the packet of entry (previous: the entry before it in the ring) for the slot's context,
// packetStride bytes including the padding. tickCount is the system's tick count. True when something
// was appended.
bool buildPacket(const WintabContextSlot &slot, const WintabPacketEntry &previous, const WintabPacketEntry &entry,
                 uint32_t tickCount, std::vector<uint8_t> &out);
