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
// it, shortened on whole characters where needed so that it fits MaxProfileFileNameBytes and the
// file and the temporary file of its atomic write fit the platform's limits; profiles whose names would give the same
// file (letter case ignored, as Windows does) get "<name> (2)", "<name> (3)", ... in list order. The name itself is
// kept in the "name" attribute, from which loading reads it. GUI thread only.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "config/tabletappconfigure.h"

// The longest profile file name, ".xml" included, in UTF-8 bytes: every profile file fits the
// name field of a settings package, so no profile drops out of a backup.
constexpr int MaxProfileFileNameBytes = 30;

// Reads one profile file into `profile`: the root's "name" and "path" (when present) and the
// bindings inside the root's first child element. False when the file does not open, the guarded
// reader refuses it (settingsxml.h), or its root has no child element.
bool readAppConfigure(const QString &path, TabletAppConfigure &profile);

// The same from the bytes of a profile file.
bool appConfigureFromXml(const QByteArray &bytes, TabletAppConfigure &profile);

// Every readable profile file of the profile folder, in the order of the file names without their
// ".xml" (so "Krita" comes before "Krita (2)"). A profile whose program is missing is loaded too,
// without an icon (its program may be on a drive not yet connected, or being updated); the others
// get their program's icon. A file that does not read is skipped and noted (config/xmlfile.h):
// the user is told, and a copy of it is kept before anything replaces it. Does not install the
// list.
TabletAppConfigureList loadAppConfigures();

// Writes every profile of the process-wide list to its file (each replaced atomically). When all
// were written, deletes the files that held profiles this process loaded or saved and that no
// profile of the list uses any more (the profiles the user removed); files it never read stay.
// False when a profile could not be written: then nothing is deleted, and that profile keeps its
// previous file. A file that did not read is never replaced unseen: a copy of it is kept first
// (config/xmlfile.h); after a save that wrote every profile, one that no profile replaced is kept
// as a copy and taken out of the folder.
bool saveAppConfigures();

// The bytes of the profile's file as saveAppConfigures writes it (before characters XML cannot
// hold are left out).
QByteArray appConfigureFileBytes(const TabletAppConfigure &profile);

// The file name (with ".xml") of each profile of the list, in list order: safe, unique and
// stable for a given list; with `folder` also short enough for a path in that folder.
QStringList appConfigureFileNames(const TabletAppConfigureList &list, const QString &folder = QString());
