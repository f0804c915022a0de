/* ORLIXHID: the virtual HID device driver. */
#include "driver/orlixhid.h"

/* Answers the HID class driver's internal control requests from constant tables and turns output
   reports into input reports. OnDeviceAdd sets up two queues: a parallel one that dispatches to
   OnInternalIoctl, and a manual one, kept in the device context, that holds reads. A write passes
   through HandleOutputReport, which unpacks the embedded report, to DeliverInputReport, which
   finishes a waiting read before the write itself is completed. The request handlers set only
   status and information; OnInternalIoctl completes the request, except for a read it has parked.
   Identity queries bypass the queues and go to OnPnpQueryId. */
WDF_DECLARE_CONTEXT_TYPE_WITH_NAME(ORLIXHID_CONTEXT, GetDeviceContext)

static NTSTATUS CopyHidDescriptor(WDFREQUEST Request);
static NTSTATUS CopyReportDescriptor(WDFREQUEST Request);
static NTSTATUS CopyHidString(WDFREQUEST Request);
static NTSTATUS FillDeviceAttributes(WDFREQUEST Request);
static NTSTATUS HandleOutputReport(PORLIXHID_CONTEXT Context, WDFREQUEST Request, size_t InputBufferLength);
static NTSTATUS DeliverInputReport(PORLIXHID_CONTEXT Context, const UCHAR *Report, ULONG Length, ULONG *Delivered);

NTSTATUS DriverEntry(PDRIVER_OBJECT DriverObject, PUNICODE_STRING RegistryPath)
{
    WDF_DRIVER_CONFIG config;
    WDF_OBJECT_ATTRIBUTES attributes;

    WDF_DRIVER_CONFIG_INIT(&config, OnDeviceAdd);
    WDF_OBJECT_ATTRIBUTES_INIT(&attributes);
    return WdfDriverCreate(DriverObject, RegistryPath, &attributes, &config, WDF_NO_HANDLE);
}

NTSTATUS OnDeviceAdd(WDFDRIVER Driver, PWDFDEVICE_INIT DeviceInit)
{
    NTSTATUS status;
    WDFDEVICE device;
    WDFQUEUE queue;
    PORLIXHID_CONTEXT context;
    WDF_OBJECT_ATTRIBUTES attributes;
    WDF_IO_QUEUE_CONFIG queueConfig;
    /* Only this PnP minor code is diverted to OnPnpQueryId; the framework keeps handling the
       others. */
    UCHAR minorFunctions[] = {IRP_MN_QUERY_ID};

    UNREFERENCED_PARAMETER(Driver);

    /* As a filter, the device lets the framework pass down request types it has no handler for,
       instead of failing them. This and the preprocess callback must be set before
       WdfDeviceCreate, which consumes DeviceInit. */
    WdfFdoInitSetFilter(DeviceInit);
    status = WdfDeviceInitAssignWdmIrpPreprocessCallback(DeviceInit, OnPnpQueryId, IRP_MJ_PNP, minorFunctions,
                                                         ARRAYSIZE(minorFunctions));
    if (!NT_SUCCESS(status))
        return status;

    WDF_OBJECT_ATTRIBUTES_INIT_CONTEXT_TYPE(&attributes, ORLIXHID_CONTEXT);
    status = WdfDeviceCreate(&DeviceInit, &attributes, &device);
    if (!NT_SUCCESS(status))
        return status;
    context = GetDeviceContext(device);

    /* Parallel dispatch means OnInternalIoctl can run for several requests at once. The only
       shared state is the manual queue, whose operations the framework synchronizes. */
    WDF_IO_QUEUE_CONFIG_INIT_DEFAULT_QUEUE(&queueConfig, WdfIoQueueDispatchParallel);
    queueConfig.EvtIoInternalDeviceControl = OnInternalIoctl;
    status = WdfIoQueueCreate(device, &queueConfig, WDF_NO_OBJECT_ATTRIBUTES, &queue);
    if (!NT_SUCCESS(status))
        return status;

    /* A manual queue calls no handler: a read stays there until DeliverInputReport retrieves it or
       the framework cancels it. Without power management, reads can still be retrieved whatever
       the device's power state. */
    WDF_IO_QUEUE_CONFIG_INIT(&queueConfig, WdfIoQueueDispatchManual);
    queueConfig.PowerManaged = WdfFalse;
    return WdfIoQueueCreate(device, &queueConfig, WDF_NO_OBJECT_ATTRIBUTES, &context->ManualQueue);
}

