/*
 * Builds a re-described copy of an action, leaving the original untouched because other holders
 * may still use it.
 */
#include "pages/actiondescription.h"

#include "config/tabletlanguage.h"

TabletActionPtr describedAction(const TabletActionPtr &action, const QString &text)
{
    if (!action || text == action->tip || text == tabletLanguage.translateTip(action->tip))
        return nullptr;
    TabletActionPtr copy = cloneAction(action);
    if (copy)
        copy->tip = text;
    return copy;
}
