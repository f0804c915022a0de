/*
 * Passes fromResource to both the read and the monitor fit; a null from the read skips the fit and
 * is returned.
 */
#include "service/configureloader.h"

#include "config/modelloading.h"
#include "service/displays/monitors.h"

TabletConfigurePtr loadConfigure(const QString &model, bool fromResource)
{
    TabletConfigurePtr configure = readModelConfigure(model, fromResource);
    if (configure)
        fitConfigureToMonitors(*configure, enumerateMonitors(false), fromResource);
    return configure;
}
