#pragma once
// The action runner of the input core: the bound actions of the pen's side buttons and the tablet's
// keys, dials and touch areas, what they hold (held actions), where each custom tool's cycle stands
// and the dial's step filter.
//
// Threads and locks:
// - Everything runs under AppLogic's processing lock: on the worker, or in a release (a release
//   point, stop) by whoever holds that lock; a read thread never runs an action, so a slow one never
//   holds up a device's reads. The runner has no lock of its own: its state is the holder's.
// - The pen pipeline's state that the actions read or send (the last point, the held buttons) is
//   taken under the pen lock; the eraser and first-event flags it changes are the pipeline's atomic
//   bytes. No pause runs under the pen lock (a pause may open the lane, whose pen packets take it):
//   the lock is taken only around reading the pen's last point and sending its held buttons, and
//   AppLogic's pause hook asserts it at every pause of an action and of a release.
// - Pauses: every pause of an action is a delayMs, which the caller's pause hook (delay.h) takes.
//   While the action holds nothing pressed (holdingInput false) that pause may let the pen pass
//   when it only moves; a pen press or lift waits for the action's end.
// - What it tells the program (switch the screen or the dial's action, a toast) goes out through its
//   outlets, on the thread that runs the action.
//
// A binding is looked up in the configuration of the packet in hand, or in the profile of the
// program in the foreground when the configuration's per-application switch of that group is on. A
// press of a pen button or a tablet key remembers what it left held (the action, the key event, the
// mouse button); the release lets go of exactly that, so a change of the foreground program, of the
// configuration or of the keyboard layout while the button is held never leaves a key or a click
// stuck. Dial steps and touch events run their action's press and release at once.

#include <QPoint>
#include <QString>
#include <QVector>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "config/tabletconfigure.h"
#include "service/actions/actionbindings.h"
#include "service/actions/actionrules.h"
#include "service/base/ownedmutex.h"
#include "service/driverinterfaceset.h"
#include "service/hid/tabletdeviceinfo.h"
#include "service/injection/keyboardevent.h"
#include "service/pen/penpipeline.h"
#include "service/pen/tabletpacket.h"

class ActionRunner
{
public:
    // What the actions tell the rest of the program, and what they ask of it.
    struct Outlets
    {
        std::function<void()> switchScreen;
        std::function<void(int id)> switchDialAction;
        std::function<void(const QString &text)> actionTip;
        // The system cursor as a desktop point 0..32767; (-1, -1) without monitors.
        std::function<QPoint()> cursorToTablet;
    };

    ActionRunner(const DriverInterfaceSet &drivers, PenPipeline &pipeline, OwnedMutex &penLock, Outlets outlets);
    ActionRunner(const ActionRunner &) = delete;
    ActionRunner &operator=(const ActionRunner &) = delete;

    // The packet in hand: its configuration (null: none handed in yet, and nothing runs) and the
    // description of the device that sent it.
    void setPacketSurroundings(TabletConfigurePtr configuration, std::shared_ptr<const TabletDeviceInfo> device);

    // Whether the side buttons of a pen packet differ from their last states (their edge runs an action).
    bool penButtonsChange(const TabletPenPacket &packet) const;
    // The side buttons of a pen packet, before its reported copy is taken; the pen's own event
    // follows and carries the buttons.
    bool handlePenButtons(uint8_t lowerButton, uint8_t upperButton);
    bool handleKeyPacket(const TabletKeyPacket &packet);
    bool handleDialPacket(const TabletDialPacket &packet);
    bool handleTouchPacket(const TabletTouchPacket &packet);

    // Every held action runs its release; the next press of each button and key runs again.
    void releaseHeldActions();

    // Whether a key, a modifier or a mouse button that the actions pressed is down now: a pen event
    // injected meanwhile would carry it (Ctrl + a stroke, a drag inside a click).
    bool holdingInput() const;

