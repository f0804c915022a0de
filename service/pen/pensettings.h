#pragma once
// What the pen pipeline takes from a configuration and from the monitor list, in the plain records
// of its arithmetic (penprocessing.h, penmapping.h).

#include <vector>

#include "config/monitorrecord.h"
#include "config/tabletconfigure.h"
#include "service/pen/penmapping.h"
#include "service/pen/penpipeline.h"
#include "service/pen/penprocessing.h"

PenProcessingSettings penProcessingSettings(const TabletConfigure &configure);
PenMappingSettings penMappingSettings(const TabletConfigure &configure);
PenPipelineSettings penPipelineSettings(const TabletConfigure &configure);
MappingRect mappingRect(const QRect &rect);
// The geometry of the monitor list; desktop box and virtual screen from the first record.
MonitorLayout monitorLayout(const std::vector<MonitorRecord> &monitors);
