/*
 * The kernel, Kernel-Mode Driver Framework (KMDF 1.9) and HID minidriver interfaces that ORLIXHID uses.
 *
 * A build of the .sys binary defines ORLIXHID_WDK and takes every name from the Windows Driver Kit.
 * Everywhere else this file declares the subset the driver uses itself, under the same names, so that
 * the driver's source compiles unchanged: on Linux against the user-mode host of the framework
 * (minidriverhost_linux.cpp), and for Windows as a compile check of the framework-free core.
 * Only the members the driver touches are declared; the layouts are not those of the kernel.
 */
#ifndef ORLIXHID_KMDF_H
#define ORLIXHID_KMDF_H

#ifdef ORLIXHID_WDK

/* In this order: the kernel first, then the framework, then the HID minidriver interface. */
#include <ntddk.h>

#include <wdf.h>

#include <hidport.h>

#else

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- basic types ---------------------------------------------------------------------------------- */

typedef void VOID;
typedef void *PVOID;
typedef uint8_t UCHAR, *PUCHAR;
typedef int8_t CCHAR;
typedef uint8_t BOOLEAN;
typedef uint16_t USHORT, *PUSHORT;
/* WCHAR is 16 bits as on Windows, while wchar_t on Linux is 32 bits, so an L"..." literal is not
   an array of WCHAR there. */
typedef uint16_t WCHAR, *PWCHAR;
/* LONG and ULONG are fixed at 32 bits because long is 64 bits on 64-bit Linux. With a wider LONG
   the sign test in NT_SUCCESS would no longer look at bit 31. */
typedef int32_t LONG;
typedef uint32_t ULONG, *PULONG;
typedef uintptr_t ULONG_PTR;
typedef size_t SIZE_T;
typedef char CHAR, *PCHAR;
typedef const char *PCSTR;

typedef LONG NTSTATUS;

#define TRUE 1
#define FALSE 0

/* Success means that bit 31 is clear. STATUS_NO_MORE_ENTRIES (0x8000001A) is negative as a 32-bit
   value, so it counts as unsuccessful just like the 0xC... errors, and a loop that retrieves
   requests ends on it. */
#define NT_SUCCESS(Status) (((NTSTATUS)(Status)) >= 0)

/* The cast matters on 64-bit Linux, where 0xC0000010L is a positive 64-bit constant. As an
   NTSTATUS it becomes -1073741808, so it compares equal to a returned status and fails NT_SUCCESS. */
#define STATUS_SUCCESS ((NTSTATUS)0x00000000L)
#define STATUS_NO_MORE_ENTRIES ((NTSTATUS)0x8000001AL)
#define STATUS_NOT_IMPLEMENTED ((NTSTATUS)0xC0000002L)
#define STATUS_INVALID_PARAMETER ((NTSTATUS)0xC000000DL)
#define STATUS_INVALID_DEVICE_REQUEST ((NTSTATUS)0xC0000010L)
#define STATUS_BUFFER_TOO_SMALL ((NTSTATUS)0xC0000023L)
#define STATUS_INSUFFICIENT_RESOURCES ((NTSTATUS)0xC000009AL)
#define STATUS_NOT_SUPPORTED ((NTSTATUS)0xC00000BBL)
#define STATUS_CANCELLED ((NTSTATUS)0xC0000120L)
#define STATUS_INVALID_DEVICE_STATE ((NTSTATUS)0xC0000184L)

#define UNREFERENCED_PARAMETER(P) ((void)(P))
/* Takes a true array only; given a pointer it would divide the pointer's size by the element's. */
#define ARRAYSIZE(A) (sizeof(A) / sizeof((A)[0]))

/* ---- kernel: driver and device objects, IRPs, pool --------------------------------------------------- */

typedef struct _DRIVER_OBJECT DRIVER_OBJECT, *PDRIVER_OBJECT;
/* Driver and device objects stay incomplete here. The user-mode host defines them with its own
   members, so driver code can pass and compare the pointers but not look inside. */
typedef struct _DEVICE_OBJECT DEVICE_OBJECT, *PDEVICE_OBJECT;
typedef struct _UNICODE_STRING UNICODE_STRING, *PUNICODE_STRING;
typedef const UNICODE_STRING *PCUNICODE_STRING;

