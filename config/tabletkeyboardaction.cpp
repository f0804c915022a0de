/*
 * Builds the keyboard action and shows its `keys` unchanged in either mode, or a translated
 * "Invalid" when there are none.
 */
#include "config/tabletkeyboardaction.h"

#include <QCoreApplication>

TabletKeyboardAction::TabletKeyboardAction(const QString &tip, const QString &keys, int mode)
    : TabletAction(ActionKeyboard, QStringLiteral("keyboard"), tip), keys(keys), mode(mode)
{
}

QString TabletKeyboardAction::displayText() const
{
    if (!keys.isEmpty())
        return keys;
    return QCoreApplication::translate("QObject", "Invalid");
}
