/*
 * Joins the device snapshot, the layout arithmetic and the screen grab. Each listing starts from a
 * fresh snapshot, and the area computed with the records decides what is grabbed for their
 * thumbnails. A rotation reads the display's mode again, because the record may be older than the
 * last change.
 */
#include "service/displays/monitors.h"

#include <QPixmap>

#include "service/displays/displaydevices.h"
#include "service/displays/monitorlayout.h"

std::vector<MonitorRecord> enumerateMonitors(bool thumbnails)
{
    QRect desktopArea;
    std::vector<MonitorRecord> records = buildMonitorRecords(readDisplaySnapshot(), &desktopArea);
    if (thumbnails && !records.empty()) {
        QPixmap grab;
        // A failed grab costs only the thumbnails; the records are still returned.
        if (grabPrimaryScreen(grab, desktopArea.x(), desktopArea.y(), desktopArea.width(), desktopArea.height()))
            attachThumbnails(records, grab);
    }
    return records;
}

bool grabPrimaryScreen(QPixmap &out, int x, int y, int width, int height)
{
    out = QPixmap();
    // -1 stands for any width or height that is not positive.
    if (!grabDesktopArea(out, x, y, width > 0 ? width : -1, height > 0 ? height : -1))
        return false;
    return !out.isNull();
}

int ddcMonitorNumber(const MonitorRecord &record)
{
    return monitorHandleNumber(record.adapterName);
}

bool rotateDisplay(const MonitorRecord &record, unsigned orientation)
{
    if (!record.penDisplay || orientation > 3)
        return false;
    DisplayMode current;
    if (!readDisplayMode(record.adapterName, current) || !current.hasOrientation)
        return false;
    if (current.orientation == int(orientation))
        return true;
    return writeDisplayMode(record.adapterName, rotatedMode(record, orientation));
}