typedef enum _BUS_QUERY_ID_TYPE {
    BusQueryDeviceID = 0,
    BusQueryHardwareIDs = 1,
    BusQueryCompatibleIDs = 2,
    BusQueryInstanceID = 3,
    BusQueryDeviceSerialNumber = 4,
    BusQueryContainerID = 5
} BUS_QUERY_ID_TYPE;

typedef struct _IO_STACK_LOCATION
{
    UCHAR MajorFunction;
    UCHAR MinorFunction;
    /* The request kinds share this storage, so MajorFunction decides which member may be read.
       IdType overlays OutputBufferLength and is meaningful only in an IRP_MN_QUERY_ID. */
    union {
        struct
        {
            ULONG OutputBufferLength;
            ULONG InputBufferLength;
            ULONG IoControlCode;
            PVOID Type3InputBuffer;
        } DeviceIoControl;
        struct
        {
            BUS_QUERY_ID_TYPE IdType;
        } QueryId;
    } Parameters;
    PDEVICE_OBJECT DeviceObject;
} IO_STACK_LOCATION, *PIO_STACK_LOCATION;

typedef struct _IO_STATUS_BLOCK
{
    NTSTATUS Status;
    /* For a transfer this is a byte count. For a completed IRP_MN_QUERY_ID it is the address of
       the pool block with the answer, which is why the type is wide enough for a pointer. */
    ULONG_PTR Information;
} IO_STATUS_BLOCK;

typedef struct _IRP
{
    IO_STATUS_BLOCK IoStatus;
    PVOID UserBuffer;
    CCHAR StackCount;
    /* Moves in step with CurrentStackLocation: what changes one must change the other. */
    CCHAR CurrentLocation;
    struct
    {
        struct
        {
            PIO_STACK_LOCATION CurrentStackLocation;
        } Overlay;
    } Tail;
} IRP, *PIRP;

static inline PIO_STACK_LOCATION IoGetCurrentIrpStackLocation(PIRP Irp)
{
    return Irp->Tail.Overlay.CurrentStackLocation;
}

/* Gives the current location up so that the next driver receives the same one. It steps from
   location 1 to 2, and the decrement in IoCallDriver brings it back to 1. Call it right before
   IoCallDriver and do not read the current stack location in between. */
static inline VOID IoSkipCurrentIrpStackLocation(PIRP Irp)
{
    Irp->CurrentLocation++;
    Irp->Tail.Overlay.CurrentStackLocation++;
}

#define IO_NO_INCREMENT 0
#define IRP_MJ_PNP 0x1B
#define IRP_MN_QUERY_ID 0x13

/* Hands the IRP to the next lower driver and returns that driver's status. The caller must not
   complete the IRP as well. */
NTSTATUS IoCallDriver(PDEVICE_OBJECT DeviceObject, PIRP Irp);
VOID IoCompleteRequest(PIRP Irp, CCHAR PriorityBoost);

typedef enum _POOL_TYPE { NonPagedPool = 0, PagedPool = 1 } POOL_TYPE;

/* Returns null when no memory is to be had, so the result needs a check before use. The block
   belongs to the caller until it is freed or handed on, as the answer to an id query is. */
PVOID ExAllocatePoolWithTag(POOL_TYPE PoolType, SIZE_T NumberOfBytes, ULONG Tag);
VOID ExFreePool(PVOID P);
/* The two ranges must not overlap. */
VOID RtlCopyMemory(VOID *Destination, const VOID *Source, SIZE_T Length);

/* This is a function type and not a pointer type, so a driver can declare its entry point with it
   and have the compiler check the signature. */
typedef NTSTATUS DRIVER_INITIALIZE(PDRIVER_OBJECT DriverObject, PUNICODE_STRING RegistryPath);

/* ---- HID minidriver requests and records -------------------------------------------------------------- */

#define FILE_DEVICE_KEYBOARD 0x0000000B
#define METHOD_BUFFERED 0
#define METHOD_IN_DIRECT 1
#define METHOD_OUT_DIRECT 2
#define METHOD_NEITHER 3
#define FILE_ANY_ACCESS 0
/* Packs device type, access, function and method from the high bits down. IOCTL_HID_READ_REPORT
   has type 0x0B, access 0, function 2 and method 3: 0x000B0000 | (2 << 2) | 3 = 0x000B000B. */
