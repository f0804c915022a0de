#include "service/actionrunner.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <chrono>

#include "config/tabletexecaction.h"
#include "config/tabletkeyboardaction.h"
#include "config/tabletlanguage.h"
#include "config/tabletmediaaction.h"
#include "config/tabletmiscaction.h"
#include "config/tabletmouseaction.h"
#include "service/actions/hotkeytext.h"
#include "service/apps/commandline.h"
#include "service/apps/foregroundapp.h"
#include "service/apps/foregroundprocess.h"
#include "service/apps/thirdapp.h"
#include "service/apps/thirdappcatalogue.h"
#include "service/base/delay.h"
#include "service/displays/cursorposition.h"
#include "service/injection/pointerevent.h"

namespace {

// Pauses (milliseconds) after key events: the shortcuts', and the typed characters' press and release.
constexpr int keyPauseMs = 5;
constexpr int typedPressPauseMs = 15;
constexpr int typedReleasePauseMs = 10;
// Between the press and the release of a tool key (pen/eraser, custom tool), a dial step, a touch event.
constexpr unsigned toolKeyPauseMs = 10;
constexpr unsigned dialPauseMs = 1;
constexpr unsigned touchPauseMs = 2;
// Around the wheel step of Ctrl + wheel.
constexpr unsigned ctrlWheelUpPauseMs = 5;
constexpr unsigned ctrlWheelDownPauseMs = 25;
constexpr unsigned mousePauseMs = 5;

// The release of a key event: the press itself with the pressed byte cleared, so that both take the
// same path with the same codes.
std::shared_ptr<KeyboardEvent> releaseOf(const std::shared_ptr<KeyboardEvent> &press)
{
    auto release = std::make_shared<KeyboardEvent>(*press);
    release->pressed = 0;
    return release;
}

bool hasKey(const KeyboardEvent &event)
{
    return event.key1 >= 0 || event.key2 >= 0;
}

std::shared_ptr<KeyboardEvent> keyEvent(IKeyboardDriverInterface &keyboard, const HotkeyCombination &combination)
{
    return keyboard.makeKeyEvent(combination.modifiers, combination.key1.toStdString(), combination.key2.toStdString(),
                                 true, true);
}

// The same key event but for its pressed byte.
bool sameKeys(const KeyboardEvent &a, const KeyboardEvent &b)
{
    return a.modifiers == b.modifiers && a.key1 == b.key1 && a.key2 == b.key2 && a.character == b.character &&
           a.virtualKeyboard == b.virtualKeyboard;
}

} // namespace

ActionRunner::ActionRunner(const DriverInterfaceSet &drivers, PenPipeline &pipeline, OwnedMutex &penLock,
                           Outlets outlets)
    : m_drivers(drivers), m_pipeline(pipeline), m_penLock(penLock), m_outlets(std::move(outlets))
{
}

void ActionRunner::setPacketSurroundings(TabletConfigurePtr configuration,
                                         std::shared_ptr<const TabletDeviceInfo> device)
{
    m_configuration = std::move(configuration);
    m_device = std::move(device);
}

