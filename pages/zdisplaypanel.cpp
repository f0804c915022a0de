/*
 * Keeps a list of monitor entries scaled to the panel and paints their thumbnails. The constructor
 * and each display change refill it through rebuildPreview().
 */
#include "pages/zdisplaypanel.h"

#include <QPainter>

#include "pages/mappinggeometry.h"
#include "service/displays/displaymanager_win32.h"
#include "service/displays/monitors.h"

ZDisplayPanel::ZDisplayPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ZDisplayPanel"));
    // Must precede the rebuild below, which scales the entries to size().
    resize(420, 210);
    connect(displayManager(), &ScreenStatusListen::displayChanged, this, &ZDisplayPanel::slotDisplayChanged);
    rebuildPreview(false);
}

void ZDisplayPanel::rebuildPreview(bool emitChange)
{
    std::vector<MonitorMappingEntry> fresh = buildPreviewEntries(enumerateMonitors(true), size());
    if (fresh.empty())
        return;
    entries = std::move(fresh);
    update();
    if (emitChange)
        emit displayChanged();
}

void ZDisplayPanel::slotDisplayChanged()
{
    // Passing false avoids a second signal: the emit below runs once, even when no monitor was
    // found and the old entries stayed.
    rebuildPreview(false);
    emit displayChanged();
}

void ZDisplayPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(244, 244, 244));
    for (const MonitorMappingEntry &entry : entries) {
        const QRect &target = entry.monitorPreview;
        if (target.width() >= 0 && target.height() >= 0 && !entry.record.thumbnail.isNull())
            painter.drawPixmap(target, entry.record.thumbnail);
    }
}
