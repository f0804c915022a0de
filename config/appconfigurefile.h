#pragma once
// The profile files: one XML document per per-application profile in the profile folder.
//   <Application name="Krita" path="C:/Program Files/Krita (x64)/bin/krita.exe">
//       <Hotkey>
//           <Button id="1"><Action .../></Button>
//           <Key id="1" virtual="false"><Action .../></Key>
//           <Key id="1" virtual="true"><Action .../></Key>
//           <Dial id="1" index="0"><ActionPair><Action orientation="left" .../></ActionPair></Dial>
//           <Touch id="1" event="2"><Action .../></Touch>
//       </Hotkey>
//   </Application>
// A profile's file name is its name when that is a safe file name, otherwise a safe name made from
// it; profiles whose names would give the same file (letter case ignored, as Windows does) get
// "<name> (2)", "<name> (3)", ... in list order. The name itself is kept in the "name" attribute,
// from which loading reads it. GUI thread only.

#include <QString>
#include <QStringList>

#include "config/tabletappconfigure.h"

// Reads one profile file into `profile`: the root's "name" and "path" (when present) and the
// bindings inside the root's first child element. False when the file does not open or parse, or
// its root has no child element.
bool readAppConfigure(const QString &path, TabletAppConfigure &profile);

// Every readable profile file of the profile folder, in the order of the file names without their
// ".xml" (so "Krita" comes before "Krita (2)"). A file that does not read, or whose program no
// longer exists, is skipped; it stays on disk until the next saveAppConfigures. The profiles get
// their program's icon. Does not install the list.
TabletAppConfigureList loadAppConfigures();

// Writes every profile of the process-wide list to its file (each replaced atomically), then
// deletes the other profile files of the folder. A profile whose file could not be written keeps
// its previous file. False when a profile could not be written.
bool saveAppConfigures();

// The file name (with ".xml") of each profile of the list, in list order: safe, unique and
// stable for a given list.
QStringList appConfigureFileNames(const TabletAppConfigureList &list);