/* Answers the device-id and hardware-ids queries with "ORLIX\OXTablet". */
NTSTATUS OnPnpQueryId(WDFDEVICE Device, PIRP Irp)
{
    NTSTATUS status;
    PIO_STACK_LOCATION stack = IoGetCurrentIrpStackLocation(Irp);
    /* IRP stack locations are used from high to low, so the next higher one belongs to the driver
       that sent this IRP. */
    PIO_STACK_LOCATION above = stack + 1;
    PWCHAR buffer;

    if (above->DeviceObject == WdfDeviceWdmGetDeviceObject(Device)) {
        /* Our own device object asked: not ours to answer, so it goes down unchanged. */
        IoSkipCurrentIrpStackLocation(Irp);
        /* The lower driver owns the IRP from here on, so it must not be touched after this call. */
        return IoCallDriver(WdfDeviceWdmGetAttachedDevice(Device), Irp);
    }

    if (stack->Parameters.QueryId.IdType == BusQueryDeviceID ||
        stack->Parameters.QueryId.IdType == BusQueryHardwareIDs) {
        /* The buffer passes to whoever receives the IRP's result, so it is not freed here. One
           block suits both queries: a device id ends at the first zero, the hardware id list at
           the second. */
        buffer = (PWCHAR)ExAllocatePoolWithTag(NonPagedPool, ORLIXHID_HARDWARE_IDS_SIZE, ORLIXHID_POOL_TAG);
        if (buffer != NULL) {
            RtlCopyMemory(buffer, OrlixHidHardwareIds, ORLIXHID_HARDWARE_IDS_SIZE);
            Irp->IoStatus.Information = (ULONG_PTR)buffer;
            status = STATUS_SUCCESS;
        } else {
            status = STATUS_INSUFFICIENT_RESOURCES;
        }
        Irp->IoStatus.Status = status;
    } else {
        /* Other id types are completed with the status they arrived with. */
        status = Irp->IoStatus.Status;
    }
    IoCompleteRequest(Irp, IO_NO_INCREMENT);
    /* The status comes from the local copy because the IRP may already be freed once completed. */
    return status;
}

VOID OnInternalIoctl(WDFQUEUE Queue, WDFREQUEST Request, size_t OutputBufferLength, size_t InputBufferLength,
                     ULONG IoControlCode)
{
    NTSTATUS status;
    PORLIXHID_CONTEXT context = GetDeviceContext(WdfIoQueueGetDevice(Queue));

    UNREFERENCED_PARAMETER(OutputBufferLength);

    switch (IoControlCode) {
    case IOCTL_HID_GET_DEVICE_DESCRIPTOR:
        status = CopyHidDescriptor(Request);
        break;
    case IOCTL_HID_GET_REPORT_DESCRIPTOR:
        status = CopyReportDescriptor(Request);
        break;
    case IOCTL_HID_READ_REPORT:
        /* Parked until an output report delivers an input report into it. */
        status = WdfRequestForwardToIoQueue(Request, context->ManualQueue);
        /* A forwarded read now belongs to the manual queue; completing it below as well would
           complete it twice. Only a failed forward falls through. */
        if (NT_SUCCESS(status))
            return;
        break;
    case IOCTL_HID_GET_INPUT_REPORT:
        /* Served with no report: parking it would hand an injected report to the asking program. */
        status = STATUS_NOT_IMPLEMENTED;
        break;
    case IOCTL_HID_WRITE_REPORT:
    case IOCTL_HID_SET_OUTPUT_REPORT:
        status = HandleOutputReport(context, Request, InputBufferLength);
        break;
    case IOCTL_HID_GET_STRING:
        status = CopyHidString(Request);
        break;
    case IOCTL_HID_GET_DEVICE_ATTRIBUTES:
        status = FillDeviceAttributes(Request);
        break;
    /* Unknown codes fail here and are not sent to the lower driver. */
    default:
        status = STATUS_NOT_IMPLEMENTED;
        break;
    }
    WdfRequestComplete(Request, status);
}

/* Copies a descriptor into the request's output memory; the information is its size. */
static NTSTATUS CopyToOutputMemory(WDFREQUEST Request, const VOID *Data, size_t Size)
{
    WDFMEMORY memory;
    NTSTATUS status = WdfRequestRetrieveOutputMemory(Request, &memory);
    if (!NT_SUCCESS(status))
        return status;
    /* The copy fails if the output memory is smaller than Size, so a descriptor is never cut
       short. */
    status = WdfMemoryCopyFromBuffer(memory, 0, (PVOID)Data, Size);
    if (NT_SUCCESS(status))
        WdfRequestSetInformation(Request, Size);
    return status;
}

static NTSTATUS CopyHidDescriptor(WDFREQUEST Request)
{
    return CopyToOutputMemory(Request, &OrlixHidDescriptor, sizeof(OrlixHidDescriptor));
}

