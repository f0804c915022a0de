/*
 * The reports of the virtual HID device: the four input reports its collections define and the
 * InjectionReport (output report 9) through which OXTablet hands one of them to the driver.
 * Plain C records shared by the driver (C, kernel mode) and OXTablet (C++); multi-byte fields are
 * little-endian, as on every processor Windows runs this driver on.
 */
#ifndef ORLIXHID_INJECTIONREPORT_H
#define ORLIXHID_INJECTIONREPORT_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
#define ORLIXHID_STATIC_ASSERT(condition, message) static_assert(condition, message)
#else
#define ORLIXHID_STATIC_ASSERT(condition, message) _Static_assert(condition, message)
#endif

enum {
    VirtualMouseReportId = 1,
    VirtualPenReportId = 2,
    VirtualRelativeMouseReportId = 3,
    VirtualKeyboardReportId = 4,
    InjectionReportId = 9,
    InjectionReportSize = 65,
    /* The largest report an InjectionReport can carry: 65 bytes less the id and length bytes. */
    InjectionReportPayloadSize = 63
};

#pragma pack(push, 1)

/* Absolute mouse, report id 1. */
typedef struct VirtualMouseReport
{
    uint8_t reportId;
    uint8_t buttons; /* buttons 1..5 in bits 0..4 */
    uint16_t x;      /* 0..32767 */
    uint16_t y;      /* 0..32767 */
    int8_t wheel;    /* relative */
} VirtualMouseReport;

/* Pen digitizer, report id 2. */
typedef struct VirtualPenReport
{
    uint8_t reportId;
    uint8_t flags;     /* bit 0 tip, 1 barrel, 2 invert, 3 eraser, 5 in range; 4, 6, 7 constant */
    uint16_t x;        /* 0..32767 */
    uint16_t y;        /* 0..32767 */
    uint16_t pressure; /* 0..8191 */
    int8_t tiltX;
    int8_t tiltY;
} VirtualPenReport;

/* Relative mouse, report id 3. */
typedef struct VirtualRelativeMouseReport
{
    uint8_t reportId;
    uint8_t buttons;
    int8_t x;
    int8_t y;
    int8_t wheel;
} VirtualRelativeMouseReport;

/* Keyboard, report id 4. */
typedef struct VirtualKeyboardReport
{
    uint8_t reportId;
    uint8_t modifiers; /* usages 0xE0..0xE7 in bits 0..7 */
    uint8_t reserved;
    uint8_t keys[6]; /* usages 0..101; 0 = no key */
} VirtualKeyboardReport;

/* Output report 9: one complete input report of the tables above, zero-padded. */
typedef struct InjectionReport
{
    uint8_t reportId; /* 9 */
    uint8_t length;   /* N, the embedded report's length including its report id */
    uint8_t report[InjectionReportPayloadSize];
} InjectionReport;

#pragma pack(pop)

ORLIXHID_STATIC_ASSERT(sizeof(VirtualMouseReport) == 7, "VirtualMouseReport is 7 bytes");
ORLIXHID_STATIC_ASSERT(sizeof(VirtualPenReport) == 10, "VirtualPenReport is 10 bytes");
ORLIXHID_STATIC_ASSERT(sizeof(VirtualRelativeMouseReport) == 5, "VirtualRelativeMouseReport is 5 bytes");
ORLIXHID_STATIC_ASSERT(sizeof(VirtualKeyboardReport) == 9, "VirtualKeyboardReport is 9 bytes");
ORLIXHID_STATIC_ASSERT(sizeof(InjectionReport) == InjectionReportSize, "InjectionReport is 65 bytes");
ORLIXHID_STATIC_ASSERT(offsetof(VirtualPenReport, pressure) == 6, "pen pressure at byte 6");
ORLIXHID_STATIC_ASSERT(offsetof(InjectionReport, report) == 2, "embedded report at byte 2");

#endif /* ORLIXHID_INJECTIONREPORT_H */
