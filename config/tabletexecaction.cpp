/*
 * Builds the action that holds a path and shows it as "Execute: " plus the path, translating only
 * the first word.
 */
#include "config/tabletexecaction.h"

#include <QCoreApplication>

TabletExecAction::TabletExecAction(const QString &tip, const QString &path)
    : TabletAction(ActionExec, QStringLiteral("exec"), tip), path(path)
{
}

QString TabletExecAction::displayText() const
{
    return QCoreApplication::translate("QObject", "Execute") + QStringLiteral(": ") + path;
}
