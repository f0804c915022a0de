/* The framework-free core of ORLIXHID. */
#include "driver/orlixhidcore.h"

const HID_DESCRIPTOR OrlixHidDescriptor = {
    sizeof(HID_DESCRIPTOR),
    HID_HID_DESCRIPTOR_TYPE,
    0x0100, /* HID 1.00 */
    0x00,   /* country */
    0x01,   /* one class descriptor */
    {{HID_REPORT_DESCRIPTOR_TYPE, ORLIXHID_REPORT_DESCRIPTOR_SIZE}},
};

/* Five top-level collections: absolute mouse, relative mouse, pen, keyboard and the vendor channel. */
const UCHAR OrlixHidReportDescriptor[ORLIXHID_REPORT_DESCRIPTOR_SIZE] = {
    /* Absolute mouse, report id 1 */
    0x05, 0x01,       /* Usage Page (Generic Desktop) */
    0x09, 0x02,       /* Usage (Mouse) */
    0xA1, 0x01,       /* Collection (Application) */
    0x85, 0x01,       /*   Report ID (1) */
    0x09, 0x01,       /*   Usage (Pointer) */
    0xA1, 0x00,       /*   Collection (Physical) */
    0x05, 0x09,       /*     Usage Page (Button) */
    0x19, 0x01,       /*     Usage Minimum (1) */
    0x29, 0x05,       /*     Usage Maximum (5) */
    0x15, 0x00,       /*     Logical Minimum (0) */
    0x25, 0x01,       /*     Logical Maximum (1) */
    0x75, 0x01,       /*     Report Size (1) */
    0x95, 0x05,       /*     Report Count (5) */
    0x81, 0x02,       /*     Input (Data, Variable, Absolute) */
    0x95, 0x03,       /*     Report Count (3) */
    0x81, 0x03,       /*     Input (Constant) */
    0x05, 0x01,       /*     Usage Page (Generic Desktop) */
    0x26, 0xFF, 0x7F, /*     Logical Maximum (32767) */
    0x75, 0x10,       /*     Report Size (16) */
    0x95, 0x01,       /*     Report Count (1) */
    0x55, 0x0F,       /*     Unit Exponent (-1) */
    0x65, 0x11,       /*     Unit (0x11: centimetre) */
    0x35, 0x00,       /*     Physical Minimum (0) */
    0x45, 0x00,       /*     Physical Maximum (0) */
    0x09, 0x30,       /*     Usage (X) */
    0x81, 0x02,       /*     Input (Data, Variable, Absolute) */
    0x09, 0x31,       /*     Usage (Y) */
    0x81, 0x02,       /*     Input (Data, Variable, Absolute) */
    0x05, 0x01,       /*     Usage Page (Generic Desktop) */
    0x09, 0x38,       /*     Usage (Wheel) */
    0x15, 0x81,       /*     Logical Minimum (-127) */
    0x25, 0x7F,       /*     Logical Maximum (127) */
    0x75, 0x08,       /*     Report Size (8) */
    0x95, 0x01,       /*     Report Count (1) */
    0x81, 0x06,       /*     Input (Data, Variable, Relative) */
    0xC0,             /*   End Collection */
    0xC0,             /* End Collection */

    /* Relative mouse, report id 3 */
    0x05, 0x01, /* Usage Page (Generic Desktop) */
    0x09, 0x02, /* Usage (Mouse) */
    0xA1, 0x01, /* Collection (Application) */
    0x85, 0x03, /*   Report ID (3) */
    0x09, 0x01, /*   Usage (Pointer) */
    0xA1, 0x00, /*   Collection (Physical) */
    0x05, 0x09, /*     Usage Page (Button) */
    0x19, 0x01, /*     Usage Minimum (1) */
    0x29, 0x05, /*     Usage Maximum (5) */
    0x15, 0x00, /*     Logical Minimum (0) */
    0x25, 0x01, /*     Logical Maximum (1) */
    0x75, 0x01, /*     Report Size (1) */
    0x95, 0x05, /*     Report Count (5) */
    0x81, 0x02, /*     Input (Data, Variable, Absolute) */
    0x95, 0x03, /*     Report Count (3) */
    0x81, 0x03, /*     Input (Constant) */
    0x05, 0x01, /*     Usage Page (Generic Desktop) */
    0x09, 0x30, /*     Usage (X) */
    0x09, 0x31, /*     Usage (Y) */
    0x15, 0x81, /*     Logical Minimum (-127) */
    0x25, 0x7F, /*     Logical Maximum (127) */
    0x75, 0x08, /*     Report Size (8) */
    0x95, 0x02, /*     Report Count (2) */
    0x81, 0x06, /*     Input (Data, Variable, Relative) */
    0x05, 0x01, /*     Usage Page (Generic Desktop) */
    0x09, 0x38, /*     Usage (Wheel) */
    0x15, 0x81, /*     Logical Minimum (-127) */
    0x25, 0x7F, /*     Logical Maximum (127) */
    0x75, 0x08, /*     Report Size (8) */
    0x95, 0x01, /*     Report Count (1) */
    0x81, 0x06, /*     Input (Data, Variable, Relative) */
    0xC0,       /*   End Collection */
    0xC0,       /* End Collection */

    /* Pen digitizer, report id 2 */
    0x05, 0x0D,       /* Usage Page (Digitizer) */
    0x09, 0x01,       /* Usage (Digitizer) */
    0xA1, 0x01,       /* Collection (Application) */
    0x85, 0x02,       /*   Report ID (2) */
    0x09, 0x20,       /*   Usage (Stylus) */
    0xA1, 0x00,       /*   Collection (Physical) */
    0x09, 0x42,       /*     Usage (Tip Switch) */
    0x09, 0x44,       /*     Usage (Barrel Switch) */
    0x09, 0x3C,       /*     Usage (Invert) */
    0x09, 0x45,       /*     Usage (Eraser) */
    0x15, 0x00,       /*     Logical Minimum (0) */
    0x25, 0x01,       /*     Logical Maximum (1) */
    0x75, 0x01,       /*     Report Size (1) */
    0x95, 0x04,       /*     Report Count (4) */
    0x81, 0x02,       /*     Input (Data, Variable, Absolute) */
    0x95, 0x01,       /*     Report Count (1) */
    0x81, 0x03,       /*     Input (Constant) */
    0x09, 0x32,       /*     Usage (In Range) */
    0x95, 0x01,       /*     Report Count (1) */
    0x81, 0x02,       /*     Input (Data, Variable, Absolute) */
    0x95, 0x02,       /*     Report Count (2) */
    0x81, 0x03,       /*     Input (Constant) */
    0x75, 0x10,       /*     Report Size (16) */
    0x95, 0x01,       /*     Report Count (1) */
    0x35, 0x00,       /*     Physical Minimum (0) */
    0xA4,             /*     Push */
    0x05, 0x01,       /*     Usage Page (Generic Desktop) */
    0x09, 0x30,       /*     Usage (X) */
    0x46, 0xCB, 0x02, /*     Physical Maximum (715) */
    0x26, 0xFF, 0x7F, /*     Logical Maximum (32767) */
    0x81, 0x02,       /*     Input (Data, Variable, Absolute) */
    0x09, 0x31,       /*     Usage (Y) */
    0x46, 0xCB, 0x02, /*     Physical Maximum (715) */
    0x26, 0xFF, 0x7F, /*     Logical Maximum (32767) */
    0x81, 0x02,       /*     Input (Data, Variable, Absolute) */
    0xB4,             /*     Pop */
    0x09, 0x30,       /*     Usage (Tip Pressure) */
    0x45, 0x00,       /*     Physical Maximum (0) */
    0x26, 0xFF, 0x1F, /*     Logical Maximum (8191) */
    0x81, 0x02,       /*     Input (Data, Variable, Absolute) */
    0x09, 0x3D,       /*     Usage (X Tilt) */
    0x15, 0x81,       /*     Logical Minimum (-127) */
    0x25, 0x7F,       /*     Logical Maximum (127) */
    0x75, 0x08,       /*     Report Size (8) */
    0x95, 0x01,       /*     Report Count (1) */
    0x81, 0x02,       /*     Input (Data, Variable, Absolute) */
    0x09, 0x3E,       /*     Usage (Y Tilt) */
    0x15, 0x81,       /*     Logical Minimum (-127) */
    0x25, 0x7F,       /*     Logical Maximum (127) */
    0x81, 0x02,       /*     Input (Data, Variable, Absolute) */
    0xC0,             /*   End Collection */
    0xC0,             /* End Collection */

    /* Keyboard, report id 4 */
    0x05, 0x01, /* Usage Page (Generic Desktop) */
    0x09, 0x06, /* Usage (Keyboard) */
    0xA1, 0x01, /* Collection (Application) */
    0x85, 0x04, /*   Report ID (4) */
    0x05, 0x07, /*   Usage Page (Keyboard) */
    0x19, 0xE0, /*   Usage Minimum (Left Control) */
    0x29, 0xE7, /*   Usage Maximum (Right GUI) */
    0x15, 0x00, /*   Logical Minimum (0) */
    0x25, 0x01, /*   Logical Maximum (1) */
    0x75, 0x01, /*   Report Size (1) */
    0x95, 0x08, /*   Report Count (8) */
    0x81, 0x02, /*   Input (Data, Variable, Absolute) */
    0x95, 0x01, /*   Report Count (1) */
    0x75, 0x08, /*   Report Size (8) */
    0x81, 0x03, /*   Input (Constant) */
    0x95, 0x05, /*   Report Count (5) */
    0x75, 0x01, /*   Report Size (1) */
    0x05, 0x08, /*   Usage Page (LEDs) */
    0x19, 0x01, /*   Usage Minimum (1) */
    0x29, 0x05, /*   Usage Maximum (5) */
    0x91, 0x02, /*   Output (Data, Variable, Absolute) */
    0x95, 0x01, /*   Report Count (1) */
    0x75, 0x03, /*   Report Size (3) */
    0x91, 0x03, /*   Output (Constant) */
    0x95, 0x06, /*   Report Count (6) */
    0x75, 0x08, /*   Report Size (8) */
    0x15, 0x00, /*   Logical Minimum (0) */
    0x25, 0x65, /*   Logical Maximum (101) */
    0x05, 0x07, /*   Usage Page (Keyboard) */
    0x19, 0x00, /*   Usage Minimum (0) */
    0x29, 0x65, /*   Usage Maximum (101) */
    0x81, 0x00, /*   Input (Data, Array, Absolute) */
    0xC0,       /* End Collection */

    /* Vendor channel, report id 9 */
    0x06, 0x00, 0xFF, /* Usage Page (Vendor 0xFF00) */
    0x09, 0x01,       /* Usage (1) */
    0xA1, 0x01,       /* Collection (Application) */
    0x85, 0x09,       /*   Report ID (9) */
    0x15, 0x00,       /*   Logical Minimum (0) */
    0x26, 0xFF, 0x00, /*   Logical Maximum (255) */
    0x75, 0x08,       /*   Report Size (8) */
    0x95, 0x40,       /*   Report Count (64) */
    0x09, 0x02,       /*   Usage (2) */
    0x81, 0x02,       /*   Input (Data, Variable, Absolute) */
    0x95, 0x40,       /*   Report Count (64) */
    0x09, 0x02,       /*   Usage (2) */
    0x91, 0x02,       /*   Output (Data, Variable, Absolute) */
    0xC0,             /* End Collection */
};

