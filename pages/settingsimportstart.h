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

// The message of a recovery, translated, with a line for each file saved since the import (where
// the file from before it is kept); empty when there is nothing to say.
QString settingsImportRecoveryText(SettingsImportRecovery recovery,
                                   const QVector<SettingsFileSavedSince> &savedSince = {});

// Shows the message of a recovery through the modal runner; nothing when there is nothing to say.
void showSettingsImportRecovery(SettingsImportRecovery recovery,
                                const QVector<SettingsFileSavedSince> &savedSince = {});
