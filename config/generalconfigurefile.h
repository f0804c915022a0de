#pragma once
// The general settings file "comm.xml" in the configuration folder: the program-wide part of
// the configuration, shared by every tablet model.
//   <Genercal>
//       <Language id="3"/>
//       <Pen tilt="true" pressure="true" click="true"/>
//       <Tablet orientation="true"/>
//       <Application message="true" hotkeySync="false" log="false"/>
//   </Genercal>
// The root's name is "Genercal" in every file ever written, and stays so.

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>

#include "config/tabletgeneralconfigure.h"

// Reads "comm.xml" into `general`; false, with `general` untouched, when the file does not open,
// the guarded reader refuses it (settingsxml.h) or its root is not "Genercal". A language id
// above 10 (255: not set) reads as the system language.
bool readGeneralConfigure(TabletGeneralConfigure &general);

// The same from the bytes of a general settings file.
bool generalConfigureFromXml(const QByteArray &bytes, TabletGeneralConfigure &general);

// Reads the children of the root element into `general`; always true.
bool readGeneralElement(const QDomElement &root, TabletGeneralConfigure &general);

// Appends the four children of the root element.
void writeGeneralElement(QDomDocument &document, QDomElement &root, const TabletGeneralConfigure &general);

// Writes "comm.xml" (atomically: a failed write keeps the previous file); false on failure.
bool saveGeneralConfigure(const TabletGeneralConfigure &general);
