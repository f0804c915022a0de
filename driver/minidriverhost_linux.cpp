// The framework, I/O manager and plug-and-play manager around ORLIXHID, in user mode.
#include "driver/minidriverhost.h"

#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>

#include "driver/orlixhid.h"

using RequestId = MinidriverHost::RequestId;

// Leads WdfDriverCreate back to the host that is loading the driver, since DriverEntry is given
// nothing else that identifies it.
struct _DRIVER_OBJECT
{
    MinidriverHost::Impl *host;
};

// Devices are told apart by address; queryId relies on this when it names the sender of a query.
struct _DEVICE_OBJECT
{
    const char *role;
};

struct WDFDRIVER__
{
    PFN_WDF_DRIVER_DEVICE_ADD deviceAdd = nullptr;
};

// Starts as a local of the MinidriverHost constructor and collects the driver's choices during
// device-add. WdfDeviceCreate moves it into the device, where isFilter and queryId read it.
struct WDFDEVICE_INIT
{
    MinidriverHost::Impl *host = nullptr;
    bool filter = false;
    PFN_WDFDEVICE_WDM_IRP_PREPROCESS preprocess = nullptr;
    UCHAR preprocessMajor = 0;
    std::vector<UCHAR> preprocessMinors;
};

// A memory handle holds no bytes of its own. It refers back to its request, whose output vector is
// the memory, and so is valid only as long as the request.
struct WDFMEMORY__
{
    WDFREQUEST__ *request;
};

// One request from submit to complete. It must stay at one address, because memory points back to
// it and the IRP points into its stack and usually its output. It therefore lives on the heap and
// only its owning pointer moves.
struct WDFREQUEST__
{
    explicit WDFREQUEST__(MinidriverHost::Impl *owner) : host(owner), memory{this} {}

    MinidriverHost::Impl *host;
    RequestId id = 0;
    IRP irp{};
    IO_STACK_LOCATION stack[2]{};
    // Sized once in submit. Resizing it later could leave irp.UserBuffer pointing at released
    // storage.
    std::vector<uint8_t> output;
    WDFMEMORY__ memory;
    ULONG_PTR information = 0;
    MinidriverHost::CompletionRoutine routine;
};

struct WDFQUEUE__
{
    WDFDEVICE__ *device = nullptr;
    WDF_IO_QUEUE_DISPATCH_TYPE dispatch = WdfIoQueueDispatchInvalid;
    PFN_WDF_IO_QUEUE_IO_INTERNAL_DEVICE_CONTROL internalControl = nullptr;
    bool defaultQueue = false;
    // Guards accepting and parked. The other members are set when the queue is created and not
    // changed afterwards.
    std::mutex lock;
    bool accepting = true;
    // In order of arrival and without ownership: the requests belong to Impl::pending.
    std::deque<WDFREQUEST> parked;
};

// The device with the neighbours it would have in a real stack. Queues are held by pointer so that
// the handles given to the driver stay valid while the vector grows.
struct WDFDEVICE__
{
    MinidriverHost::Impl *host = nullptr;
    DEVICE_OBJECT self{"ORLIXHID filter device"};
    DEVICE_OBJECT lower{"bus driver's device"};
    DEVICE_OBJECT upper{"HID class's device"};
    WDFDEVICE_INIT init;
    const WDF_OBJECT_CONTEXT_TYPE_INFO *contextType = nullptr;
    std::unique_ptr<unsigned char[]> context;
    std::vector<std::unique_ptr<WDFQUEUE__>> queues;
    WDFQUEUE__ *defaultQueue = nullptr;
};

namespace {

// The IRP of one plug-and-play query, with its two stack locations: the driver's own and the one
// above it.
struct QueryIdIrp
{
    // Must stay the first member: IoCallDriver and IoCompleteRequest receive only the IRP and cast
    // its address back to this record to reach the outcome.
    IRP irp{};
    IO_STACK_LOCATION stack[2]{};
    MinidriverHost::QueryIdOutcome *outcome = nullptr;
};
static_assert(offsetof(QueryIdIrp, irp) == 0, "the IRP leads its record");

// The host whose driver runs a plug-and-play request on this thread (pool accounting).
thread_local MinidriverHost::Impl *activeHost = nullptr;

} // namespace

