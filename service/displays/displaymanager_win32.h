#pragma once
// The program's one display listener. Created before main runs and kept until the process ends.

#include "service/displays/screenstatuslisten.h"

class DisplayManager_Win32 : public ScreenStatusListen
{
    Q_OBJECT

public:
    DisplayManager_Win32();
};

// The global display listener.
DisplayManager_Win32 *displayManager();
