/*
 * Turns pointer events into reports for a virtual input device. The device must be opened by init
 * before send can deliver; send picks the report layout from the event's kind, builds it with the
 * current held button and writes it, and the destructor closes the device.
 */
#include "service/pointerdriverinterface_win32.h"

#include "service/injectionsystem.h"
#include "service/pointerevent.h"
#include "service/pointerreports.h"
#include "service/virtualdevice.h"

PointerDriverInterface_Win32::~PointerDriverInterface_Win32()
{
    m_device.close();
}

bool PointerDriverInterface_Win32::init()
{
    return openVirtualDevice(m_device);
}

bool PointerDriverInterface_Win32::send(const std::shared_ptr<PointerEvent> &event)
{
    if (!event || !mayInjectInSession())
        return false;
    switch (event->kind) {
    case PointerEventKind::MouseAbsolute:
        // The cast checks the class against the kind, so a mismatched event gives false instead of
        // a misread report.
        if (const auto mouse = std::dynamic_pointer_cast<MousePointerEvent>(event))
            return writeInjectionReport(m_device, buildMouseReport(*mouse, m_buttonMode, mouseButtonsSwapped()));
        return false;
    case PointerEventKind::MouseRelative:
        if (const auto mouse = std::dynamic_pointer_cast<MousePointerEvent>(event))
            return writeInjectionReport(m_device,
                                        buildRelativeMouseReport(*mouse, m_buttonMode, mouseButtonsSwapped()));
        return false;
    case PointerEventKind::Digitizer:
        if (const auto pen = std::dynamic_pointer_cast<DigitizerPointerEvent>(event))
            return writeInjectionReport(m_device, buildPenReport(*pen, m_buttonMode));
        return false;
    default:
        return false;
    }
}

void PointerDriverInterface_Win32::setButtonMode(int button)
{
    // Stays in force for later sends until set again.
    m_buttonMode = button;
}
