/*
 * Turns a display snapshot into the monitor records the program works with, and derives thumbnails
 * and rotated modes from them. buildMonitorRecords comes first: it joins adapters with monitor
 * handles and shifts the modes so that the desktop starts at 0,0. attachThumbnails then cuts a
 * desktop grab along those shifted rectangles, and monitorShowsContent examines the thumbnails.
 */
#include "service/displays/monitorlayout.h"

#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <cstdlib>

const std::vector<std::string> &penDisplayIds()
{
    static const std::vector<std::string> ids{"OXL11",   "OXL15", "OXL1",  "QMW5C1D", "QMW5C1E", "JBF7302",
                                              "JBF7303", "ORL21", "ORL22", "KXD",     "KXT",     "WUG37"};
    return ids;
}

// Matches a listed id anywhere in the given one, with case: OXL1234 is a pen display because it
// contains OXL1.
bool isPenDisplayId(const std::string &pnpId)
{
    const auto &ids = penDisplayIds();
    return std::any_of(ids.begin(), ids.end(),
                       [&pnpId](const std::string &id) { return pnpId.find(id) != std::string::npos; });
}

bool pnpIdFromDeviceId(const std::string &deviceId, std::string &pnpId)
{
    constexpr std::size_t prefixLength = 8; // "MONITOR\"
    if (deviceId.size() < prefixLength)
        return false;
    // Takes the text between the prefix and the next backslash, or up to the end without one:
    // MONITOR\OXL1234\{...} gives OXL1234. The prefix is checked by length alone.
    const std::size_t end = deviceId.find('\\', prefixLength);
    pnpId = deviceId.substr(prefixLength, end == std::string::npos ? std::string::npos : end - prefixLength);
    return true;
}

bool monitorOnAdapter(const std::string &monitorName, const std::string &adapterName)
{
    if (adapterName.empty() || monitorName.size() <= adapterName.size())
        return false;
    // The backslash after the prefix keeps \\.\DISPLAY1 from matching \\.\DISPLAY10\Monitor0.
    return monitorName.compare(0, adapterName.size(), adapterName) == 0 && monitorName[adapterName.size()] == '\\';
}

std::vector<MonitorRecord> buildMonitorRecords(const DisplaySnapshot &snapshot, QRect *desktopArea)
{
    std::vector<MonitorRecord> records;
    // Starting at 0 keeps the origin inside the box, so minX and minY are at most 0 and their
    // absolute values are the shift needed below.
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    const std::size_t handleCount = std::min<std::size_t>(snapshot.monitors.size(), kMaxMonitorHandles);

    for (const DisplayAdapter &adapter : snapshot.adapters) {
        if (!adapter.hasMode)
            continue;
        MonitorRecord record;
        // An adapter without a monitor has an empty device id and is left out here.
        if (!pnpIdFromDeviceId(adapter.monitorDeviceId, record.pnpId))
            continue;
        record.adapterName = adapter.deviceName;
        const DisplayMode &mode = adapter.mode;
        for (std::size_t h = 0; h < handleCount; ++h) {
            const DisplayMonitor &monitor = snapshot.monitors[h];
            if (!monitorOnAdapter(adapter.monitorName, monitor.deviceName))
                continue;
            record.index = int(records.size());
            record.modeRect = QRect(mode.x, mode.y, mode.width, mode.height);
            record.monitorRect = monitor.monitorRect;
            record.virtualScreen = snapshot.virtualScreen;
            // Device pixels per unit of the monitor's rectangle: a mode 2560 wide on a rectangle
            // 1280 wide gives 2.0.
            record.scale = monitor.monitorRect.width() > 0 ? double(mode.width) / monitor.monitorRect.width() : 1.0;
            record.orientation = mode.orientation;
            record.primary = monitor.primary;
            minX = std::min(minX, mode.x);
            minY = std::min(minY, mode.y);
            maxX = std::max(maxX, mode.x + mode.width);
            maxY = std::max(maxY, mode.y + mode.height);
            records.push_back(record);
        }
    }

    const int width = maxX - minX;
    const int height = maxY - minY;
    // Can be found only after the loop, when the whole box is known. Modes 1920 wide at -1920 and
    // 2560 wide at 0 give a width of 4480 and a shift of 1920, which moves them to 0 and 1920.
    const QPoint shift(std::abs(minX), std::abs(minY));
    for (MonitorRecord &record : records) {
        record.shiftedMonitorRect =
            record.monitorRect.translated(std::abs(record.virtualScreen.x()), std::abs(record.virtualScreen.y()));
        record.desktopBox = QRect(minX, minY, width, height).translated(shift);
        record.modeRect.translate(shift);
        record.penDisplay = isPenDisplayId(record.pnpId);
    }
    // The caller gets the box before the shift, with its real origin, while desktopBox in the
    // records starts at 0,0.
    if (desktopArea)
        *desktopArea = QRect(minX, minY, width, height);
    return records;
}

