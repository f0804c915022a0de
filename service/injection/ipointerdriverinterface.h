#pragma once
// The pointer driver: turns pointer events into input of the virtual HID device.

#include <cstdint>
#include <memory>

class PointerEvent;

class IPointerDriverInterface
{
public:
    // Opens the output; false when it cannot be opened.
    virtual bool init() = 0;
    // Injects one event; false when nothing was injected.
    virtual bool send(const std::shared_ptr<PointerEvent> &event) = 0;
    // The button (a PointerButton value, 0 none) that one holder, such as a bound click, keeps down.
    // The following events carry the buttons of every holder, so one holder letting go never
    // releases another's. Nothing is written here.
    virtual void setButtonMode(int holder, int button) = 0;
    // Every holder lets go; true when any button was held. Nothing is written here.
    virtual bool releaseButtons() = 0;
    // The computer's sessions changed (any thread, also while an event is being sent): while this
    // session may not inject, whatever the device shows goes up now. The holders keep their buttons.
    virtual void sessionsChanged() {}
    // Whether a report whose write failed left a collection not showing what is held (any thread).
    virtual bool hasUnshownState() const { return false; }
    // Writes the state of each collection that a failed write or a holder's release left unshown once
    // more: the pen's or the mouse's last state, without its motion or wheel step, with those of its
    // buttons that are still held; after a newer state of another collection only what lets go, at
    // the newest point (all up while this session may not inject). False when a write still fails.
    virtual bool showUnshownState() { return true; }
    virtual ~IPointerDriverInterface() = default;
};
