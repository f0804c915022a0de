#pragma once
#include "config/tabletaction.h"

enum KeyboardActionMode : int {
    KeyboardHotkey = 0, // `keys` is a combination such as "Ctrl+Z"
    KeyboardText = 1,   // `keys` is text to type
};

class TabletKeyboardAction : public TabletAction
{
public:
    TabletKeyboardAction() = default;
    TabletKeyboardAction(const QString &tip, const QString &keys, int mode);

    QString displayText() const override;

    QString keys;
    int mode = KeyboardHotkey;
};
