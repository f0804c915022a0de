/*
 * Changes nothing and returns false for either role, so callers must treat that as normal.
 */
#include "service/base/threadpriority.h"

bool raiseThreadPriority(PenRoadThread)
{
    return false;
}
