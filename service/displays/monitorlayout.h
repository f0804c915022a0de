#pragma once
// The arithmetic of the monitor list: how the system's display devices become MonitorRecords,
// whether a monitor shows content, and the mode that turns a display. Pure functions.

#include <string>
#include <vector>

#include "config/monitorrecord.h"
#include "service/displays/displaydevices.h"

// The pen displays' PnP ids, in search order.
const std::vector<std::string> &penDisplayIds();

// True when the PnP id contains one of the pen-display ids.
bool isPenDisplayId(const std::string &pnpId);

// The PnP id inside a monitor's device id (MONITOR\OXL1234\{...}\0001 gives OXL1234): the text from
// the 9th character up to the next backslash. False when the device id is shorter than 8 characters.
bool pnpIdFromDeviceId(const std::string &deviceId, std::string &pnpId);

// True when the monitor device name (\\.\DISPLAY1\Monitor0) belongs to the adapter device name
// (\\.\DISPLAY1). The separator is part of the comparison, so DISPLAY10's monitor is not DISPLAY1's.
bool monitorOnAdapter(const std::string &monitorName, const std::string &adapterName);

// One record per adapter that has a current mode, a monitor device id and a matching monitor handle,
// in adapter order. desktopArea receives the box of all mode rectangles, unmoved (the area to grab
// for thumbnails); it starts at most at 0, 0.
std::vector<MonitorRecord> buildMonitorRecords(const DisplaySnapshot &snapshot, QRect *desktopArea = nullptr);

// Cuts every record's thumbnail out of a grab of the desktop area: the part under modeRect at a
// third of its size. A null grab leaves the thumbnails null.
void attachThumbnails(std::vector<MonitorRecord> &records, const QPixmap &grab);

// A monitor shows content when its thumbnail is larger than 300 x 300 pixels and one of the
// pixels (i, i), i = 100..299, is not black.
bool monitorShowsContent(const MonitorRecord &record);

// The mode that turns the record's display to an orientation (0..3): the long side horizontal for
// 0 and 2, vertical for 1 and 3, placed at the monitor rectangle's top-left.
DisplayMode rotatedMode(const MonitorRecord &record, unsigned orientation);
