#pragma once
// A simulated monitor with one adapter, for the tests that set the Linux display simulation.

#include "service/simulation/displaysimulation.h"

inline SimulatedMonitor monitor(const char *pnpId, QRect mode, bool primary = false, int orientation = 0)
{
    SimulatedMonitor m;
    m.pnpId = pnpId;
    m.mode = mode;
    m.primary = primary;
    m.orientation = orientation;
    return m;
}
