#pragma once
// A custom description typed for a binding. Actions are never changed in place: the actions of
// the per-application profiles are shared with the copies the input core's worker reads, so a new
// name means a new action object.

#include <QString>

#include "config/tabletaction.h"

// The action a binding holds after the user typed `text` as its description: a copy of `action`
// with `text` as its tip, or `action` itself when `text` is already its tip or that tip's
// translation (an unchanged description, or the second report of one edit). Null for a null
// action; `action` itself when it cannot be copied.
TabletActionPtr renamedAction(const TabletActionPtr &action, const QString &text);
