#pragma once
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
