#pragma once
#include <QVector>
#include <atomic>

#include "config/tabletaction.h"

enum MiscActionEvent : int {
    MiscNone = 0,
    MiscSwitchMonitor = 1,
    MiscPenEraser = 2,
    MiscCustomTool = 3,
    MiscChangeDialAction = 4,
};

class TabletMiscAction : public TabletAction
{
public:
    TabletMiscAction() = default;
    TabletMiscAction(const QString &tip, int event);

    QString displayText() const override;

    // The tool that the next press sends; empty when the index is past the list.
    QString currentTool() const;
    // Advances to the next tool, wrapping around; stays 0 without tools.
    void nextTool();

    int event = MiscNone;
    QVector<QString> tools;
    // The only action field that changes after construction: advanced by the worker, read by
    // anyone holding a shared profile action.
    std::atomic<int> toolIndex{0};
};
