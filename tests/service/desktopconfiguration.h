#pragma once
// A configuration whose pen covers the whole desktop of one 1920 x 1080 monitor, for the tests and
// benchmarks of the input core.

#include <memory>

#include "config/tabletconfigure.h"

inline TabletConfigurePtr desktopConfiguration()
{
    auto configure = std::make_shared<TabletConfigure>();
    configure->mapping.desktopSize = QSize(1920, 1080);
    configure->mapping.absrect = QRect(0, 0, 1920, 1080);
    configure->mapping.screenPart = QRect(0, 0, 1920, 1080);
    return configure;
}