// The state behind the public class. Its lock is released before driver callbacks and completion
// routines run, because both can come back into the host and the mutex is not recursive.
struct MinidriverHost::Impl
{
    DRIVER_OBJECT driverObject{this};
    WDFDRIVER__ driver;
    // Tells a DriverEntry that merely returned success from one that really created its driver
    // object.
    bool driverCreated = false;
    std::unique_ptr<WDFDEVICE__> device;
    NTSTATUS addStatus = STATUS_SUCCESS;

    mutable std::mutex lock; // guards everything below
    bool removing = false;
    RequestId nextId = 1;
    std::map<RequestId, std::unique_ptr<WDFREQUEST__>> pending;
    // Only requests without a routine leave a record here. It stays until call() takes it;
    // completion() just copies it.
    std::map<RequestId, Completion> completions;
    bool failNextAllocation = false;
    struct PoolBlock
    {
        ULONG tag;
        size_t size;
    };
    std::map<void *, PoolBlock> pool;

    // Held across the driver's callback, so a query must not start another one on the same host.
    std::mutex pnpLock; // one plug-and-play request at a time

    void complete(WDFREQUEST request, NTSTATUS status);
    // Finds the first manual queue, or null when the driver made none. The device must exist.
    WDFQUEUE__ *manualQueue() const
    {
        for (const auto &queue : device->queues)
            if (queue->dispatch == WdfIoQueueDispatchManual)
                return queue.get();
        return nullptr;
    }
    void cancelParked();
};

// The single way out for a request, whether the driver completes it, submit refuses it or removal
// cancels it. It copies the result, takes the request out of pending, then records the result or
// reports it to the routine. The request is destroyed on return.
void MinidriverHost::Impl::complete(WDFREQUEST request, NTSTATUS status)
{
    Completion completion;
    completion.completed = true;
    completion.status = status;
    completion.information = request->information;
    completion.output = request->output;

    std::unique_ptr<WDFREQUEST__> owned;
    {
        std::lock_guard<std::mutex> guard(lock);
        auto it = pending.find(request->id);
        if (it == pending.end())
            std::abort(); // completed twice: a driver fault the framework would bug-check on
        owned = std::move(it->second);
        pending.erase(it);
        if (!owned->routine)
            completions[owned->id] = completion;
    }
    // Runs after the lock is released, so a routine may submit its next read from here.
    if (owned->routine)
        owned->routine(owned->id, completion);
}

// Closes the manual queue and completes what it held, oldest first.
void MinidriverHost::Impl::cancelParked()
{
    WDFQUEUE__ *queue = manualQueue();
    if (!queue)
        return;
    std::deque<WDFREQUEST> cancelled;
    {
        std::lock_guard<std::mutex> guard(queue->lock);
        // Done under the same lock as the swap: a request forwarded earlier is among the cancelled
        // ones, and one forwarded later is refused. None can be left behind in the queue.
        queue->accepting = false;
        cancelled.swap(queue->parked);
    }
    // Works on the local list with the queue lock released, because complete can run a routine
    // that calls parkedRequests, which takes that lock.
    for (WDFREQUEST request : cancelled)
        complete(request, STATUS_CANCELLED);
}

// Loading takes two steps: DriverEntry registers the device-add callback through WdfDriverCreate,
// then that callback builds the device and its queues. The first failure ends up in addStatus and
// leaves the host without a device.
MinidriverHost::MinidriverHost() : m_impl(std::make_unique<Impl>())
{
    m_impl->addStatus = DriverEntry(&m_impl->driverObject, nullptr);
    if (!NT_SUCCESS(m_impl->addStatus))
        return;
    if (!m_impl->driverCreated) {
        m_impl->addStatus = STATUS_INVALID_DEVICE_STATE;
        return;
    }
    WDFDEVICE_INIT init;
    init.host = m_impl.get();
    m_impl->addStatus = m_impl->driver.deviceAdd(&m_impl->driver, &init);
    // Success from the callback is not enough: without a device and a default queue there would be
    // nowhere to deliver requests.
    if (NT_SUCCESS(m_impl->addStatus) && (!m_impl->device || !m_impl->device->defaultQueue))
        m_impl->addStatus = STATUS_INVALID_DEVICE_STATE;
    if (!NT_SUCCESS(m_impl->addStatus))
        m_impl->device.reset(); // the framework deletes a device whose add failed
}