    // The clock of the dial's step filter (steady-clock milliseconds by default); set before start.
    void setClock(std::function<int64_t()> clock) { m_clock = std::move(clock); }

private:
    // What a press left held, so that its release lets go of exactly that, whatever changed since
    // (the foreground program, the configuration, the keyboard layout).
    struct ActionHold
    {
        int holder = 0;                     // the binding, as the pointer driver knows its button
        TabletActionPtr action;             // the action that ran at the press
        std::shared_ptr<KeyboardEvent> key; // the key event held down since the press
        bool button = false;                // the press set the pointer driver's button mode
    };
    // The holder id of a binding (a part tells a dial's two turning directions apart).
    static int holderOf(BindingGroup group, int id, int part = 0);

    // The keys of a group down now: those no longer down are released, those newly down pressed.
    bool changeKeys(BindingGroup group, uint32_t mask);
    // The bound action of a pen button, tablet key or touch event (null: none), in the packet's
    // configuration or in the foreground program's profile.
    TabletActionPtr boundAction(BindingGroup group, quint16 id);
    // The press and the release of a pen button or a tablet key (id 0 releases every held key of
    // the group).
    bool pressBinding(BindingGroup group, quint16 id);
    bool releaseBinding(BindingGroup group, quint16 id);
    // One edge of an action, with its toast on the press; the press fills `hold`, the release
    // (with the action that ran at the press) empties it.
    bool executeAction(const TabletActionPtr &action, bool pressed, ActionHold &hold);
    // Sends a key event, then pauses on the virtual keyboard's path; a key is down for holdingInput
    // from before its press is sent until after its release was.
    void sendKey(IKeyboardDriverInterface &keyboard, const std::shared_ptr<KeyboardEvent> &event, int pauseMs);
    // Presses and releases a key event.
    void tapKey(IKeyboardDriverInterface &keyboard, const std::shared_ptr<KeyboardEvent> &press, int pressPauseMs,
                int releasePauseMs);
    // Press, pause, release, for the binding of the holder.
    bool tapAction(const TabletActionPtr &action, unsigned pauseMs, int holder);
    bool tapKeyboardAction(const TabletActionPtr &action, unsigned pauseMs);
    bool runKeyboardAction(const TabletActionPtr &action, bool pressed, ActionHold &hold);
    bool runMouseAction(const TabletActionPtr &action, bool pressed, ActionHold &hold);
    bool runMiscAction(const TabletActionPtr &action, int holder);
    bool runExecAction(const TabletActionPtr &action);
    bool runMediaAction(const TabletActionPtr &action);
    void showActionTip(const TabletActionPtr &action);
    bool switchPenEraser();
    bool typeText(const QString &text);
    bool wheelStep(int button);
    // Clicks the button (a PointerButton) the given number of times where the pen's last event was
    // (in the relative game mode where the mouse is); false when the pen has sent nothing yet.
    bool click(int button, int times);
    // The button of a click action, PointerButton::None for any other action.
    static int clickButton(const TabletActionPtr &action);
    bool relativeGameMode() const;
    // Whether the pen has injected an event (the clicks go where it was).
    bool penHasSent() const;
    int64_t clockMs() const;

    const DriverInterfaceSet &m_drivers;
    PenPipeline &m_pipeline;
    OwnedMutex &m_penLock; // the pipeline's guard
    const Outlets m_outlets;
    std::function<int64_t()> m_clock; // set before start

    TabletConfigurePtr m_configuration;               // of the packet in hand
    std::shared_ptr<const TabletDeviceInfo> m_device; // that sent the packet in hand
    bool m_lowerButton = false;                       // the side buttons' last states
    bool m_upperButton = false;
    uint32_t m_expressKeyMask = 0; // the keys of each group down at the last report
    uint32_t m_virtualKeyMask = 0;
    bool m_penEventFollows = false; // a side button's edge runs: the pen's own event carries the buttons
    DialStepFilter m_dialFilter;
    std::vector<KeyboardEvent> m_keysDown;                   // the key events pressed and not yet released
    int m_buttonsDown = 0;                                   // clicks pressed and not yet released
    std::map<std::pair<int, int>, ActionHold> m_heldActions; // (group, id) of the held pen buttons and keys
    // Where each binding's custom-tool cycle stands, by holder and tool list: the runner's, so that
    // it survives the configuration clones of every settings change.
    std::map<std::pair<int, QVector<QString>>, int> m_toolCycles;
};
