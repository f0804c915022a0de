/*
 * Reads one model's configuration from a source picked by a flag, then adapts its screen mapping
 * to the monitor list the caller supplies. The same flag steers both steps: a user's stored screen
 * index and rotation survive, while defaults are pointed at a monitor that is present.
 */
#include "config/modelloading.h"

#include "config/configfolders.h"
#include "config/configurefile.h"

namespace {

QRect fullArea(const MonitorRecord &monitor)
{
    return QRect(QPoint(0, 0), monitor.modeRect.size());
}

} // namespace

TabletConfigurePtr readModelConfigure(const QString &model, bool fromResource)
{
    if (fromResource)
        return readConfigure(defaultConfigPath(model), QString());
    return readConfigure(userConfigPath(model), generalConfigPath());
}

void fitConfigureToMonitors(TabletConfigure &configure, const std::vector<MonitorRecord> &monitors, bool fromResource)
{
    if (monitors.empty())
        return;
    TabletMappingConfigure &mapping = configure.mapping;
    const MonitorRecord &first = monitors.front();
    mapping.desktopSize = first.desktopBox.size();
    if (!mapping.screenPart.isValid())
        mapping.screenPart = fullArea(first);
    if (!fromResource)
        return;

    // The first match ends the search. Without one, such as for a pen display that is not
    // connected, the index and rotation stay as read.
    for (const MonitorRecord &monitor : monitors) {
        if (configure.display ? monitor.penDisplay : monitor.primary) {
            mapping.screenIndex = monitor.index;
            mapping.screenPart = fullArea(monitor);
            mapping.rotation = monitor.orientation;
            return;
        }
    }
}

TabletConfigurePtr loadConfigure(const QString &model, bool fromResource, const std::vector<MonitorRecord> &monitors)
{
    TabletConfigurePtr configure = readModelConfigure(model, fromResource);
    if (configure)
        fitConfigureToMonitors(*configure, monitors, fromResource);
    return configure;
}
