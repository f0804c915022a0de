#pragma once
// loadConfigure: a model's configuration from the user's model file (with the general settings)
// or from its built-in defaults, fitted to the monitors enumerated now. GUI thread only.

#include <QString>

#include "config/tabletconfigure.h"

// Null when the chosen file is missing, unreadable or not a model file. The monitors are
// enumerated (without thumbnails) only when the file was read.
TabletConfigurePtr loadConfigure(const QString &model, bool fromResource);
