#pragma once
// The pointer driver: turns pointer events into input of the virtual HID device.

#include <memory>

class PointerEvent;

class IPointerDriverInterface
{
public:
    // Opens the output; false when it cannot be opened.
    virtual bool init() = 0;
    // Injects one event; false when nothing was injected.
    virtual bool send(const std::shared_ptr<PointerEvent> &event) = 0;
    // The held button (a PointerButton value, 0 none) that the following events carry.
    virtual void setButtonMode(int button) = 0;
    virtual ~IPointerDriverInterface() = default;
};