#define CTL_CODE(DeviceType, Function, Method, Access)                                                                 \
    (((ULONG)(DeviceType) << 16) | ((ULONG)(Access) << 14) | ((ULONG)(Function) << 2) | (ULONG)(Method))

#define HID_CTL_CODE(id) CTL_CODE(FILE_DEVICE_KEYBOARD, (id), METHOD_NEITHER, FILE_ANY_ACCESS)
#define HID_IN_CTL_CODE(id) CTL_CODE(FILE_DEVICE_KEYBOARD, (id), METHOD_IN_DIRECT, FILE_ANY_ACCESS)
#define HID_OUT_CTL_CODE(id) CTL_CODE(FILE_DEVICE_KEYBOARD, (id), METHOD_OUT_DIRECT, FILE_ANY_ACCESS)

#define IOCTL_HID_GET_DEVICE_DESCRIPTOR HID_CTL_CODE(0)
#define IOCTL_HID_GET_REPORT_DESCRIPTOR HID_CTL_CODE(1)
#define IOCTL_HID_READ_REPORT HID_CTL_CODE(2)
#define IOCTL_HID_WRITE_REPORT HID_CTL_CODE(3)
#define IOCTL_HID_GET_STRING HID_CTL_CODE(4)
#define IOCTL_HID_GET_DEVICE_ATTRIBUTES HID_CTL_CODE(9)
/* The direct methods change the low two bits only: function 101 with METHOD_IN_DIRECT gives
   0x000B0195, and function 104 below with METHOD_OUT_DIRECT gives 0x000B01A2. */
#define IOCTL_HID_SET_OUTPUT_REPORT HID_IN_CTL_CODE(101)
#define IOCTL_HID_GET_INPUT_REPORT HID_OUT_CTL_CODE(104)

#define HID_STRING_ID_IMANUFACTURER 14
#define HID_STRING_ID_IPRODUCT 15
#define HID_STRING_ID_ISERIALNUMBER 16

#define HID_HID_DESCRIPTOR_TYPE 0x21
#define HID_REPORT_DESCRIPTOR_TYPE 0x22

#pragma pack(push, 1)
/* The packing is part of the format: the record with its one list entry is 9 bytes. Without it a
   padding byte would follow bReportType, moving wReportLength from offset 7 to 8 and making the
   record 10 bytes. */
typedef struct _HID_DESCRIPTOR
{
    UCHAR bLength;
    UCHAR bDescriptorType;
    USHORT bcdHID;
    UCHAR bCountry;
    UCHAR bNumDescriptors;
    struct _HID_DESCRIPTOR_DESC_LIST
    {
        UCHAR bReportType;
        /* Byte length of the report descriptor itself. It must agree with what the request for
           that descriptor delivers, so both are best taken from the same array. */
        USHORT wReportLength;
    } DescriptorList[1];
} HID_DESCRIPTOR, *PHID_DESCRIPTOR;
#pragma pack(pop)

typedef struct _HID_DEVICE_ATTRIBUTES
{
    ULONG Size;
    USHORT VendorID;
    USHORT ProductID;
    USHORT VersionNumber;
    USHORT Reserved[11];
} HID_DEVICE_ATTRIBUTES, *PHID_DEVICE_ATTRIBUTES;

/* Describes an output report by reference. The buffer belongs to the sender, and reportBufferLen
   must be checked before bytes are read from it, since it can be 0. */
typedef struct _HID_XFER_PACKET
{
    PUCHAR reportBuffer;
    ULONG reportBufferLen;
    UCHAR reportId;
} HID_XFER_PACKET, *PHID_XFER_PACKET;

/* ---- the framework -------------------------------------------------------------------------------------- */

typedef struct WDFDRIVER__ *WDFDRIVER;
/* Each handle points to a different incomplete struct, so passing a queue where a request is
   expected does not compile. WDFOBJECT gives up that check because a void pointer accepts them
   all. */
