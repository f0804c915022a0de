#pragma once
// The keyboard driver: sends the key presses of the bound actions.

#include <memory>
#include <string>

struct KeyboardEvent;

class IKeyboardDriverInterface
{
public:
    virtual ~IKeyboardDriverInterface() = default;
    // Opens the output; false when the virtual keyboard cannot be opened (SendInput still works).
    virtual bool init() = 0;
    // The code of a key name on the path the foreground keyboard layout gives now (the virtual
    // keyboard only when allowed); -1 and false for a name that path does not have.
    virtual bool keyCodeFromName(const std::string &name, int &code, bool allowVirtualKeyboard) = 0;
    // Sends one event on the path it records; false when nothing or not all of it was sent. The
    // pause (milliseconds) follows a report of the virtual keyboard. A press adds a holder to its
    // modifiers and keys and a release takes it away: what another event still holds stays down.
    virtual bool sendKey(const std::shared_ptr<KeyboardEvent> &event, int pause) = 0;
    // Whether an event built now takes the virtual keyboard: it is allowed, the virtual keyboard is
    // open and the foreground window's keyboard layout is one of the listed ones.
    virtual bool usesVirtualKeyboard(bool allowVirtualKeyboard) = 0;
    // An event whose path is decided once, here: the keys (empty name: none) are looked up in the
    // table of that path (-1 when not found), and the event records the path and the layout. A key
    // the virtual keyboard cannot carry (Clear, browser and media keys) takes SendInput on every
    // layout.
    virtual std::shared_ptr<KeyboardEvent> makeKeyEvent(int modifiers, const std::string &key1, const std::string &key2,
                                                        bool pressed, bool allowVirtualKeyboard) = 0;
    // The press that types a character, given the key that types it on a United States keyboard (its
    // name and KeyModifier::Shift or 0; no name: none): that key on the virtual keyboard when the
    // foreground layout types the character with the same key, else the character itself through
    // SendInput. A character 0 is the key alone (blank, tab, line break), on either path.
    virtual std::shared_ptr<KeyboardEvent> makeCharacterEvent(char16_t character, int usModifiers,
                                                              const std::string &usKey) = 0;
    // Lets go of every key and modifier still held, on both paths; false when something was held and
    // could not be sent.
    virtual bool releaseAllKeys() = 0;
    // Writes the virtual keyboard's report of no key down, whatever this driver holds: at start, a
    // program that ended before may have left keys down on the device. False when nothing was written.
    virtual bool clearVirtualKeyboard() { return false; }
    // The computer's sessions changed (any thread, also while a key is being sent): while this
    // session may not inject, every key the virtual keyboard shows goes up now; what the bindings
    // hold stays counted, and the next key event that may be sent shows it again.
    virtual void sessionsChanged() {}
    // Writes the virtual keyboard's report of what is held once more, when a report was written
    // since the last call or a write failed, and this session may inject (while it may not, only
    // what the device still shows goes up): after a burst, whatever report of the keyboard a reader
    // or the device let go, the keys show as they are.
    virtual void showHeldKeysAgain() {}
    // Whether a write of the virtual keyboard failed and none has shown what is held since (any
    // thread).
    virtual bool hasUnshownState() const { return false; }
    // Writes the virtual keyboard's report of what is held again after a failed write (all up while
    // this session may not inject); false when the write still fails.
    virtual bool showUnshownState() { return true; }
};
