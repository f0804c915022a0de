#pragma once
// The hotkey page of the main window: the bindings of the tablet's express keys, virtual keys,
// dials and touch areas, globally or for one per-application profile. The user picks a component
// on the tablet's picture and edits its action in the row below it; the page also lights the
// component pressed on the tablet, moves a dial to its next mode when the input core asks, and
// keeps the bindings preview.
//
// Edits go into the current configuration (or into a profile, through editAppConfigure) at once
// and are committed; Save writes the model file and the profiles. GUI thread only.

#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>

#include "config/tabletaction.h"
#include "config/tabletdialbinding.h"
#include "config/tabletlayoutcomponent.h"
#include "pages/edittarget.h"
#include "service/hid/tabletdeviceinfo.h"
#include "widgets/uiconfigure.h"
#include "widgets/uilanguage.h"

class QComboBox;
class ZHotkeyPreviewDlg;

namespace Ui {
class ZHotkeyPanel;
}

class ZHotkeyPanel : public QWidget, public UIConfigure, public UILanguage
{
    Q_OBJECT

public:
    explicit ZHotkeyPanel(QWidget *parent = nullptr);
    ~ZHotkeyPanel() override;

    // The application combo; the main window keeps it at the pen page's row.
    QComboBox *comboSpecApp() const;
    // Refills the application combo from the per-application profiles.
    void refreshAppList();
    // The component that the user presses on the tablet (a TabletComponentPacketWrapper).
    void highlightComponent(const QVariant &data);
    // The input core asks to move the dial to its next mode (queued from its worker, on the
    // dial's centre key or the "Change Dial Action" action).
    void cycleDialAction(int id);
    // Shows the bindings preview beside the page (the row's icon).
    void showHotkeyPreview();
    // Refreshes the row of the selected component and the preview: `rebuild` 1 rebuilds the
    // preview's lists, 0 only turns it to the component's page.
    void refreshHotkey(int rebuild);

    ZHotkeyPreviewDlg *previewDialog() const { return preview.get(); }

    void reloadFromConfiguration() override;
    void commitConfiguration() override;
    void retranslate() override;

private slots:
    void on_btnMoreOptions_clicked();
    void on_btnRestoreDefault_clicked();
    void slotComponentSelected();
    void slotRBClickButton();
    void slotRBTitleTextFinished(const QString &text);
    void on_btnOK_clicked();
    void on_comboSpecApp_currentIndexChanged(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The binding maps an edit writes.
    struct BindingMaps
    {
        TabletActionMap &keys;
        TabletActionMap &virtualKeys;
        TabletDialMap &dials;
        TabletActionMap &touches;
    };
    // The profile whose maps the page shows and edits: its index in appConfigures(), or -1 for the
    // global maps (the flag `app` clear, "All Applications" or "Edit Options...").
    int chosenProfile() const;
    // Runs `edit` on the target's maps, a profile's under the profile list's mutex. False, nothing
    // changed and the toast shown, when the target is no longer current.
    static bool editBindings(const EditTarget &target, const std::function<void(BindingMaps)> &edit);
    // The binding of a layout component: its type, whether a key is virtual, and its id in its map
    // (a key's or dial's id, a touch area's event).
    struct ComponentBinding
    {
        int type = 0;
        bool isVirtual = false;
        quint16 id = 0;
    };
    static ComponentBinding bindingOf(const TabletLayoutComponentPtr &component);
    // The action editor for a key or touch area, the dial editor for a dial; the result is stored
    // into the maps of the target that was current when the editor opened.
    void editAction(const EditTarget &target, const ComponentBinding &binding);
    void editDial(const EditTarget &target, quint16 id);

    std::unique_ptr<Ui::ZHotkeyPanel> ui;
    std::unique_ptr<ZHotkeyPreviewDlg> preview;
    TabletDeviceInfo deviceInfo;
    // The component whose texts the row shows: a description typed into the row belongs to it,
    // whatever the layout view has selected by the time the edit ends.
    TabletLayoutComponentPtr rowComponent;
    // The configuration or profile whose maps the row shows.
    EditTarget rowTarget;
};