typedef struct WDFDEVICE__ *WDFDEVICE;
typedef struct WDFQUEUE__ *WDFQUEUE;
typedef struct WDFREQUEST__ *WDFREQUEST;
typedef struct WDFMEMORY__ *WDFMEMORY;
typedef void *WDFOBJECT;
typedef struct WDFDEVICE_INIT WDFDEVICE_INIT, *PWDFDEVICE_INIT;

#define WDF_NO_HANDLE NULL
#define WDF_NO_OBJECT_ATTRIBUTES NULL

typedef NTSTATUS EVT_WDF_DRIVER_DEVICE_ADD(WDFDRIVER Driver, PWDFDEVICE_INIT DeviceInit);
typedef EVT_WDF_DRIVER_DEVICE_ADD *PFN_WDF_DRIVER_DEVICE_ADD;
/* Receives the raw IRP ahead of the framework's own handling. The callback must then either
   complete the IRP or pass it down, and return the matching status. */
typedef NTSTATUS EVT_WDFDEVICE_WDM_IRP_PREPROCESS(WDFDEVICE Device, PIRP Irp);
typedef EVT_WDFDEVICE_WDM_IRP_PREPROCESS *PFN_WDFDEVICE_WDM_IRP_PREPROCESS;
/* The callback owns the request it is given. It has to complete it or forward it to another queue,
   or the sender waits without end. */
typedef VOID EVT_WDF_IO_QUEUE_IO_INTERNAL_DEVICE_CONTROL(WDFQUEUE Queue, WDFREQUEST Request, size_t OutputBufferLength,
                                                         size_t InputBufferLength, ULONG IoControlCode);
typedef EVT_WDF_IO_QUEUE_IO_INTERNAL_DEVICE_CONTROL *PFN_WDF_IO_QUEUE_IO_INTERNAL_DEVICE_CONTROL;

typedef enum _WDF_TRI_STATE { WdfFalse = 0, WdfTrue = 1, WdfUseDefault = 2 } WDF_TRI_STATE;

typedef enum _WDF_EXECUTION_LEVEL {
    WdfExecutionLevelInvalid = 0,
    WdfExecutionLevelInheritFromParent,
    WdfExecutionLevelPassive,
    WdfExecutionLevelDispatch
} WDF_EXECUTION_LEVEL;

typedef enum _WDF_SYNCHRONIZATION_SCOPE {
    WdfSynchronizationScopeInvalid = 0,
    WdfSynchronizationScopeInheritFromParent,
    WdfSynchronizationScopeDevice,
    WdfSynchronizationScopeQueue,
    WdfSynchronizationScopeNone
} WDF_SYNCHRONIZATION_SCOPE;

/* A parallel queue presents requests without waiting for earlier ones to complete. A manual queue
   presents nothing: the driver forwards requests into it and later retrieves them. */
typedef enum _WDF_IO_QUEUE_DISPATCH_TYPE {
    WdfIoQueueDispatchInvalid = 0,
    WdfIoQueueDispatchSequential,
    WdfIoQueueDispatchParallel,
    WdfIoQueueDispatchManual
} WDF_IO_QUEUE_DISPATCH_TYPE;

typedef struct _WDF_OBJECT_CONTEXT_TYPE_INFO
{
    ULONG Size;
    PCSTR ContextName;
    size_t ContextSize;
    /* Points to the record itself. A context type is recognised by this address and not by its
       name, so two records with equal contents are still different types. */
    const struct _WDF_OBJECT_CONTEXT_TYPE_INFO *UniqueType;
} WDF_OBJECT_CONTEXT_TYPE_INFO;
typedef const WDF_OBJECT_CONTEXT_TYPE_INFO *PCWDF_OBJECT_CONTEXT_TYPE_INFO;

typedef struct _WDF_OBJECT_ATTRIBUTES
{
    ULONG Size;
    WDF_EXECUTION_LEVEL ExecutionLevel;
    WDF_SYNCHRONIZATION_SCOPE SynchronizationScope;
    WDFOBJECT ParentObject;
    size_t ContextSizeOverride;
    PCWDF_OBJECT_CONTEXT_TYPE_INFO ContextTypeInfo;
} WDF_OBJECT_ATTRIBUTES, *PWDF_OBJECT_ATTRIBUTES;

