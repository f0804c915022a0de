#pragma once
// service/apps/: the programs around the driver: drawing applications and their catalogue, the
// foreground program and its profile, the running programs and command lines. The GUI thread and
// the worker (each function says). Includes base/ and config/; the *_linux.cpp stand-ins also
// simulation/.
//
// Recognising drawing applications by executable name and path.

#include <QMap>
#include <QString>

#include "service/apps/processentry.h"
#include "service/apps/thirdappcode.h"

// Application name (as in the catalogue files) to its code; built on first use, read-only afterwards.
const QMap<QString, ThirdAppCode> &thirdAppCodes();

// The code of the drawing application that a process runs, from its name (compared in upper case)
// and its path (compared as written); NoThirdApp when it is not one.
ThirdAppCode appFamilyCode(const ProcessEntry &process);
