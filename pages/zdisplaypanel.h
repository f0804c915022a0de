#pragma once
// The monitors of the mapping preview: each monitor's picture in its place on the desktop, scaled
// into the panel. Rebuilt from a fresh monitor enumeration when the display manager reports a change.

#include <QWidget>
#include <vector>

#include "pages/monitormappingentry.h"

class ZDisplayPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ZDisplayPanel(QWidget *parent = nullptr);

    // Enumerates the monitors with pictures and recomputes the entries (the old ones stay when no
    // monitor is reported); emits displayChanged when asked and there are entries.
    void rebuildPreview(bool emitChange);
    // A copy of the entries.
    std::vector<MonitorMappingEntry> screens() const { return entries; }

signals:
    void displayChanged();

public slots:
    // The display manager's change: rebuild, then always tell the preview's users.
    void slotDisplayChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<MonitorMappingEntry> entries;
};
