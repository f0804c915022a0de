#include "service/injection/pointerdriverinterface_win32.h"

#include "service/injection/injectionsystem.h"
#include "service/injection/pointerevent.h"
#include "service/injection/pointerreports.h"
#include "service/injection/virtualdevice.h"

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
        if (const auto mouse = std::dynamic_pointer_cast<MousePointerEvent>(event))
            return writeInjectionReport(m_device, buildMouseReport(*mouse, heldButtons(), mouseButtonsSwapped()));
        return false;
    case PointerEventKind::MouseRelative:
        if (const auto mouse = std::dynamic_pointer_cast<MousePointerEvent>(event))
            return writeInjectionReport(m_device,
                                        buildRelativeMouseReport(*mouse, heldButtons(), mouseButtonsSwapped()));
        return false;
    case PointerEventKind::Digitizer:
        if (const auto pen = std::dynamic_pointer_cast<DigitizerPointerEvent>(event))
            return writeInjectionReport(m_device, buildPenReport(*pen, heldButtons()));
        return false;
    default:
        return false;
    }
}

void PointerDriverInterface_Win32::setButtonMode(int holder, int button)
{
    if (heldButtonBit(button))
        m_heldButtons[holder] = button;
    else
        m_heldButtons.erase(holder);
}

bool PointerDriverInterface_Win32::releaseButtons()
{
    const bool held = !m_heldButtons.empty();
    m_heldButtons.clear();
    return held;
}

uint8_t PointerDriverInterface_Win32::heldButtons() const
{
    uint8_t buttons = 0;
    for (const auto &held : m_heldButtons)
        buttons |= heldButtonBit(held.second);
    return buttons;
}
