/*
 * Labels the miscellaneous actions and steps through the tool list of a custom tool action.
 * currentTool reads the entry at toolIndex and nextTool moves that index, so the current entry
 * must be fetched before advancing.
 */
#include "config/tabletmiscaction.h"

#include <QCoreApplication>

TabletMiscAction::TabletMiscAction(const QString &tip, int event)
    : TabletAction(ActionMisc, QStringLiteral("misc"), tip), event(event)
{
}

QString TabletMiscAction::displayText() const
{
    switch (event) {
    case MiscSwitchMonitor:
        return QCoreApplication::translate("QObject", "Switch Monitor");
    case MiscPenEraser:
        return QCoreApplication::translate("QObject", "Pen/Eraser");
    case MiscCustomTool: {
        QString text;
        // At most three tools are shown: A, B, C, D gives "A/B/C".
        for (int i = 0; i < tools.size() && i < 3; ++i) {
            if (i > 0)
                text += QLatin1Char('/');
            text += tools.at(i);
        }
        if (text.isEmpty())
            return QCoreApplication::translate("QObject", "Custom Tool");
        return text;
    }
    case MiscChangeDialAction:
        return QCoreApplication::translate("QObject", "Change Dial Action");
    default:
        return QString();
    }
}

QString TabletMiscAction::currentTool() const
{
    const int index = toolIndex.load(std::memory_order_relaxed);
    // The index is kept apart from the list, so it can lie past the end of a shorter one.
    if (index < 0 || index >= tools.size())
        return QString();
    return tools.at(index);
}

void TabletMiscAction::nextTool()
{
    const int count = tools.size();
    if (count == 0) {
        toolIndex.store(0, std::memory_order_relaxed);
        return;
    }
    const int index = toolIndex.load(std::memory_order_relaxed);
    // With three tools the index runs 0, 1, 2, 0.
    toolIndex.store((index + 1) % count, std::memory_order_relaxed);
}