typedef struct _WDF_DRIVER_CONFIG
{
    ULONG Size;
    PFN_WDF_DRIVER_DEVICE_ADD EvtDriverDeviceAdd;
    ULONG DriverInitFlags;
    ULONG DriverPoolTag;
} WDF_DRIVER_CONFIG, *PWDF_DRIVER_CONFIG;

typedef struct _WDF_IO_QUEUE_CONFIG
{
    /* Set by the init function and compared when the queue is created, which exposes a record that
       was never initialised. */
    ULONG Size;
    WDF_IO_QUEUE_DISPATCH_TYPE DispatchType;
    WDF_TRI_STATE PowerManaged;
    BOOLEAN AllowZeroLengthRequests;
    BOOLEAN DefaultQueue;
    PFN_WDF_IO_QUEUE_IO_INTERNAL_DEVICE_CONTROL EvtIoInternalDeviceControl;
    union {
        struct
        {
            ULONG NumberOfPresentedRequests;
        } Parallel;
    } Settings;
} WDF_IO_QUEUE_CONFIG, *PWDF_IO_QUEUE_CONFIG;

static inline VOID WdfZeroRecord_(PVOID Record, size_t Size)
{
    size_t i;
    for (i = 0; i < Size; ++i)
        ((PUCHAR)Record)[i] = 0;
}

/* Clears the whole record first, so fields set before this call are lost; optional ones are filled
   in afterwards. */
static inline VOID WDF_DRIVER_CONFIG_INIT(PWDF_DRIVER_CONFIG Config, PFN_WDF_DRIVER_DEVICE_ADD EvtDriverDeviceAdd)
{
    WdfZeroRecord_(Config, sizeof(*Config));
    Config->Size = sizeof(*Config);
    Config->EvtDriverDeviceAdd = EvtDriverDeviceAdd;
}

/* Zero is the Invalid value of both enumerations, so clearing is not enough and the two inherit
   values are set by name. */
static inline VOID WDF_OBJECT_ATTRIBUTES_INIT(PWDF_OBJECT_ATTRIBUTES Attributes)
{
    WdfZeroRecord_(Attributes, sizeof(*Attributes));
    Attributes->Size = sizeof(*Attributes);
    Attributes->ExecutionLevel = WdfExecutionLevelInheritFromParent;
    Attributes->SynchronizationScope = WdfSynchronizationScopeInheritFromParent;
}

static inline VOID WDF_IO_QUEUE_CONFIG_INIT(PWDF_IO_QUEUE_CONFIG Config, WDF_IO_QUEUE_DISPATCH_TYPE DispatchType)
{
    WdfZeroRecord_(Config, sizeof(*Config));
    Config->Size = sizeof(*Config);
    Config->PowerManaged = WdfUseDefault;
    Config->DispatchType = DispatchType;
    /* The limit starts at 0xFFFFFFFF, the largest ULONG, so that a parallel queue does not hold
       requests back. For other dispatch types this part of the union stays zero. */
    if (DispatchType == WdfIoQueueDispatchParallel)
        Config->Settings.Parallel.NumberOfPresentedRequests = (ULONG)-1;
}

static inline VOID WDF_IO_QUEUE_CONFIG_INIT_DEFAULT_QUEUE(PWDF_IO_QUEUE_CONFIG Config,
                                                          WDF_IO_QUEUE_DISPATCH_TYPE DispatchType)
{
    /* Has to come before the DefaultQueue assignment, because it clears the record. */
    WDF_IO_QUEUE_CONFIG_INIT(Config, DispatchType);
    Config->DefaultQueue = TRUE;
}

/* Null when the object has no context or has one of another type. The typed accessors below pass
   that null on to their caller. */
PVOID WdfObjectGetTypedContextWorker(WDFOBJECT Handle, PCWDF_OBJECT_CONTEXT_TYPE_INFO TypeInfo);

