#pragma once
// The start-up step of the settings import: before any settings file is read, the primary
// instance undoes an import that a crash cut short (recoverSettingsImport, settingspackage.h) and
// tells the user once, in a message box, when the event loop runs (so in the language the
// configuration chose, over the window the start shows). GUI thread.

#include <QString>
#include <QVector>

#include "pages/settingspackage.h"

// Recovers in the settings folders and, when there is something to say, queues the message.
void recoverSettingsImportAtStart();

// The message of a recovery, translated, with a line for each file kept as it was found (and where
// the file from before the import is kept) and for each step that failed (where, and why); empty
// when there is nothing to say.
QString settingsImportRecoveryText(SettingsImportRecovery recovery, const SettingsImportRecoveryNotes &notes = {});

// The message of an import (importSettingsFiles), translated: the recovery of an earlier import
// when one ran first, then the import's own result.
QString settingsImportResultText(const SettingsImportResult &result);

// Shows the message of a recovery through the modal runner; nothing when there is nothing to say.
void showSettingsImportRecovery(SettingsImportRecovery recovery, const SettingsImportRecoveryNotes &notes = {});