void attachThumbnails(std::vector<MonitorRecord> &records, const QPixmap &grab)
{
    if (grab.isNull())
        return;
    // Each monitor's part of the grab is scaled where it lies: a desktop of several monitors is a large
    // picture, and a copy of each part would cost as much as the grab. A part is what QPixmap::copy
    // takes: the grab under modeRect cut at the grab's edges, or all of it when that leaves nothing.
    const QImage picture = grab.toImage();
    // Pointing into the picture needs pixels of whole bytes: 32 bits give 4, so column 1920 starts
    // at byte 7680. Other formats yield 0 and are copied instead.
    const int bytesPerPixel = picture.depth() >= 16 && picture.depth() % 8 == 0 ? picture.depth() / 8 : 0;
    for (MonitorRecord &record : records) {
        const QRect &mode = record.modeRect;
        QRect cut = picture.rect().intersected(mode);
        if (mode.isEmpty() || cut.isEmpty())
            cut = picture.rect();
        QImage part;
        // This image refers to the picture's memory without owning it, so the picture has to
        // outlive it.
        if (bytesPerPixel)
            part = QImage(picture.constScanLine(cut.y()) + cut.x() * bytesPerPixel, cut.width(), cut.height(),
                          picture.bytesPerLine(), picture.format());
        else
            part = picture.copy(cut);
        record.thumbnail = QPixmap::fromImage(
            part.scaled(mode.width() / 3, mode.height() / 3, Qt::KeepAspectRatio, Qt::FastTransformation));
    }
}

bool monitorShowsContent(const MonitorRecord &record)
{
    constexpr int first = 100;
    constexpr int last = 299;
    // Makes sure that the diagonal up to pixel 299 lies inside the image, which takes at least 301
    // pixels each way. With thumbnails at a third of the mode, a height of 900 gives 300 and
    // counts as no content.
    if (record.thumbnail.isNull() || record.thumbnail.width() <= last + 1 || record.thumbnail.height() <= last + 1)
        return false;
    const QImage image = record.thumbnail.toImage();
    for (int i = first; i <= last; ++i) {
        // The mask drops the alpha byte, so opaque black counts as empty; one other pixel on the
        // diagonal is enough.
        if ((image.pixel(i, i) & 0x00FFFFFFu) != 0)
            return true;
    }
    return false;
}

DisplayMode rotatedMode(const MonitorRecord &record, unsigned orientation)
{
    const int longSide = std::max(record.modeRect.width(), record.modeRect.height());
    const int shortSide = std::min(record.modeRect.width(), record.modeRect.height());
    DisplayMode mode;
    // Orientations 0 and 2 put the long side across, whatever the current mode: 1080x1920 turned
    // to 0 becomes 1920x1080.
    const bool upright = orientation == 0 || orientation == 2;
    mode.width = upright ? longSide : shortSide;
    mode.height = upright ? shortSide : longSide;
    // The position comes from monitorRect because modeRect was shifted in buildMonitorRecords.
    mode.x = record.monitorRect.x();
    mode.y = record.monitorRect.y();
    mode.orientation = int(orientation);
    mode.hasOrientation = true;
    return mode;
}
