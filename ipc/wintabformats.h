#pragma once
// The Wintab shared block, its packet rings and the pipe record that OXTablet (32-bit) and Stylink
// (64-bit) share, plus the in-process pen record that the pen pipeline hands to the Wintab server.
// Every shared structure uses fixed-width integers only, so both pointer sizes see one byte layout
// (little-endian). The static_asserts at the end pin each size and offset for every compiler.

#include <cstddef>
#include <cstdint>

// Names of the session objects, before the "_" + session id suffix.
constexpr const char kWintabShareMemoryName[] = "Local\\OXWintabShareMemory";
constexpr const char kWintabShareMutexName[] = "Local\\OXWintabShareMutex";
constexpr const char kWintabPipeName[] = "\\\\.\\pipe\\ox_wintab_ipc";

constexpr int kWintabSlotCount = 16;
constexpr int kWintabRingCapacity = 1024;
constexpr uint32_t kWintabRingMask = kWintabRingCapacity - 1;

// Window messages (fixed base 0x7FF0; the context's lcMsgBase never changes them).
constexpr uint32_t WT_PACKET = 0x7FF0;
constexpr uint32_t WT_CTXOPEN = 0x7FF1;
constexpr uint32_t WT_CTXCLOSE = 0x7FF2;
constexpr uint32_t WT_CTXUPDATE = 0x7FF3;
constexpr uint32_t WT_CTXOVERLAP = 0x7FF4;
constexpr uint32_t WT_PROXIMITY = 0x7FF5;
constexpr uint32_t WT_CSRCHANGE = 0x7FF7;

// Context options, status and packet bits of the Wintab standard used by both sides.
constexpr uint32_t CXO_SYSTEM = 0x0001;
constexpr uint32_t CXO_PEN = 0x0002;
constexpr uint32_t CXO_MESSAGES = 0x0004;
constexpr uint32_t CXO_CSRMESSAGES = 0x0008;
constexpr uint32_t CXS_DISABLED = 0x0001;
constexpr uint32_t CXS_OBSCURED = 0x0002;
constexpr uint32_t CXS_ONTOP = 0x0004;
constexpr uint32_t PK_CONTEXT = 0x0001;
constexpr uint32_t PK_STATUS = 0x0002;
constexpr uint32_t PK_TIME = 0x0004;
constexpr uint32_t PK_CHANGED = 0x0008;
constexpr uint32_t PK_SERIAL_NUMBER = 0x0010;
constexpr uint32_t PK_CURSOR = 0x0020;
constexpr uint32_t PK_BUTTONS = 0x0040;
constexpr uint32_t PK_X = 0x0080;
constexpr uint32_t PK_Y = 0x0100;
constexpr uint32_t PK_Z = 0x0200;
constexpr uint32_t PK_NORMAL_PRESSURE = 0x0400;
constexpr uint32_t PK_TANGENT_PRESSURE = 0x0800;
constexpr uint32_t PK_ORIENTATION = 0x1000;
constexpr uint32_t PK_ROTATION = 0x2000;

// Pen status byte of a pen record and of the low byte of an entry's buttons word.
constexpr int kPenTipDown = 0xA1;
constexpr int kPenHover = 0xA0;
constexpr int kPenOutOfRange = 0xC0;

// Parts of an entry's buttons word above the status byte.
constexpr uint32_t kEntryEraserBit = 0x80000;
// Proximity values of WT_PROXIMITY's lParam.
constexpr uint32_t kProximityEntering = 0x10001;
constexpr uint32_t kProximityLeaving = 0x10000;

// Value ranges of a ring entry.
constexpr int32_t kEntryCoordinateMax = 32767;
constexpr uint32_t kEntryPressureMax = 8191;

