#pragma once
// The built-in catalogue of drawing applications (":/res/third/<name>.json"): per application and
// version the platforms, the pen protocols and the shortcuts of the pen and eraser tools.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <utility>

#include "config/tabletaction.h"
#include "service/apps/processentry.h"
#include "service/apps/thirdappcode.h"

enum ThirdAppPlatform : int {
    ThirdAppWindows = 1,
    ThirdAppMacOS = 2,
    ThirdAppLinux = 4,
};

enum ThirdAppProtocol : int {
    ThirdAppWintab = 1,
    ThirdAppInk = 2,
};

// One entry of a catalogue file.
struct ThirdAppProfile
{
    QString name;
    ThirdAppCode code = NoThirdApp;
    int version = 0;   // 0: any version
    int platforms = 0; // ThirdAppPlatform bits
    int protocols = 0; // ThirdAppProtocol bits
    QString penHotkey;
    QString eraserHotkey;
};

using ThirdAppProfileList = QList<ThirdAppProfile>;

// The catalogue files, in loading order.
const QStringList &thirdAppCatalogueNames();

// The profiles of one catalogue file; empty when the text is not a JSON array. Objects without a
// "name" (the template object at the head of some files) are skipped.
ThirdAppProfileList parseThirdAppCatalogue(const QByteArray &json);

// Loads every catalogue file when the catalogue is still empty. Thread-safe.
void loadThirdAppCatalogue();

// A copy of the loaded catalogue: each file's profiles under the code of its first profile.
QMap<ThirdAppCode, ThirdAppProfileList> thirdAppProfiles();

// The profile whose shortcuts serve a code: for a variant code the first profile of the code's
// version (its low byte), else the list's first profile; null for an empty list.
const ThirdAppProfile *toolProfile(const ThirdAppProfileList &profiles, ThirdAppCode code);

// The pen and eraser tool shortcuts of the drawing application that the process runs, as hotkey
// actions (first: pen, second: eraser). A variant code takes the profile of its version when there
// is one, else the file's first profile. Returns false, leaving `actions` untouched, for a process
// that is no known drawing application or has no catalogue entry.
bool thirdAppToolActions(const ProcessEntry &process, std::pair<TabletActionPtr, TabletActionPtr> &actions);
