#pragma once
// The model file: one XML document per tablet model that holds its TabletConfigure, the user's
// copy "<user model folder>/<model>.xml" and the built-in defaults ":/res/conf/<model>.xml".
//   <Configure version="3">
//       <Pen>
//           <Hotkey app="false"><Button id="1"><Action .../></Button></Hotkey>
//           <Curve param="0.000,0.500,0.500,1.000" enable="false"/>
//           <Pointer ink="true" relative="false" step="5" gamesupport="false" capacity="0"/>
//       </Pen>
//       <Tablet model="..." vid="0x7a3c" pid="0x0001">
//           <Hotkey feature="key,dial" app="false" dial-sensitivity="true">
//               <Key id="1" virtual="false"><Action .../></Key>
//               <Dial id="1" index="0"><ActionPair><Action orientation="left" .../></ActionPair></Dial>
//               <Touch id="1" event="2"><Action .../></Touch>
//           </Hotkey>
//           <Mapping>
//               <Screen index="0" part="0,0,1920,1080" kx="1.00000" ky="1.00000" kcx="1.00000" kcy="1.00000">
//                   <Identify flag="0" code="41-4c-4c-37-41-33-43" id="0"/>
//                   <Addition absrect="..." desktopsize="..." dpirect="..." dpidesktopsize="..."/>
//               </Screen>
//               <Work part="0,0,100,100" rotation="0"/>
//           </Mapping>
//       </Tablet>
//   </Configure>
// The built-in defaults also carry attributes that the writer never produces (Tablet's
// "display", Screen's "id" and "rect", Work's "rect", Pen's "model"); only "display" is read.
// GUI thread only.

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QString>

#include "config/tabletconfigure.h"

// A new record: the defaults, then the file. Null when the file does not open, the guarded reader
// refuses it (settingsxml.h) or its root is not "Configure". When `generalPath` is not empty the
// general part is read from the general settings file (its own location; only the emptiness of
// the argument counts).
TabletConfigurePtr readConfigure(const QString &path, const QString &generalPath);

// The same from the bytes of a model file; the general part keeps its defaults.
TabletConfigurePtr configureFromXml(const QByteArray &bytes);

void readPenElement(const QDomElement &element, TabletPenConfigure &pen);
void readHotkeyElement(const QDomElement &element, TabletHotkeyConfigure &hotkey);
void readMappingElement(const QDomElement &element, TabletMappingConfigure &mapping);

// Element readers and writers shared with the application profiles.
// One pen <Button>: its first action counts; a button without "id" or action adds nothing.
void readButtonElement(const QDomElement &button, TabletActionMap &buttons);
// One <Touch> with "id" and "event": the action of its child element, when it has one.
void readTouchElement(const QDomElement &touch, TabletActionMap &touches);
// Appends one <Button> per pen-button binding, in id order.
void writeButtonElements(QDomDocument &document, QDomElement &parent, const TabletActionMap &buttons);
// Appends the <Key> elements of the keys, then those of the virtual keys, the <Dial> elements and
// the <Touch> elements, each in id order.
void writeBindingElements(QDomDocument &document, QDomElement &parent, const TabletActionMap &keys,
                          const TabletActionMap &virtualKeys, const TabletDialMap &dials,
                          const TabletActionMap &touches);

// The modes of one <Dial> element (its "index" and one pair per child element).
TabletDialBinding readDialElement(const QDomElement &dial);
// Appends one <ActionPair> per mode to a <Dial> element (which carries "id" and "index").
void writeDialElement(QDomDocument &document, QDomElement &dial, const TabletDialBinding &binding);

// The settings files a save could not write, as flags.
enum UnsavedSettingsFile : unsigned {
    UnsavedModelFile = 1,   // the model file: pen, hotkeys, mapping
    UnsavedGeneralFile = 2, // "comm.xml": language, pen tilt, rotation, hotkey messages
    UnsavedProfiles = 4,    // the application profiles
};

// Writes the current configuration to its model's user file and then the general settings file.
// Both are replaced atomically, so a failed write keeps the previous file. Returns the files not
// written (0 when both were): both when the current model is empty or not a safe file name, or
// when the model file could not be written (then the general file is left alone too).
unsigned saveConfigureFiles();

// The bytes of the model file that a save of `configure` writes (before characters XML cannot
// hold are left out).
QByteArray configureFileBytes(const TabletConfigure &configure);

// saveConfigureFiles, true when both files were written.
bool saveConfigure();

// While a pen display is calibrated its configuration runs with neutral factors for a while: until
// endSavedCalibration, a save of that configuration writes the factors given here instead.
void holdSavedCalibration(const TabletConfigurePtr &configure, double kx, double ky, double kcx, double kcy);
void endSavedCalibration();

void writePenElement(QDomDocument &document, QDomElement &element, const TabletPenConfigure &pen);
void writeHotkeyElement(QDomDocument &document, QDomElement &element, const TabletHotkeyConfigure &hotkey);
void writeMappingElement(QDomDocument &document, QDomElement &element, const TabletMappingConfigure &mapping);
