#pragma once
// The per-user data folders below the application-data location:
//   <app data>/V3/conf, /conf/usr, /conf/app (configuration files) and /log (crash dumps).

#include <QString>

// "<app data>/V3": the base of every data folder.
QString dataBaseDirectory();

// "<app data>/V3/log"; not created here.
QString logDirectory();

// Creates each data folder that does not yet exist (with missing parents); failures are ignored.
void makeDataDirectories();
