#include "service/threadpriority.h"

bool raiseThreadPriority(PenRoadThread)
{
    return false;
}