// The Wintab standard's LOGCONTEXTA with fixed-width members (UINT, DWORD, LONG, int, FIX32 and BOOL
// are all 32 bits wide on both Windows architectures).
struct WintabLogContextA
{
    char lcName[40];
    uint32_t lcOptions;
    uint32_t lcStatus;
    uint32_t lcLocks;
    uint32_t lcMsgBase;
    uint32_t lcDevice;
    uint32_t lcPktRate;
    uint32_t lcPktData;
    uint32_t lcPktMode;
    uint32_t lcMoveMask;
    uint32_t lcBtnDnMask;
    uint32_t lcBtnUpMask;
    int32_t lcInOrgX;
    int32_t lcInOrgY;
    int32_t lcInOrgZ;
    int32_t lcInExtX;
    int32_t lcInExtY;
    int32_t lcInExtZ;
    int32_t lcOutOrgX;
    int32_t lcOutOrgY;
    int32_t lcOutOrgZ;
    int32_t lcOutExtX;
    int32_t lcOutExtY;
    int32_t lcOutExtZ; // in a context slot: the host's process kind (see WintabContextSlot)
    uint32_t lcSensX;
    uint32_t lcSensY;
    uint32_t lcSensZ;
    int32_t lcSysMode;
    int32_t lcSysOrgX;
    int32_t lcSysOrgY;
    int32_t lcSysExtX;
    int32_t lcSysExtY;
    uint32_t lcSysSensX;
    uint32_t lcSysSensY;
};

// One open Wintab context. Written by Stylink only; read by both sides under the session mutex.
struct WintabContextSlot
{
    uint64_t ownerPid; // process that opened the context (zero-extended)
    uint32_t handle;   // slot index + 1; 0 = free
    uint32_t enabled;  // enable flag of WTOpen / WTEnable
    uint64_t window;   // window that receives the context's messages (zero-extended)
    uint32_t listed;   // 1 when the host is one of Stylink's listed drawing applications
    uint32_t appCode;  // ThirdAppCode of the listed application, 0 when none
    WintabLogContextA context;
    uint32_t reserved;

    // The host's process kind (ThirdAppCode, 0xFFFF when none) lives in the place of lcOutExtZ.
    uint32_t processKind() const { return static_cast<uint32_t>(context.lcOutExtZ); }
    void setProcessKind(uint32_t kind) { context.lcOutExtZ = static_cast<int32_t>(kind); }
};

// One packet as OXTablet writes it into a ring.
struct WintabPacketEntry
{
    uint32_t time;     // multimedia timer (ms) when the pen record arrived
    uint32_t serial;   // the ring's tail when the entry was written
    uint32_t buttons;  // status byte, side buttons << 16, eraser bit
    int32_t x;         // 0..32767
    int32_t y;         // 0..32767, 0 at the top
    uint32_t pressure; // 0..8191
    int32_t azimuth;   // tenths of a degree, 0..3599
    int32_t altitude;  // tenths of a degree, 0..900
    int32_t twist;     // always 0
};

// The packet ring of one context slot. head is written by Stylink, tail and entries by OXTablet.
struct WintabPacketRing
{
    uint32_t head; // serial of the next entry to read
    uint32_t tail; // serial of the next entry to write
    WintabPacketEntry entries[kWintabRingCapacity];
};

// The whole shared block: slot i belongs to context handle i + 1 and owns ring i.
struct WintabShareBlock
{
    WintabContextSlot slots[kWintabSlotCount];
    WintabPacketRing rings[kWintabSlotCount];
};

// One record of the pipe from OXTablet to Stylink (one write each).
struct WintabMessageRecord
{
    uint64_t window;
    uint32_t message;
    uint32_t reserved;
    uint64_t wParam;
    uint64_t lParam;
};

// In-process record that the pen pipeline fills for each pen packet (never shared between processes).
struct WintabPenRecord
{
    int32_t x = 0;        // monitor-mapped x, 0..32767
    int32_t y = 0;        // monitor-mapped y, 0..32767
    int32_t pressure = 0; // processed pressure, 0..8191
    int32_t tiltX = 0;    // degrees, signed, after rotation
    int32_t tiltY = 0;
    int16_t side = 0; // 2 while the lower pen button is reported, else 0
    int16_t status = kPenOutOfRange;
    uint8_t eraser = 0;
    uint8_t ink = 0; // the pen's Windows Ink setting
    int32_t x0 = 0;  // desktop point before monitor mapping, 0..32767
    int32_t y0 = 0;
};

