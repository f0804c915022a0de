/*
 * Remembers which tablet model and profile an edit began on, so that a late result is not written
 * to another one. current() takes the snapshot, and the edit functions compare it with the live
 * configuration before they run the callback. When the target is gone they show a tip, skip the
 * edit and return false.
 */
#include "pages/edittarget.h"

#include "config/tabletappconfigure.h"
#include "config/tabletconfigure.h"
#include "dialogs/ztipmsgboxdlg.h"

EditTarget EditTarget::current(int profile)
{
    EditTarget target;
    target.modelName = currentConfigure()->model;
    // An index outside the list, such as -1, leaves the profile fields at their defaults; the
    // model is still recorded.
    if (profile >= 0 && profile < appConfigures().size()) {
        target.profileIndexAtStart = profile;
        target.profileName = appConfigures().at(profile).name;
        target.profilePath = appConfigures().at(profile).path;
    }
    return target;
}

QString EditTarget::droppedText()
{
    return tr("The tablet changed: the edit was not applied");
}

bool EditTarget::modelIsCurrent() const
{
    return currentConfigure()->model == modelName;
}

void EditTarget::sayDropped() const
{
    ZTipMsgboxDlg::showTip(droppedText());
}

bool EditTarget::editConfigure(const std::function<void(TabletConfigure &)> &edit) const
{
    if (!modelIsCurrent()) {
        sayDropped();
        return false;
    }
    edit(*currentConfigure());
    return true;
}

int EditTarget::profileIndex() const
{
    if (!isProfile() || !modelIsCurrent())
        return -1;
    // The list may have been reloaded meanwhile: the profile is found by name and path.
    const TabletAppConfigureList &list = appConfigures();
    for (int i = 0; i < list.size(); ++i) {
        // Both fields must match, and the first match wins; its index may differ from the one at
        // the start.
        if (list.at(i).name == profileName && list.at(i).path == profilePath)
            return i;
    }
    return -1;
}

bool EditTarget::editProfile(const std::function<void(TabletAppConfigure &)> &edit) const
{
    const int index = profileIndex();
    // The index is looked up just before use, and a lost profile and a failed edit end in the same
    // message.
    if (index < 0 || !editAppConfigure(index, edit)) {
        sayDropped();
        return false;
    }
    return true;
}