MinidriverHost::~MinidriverHost()
{
    // Pool blocks are handed out only while queryId runs the driver, and that needs a device, so
    // there is nothing to release here.
    if (!m_impl->device)
        return;
    {
        std::lock_guard<std::mutex> guard(m_impl->lock);
        // Set before the parked requests are cancelled, so that a completion routine which submits
        // again is refused and does not park a new request.
        m_impl->removing = true;
    }
    m_impl->cancelParked();
    std::lock_guard<std::mutex> guard(m_impl->lock);
    for (auto &block : m_impl->pool)
        std::free(block.first);
}

NTSTATUS MinidriverHost::addStatus() const
{
    return m_impl->addStatus;
}

bool MinidriverHost::isFilter() const
{
    return m_impl->device && m_impl->device->init.filter;
}

size_t MinidriverHost::parkedRequests() const
{
    // The count is a snapshot; another thread can park or retrieve a request right after it is
    // taken.
    WDFQUEUE__ *queue = m_impl->device ? m_impl->manualQueue() : nullptr;
    if (!queue)
        return 0;
    std::lock_guard<std::mutex> guard(queue->lock);
    return queue->parked.size();
}

// Builds the request, registers it as pending and presents it to the driver on the calling thread.
// The routine can therefore run before this returns, that is, before the caller knows the id.
MinidriverHost::RequestId MinidriverHost::submit(const Request &request, CompletionRoutine routine)
{
    auto owned = std::make_unique<WDFREQUEST__>(m_impl.get());
    WDFREQUEST handle = owned.get();
    // Zero-filled, so bytes the driver does not write come out as 0.
    handle->output.assign(request.outputLength, 0);
    handle->routine = std::move(routine);
    // A caller's own buffer takes precedence. Otherwise the IRP shows the output buffer, or null
    // when its length is 0.
    handle->irp.UserBuffer =
        request.userBuffer ? request.userBuffer : (handle->output.empty() ? nullptr : handle->output.data());
    handle->irp.StackCount = 2;
    handle->irp.CurrentLocation = 1;
    handle->irp.Tail.Overlay.CurrentStackLocation = &handle->stack[0];
    IO_STACK_LOCATION &stack = handle->stack[0];
    stack.Parameters.DeviceIoControl.OutputBufferLength = ULONG(request.outputLength);
    stack.Parameters.DeviceIoControl.InputBufferLength = ULONG(request.inputLength);
    stack.Parameters.DeviceIoControl.IoControlCode = request.controlCode;
    stack.Parameters.DeviceIoControl.Type3InputBuffer = reinterpret_cast<PVOID>(request.type3Input);

    bool refused;
    {
        std::lock_guard<std::mutex> guard(m_impl->lock);
        handle->id = m_impl->nextId++;
        refused = m_impl->removing || !m_impl->device;
        // Registration precedes the call into the driver, which may complete the request before it
        // returns. From here on handle is a plain pointer, valid until complete.
        m_impl->pending[handle->id] = std::move(owned);
    }
    // Copied now because the request may be gone once the driver's callback returns.
    const RequestId id = handle->id;
    if (refused) {
        // A refusal takes the normal completion path too, so the sender learns of it through its
        // routine or the record.
        m_impl->complete(handle, STATUS_INVALID_DEVICE_STATE);
        return id;
    }
    WDFQUEUE__ *queue = m_impl->device->defaultQueue;
    if (!queue->internalControl) {
        m_impl->complete(handle, STATUS_INVALID_DEVICE_REQUEST);
        return id;
    }
    // A parallel queue presents every request at once, on the sender's thread.
    queue->internalControl(queue, handle, request.outputLength, request.inputLength, request.controlCode);
    return id;
}

MinidriverHost::Completion MinidriverHost::completion(RequestId id) const
{
    std::lock_guard<std::mutex> guard(m_impl->lock);
    auto it = m_impl->completions.find(id);
    // An unknown id gives the same answer as a pending one, and so does a request that had a
    // routine.
    return it == m_impl->completions.end() ? Completion{} : it->second;
}

