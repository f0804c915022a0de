#pragma once
// What a page's modal dialog edits, taken when the dialog opens: the model of the current
// configuration and, for a per-application profile, the profile's name and path. While a dialog
// runs, queued device events run too: a tablet plugged or unplugged meanwhile makes another
// configuration current (and the application combo returns to "All Applications"). The dialog's
// result is written only into what it was opened for; when that is no longer current the result is
// dropped, nothing is written and a toast says so. GUI thread only.

#include <QCoreApplication>
#include <QString>
#include <functional>

class TabletConfigure;
class TabletAppConfigure;

class EditTarget
{
    Q_DECLARE_TR_FUNCTIONS(EditTarget)

public:
    // The current configuration, or the profile at `profile` (an index into appConfigures()) when
    // that index is valid.
    static EditTarget current(int profile = -1);

    bool isProfile() const { return profileIndexAtStart >= 0; }
    // The profile's index in the list now: -1 for the configuration, for another model's
    // configuration or when no profile of that name and path is left.
    int profileIndex() const;

    // Runs `edit` on the current configuration when its model is still the one the dialog was
    // opened for; otherwise shows the toast and returns false.
    bool editConfigure(const std::function<void(TabletConfigure &)> &edit) const;
    // Runs `edit` on the profile (under the profile list's mutex) when the model is still the same
    // and a profile of the same name and path is still in the list; otherwise shows the toast and
    // returns false.
    bool editProfile(const std::function<void(TabletAppConfigure &)> &edit) const;

    // The toast's text.
    static QString droppedText();

private:
    bool modelIsCurrent() const;
    void sayDropped() const;

    QString modelName;
    int profileIndexAtStart = -1;
    QString profileName;
    QString profilePath;
};