/* "ORLIX\OXTablet", its zero and the zero that ends the multi-string, padded to 34 bytes. */
const WCHAR OrlixHidHardwareIds[ORLIXHID_HARDWARE_IDS_SIZE / sizeof(WCHAR)] = {
    'O', 'R', 'L', 'I', 'X', '\\', 'O', 'X', 'T', 'a', 'b', 'l', 'e', 't', 0, 0, 0};

static const WCHAR ManufacturerString[] = {'O', 'R', 'L', 'I', 'X', ' ', 'I', 'n', 'c', '.', 0};
static const WCHAR ProductString[] = {'O', 'R', 'L', 'I', 'X', ' ', 'T', 'a', 'b', 'l', 'e', 't', 0};
static const WCHAR SerialNumberString[] = {'1', '0', '0', '0', '0', '0', '0', 0};

VOID OrlixHidFillAttributes(PHID_DEVICE_ATTRIBUTES Attributes)
{
    ULONG i;
    Attributes->Size = sizeof(HID_DEVICE_ATTRIBUTES);
    Attributes->VendorID = ORLIXHID_VENDOR_ID;
    Attributes->ProductID = ORLIXHID_PRODUCT_ID;
    Attributes->VersionNumber = ORLIXHID_VERSION_NUMBER;
    for (i = 0; i < ARRAYSIZE(Attributes->Reserved); ++i)
        Attributes->Reserved[i] = 0;
}

const WCHAR *OrlixHidString(ULONG StringId, ULONG *Size)
{
    switch (StringId) {
    case HID_STRING_ID_IMANUFACTURER:
        *Size = sizeof(ManufacturerString);
        return ManufacturerString;
    case HID_STRING_ID_IPRODUCT:
        *Size = sizeof(ProductString);
        return ProductString;
    case HID_STRING_ID_ISERIALNUMBER:
        *Size = sizeof(SerialNumberString);
        return SerialNumberString;
    default:
        *Size = 0;
        return NULL;
    }
}

NTSTATUS OrlixHidParseInjectionReport(const HID_XFER_PACKET *Packet, const UCHAR **Report, ULONG *Length)
{
    ULONG length;

    if (Packet->reportId != InjectionReportId || Packet->reportBuffer == NULL || Packet->reportBufferLen < 2)
        return STATUS_INVALID_PARAMETER;
    length = Packet->reportBuffer[1];
    /* An empty embedded report would complete a read with no report in it. */
    if (length == 0 || length > Packet->reportBufferLen - 2)
        return STATUS_INVALID_PARAMETER;
    *Report = Packet->reportBuffer + 2;
    *Length = length;
    return STATUS_SUCCESS;
}
