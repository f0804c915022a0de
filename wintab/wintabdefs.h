#pragma once
// The parts of the Wintab 1.4 programming interface that Stylink answers with, in our own words:
// information categories and indices, the wide context structure, axes and orientation, and the
// values of the fixed answers. The narrow context (WintabLogContextA), the messages and the packet bits
// shared with OXTablet are in ipc/wintabformats.h.

#include <cstddef>
#include <cstdint>

#include "ipc/wintabformats.h"

// Information categories of WTInfo.
constexpr unsigned WTI_INTERFACE = 1;
constexpr unsigned WTI_STATUS = 2;
constexpr unsigned WTI_DEFCONTEXT = 3;
constexpr unsigned WTI_DEFSYSCTX = 4;
constexpr unsigned WTI_DEVICES = 100;
constexpr unsigned WTI_CURSORS = 200;

// WTI_INTERFACE indices.
constexpr unsigned IFC_WINTABID = 1;
constexpr unsigned IFC_SPECVERSION = 2;
constexpr unsigned IFC_IMPLVERSION = 3;
constexpr unsigned IFC_NDEVICES = 4;
constexpr unsigned IFC_NCURSORS = 5;
constexpr unsigned IFC_NCONTEXTS = 6;
constexpr unsigned IFC_CTXOPTIONS = 7;
constexpr unsigned IFC_CTXSAVESIZE = 8;
constexpr unsigned IFC_NEXTENSIONS = 9;
constexpr unsigned IFC_NMANAGERS = 10;

// WTI_STATUS indices.
constexpr unsigned STA_CONTEXTS = 1;
constexpr unsigned STA_SYSCTXS = 2;
constexpr unsigned STA_PKTRATE = 3;
constexpr unsigned STA_PKTDATA = 4;
constexpr unsigned STA_MANAGERS = 5;
constexpr unsigned STA_SYSTEM = 6;
constexpr unsigned STA_BUTTONUSE = 7;
constexpr unsigned STA_SYSBTNUSE = 8;

// WTI_DEFCONTEXT / WTI_DEFSYSCTX indices: CTX_NAME, then one index per 4-byte member of the context.
constexpr unsigned CTX_NAME = 1;
constexpr unsigned CTX_OPTIONS = 2;
constexpr unsigned CTX_PKTDATA = 8;
constexpr unsigned CTX_SYSSENSY = 34;

// WTI_DEVICES indices.
constexpr unsigned DVC_NAME = 1;
constexpr unsigned DVC_HARDWARE = 2;
constexpr unsigned DVC_NCSRTYPES = 3;
constexpr unsigned DVC_FIRSTCSR = 4;
constexpr unsigned DVC_PKTRATE = 5;
constexpr unsigned DVC_PKTDATA = 6;
constexpr unsigned DVC_PKTMODE = 7;
constexpr unsigned DVC_CSRDATA = 8;
constexpr unsigned DVC_XMARGIN = 9;
constexpr unsigned DVC_YMARGIN = 10;
constexpr unsigned DVC_ZMARGIN = 11;
constexpr unsigned DVC_X = 12;
constexpr unsigned DVC_Y = 13;
constexpr unsigned DVC_Z = 14;
constexpr unsigned DVC_NPRESSURE = 15;
constexpr unsigned DVC_TPRESSURE = 16;
constexpr unsigned DVC_ORIENTATION = 17;
constexpr unsigned DVC_ROTATION = 18;
constexpr unsigned DVC_PNPID = 19;

// WTI_CURSORS indices.
constexpr unsigned CSR_NAME = 1;
constexpr unsigned CSR_ACTIVE = 2;
constexpr unsigned CSR_PKTDATA = 3;
constexpr unsigned CSR_BUTTONS = 4;
constexpr unsigned CSR_BUTTONBITS = 5;
constexpr unsigned CSR_BTNNAMES = 6;
constexpr unsigned CSR_BUTTONMAP = 7;
constexpr unsigned CSR_SYSBTNMAP = 8;
constexpr unsigned CSR_NPBUTTON = 9;
constexpr unsigned CSR_NPBTNMARKS = 10;
constexpr unsigned CSR_NPRESPONSE = 11;
constexpr unsigned CSR_PHYSID = 15;
constexpr unsigned CSR_TYPE = 20;

// Context options beyond those in wintabformats.h.
constexpr uint32_t CXO_MGRFOCUS = 0x4000;
constexpr uint32_t CXO_MARGIN = 0x8000;

// Hardware capabilities, units, system buttons and relative-button events.
constexpr uint32_t HWC_HARDPROX = 0x0004;
constexpr uint32_t HWC_PHYSID_CURSORS = 0x0008;
constexpr uint32_t TU_INCHES = 1;
constexpr uint32_t TU_CIRCLE = 3;
constexpr uint8_t SBN_LCLICK = 0x01;
constexpr uint8_t SBN_RCLICK = 0x04;
constexpr uint8_t SBN_MCLICK = 0x07;
constexpr uint32_t TBN_UP = 1;
constexpr uint32_t TBN_DOWN = 2;

// The standard's LOGCONTEXTW: a 40-character UTF-16 name and the same 132 bytes as the narrow form.
struct WintabLogContextW
{
    char16_t lcName[40];
    uint8_t rest[132]; // lcOptions .. lcSysSensY, laid out as in WintabLogContextA
};

// An AXIS: range, units and resolution (FIX32, 16.16 fixed point).
struct WintabAxis
{
    int32_t axMin;
    int32_t axMax;
    uint32_t axUnits;
    uint32_t axResolution;
};

// The packet field pkOrientation.
struct WintabOrientation
{
    int32_t orAzimuth;
    int32_t orAltitude;
    int32_t orTwist;
};

constexpr size_t kContextNameBytes = 40;                                            // narrow name field
constexpr size_t kContextTailBytes = sizeof(WintabLogContextA) - kContextNameBytes; // 132

static_assert(sizeof(WintabLogContextW) == 212, "LOGCONTEXTW is 212 bytes");
static_assert(offsetof(WintabLogContextW, rest) == 80);
static_assert(kContextTailBytes == 132);
static_assert(sizeof(WintabAxis) == 16, "AXIS");
static_assert(sizeof(WintabOrientation) == 12, "ORIENTATION");

// Fixed-point 16.16 of a whole number.
constexpr uint32_t fix32(uint32_t whole)
{
    return whole << 16;
}
