#include "dialogs/actionrename.h"

#include "config/tabletlanguage.h"
#include "widgets/usertext.h"

TabletActionPtr renamedAction(const TabletActionPtr &action, const QString &text)
{
    if (!action || text == action->tip || text == tabletLanguage.translateTip(action->tip))
        return action;
    const QString tip = cutUserText(storableUserText(text, UserTextKind::Attribute), descriptionLimit);
    if (tip == action->tip)
        return action;
    TabletActionPtr copy = cloneAction(action);
    if (!copy)
        return action;
    copy->tip = tip;
    return copy;
}
