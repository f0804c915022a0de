#pragma once
// The custom description of a binding (the text a settings row's description edit leaves). An
// action may be shared with AppLogic's worker (the profiles' actions are), so it is never changed
// in place: the binding gets a copy that carries the new description.

#include <QString>

#include "config/tabletaction.h"

// The action that takes the binding's place when the user leaves `text` as its description: a copy
// of `action` with `text` as its tip (as typed, untranslated). Null when the binding stays as it
// is: no action, an action that cannot be copied, or a text that the row shows already (the tip
// or its translation; the description edit reports the same text again when it loses the focus).
TabletActionPtr describedAction(const TabletActionPtr &action, const QString &text);
