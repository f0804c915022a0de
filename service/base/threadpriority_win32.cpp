/*
 * Maps the role to a priority for the calling thread, so each thread must make the call itself.
 */
#include "service/base/threadpriority.h"

#include <windows.h>

bool raiseThreadPriority(PenRoadThread role)
{
    const int priority = role == PenRoadThread::DeviceReader ? THREAD_PRIORITY_TIME_CRITICAL : THREAD_PRIORITY_HIGHEST;
    return SetThreadPriority(GetCurrentThread(), priority) != FALSE;
}