/* Declares the type information of a context type and its typed accessor. */
#define WDF_DECLARE_CONTEXT_TYPE_WITH_NAME(ContextType, CastingFunction)                                               \
    static const WDF_OBJECT_CONTEXT_TYPE_INFO WdfTypeInfo_##ContextType = {                                            \
        sizeof(WDF_OBJECT_CONTEXT_TYPE_INFO), #ContextType, sizeof(ContextType), &WdfTypeInfo_##ContextType};          \
    static inline ContextType *CastingFunction(WDFOBJECT Handle)                                                       \
    {                                                                                                                  \
        return (ContextType *)WdfObjectGetTypedContextWorker(Handle, &WdfTypeInfo_##ContextType);                      \
    }

/* The context type must have been declared in the same source file, as its type record is static.
   The order inside counts too: the init call clears ContextTypeInfo. Use this in place of
   WDF_OBJECT_ATTRIBUTES_INIT, not before it. */
#define WDF_OBJECT_ATTRIBUTES_INIT_CONTEXT_TYPE(Attributes, ContextType)                                               \
    do {                                                                                                               \
        WDF_OBJECT_ATTRIBUTES_INIT(Attributes);                                                                        \
        (Attributes)->ContextTypeInfo = &WdfTypeInfo_##ContextType;                                                    \
    } while (0)

NTSTATUS WdfDriverCreate(PDRIVER_OBJECT DriverObject, PCUNICODE_STRING RegistryPath,
                         PWDF_OBJECT_ATTRIBUTES DriverAttributes, PWDF_DRIVER_CONFIG DriverConfig, WDFDRIVER *Driver);
/* Like the preprocess callback below, this edits the initialisation record, so it has to be called
   before WdfDeviceCreate takes that record over. */
VOID WdfFdoInitSetFilter(PWDFDEVICE_INIT DeviceInit);
NTSTATUS WdfDeviceInitAssignWdmIrpPreprocessCallback(PWDFDEVICE_INIT DeviceInit,
                                                     PFN_WDFDEVICE_WDM_IRP_PREPROCESS EvtDeviceWdmIrpPreprocess,
                                                     UCHAR MajorFunction, PUCHAR MinorFunctions,
                                                     ULONG NumMinorFunctions);
/* Takes the address of the caller's pointer so that it can set it to null on success. */
NTSTATUS WdfDeviceCreate(PWDFDEVICE_INIT *DeviceInit, PWDF_OBJECT_ATTRIBUTES DeviceAttributes, WDFDEVICE *Device);
PDEVICE_OBJECT WdfDeviceWdmGetDeviceObject(WDFDEVICE Device);
PDEVICE_OBJECT WdfDeviceWdmGetAttachedDevice(WDFDEVICE Device);
NTSTATUS WdfIoQueueCreate(WDFDEVICE Device, PWDF_IO_QUEUE_CONFIG Config, PWDF_OBJECT_ATTRIBUTES QueueAttributes,
                          WDFQUEUE *Queue);
WDFDEVICE WdfIoQueueGetDevice(WDFQUEUE Queue);
NTSTATUS WdfIoQueueRetrieveNextRequest(WDFQUEUE Queue, WDFREQUEST *OutRequest);
/* On success the request no longer belongs to the caller, and another thread may retrieve and
   complete it at once. On failure the caller still has to complete it. */
NTSTATUS WdfRequestForwardToIoQueue(WDFREQUEST Request, WDFQUEUE DestinationQueue);
PIRP WdfRequestWdmGetIrp(WDFREQUEST Request);
NTSTATUS WdfRequestRetrieveOutputMemory(WDFREQUEST Request, WDFMEMORY *Memory);
NTSTATUS WdfRequestRetrieveOutputBuffer(WDFREQUEST Request, size_t MinimumRequiredSize, PVOID *Buffer, size_t *Length);
NTSTATUS WdfMemoryCopyFromBuffer(WDFMEMORY DestinationMemory, size_t DestinationOffset, PVOID Buffer,
                                 size_t NumBytesToCopyFrom);
VOID WdfRequestSetInformation(WDFREQUEST Request, ULONG_PTR Information);
/* Ends the life of the request: the handle, its IRP and its buffers must not be used after this
   call. */
VOID WdfRequestComplete(WDFREQUEST Request, NTSTATUS Status);
VOID WdfRequestCompleteWithInformation(WDFREQUEST Request, NTSTATUS Status, ULONG_PTR Information);

#ifdef __cplusplus
}
#endif

#endif /* ORLIXHID_WDK */

#endif /* ORLIXHID_KMDF_H */
