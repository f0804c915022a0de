#pragma once
// Loading a model's configuration: the user's model file (with the general settings) or the
// model's built-in defaults, fitted to the monitors present. The fitting is a pure function of a
// monitor list; the monitors are enumerated by the input service, whose loadConfigure
// (service/configureloader.h) is the entry point of the program. GUI thread only.

#include <QString>
#include <vector>

#include "config/monitorrecord.h"
#include "config/tabletconfigure.h"

// The model file: the built-in defaults when `fromResource`, else the user's file together with
// the general settings file. Null when the file is missing, unreadable or not a model file, and
// for a model name that is no safe file name.
TabletConfigurePtr readModelConfigure(const QString &model, bool fromResource);

// Fits the mapping to the monitors (in enumeration order; nothing changes for an empty list):
// desktopSize from the desktop box, an invalid screenPart becomes the first monitor's full area.
// For the built-in defaults (`fromResource`) the mapping then targets the first pen display when
// the model is one, else the primary monitor: its index, its full area and its orientation.
void fitConfigureToMonitors(TabletConfigure &configure, const std::vector<MonitorRecord> &monitors, bool fromResource);

// readModelConfigure, then fitConfigureToMonitors with the given monitors.
TabletConfigurePtr loadConfigure(const QString &model, bool fromResource, const std::vector<MonitorRecord> &monitors);