// Takes the record out of the map, so completion() finds nothing for this request afterwards. If
// the driver parks it, the result has completed false.
MinidriverHost::Completion MinidriverHost::call(const Request &request)
{
    const RequestId id = submit(request);
    std::lock_guard<std::mutex> guard(m_impl->lock);
    auto it = m_impl->completions.find(id);
    if (it == m_impl->completions.end())
        return Completion{};
    Completion result = std::move(it->second);
    m_impl->completions.erase(it);
    return result;
}

MinidriverHost::RequestId MinidriverHost::parkRead(size_t bufferLength, CompletionRoutine routine)
{
    Request request;
    request.controlCode = IOCTL_HID_READ_REPORT;
    request.outputLength = bufferLength;
    return submit(request, std::move(routine));
}

MinidriverHost::Completion MinidriverHost::writeReport(const std::vector<uint8_t> &report, ULONG controlCode)
{
    // The packet needs a pointer to writable bytes, hence the copy. Packet and copy last only
    // until this method returns, so the driver has to finish with them within the call.
    std::vector<uint8_t> buffer = report;
    HID_XFER_PACKET packet{};
    packet.reportBuffer = buffer.empty() ? nullptr : buffer.data();
    packet.reportBufferLen = ULONG(buffer.size());
    // A report starting with byte 9 is sent as report id 9, and that byte also stays in the
    // buffer. An empty report gives id 0, length 0 and a null pointer.
    packet.reportId = buffer.empty() ? 0 : buffer[0];
    Request request;
    request.controlCode = controlCode;
    request.inputLength = sizeof(packet);
    request.userBuffer = &packet;
    return call(request);
}

MinidriverHost::QueryIdOutcome MinidriverHost::queryId(BUS_QUERY_ID_TYPE type, NTSTATUS existingStatus,
                                                       bool fromOwnDevice)
{
    QueryIdOutcome outcome;
    // Without a device both completed and passedDown stay false, which tells this case from an
    // answered query.
    if (!m_impl->device)
        return outcome;
    std::lock_guard<std::mutex> pnpGuard(m_impl->pnpLock);
    WDFDEVICE__ &device = *m_impl->device;

    QueryIdIrp query;
    query.outcome = &outcome;
    query.irp.IoStatus.Status = existingStatus;
    query.irp.StackCount = 2;
    query.irp.CurrentLocation = 1;
    // Location 0 is the driver's own and location 1 belongs to the sender above it. The driver can
    // look one location up to see which device the query came from.
    query.irp.Tail.Overlay.CurrentStackLocation = &query.stack[0];
    query.stack[0].MajorFunction = IRP_MJ_PNP;
    query.stack[0].MinorFunction = IRP_MN_QUERY_ID;
    query.stack[0].Parameters.QueryId.IdType = type;
    query.stack[0].DeviceObject = &device.self;
    query.stack[1].MajorFunction = IRP_MJ_PNP;
    query.stack[1].MinorFunction = IRP_MN_QUERY_ID;
    query.stack[1].Parameters.QueryId.IdType = type;
    query.stack[1].DeviceObject = fromOwnDevice ? &device.self : &device.upper;

    bool preprocessed = false;
    if (device.init.preprocess && device.init.preprocessMajor == IRP_MJ_PNP) {
        for (UCHAR minor : device.init.preprocessMinors)
            preprocessed = preprocessed || minor == IRP_MN_QUERY_ID;
    }
    // Set only around the call into the driver. Being thread-local, it lets several hosts run
    // queries on different threads without mixing up their pool blocks.
    activeHost = m_impl.get();
    if (preprocessed) {
        outcome.returned = device.init.preprocess(&device, &query.irp);
    } else {
        // Without a preprocess callback the framework passes a filter's query down.
        IoSkipCurrentIrpStackLocation(&query.irp);
        outcome.returned = IoCallDriver(&device.lower, &query.irp);
    }
    activeHost = nullptr;

    outcome.irpStatus = query.irp.IoStatus.Status;
    // Information is taken as a block only when the driver itself completed the query with
    // success. A query passed down leaves ids empty.
    if (outcome.completed && NT_SUCCESS(outcome.irpStatus) && query.irp.IoStatus.Information != 0) {
        // The PnP manager takes the answer and frees its block.
        void *block = reinterpret_cast<void *>(query.irp.IoStatus.Information);
        std::lock_guard<std::mutex> guard(m_impl->lock);
        auto it = m_impl->pool.find(block);
        // The block is read and freed only if it is on this host's books. Its bytes are copied
        // first, at the full size that was requested.
        if (it != m_impl->pool.end()) {
            outcome.poolTag = it->second.tag;
            outcome.ids.assign(static_cast<uint8_t *>(block), static_cast<uint8_t *>(block) + it->second.size);
            m_impl->pool.erase(it);
            std::free(block);
        }
    }
    return outcome;
}

