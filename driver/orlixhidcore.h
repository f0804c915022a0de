/*
 * The framework-free core of ORLIXHID: the descriptors, attributes, strings and hardware ids the
 * device answers with, and the checks of an output report. Pure data and functions, so they compile
 * for every target and are tested without the framework.
 */
#ifndef ORLIXHID_ORLIXHIDCORE_H
#define ORLIXHID_ORLIXHIDCORE_H

#include "driver/injectionreport.h"
#include "driver/kmdf.h"

#ifdef __cplusplus
extern "C" {
#endif

#define ORLIXHID_VENDOR_ID 0x7A3C
#define ORLIXHID_PRODUCT_ID 0xFFFE
#define ORLIXHID_VERSION_NUMBER 0x0001
#define ORLIXHID_REPORT_DESCRIPTOR_SIZE 336
#define ORLIXHID_HARDWARE_IDS_SIZE 34

/* Pool tag of the id-query answers: the four-character constant 'orlx'. */
#define ORLIXHID_POOL_TAG (((ULONG)'o' << 24) | ((ULONG)'r' << 16) | ((ULONG)'l' << 8) | (ULONG)'x')

extern const HID_DESCRIPTOR OrlixHidDescriptor;
extern const UCHAR OrlixHidReportDescriptor[ORLIXHID_REPORT_DESCRIPTOR_SIZE];

/* Device id and hardware ids: the multi-string "ORLIX\OXTablet" followed by zeros. */
extern const WCHAR OrlixHidHardwareIds[ORLIXHID_HARDWARE_IDS_SIZE / sizeof(WCHAR)];

VOID OrlixHidFillAttributes(PHID_DEVICE_ATTRIBUTES Attributes);

/* The text of a string id with its terminating zero, and its size in bytes; NULL for an unknown id. */
const WCHAR *OrlixHidString(ULONG StringId, ULONG *Size);

/*
 * Checks an output report's transfer packet. An InjectionReport (report id 9) whose embedded report
 * is 1 .. reportBufferLen - 2 bytes long yields the embedded report; everything else is
 * STATUS_INVALID_PARAMETER.
 */
NTSTATUS OrlixHidParseInjectionReport(const HID_XFER_PACKET *Packet, const UCHAR **Report, ULONG *Length);

#ifdef __cplusplus
}
#endif

#endif /* ORLIXHID_ORLIXHIDCORE_H */
