/*
 * ORLIXHID: a KMDF filter below the HID class driver that plays a HID device existing only in
 * software. The HID class's read requests wait in a manual queue; each InjectionReport that OXTablet
 * writes completes the oldest of them with the input report it carries.
 */
#ifndef ORLIXHID_ORLIXHID_H
#define ORLIXHID_ORLIXHID_H

#include "driver/orlixhidcore.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The device's framework context: the manual queue of parked read requests. */
typedef struct _ORLIXHID_CONTEXT
{
    WDFQUEUE ManualQueue;
} ORLIXHID_CONTEXT, *PORLIXHID_CONTEXT;

DRIVER_INITIALIZE DriverEntry;
EVT_WDF_DRIVER_DEVICE_ADD OnDeviceAdd;
EVT_WDFDEVICE_WDM_IRP_PREPROCESS OnPnpQueryId;
EVT_WDF_IO_QUEUE_IO_INTERNAL_DEVICE_CONTROL OnInternalIoctl;

#ifdef __cplusplus
}
#endif

#endif /* ORLIXHID_ORLIXHID_H */