void MinidriverHost::failNextPoolAllocation()
{
    std::lock_guard<std::mutex> guard(m_impl->lock);
    m_impl->failNextAllocation = true;
}

size_t MinidriverHost::outstandingPoolBlocks() const
{
    std::lock_guard<std::mutex> guard(m_impl->lock);
    return m_impl->pool.size();
}

// ---- kernel ----------------------------------------------------------------------------------------------

extern "C" {

NTSTATUS IoCallDriver(PDEVICE_OBJECT DeviceObject, PIRP Irp)
{
    // The lower driver sees the stack location the caller prepared; the bus driver below a software
    // device completes the query with the status it carries.
    Irp->CurrentLocation--;
    // Undoes the step of IoSkipCurrentIrpStackLocation: location 1 became 2 and is 1 again here.
    Irp->Tail.Overlay.CurrentStackLocation--;
    // Valid only for an IRP built by queryId, as outcome lies behind the IRP in that record.
    QueryIdIrp *query = reinterpret_cast<QueryIdIrp *>(Irp);
    if (query->outcome)
        query->outcome->passedDown = DeviceObject != nullptr;
    return Irp->IoStatus.Status;
}

VOID IoCompleteRequest(PIRP Irp, CCHAR PriorityBoost)
{
    (void)PriorityBoost;
    QueryIdIrp *query = reinterpret_cast<QueryIdIrp *>(Irp);
    if (query->outcome) {
        // The IRP keeps the status and Information the driver stored; queryId reads them after the
        // callback returns. Only the fact of completion is noted here.
        if (query->outcome->completed)
            std::abort(); // completed twice
        query->outcome->completed = true;
    }
}

PVOID ExAllocatePoolWithTag(POOL_TYPE PoolType, SIZE_T NumberOfBytes, ULONG Tag)
{
    (void)PoolType;
    MinidriverHost::Impl *host = activeHost;
    // Outside a query there is no host to account to, and the allocation fails.
    if (!host)
        return nullptr;
    std::lock_guard<std::mutex> guard(host->lock);
    if (host->failNextAllocation) {
        // Cleared at once, so a single allocation fails and the one after it is served again.
        host->failNextAllocation = false;
        return nullptr;
    }
    // malloc(0) may return null, which would look like a failure, so one byte is requested. The
    // recorded size is still 0.
    void *block = std::malloc(NumberOfBytes ? NumberOfBytes : 1);
    if (block)
        host->pool[block] = {Tag, NumberOfBytes};
    return block;
}

VOID ExFreePool(PVOID P)
{
    MinidriverHost::Impl *host = activeHost;
    if (host) {
        std::lock_guard<std::mutex> guard(host->lock);
        // Taken off the books before the memory is released. In the other order another thread
        // could get the same address and have its new entry erased.
        host->pool.erase(P);
    }
    std::free(P);
}

VOID RtlCopyMemory(VOID *Destination, const VOID *Source, SIZE_T Length)
{
    std::memcpy(Destination, Source, Length);
}

// ---- the framework -----------------------------------------------------------------------------------------

NTSTATUS WdfDriverCreate(PDRIVER_OBJECT DriverObject, PCUNICODE_STRING RegistryPath,
                         PWDF_OBJECT_ATTRIBUTES DriverAttributes, PWDF_DRIVER_CONFIG DriverConfig, WDFDRIVER *Driver)
{
    (void)RegistryPath;
    (void)DriverAttributes;
    // The size test turns away a record that did not go through WDF_DRIVER_CONFIG_INIT. Only the
    // callback is kept from it, so the driver may build the record on its stack.
    if (!DriverObject || !DriverConfig || DriverConfig->Size != sizeof(WDF_DRIVER_CONFIG) ||
        !DriverConfig->EvtDriverDeviceAdd)
        return STATUS_INVALID_PARAMETER;
    MinidriverHost::Impl *host = DriverObject->host;
    host->driver.deviceAdd = DriverConfig->EvtDriverDeviceAdd;
    host->driverCreated = true;
    if (Driver)
        *Driver = &host->driver;
    return STATUS_SUCCESS;
}

VOID WdfFdoInitSetFilter(PWDFDEVICE_INIT DeviceInit)
{
    DeviceInit->filter = true;
}

NTSTATUS WdfDeviceInitAssignWdmIrpPreprocessCallback(PWDFDEVICE_INIT DeviceInit,
                                                     PFN_WDFDEVICE_WDM_IRP_PREPROCESS EvtDeviceWdmIrpPreprocess,
                                                     UCHAR MajorFunction, PUCHAR MinorFunctions,
                                                     ULONG NumMinorFunctions)
{
    if (!EvtDeviceWdmIrpPreprocess || (NumMinorFunctions && !MinorFunctions))
        return STATUS_INVALID_PARAMETER;
    DeviceInit->preprocess = EvtDeviceWdmIrpPreprocess;
    DeviceInit->preprocessMajor = MajorFunction;
    // Copies the codes, so the driver's array need not outlive this call.
    DeviceInit->preprocessMinors.assign(MinorFunctions, MinorFunctions + NumMinorFunctions);
    return STATUS_SUCCESS;
}

NTSTATUS WdfDeviceCreate(PWDFDEVICE_INIT *DeviceInit, PWDF_OBJECT_ATTRIBUTES DeviceAttributes, WDFDEVICE *Device)
{
    if (!DeviceInit || !*DeviceInit || !Device)
        return STATUS_INVALID_PARAMETER;
    MinidriverHost::Impl *host = (*DeviceInit)->host;
    auto device = std::make_unique<WDFDEVICE__>();
    device->host = host;
    device->init = std::move(**DeviceInit);
    if (DeviceAttributes && DeviceAttributes->ContextTypeInfo) {
        device->contextType = DeviceAttributes->ContextTypeInfo;
        // The trailing parentheses clear the context, so the driver finds its fields zero.
        device->context.reset(new unsigned char[device->contextType->ContextSize]());
    }
    *Device = device.get();
    *DeviceInit = nullptr; // the framework owns the initialisation record from here on
    host->device = std::move(device);
    return STATUS_SUCCESS;
}

PDEVICE_OBJECT WdfDeviceWdmGetDeviceObject(WDFDEVICE Device)
{
    return &Device->self;
}

PDEVICE_OBJECT WdfDeviceWdmGetAttachedDevice(WDFDEVICE Device)
{
    return &Device->lower;
}

PVOID WdfObjectGetTypedContextWorker(WDFOBJECT Handle, PCWDF_OBJECT_CONTEXT_TYPE_INFO TypeInfo)
{
    // Devices are the only objects with a context here.
    WDFDEVICE device = static_cast<WDFDEVICE>(Handle);
    // Compares the addresses of the type records. As these are static, an accessor declared in a
    // second source file would count as another type and get null.
    if (!device || !device->contextType || !TypeInfo || device->contextType->UniqueType != TypeInfo->UniqueType)
        return nullptr;
    return device->context.get();
}

NTSTATUS WdfIoQueueCreate(WDFDEVICE Device, PWDF_IO_QUEUE_CONFIG Config, PWDF_OBJECT_ATTRIBUTES QueueAttributes,
                          WDFQUEUE *Queue)
{
    (void)QueueAttributes;
    if (!Device || !Config || Config->Size != sizeof(WDF_IO_QUEUE_CONFIG))
        return STATUS_INVALID_PARAMETER;
    // A device has at most one default queue, the one submit delivers to.
    if (Config->DefaultQueue && Device->defaultQueue)
        return STATUS_INVALID_DEVICE_STATE;
    if (Config->DispatchType == WdfIoQueueDispatchManual && Config->EvtIoInternalDeviceControl)
        return STATUS_INVALID_PARAMETER; // a manual queue presents nothing
    auto queue = std::make_unique<WDFQUEUE__>();
    queue->device = Device;
    queue->dispatch = Config->DispatchType;
    queue->internalControl = Config->EvtIoInternalDeviceControl;
    queue->defaultQueue = Config->DefaultQueue != FALSE;
    // Moving the owning pointer into the list below does not move the queue, so this plain pointer
    // stays right.
    if (queue->defaultQueue)
        Device->defaultQueue = queue.get();
    if (Queue)
        *Queue = queue.get();
    Device->queues.push_back(std::move(queue));
    return STATUS_SUCCESS;
}

WDFDEVICE WdfIoQueueGetDevice(WDFQUEUE Queue)
{
    return Queue->device;
}

NTSTATUS WdfIoQueueRetrieveNextRequest(WDFQUEUE Queue, WDFREQUEST *OutRequest)
{
    if (Queue->dispatch != WdfIoQueueDispatchManual)
        return STATUS_INVALID_DEVICE_REQUEST;
    std::lock_guard<std::mutex> guard(Queue->lock);
    // The normal end for a driver that has a report but no waiting read. Otherwise the oldest
    // request goes to the caller, who must complete it, since cancellation no longer sees it.
    if (Queue->parked.empty())
        return STATUS_NO_MORE_ENTRIES;
    *OutRequest = Queue->parked.front();
    Queue->parked.pop_front();
    return STATUS_SUCCESS;
}

NTSTATUS WdfRequestForwardToIoQueue(WDFREQUEST Request, WDFQUEUE DestinationQueue)
{
    if (DestinationQueue->dispatch != WdfIoQueueDispatchManual)
        return STATUS_INVALID_DEVICE_REQUEST; // only manual queues are forwarded to here
    std::lock_guard<std::mutex> guard(DestinationQueue->lock);
    // During removal the request stays with the driver, which has to complete it with this or
    // another status.
    if (!DestinationQueue->accepting)
        return STATUS_INVALID_DEVICE_STATE;
    DestinationQueue->parked.push_back(Request);
    return STATUS_SUCCESS;
}

PIRP WdfRequestWdmGetIrp(WDFREQUEST Request)
{
    return &Request->irp;
}

NTSTATUS WdfRequestRetrieveOutputMemory(WDFREQUEST Request, WDFMEMORY *Memory)
{
    // A request submitted with output length 0, as writeReport does, has no output memory to
    // offer.
    if (Request->output.empty())
        return STATUS_BUFFER_TOO_SMALL;
    *Memory = &Request->memory;
    return STATUS_SUCCESS;
}

NTSTATUS WdfRequestRetrieveOutputBuffer(WDFREQUEST Request, size_t MinimumRequiredSize, PVOID *Buffer, size_t *Length)
{
    if (Request->output.empty() || Request->output.size() < MinimumRequiredSize)
        return STATUS_BUFFER_TOO_SMALL;
    *Buffer = Request->output.data();
    if (Length)
        *Length = Request->output.size();
    return STATUS_SUCCESS;
}

NTSTATUS WdfMemoryCopyFromBuffer(WDFMEMORY DestinationMemory, size_t DestinationOffset, PVOID Buffer,
                                 size_t NumBytesToCopyFrom)
{
    std::vector<uint8_t> &output = DestinationMemory->request->output;
    // The offset is tested first so that the subtraction cannot wrap. With 7 bytes of output and
    // offset 2, 5 bytes fit and 6 are refused; nothing is copied then.
    if (DestinationOffset > output.size() || NumBytesToCopyFrom > output.size() - DestinationOffset)
        return STATUS_BUFFER_TOO_SMALL;
    std::memcpy(output.data() + DestinationOffset, Buffer, NumBytesToCopyFrom);
    // Copying does not set the request's information; the driver reports the byte count
    // separately.
    return STATUS_SUCCESS;
}

VOID WdfRequestSetInformation(WDFREQUEST Request, ULONG_PTR Information)
{
    Request->information = Information;
}

VOID WdfRequestComplete(WDFREQUEST Request, NTSTATUS Status)
{
    Request->host->complete(Request, Status);
}

VOID WdfRequestCompleteWithInformation(WDFREQUEST Request, NTSTATUS Status, ULONG_PTR Information)
{
    // Must be stored before complete, which copies it into the result and then destroys the
    // request.
    Request->information = Information;
    Request->host->complete(Request, Status);
}

} // extern "C"