int64_t ActionRunner::clockMs() const
{
    if (m_clock)
        return m_clock();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// ---- the handlers

bool ActionRunner::penButtonsChange(const TabletPenPacket &packet) const
{
    return (packet.lowerButton != 0) != m_lowerButton || (packet.upperButton != 0) != m_upperButton;
}

bool ActionRunner::handlePenButtons(uint8_t lowerButton, uint8_t upperButton)
{
    const std::vector<PenButtonEdge> edges =
        penButtonEdges(m_lowerButton, m_upperButton, lowerButton != 0, upperButton != 0);
    m_lowerButton = lowerButton != 0;
    m_upperButton = upperButton != 0;
    m_penEventFollows = true;
    bool handled = false;
    for (const PenButtonEdge &edge : edges) {
        const bool ran = edge.pressed ? pressBinding(BindingGroup::PenButtons, quint16(edge.id))
                                      : releaseBinding(BindingGroup::PenButtons, quint16(edge.id));
        handled = ran || handled;
    }
    m_penEventFollows = false;
    return handled;
}

bool ActionRunner::handleKeyPacket(const TabletKeyPacket &packet)
{
    const bool virtualKeys = packet.group == TabletKeyPacket::VirtualKeys;
    return changeKeys(virtualKeys ? BindingGroup::VirtualKeys : BindingGroup::ExpressKeys,
                      packet.pressed ? packet.mask : 0u);
}

bool ActionRunner::changeKeys(BindingGroup group, uint32_t mask)
{
    uint32_t &held = group == BindingGroup::VirtualKeys ? m_virtualKeyMask : m_expressKeyMask;
    const uint32_t released = held & ~mask;
    const uint32_t pressed = mask & ~held;
    held = mask;
    bool handled = false;
    // The keys let go first, then the new ones, whatever order the tablet reported them in.
    for (int bit = 0; bit < 32; ++bit)
        if (released & (1u << bit))
            handled = releaseBinding(group, quint16(bit + 1)) || handled;
    // A report of no key down lets go of every key of the group, also of one pressed before a mask was known.
    if (mask == 0)
        handled = releaseBinding(group, 0) || handled;
    for (int bit = 0; bit < 32; ++bit)
        if (pressed & (1u << bit))
            handled = pressBinding(group, quint16(bit + 1)) || handled;
    return handled;
}

bool ActionRunner::handleDialPacket(const TabletDialPacket &packet)
{
    // A centre key is the lowest key of its report: no other express key is down.
    if (packet.value == 0)
        changeKeys(BindingGroup::ExpressKeys, 0);
    const TabletConfigurePtr &configure = m_configuration;
    if (!configure)
        return false;
    TabletAppConfigure profile;
    const bool useProfile = profileAnswers(*configure, BindingGroup::Dials) && matchForegroundApp(profile);
    const TabletDialMap &dials = dialMap(*configure, useProfile ? &profile : nullptr);
    const auto found = dials.constFind(packet.dial);
    if (found == dials.constEnd())
        return false;
    if (packet.value == 0) {
        m_outlets.switchDialAction(packet.dial);
        return true;
    }
    if (packet.value != 1 && packet.value != 2)
        return false;
    if (configure->hotkey.dialSensitivity && !m_dialFilter.accept(packet.value, clockMs()))
        return false;
    return tapAction(dialStepAction(found.value(), packet.value), dialPauseMs,
                     holderOf(BindingGroup::Dials, packet.dial, packet.value));
}

bool ActionRunner::handleTouchPacket(const TabletTouchPacket &packet)
{
    return tapAction(boundAction(BindingGroup::Touches, quint16(packet.value)), touchPauseMs,
                     holderOf(BindingGroup::Touches, packet.value));
}

// ---- letting go of everything

void ActionRunner::releaseHeldActions()
{
    std::map<std::pair<int, int>, ActionHold> held;
    held.swap(m_heldActions);
    for (auto &entry : held)
        executeAction(entry.second.action, false, entry.second);
    // Whatever is still down goes up with the drivers' own release that follows.
    m_keysDown.clear();
    m_buttonsDown = 0;
    // The next device's first packet with a side button or a key down is a press.
    m_lowerButton = false;
    m_upperButton = false;
    m_expressKeyMask = 0;
    m_virtualKeyMask = 0;
}

bool ActionRunner::holdingInput() const
{
    if (!m_keysDown.empty() || m_buttonsDown > 0)
        return true;
    // A click held with its binding rides on the pen's events.
    for (const auto &held : m_heldActions)
        if (held.second.button)
            return true;
    return false;
}

// ---- bindings

TabletActionPtr ActionRunner::boundAction(BindingGroup group, quint16 id)
{
    const TabletConfigurePtr &configure = m_configuration;
    if (!configure)
        return nullptr;
    TabletAppConfigure profile;
    const bool useProfile = profileAnswers(*configure, group) && matchForegroundApp(profile);
    return bindingMap(*configure, useProfile ? &profile : nullptr, group).value(id);
}

int ActionRunner::holderOf(BindingGroup group, int id, int part)
{
    return int(group) << 24 | (id & 0xFFFF) << 8 | (part & 0xFF);
}

bool ActionRunner::pressBinding(BindingGroup group, quint16 id)
{
    const std::pair<int, int> source{int(group), int(id)};
    // A press reported again while the binding is held (the tablet repeats the state of its keys).
    if (m_heldActions.count(source))
        return false;
    const TabletActionPtr action = boundAction(group, id);
    if (!action)
        return false;
    ActionHold &hold = m_heldActions[source];
    hold.holder = holderOf(group, id);
    return executeAction(action, true, hold);
}

bool ActionRunner::releaseBinding(BindingGroup group, quint16 id)
{
    bool handled = false;
    for (auto held = m_heldActions.begin(); held != m_heldActions.end();) {
        // Key 0 is a release with no key left down: every key of the group is let go.
        const bool matches = held->first.first == int(group) && (held->first.second == id || id == 0);
        if (!matches) {
            ++held;
            continue;
        }
        ActionHold hold = std::move(held->second);
        held = m_heldActions.erase(held);
        const bool ran = executeAction(hold.action, false, hold);
        handled = ran || handled;
    }
    return handled;
}

// ---- one action

bool ActionRunner::executeAction(const TabletActionPtr &action, bool pressed, ActionHold &hold)
{
    if (!action)
        return false;
    if (pressed) {
        hold.action = action;
        hold.key.reset();
        hold.button = false;
        const auto misc = std::dynamic_pointer_cast<TabletMiscAction>(action);
        if (misc && misc->event == MiscCustomTool) {
            // The binding's cycle goes on where it stood, also in a new configuration's clone.
            const auto cycle = m_toolCycles.find({hold.holder, misc->tools});
            if (cycle != m_toolCycles.end())
                misc->toolIndex.store(cycle->second, std::memory_order_relaxed);
        }
        if (action->type != 0)
            showActionTip(action);
    }
    switch (action->type) {
    case ActionKeyboard:
        return runKeyboardAction(action, pressed, hold);
    case ActionMouse:
        return runMouseAction(action, pressed, hold);
    case ActionMisc:
        return pressed && runMiscAction(action, hold.holder);
    case ActionExec:
        return pressed && runExecAction(action);
    case ActionMedia:
        return pressed && runMediaAction(action);
    default:
        return false;
    }
}

void ActionRunner::sendKey(IKeyboardDriverInterface &keyboard, const std::shared_ptr<KeyboardEvent> &event, int pauseMs)
{
    if (event->pressed)
        m_keysDown.push_back(*event);
    // The pause is the runner's own, after the event went: the driver's would come while the release
    // is still counted as down.
    keyboard.sendKey(event, 0);
    if (!event->pressed) {
        const auto down = std::find_if(m_keysDown.begin(), m_keysDown.end(),
                                       [&](const KeyboardEvent &pressed) { return sameKeys(pressed, *event); });
        if (down != m_keysDown.end())
            m_keysDown.erase(down);
    }
    if (event->virtualKeyboard && pauseMs > 0)
        delayMs(unsigned(pauseMs));
}

void ActionRunner::tapKey(IKeyboardDriverInterface &keyboard, const std::shared_ptr<KeyboardEvent> &press,
                          int pressPauseMs, int releasePauseMs)
{
    sendKey(keyboard, press, pressPauseMs);
    sendKey(keyboard, releaseOf(press), releasePauseMs);
}

bool ActionRunner::tapAction(const TabletActionPtr &action, unsigned pauseMs, int holder)
{
    // A click held with a binding rides on the pen's next events; tapped, it clicks on its own.
    if (const int button = clickButton(action)) {
        showActionTip(action);
        return click(button, 1);
    }
    ActionHold hold;
    hold.holder = holder;
    if (!executeAction(action, true, hold))
        return false;
    delayMs(pauseMs);
    executeAction(action, false, hold);
    return true;
}

bool ActionRunner::tapKeyboardAction(const TabletActionPtr &action, unsigned pauseMs)
{
    ActionHold hold;
    if (!runKeyboardAction(action, true, hold))
        return false;
    delayMs(pauseMs);
    runKeyboardAction(action, false, hold);
    return true;
}

void ActionRunner::showActionTip(const TabletActionPtr &action)
{
    const TabletConfigurePtr &configure = m_configuration;
    if (!configure || !configure->general.message || !action)
        return;
    QString text;
    switch (action->type) {
    case ActionKeyboard:
        text = tabletLanguage.translateTip(action->tip);
        break;
    case ActionExec:
        text = action->tip;
        break;
    case ActionMisc:
        if (const auto misc = std::dynamic_pointer_cast<TabletMiscAction>(action)) {
            if (misc->event == MiscPenEraser)
                // The mode that the switch is about to turn to.
                text = m_pipeline.eraser() ? QCoreApplication::translate("AppLogic", "Pen")
                                           : QCoreApplication::translate("AppLogic", "Eraser");
            else if (misc->event == MiscCustomTool)
                text = misc->currentTool(); // the tool that this press sends
            if (text.isEmpty())
                text = misc->displayText();
        }
        break;
    default:
        text = action->displayText();
        break;
    }
    if (!text.isEmpty())
        m_outlets.actionTip(text);
}

// ---- keyboard

bool ActionRunner::runKeyboardAction(const TabletActionPtr &action, bool pressed, ActionHold &hold)
{
    const std::shared_ptr<IKeyboardDriverInterface> &keyboard = m_drivers.keyboardDriver();
    const auto keys = std::dynamic_pointer_cast<TabletKeyboardAction>(action);
    if (!keyboard || !keys)
        return false;
    if (!pressed) {
        // Only what the press left down is released, on the path it was pressed on.
        if (hold.key)
            sendKey(*keyboard, releaseOf(hold.key), keyPauseMs);
        hold.key.reset();
        return true;
    }
    if (keys->mode == KeyboardText)
        return typeText(keys->keys);

    const QVector<HotkeyCombination> combinations = parseHotkeyText(keys->keys);
    if (combinations.isEmpty())
        return false;
    if (combinations.size() > 1) {
        // A sequence runs whole on the press.
        for (const HotkeyCombination &combination : combinations) {
            const auto press = keyEvent(*keyboard, combination);
            if (hasKey(*press) || combination.modifiers != 0)
                tapKey(*keyboard, press, keyPauseMs, keyPauseMs);
        }
        return true;
    }
    const HotkeyCombination &combination = combinations.first();
    const auto press = keyEvent(*keyboard, combination);
    if (!hasKey(*press) && combination.modifiers == 0)
        return false;
    const bool hotkeySync = m_configuration && m_configuration->general.hotkeySync;
    if (hasKey(*press) && combination.modifiers != 0 && !hotkeySync) {
        // A shortcut runs once on the press.
        tapKey(*keyboard, press, keyPauseMs, keyPauseMs);
        return true;
    }
    // A single key, a modifier alone, or a shortcut with the hotkey-sync setting: held with the binding.
    sendKey(*keyboard, press, keyPauseMs);
    hold.key = press;
    return true;
}

bool ActionRunner::typeText(const QString &text)
{
    const std::shared_ptr<IKeyboardDriverInterface> &keyboard = m_drivers.keyboardDriver();
    if (!keyboard)
        return false;
    // Characters, not key places: the driver presses a key only where the layout types the character
    // with it, and sends the character itself otherwise.
    for (const TypedKey &typed : typedKeys(text)) {
        const auto press = keyboard->makeCharacterEvent(char16_t(typed.character.unicode()), typed.modifiers,
                                                        typed.name.toStdString());
        if (!press || (!press->character && press->key1 < 0))
            continue;
        tapKey(*keyboard, press, typedPressPauseMs, typedReleasePauseMs);
    }
    return true;
}

// ---- mouse

bool ActionRunner::penHasSent() const
{
    std::lock_guard<OwnedMutex> pen(m_penLock);
    return m_pipeline.lastPointerEvent() != nullptr;
}

bool ActionRunner::relativeGameMode() const
{
    const TabletConfigurePtr &configure = m_configuration;
    return configure && configure->pen.relative && configure->pen.gamesupport;
}

bool ActionRunner::runMouseAction(const TabletActionPtr &action, bool pressed, ActionHold &hold)
{
    const auto mouse = std::dynamic_pointer_cast<TabletMouseAction>(action);
    const std::shared_ptr<IPointerDriverInterface> &pointer = m_drivers.pointerDriver();
    const std::shared_ptr<IKeyboardDriverInterface> &keyboard = m_drivers.keyboardDriver();
    if (!mouse || !pointer || !keyboard)
        return false;
    switch (mouse->event) {
    case MouseLeftClick:
    case MouseMiddleClick:
    case MouseRightClick:
        if (!pressed) {
            if (hold.button) {
                // Only this binding's button goes up, and at once, also while the pen is away (a
                // side button's release rides on the pen's event that follows).
                pointer->setButtonMode(hold.holder, PointerButton::None);
                if (!m_penEventFollows) {
                    std::lock_guard<OwnedMutex> pen(m_penLock);
                    m_pipeline.sendHeldButtons();
                }
            }
            hold.button = false;
        } else if (relativeGameMode() || penHasSent()) {
            // The pen's next events carry the button (the click codes are the button codes).
            pointer->setButtonMode(hold.holder, mouse->event);
            hold.button = true;
        }
        return true;
    case MouseLeftDoubleClick:
        return !pressed || click(PointerButton::Left, 2);
    case MouseWheelUp:
        return !pressed || wheelStep(PointerButton::WheelUp);
    case MouseWheelDown:
        return !pressed || wheelStep(PointerButton::WheelDown);
    case MouseCtrlWheelUp:
    case MouseCtrlWheelDown: {
        if (!pressed)
            return true;
        const bool up = mouse->event == MouseCtrlWheelUp;
        const auto ctrl = keyboard->makeKeyEvent(KeyModifier::Ctrl, std::string(), std::string(), true, true);
        sendKey(*keyboard, ctrl, keyPauseMs);
        delayMs(up ? ctrlWheelUpPauseMs : ctrlWheelDownPauseMs);
        wheelStep(up ? PointerButton::WheelUp : PointerButton::WheelDown);
        delayMs(mousePauseMs);
        sendKey(*keyboard, releaseOf(ctrl), keyPauseMs);
        return true;
    }
    default:
        return true;
    }
}

int ActionRunner::clickButton(const TabletActionPtr &action)
{
    const auto mouse = std::dynamic_pointer_cast<TabletMouseAction>(action);
    if (!mouse)
        return PointerButton::None;
    switch (mouse->event) {
    case MouseLeftClick:
    case MouseMiddleClick:
    case MouseRightClick:
        return mouse->event; // the click codes are the button codes
    default:
        return PointerButton::None;
    }
}

bool ActionRunner::click(int button, int times)
{
    const std::shared_ptr<IPointerDriverInterface> &pointer = m_drivers.pointerDriver();
    if (!pointer)
        return false;
    int kind = PointerEventKind::MouseRelative;
    int x = 0;
    int y = 0;
    if (!relativeGameMode()) {
        // Read once: every click lands where the pen was at the start, whatever it does in the pauses.
        std::lock_guard<OwnedMutex> pen(m_penLock);
        if (!m_pipeline.lastPointerEvent())
            return false;
        kind = PointerEventKind::MouseAbsolute;
        x = m_pipeline.lastPointerX();
        y = m_pipeline.lastPointerY();
    }
    for (int click = 0; click < times; ++click) {
        ++m_buttonsDown;
        pointer->send(std::make_shared<MousePointerEvent>(kind, x, y, button, 1));
        delayMs(mousePauseMs);
        pointer->send(std::make_shared<MousePointerEvent>(kind, x, y, button, 0));
        --m_buttonsDown;
        delayMs(mousePauseMs);
    }
    return true;
}

bool ActionRunner::wheelStep(int button)
{
    const std::shared_ptr<IPointerDriverInterface> &pointer = m_drivers.pointerDriver();
    if (relativeGameMode())
        return pointer->send(std::make_shared<MousePointerEvent>(PointerEventKind::MouseRelative, 0, 0, button, 1));
    // The absolute mouse moves to where the cursor is, so only the wheel changes.
    const QPoint at = m_outlets.cursorToTablet();
    if (at.x() < 0 || at.y() < 0)
        return false;
    return pointer->send(
        std::make_shared<MousePointerEvent>(PointerEventKind::MouseAbsolute, at.x(), at.y(), button, 1));
}

// ---- the special functions, programs and media keys

bool ActionRunner::runMiscAction(const TabletActionPtr &action, int holder)
{
    const auto misc = std::dynamic_pointer_cast<TabletMiscAction>(action);
    if (!misc)
        return false;
    switch (misc->event) {
    case MiscSwitchMonitor:
        m_outlets.switchScreen();
        return true;
    case MiscPenEraser:
        return switchPenEraser();
    case MiscCustomTool: {
        if (misc->tools.isEmpty())
            return true;
        const QString tool = misc->currentTool();
        if (!tool.isEmpty())
            tapKeyboardAction(std::make_shared<TabletKeyboardAction>(tool, tool, KeyboardHotkey), toolKeyPauseMs);
        misc->nextTool();
        m_toolCycles[{holder, misc->tools}] = misc->toolIndex.load(std::memory_order_relaxed);
        return true;
    }
    case MiscChangeDialAction:
        if (m_device && m_device->dialCount > 0)
            m_outlets.switchDialAction(1);
        return true;
    default:
        return false;
    }
}

bool ActionRunner::switchPenEraser()
{
    m_pipeline.setFirstEvent(true);
    const bool eraser = m_pipeline.toggleEraser();
    std::pair<TabletActionPtr, TabletActionPtr> tools(
        std::make_shared<TabletKeyboardAction>(QCoreApplication::translate("AppLogic", "Pen"), QStringLiteral("B"),
                                               KeyboardHotkey),
        std::make_shared<TabletKeyboardAction>(QCoreApplication::translate("AppLogic", "Eraser"), QStringLiteral("E"),
                                               KeyboardHotkey));
    ProcessEntry foreground;
    if (foregroundProcess(foreground)) {
        thirdAppToolActions(foreground, tools);
        const bool ink = !m_configuration || m_configuration->pen.ink;
        if (penEraserKeysSuppressed(appFamilyCode(foreground), ink))
            return true;
    }
    return tapKeyboardAction(eraser ? tools.second : tools.first, toolKeyPauseMs);
}

bool ActionRunner::runExecAction(const TabletActionPtr &action)
{
    const auto exec = std::dynamic_pointer_cast<TabletExecAction>(action);
    if (!exec || !QFileInfo(exec->path).isFile())
        return false;
    runCommand(exec->path);
    return true;
}

bool ActionRunner::runMediaAction(const TabletActionPtr &action)
{
    const auto media = std::dynamic_pointer_cast<TabletMediaAction>(action);
    const std::shared_ptr<IKeyboardDriverInterface> &keyboard = m_drivers.keyboardDriver();
    MediaKey key;
    if (!media || !keyboard || !mediaKeyOf(media->event, key))
        return false;
    const auto press = keyboard->makeKeyEvent(key.modifiers, key.name, std::string(), true, key.virtualKeyboard);
    if (press->key1 < 0)
        return false;
    tapKey(*keyboard, press, keyPauseMs, keyPauseMs);
    return true;
}