constexpr size_t kWintabShareBlockSize = 593280;
constexpr size_t kWintabMessageRecordSize = 32;

static_assert(sizeof(WintabLogContextA) == 172, "LOGCONTEXTA is 172 bytes");
static_assert(sizeof(WintabContextSlot) == 208, "context slot");
static_assert(offsetof(WintabContextSlot, ownerPid) == 0);
static_assert(offsetof(WintabContextSlot, handle) == 8);
static_assert(offsetof(WintabContextSlot, enabled) == 12);
static_assert(offsetof(WintabContextSlot, window) == 16);
static_assert(offsetof(WintabContextSlot, listed) == 24);
static_assert(offsetof(WintabContextSlot, appCode) == 28);
static_assert(offsetof(WintabContextSlot, context) == 32);
static_assert(offsetof(WintabContextSlot, context.lcName) == 32);
static_assert(offsetof(WintabContextSlot, context.lcOptions) == 72);
static_assert(offsetof(WintabContextSlot, context.lcStatus) == 76);
static_assert(offsetof(WintabContextSlot, context.lcMsgBase) == 84);
static_assert(offsetof(WintabContextSlot, context.lcPktData) == 96);
static_assert(offsetof(WintabContextSlot, context.lcPktMode) == 100);
static_assert(offsetof(WintabContextSlot, context.lcMoveMask) == 104);
static_assert(offsetof(WintabContextSlot, context.lcInExtX) == 128);
static_assert(offsetof(WintabContextSlot, context.lcInExtY) == 132);
static_assert(offsetof(WintabContextSlot, context.lcOutOrgX) == 140);
static_assert(offsetof(WintabContextSlot, context.lcOutOrgY) == 144);
static_assert(offsetof(WintabContextSlot, context.lcOutExtX) == 152);
static_assert(offsetof(WintabContextSlot, context.lcOutExtY) == 156);
static_assert(offsetof(WintabContextSlot, context.lcOutExtZ) == 160, "process kind");
static_assert(offsetof(WintabContextSlot, reserved) == 204);

static_assert(sizeof(WintabPacketEntry) == 36, "packet entry");
static_assert(offsetof(WintabPacketEntry, time) == 0);
static_assert(offsetof(WintabPacketEntry, serial) == 4);
static_assert(offsetof(WintabPacketEntry, buttons) == 8);
static_assert(offsetof(WintabPacketEntry, x) == 12);
static_assert(offsetof(WintabPacketEntry, y) == 16);
static_assert(offsetof(WintabPacketEntry, pressure) == 20);
static_assert(offsetof(WintabPacketEntry, azimuth) == 24);
static_assert(offsetof(WintabPacketEntry, altitude) == 28);
static_assert(offsetof(WintabPacketEntry, twist) == 32);

static_assert(sizeof(WintabPacketRing) == 36872, "packet ring");
static_assert(offsetof(WintabPacketRing, head) == 0);
static_assert(offsetof(WintabPacketRing, tail) == 4);
static_assert(offsetof(WintabPacketRing, entries) == 8);

static_assert(sizeof(WintabShareBlock) == kWintabShareBlockSize, "shared block");
static_assert(offsetof(WintabShareBlock, slots) == 0);
static_assert(offsetof(WintabShareBlock, rings) == 3328);
static_assert(offsetof(WintabShareBlock, slots[15]) == 3120, "slot of handle 16");
static_assert(offsetof(WintabShareBlock, rings[15]) == 556408, "ring of handle 16");

static_assert(sizeof(WintabMessageRecord) == kWintabMessageRecordSize, "pipe record");
static_assert(offsetof(WintabMessageRecord, window) == 0);
static_assert(offsetof(WintabMessageRecord, message) == 8);
static_assert(offsetof(WintabMessageRecord, reserved) == 12);
static_assert(offsetof(WintabMessageRecord, wParam) == 16);
static_assert(offsetof(WintabMessageRecord, lParam) == 24);
