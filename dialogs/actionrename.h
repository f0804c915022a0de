#pragma once
// A custom description typed for a binding. Actions are never changed in place: the actions of
// the per-application profiles are shared with the copies the input core's worker reads, so a new
// name means a new action object.

#include <QString>

#include "config/tabletaction.h"

class QWidget;

// The action a binding holds after the user typed `text` as its description: a copy of `action`
// with `text` as its tip, without what its file cannot keep, or `action` itself when `text` is
// already its tip or that tip's translation (an unchanged description, or the second report of one
// edit). Null for a null action; `action` itself when it cannot be copied, and when the new
// description would make a settings file larger than its reader takes (config/settingsroom.h):
// then a message with `parent` as parent says so, and the caller shows the stored description again.
TabletActionPtr renamedAction(const TabletActionPtr &action, const QString &text, QWidget *parent = nullptr);
