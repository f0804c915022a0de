#pragma once
// Whether an edit keeps every settings file readable: the reader takes no file larger than
// MaxSettingsXmlBytes (settingsxml.h) and the writer writes none, so an edit that would make a file
// larger is refused where it is made, instead of every later save failing. GUI thread only (it
// reads the current configuration and the profile list).

#include <QString>

#include "config/tabletaction.h"

// True when `replacement` may take the place of `old` (null for a binding that has no action): in
// every settings file that holds `old` (the current configuration's model file, the profiles) or,
// when `old` is null or held by none, in every one of them, the file with `replacement` in place
// of `old` stays within the limit. An edit that makes no file larger always fits, so a file that
// is over the limit already can be made smaller.
bool replacementFitsSettingsFiles(const TabletActionPtr &old, const TabletActionPtr &replacement);

// "1 MiB": the largest settings file that reads, as the messages name it.
QString settingsFileLimitText();

// The bytes of the <Action> element of `action` as written (0 for a null action).
int actionElementBytes(const TabletActionPtr &action);
