#pragma once
// Where the configuration lives: below the user's writable application-data location.
//   configDirectory()      <app data>/V3/conf          general file "comm.xml"
//   userConfigDirectory()  <app data>/V3/conf/usr      one "<model>.xml" per tablet model
//   appConfigDirectory()   <app data>/V3/conf/app      one file per application profile
// The folder functions create their folder (and missing parents) on every call; a failure to
// create it is not reported, the path is returned anyway. GUI thread only.

#include <QString>

QString configDirectory();
QString userConfigDirectory();
QString appConfigDirectory();

// "<user model folder>/<model>.xml"; creates the user model folder. Empty when the model name
// is not one safe file-name component (isSafeFileName), so a model string from the device can
// never point outside the folder.
QString userConfigPath(const QString &model);

// ":/res/conf/<model>.xml", the built-in defaults of the model; empty for an unsafe model name.
QString defaultConfigPath(const QString &model);

// "<configuration folder>/comm.xml"; creates the configuration folder.
QString generalConfigPath();
