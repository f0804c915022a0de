/*
 * Copies a configuration and the monitor list into the plain records that processing and mapping
 * read. penPipelineSettings joins the results of the two narrower functions with the mode
 * switches. Values pass through unchecked, so limits are applied where they are used, as
 * usableCalibrationFactor does for the four factors.
 */
#include "service/pen/pensettings.h"

MappingRect mappingRect(const QRect &rect)
{
    // Takes the size, not right() and bottom(): for a QRect at 0 that is 1920 wide, right() is
    // 1919.
    return MappingRect{rect.x(), rect.y(), rect.width(), rect.height()};
}

PenProcessingSettings penProcessingSettings(const TabletConfigure &configure)
{
    PenProcessingSettings settings;
    settings.capacity = configure.pen.capacity;
    settings.tilt = configure.general.tilt;
    // Later compared with pressure / 8191, so it is a share of full pressure: 0.25 turns pressures
    // up to 2047 into hover.
    settings.clickThreshold = configure.pen.curve[0].x();
    settings.kx = configure.mapping.kx;
    settings.ky = configure.mapping.ky;
    settings.kcx = configure.mapping.kcx;
    settings.kcy = configure.mapping.kcy;
    return settings;
}

PenMappingSettings penMappingSettings(const TabletConfigure &configure)
{
    const TabletMappingConfigure &mapping = configure.mapping;
    PenMappingSettings settings;
    settings.rotation = mapping.rotation;
    settings.workLeft = mapping.workPart.x();
    settings.workTop = mapping.workPart.y();
    settings.workWidth = mapping.workPart.width();
    settings.workHeight = mapping.workPart.height();
    settings.screenPart = mappingRect(mapping.screenPart);
    settings.absRect = mappingRect(mapping.absrect);
    settings.desktopWidth = mapping.desktopSize.width();
    settings.desktopHeight = mapping.desktopSize.height();
    // The same field also fills PenPipelineSettings::relative, so the mapping and the pipeline
    // agree on the mode.
    settings.relative = configure.pen.relative;
    return settings;
}

PenPipelineSettings penPipelineSettings(const TabletConfigure &configure)
{
    PenPipelineSettings settings;
    settings.processing = penProcessingSettings(configure);
    settings.mapping = penMappingSettings(configure);
    settings.ink = configure.pen.ink;
    settings.relative = configure.pen.relative;
    settings.gameSupport = configure.pen.gamesupport;
    settings.step = configure.pen.step;
    return settings;
}

MonitorLayout monitorLayout(const std::vector<MonitorRecord> &monitors)
{
    MonitorLayout layout;
    // front() needs at least one record; an empty list gives a default layout.
    if (monitors.empty())
        return layout;
    layout.desktopBox = mappingRect(monitors.front().desktopBox);
    layout.virtualScreen = mappingRect(monitors.front().virtualScreen);
    layout.monitors.reserve(monitors.size());
    // Keeps the order of the list, so entry i describes record i.
    for (const MonitorRecord &record : monitors)
        layout.monitors.push_back(
            MonitorGeometry{mappingRect(record.modeRect), mappingRect(record.shiftedMonitorRect)});
    return layout;
}