static NTSTATUS CopyReportDescriptor(WDFREQUEST Request)
{
    return CopyToOutputMemory(Request, OrlixHidReportDescriptor, sizeof(OrlixHidReportDescriptor));
}

static NTSTATUS CopyHidString(WDFREQUEST Request)
{
    NTSTATUS status;
    PIO_STACK_LOCATION stack = IoGetCurrentIrpStackLocation(WdfRequestWdmGetIrp(Request));
    /* The low word is the string id; the language id in the high word is not used. */
    ULONG stringId = (ULONG)((ULONG_PTR)stack->Parameters.DeviceIoControl.Type3InputBuffer & 0xFFFF);
    ULONG size;
    /* The size is in bytes and includes the ending zero: "ORLIX Inc." is 11 characters, so 22
       bytes. An unknown id gives NULL. */
    const WCHAR *text = OrlixHidString(stringId, &size);
    PVOID buffer;

    if (text == NULL)
        return STATUS_INVALID_PARAMETER;
    status = WdfRequestRetrieveOutputBuffer(Request, size, &buffer, NULL);
    if (!NT_SUCCESS(status))
        return status;
    RtlCopyMemory(buffer, text, size);
    WdfRequestSetInformation(Request, size);
    return STATUS_SUCCESS;
}

static NTSTATUS FillDeviceAttributes(WDFREQUEST Request)
{
    PVOID buffer;
    NTSTATUS status = WdfRequestRetrieveOutputBuffer(Request, sizeof(HID_DEVICE_ATTRIBUTES), &buffer, NULL);
    if (!NT_SUCCESS(status))
        return status;
    OrlixHidFillAttributes((PHID_DEVICE_ATTRIBUTES)buffer);
    WdfRequestSetInformation(Request, sizeof(HID_DEVICE_ATTRIBUTES));
    return STATUS_SUCCESS;
}

/* The embedded length is byte 1 of the report buffer and its data starts at byte 2. With a 65-byte
   buffer and a length byte of 8, bytes 2 to 9 are delivered and the write reports 8, not 65. */
static NTSTATUS HandleOutputReport(PORLIXHID_CONTEXT Context, WDFREQUEST Request, size_t InputBufferLength)
{
    NTSTATUS status;
    PHID_XFER_PACKET packet;
    const UCHAR *report;
    ULONG length;
    ULONG delivered;

    if (InputBufferLength < sizeof(HID_XFER_PACKET))
        return STATUS_BUFFER_TOO_SMALL;
    packet = (PHID_XFER_PACKET)WdfRequestWdmGetIrp(Request)->UserBuffer;
    if (packet == NULL)
        return STATUS_INVALID_DEVICE_REQUEST;
    /* On success report points into the writer's buffer, not to a copy. It stays usable because
       the write is completed only after DeliverInputReport has copied from it. */
    status = OrlixHidParseInjectionReport(packet, &report, &length);
    if (!NT_SUCCESS(status))
        return status;
    /* If no read is parked, the queue's failure status becomes the write's result, so the writer
       learns that the report was dropped. */
    status = DeliverInputReport(Context, report, length, &delivered);
    if (NT_SUCCESS(status))
        WdfRequestSetInformation(Request, delivered);
    return status;
}

/* Completes the oldest parked read with the report. Without a parked read the report is dropped. */
static NTSTATUS DeliverInputReport(PORLIXHID_CONTEXT Context, const UCHAR *Report, ULONG Length, ULONG *Delivered)
{
    NTSTATUS status;
    WDFREQUEST read;
    PVOID buffer;
    size_t bufferLength;
    ULONG copied;

    /* Once retrieved, the read is owned by this function and must be completed on every path
       below. */
    status = WdfIoQueueRetrieveNextRequest(Context->ManualQueue, &read);
    if (!NT_SUCCESS(status))
        return status;
    /* Length is the required minimum, so success means the whole report fits: an 8-byte report in
       a 65-byte read gives copied = 8. */
    status = WdfRequestRetrieveOutputBuffer(read, Length, &buffer, &bufferLength);
    if (!NT_SUCCESS(status)) {
        /* A read too small for the report is not left behind: it fails with the same status. */
        WdfRequestComplete(read, status);
        return status;
    }
    copied = bufferLength < Length ? (ULONG)bufferLength : Length;
    RtlCopyMemory(buffer, Report, copied);
    /* The byte count tells the reader how much of its buffer is valid. Neither read nor buffer may
       be used after this. */
    WdfRequestCompleteWithInformation(read, STATUS_SUCCESS, copied);
    *Delivered = copied;
    return STATUS_SUCCESS;
}
