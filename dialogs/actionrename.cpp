#include "dialogs/actionrename.h"

#include "config/tabletlanguage.h"

TabletActionPtr renamedAction(const TabletActionPtr &action, const QString &text)
{
    if (!action || text == action->tip || text == tabletLanguage.translateTip(action->tip))
        return action;
    TabletActionPtr copy = cloneAction(action);
    if (!copy)
        return action;
    copy->tip = text;
    return copy;
}
