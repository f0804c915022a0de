/*
 * Shows and edits what the tablet's components do. bindingOf turns the layout view's selection
 * into a map and an id, and refreshHotkey looks that entry up in shownBindings to fill the row and
 * turn the preview. An edit runs the other way: an EditTarget is fixed before the dialog opens,
 * editBindings writes the entry, commitConfiguration passes it to the input core and refreshHotkey
 * shows it. rowComponent and rowTarget record what the row displays, since the selection can move
 * while a description is typed. Device events enter through highlightComponent and
 * cycleDialAction.
 */
#include "pages/zhotkeypanel.h"

#include "config/appconfigurefile.h"
#include "config/configurefile.h"
#include "config/resourcecatalogue.h"
#include "config/tabletappconfigure.h"
#include "config/tabletconfigure.h"
#include "config/tabletlanguage.h"
#include "config/tabletlayoutdial.h"
#include "config/tabletlayoutkey.h"
#include "config/tabletlayouttouch.h"
#include "dialogs/actionrename.h"
#include "dialogs/zactionselectdlg.h"
#include "dialogs/zdialactiondlg.h"
#include "dialogs/zhotkeyoptiondlg.h"
#include "dialogs/zhotkeypreviewdlg.h"
#include "dialogs/ztipmsgboxdlg.h"
#include "pages/pageutils.h"
#include "pages/savereport.h"
#include "service/actions/actionbindings.h"
#include "service/applogic.h"
#include "service/apps/foregroundapp.h"
#include "service/configureloader.h"
#include "service/pen/tabletpacketwrapper.h"
#include "ui_zhotkeypanel.h"
#include "widgets/inputsignals.h"
#include "widgets/mainwindowlink.h"
#include "widgets/modalrunner.h"
#include "widgets/uihelpers.h"

namespace {

const QString keyboardIcon = QStringLiteral(":/res/image/comm/24x24/keyboard_24x24.png");
const QString dialIcon = QStringLiteral(":/res/image/comm/24x24/dial_24x24.png");
const QString touchIcon = QStringLiteral(":/res/image/comm/24x24/touch_24x24.png");

// Preview pages of the three kinds of component.
enum PreviewPage { KeyPage = 0, DialPage = 1, TouchPage = 2 };

// The row's three texts.
struct RowTexts
{
    // For a key with id 3 the title is "[ K3 ]"; the description is the action's translated tip
    // and the content its display text.
    QString title;
    QString description;
    QString content;
};

// The map of a key (express or virtual) or a touch area, in a TabletHotkeyConfigure or in the
// maps an edit writes.
template <typename Maps> auto &actionMapOf(Maps &maps, int type, bool isVirtual)
{
    // The result is const for a const TabletHotkeyConfigure and writable for BindingMaps, whose
    // members are references, so it outlives that by-value struct. Any type other than LayoutTouch
    // counts as a key, so callers must deal with dials first.
    if (type == LayoutTouch)
        return maps.touches;
    return isVirtual ? maps.virtualKeys : maps.keys;
}

// The bindings the page shows: the hotkey settings, with a profile's four maps in place of the
// global ones when `profile` is a valid index. Copies of implicitly shared maps: no action is copied.
TabletHotkeyConfigure shownBindings(int profile)
{
    TabletHotkeyConfigure hotkey = currentConfigure()->hotkey;
    // Both -1 and an index past the end fall back to the global maps. The feature flags stay the
    // global ones even for a profile.
    if (profile >= 0 && profile < appConfigures().size()) {
        const TabletAppConfigure &app = appConfigures().at(profile);
        hotkey.keys = app.keys;
        hotkey.virtualKeys = app.virtualKeys;
        hotkey.dials = app.dials;
        hotkey.touches = app.touches;
    }
    return hotkey;
}

RowTexts actionRowTexts(const QString &title, const TabletActionMap &map, quint16 id)
{
    RowTexts row{title, QString(), ZHotkeyPanel::tr("Invalid")};
    // value() gives null for a missing id as well as for a stored null, without inserting an
    // entry; "Invalid" then stays and the description is empty.
    if (const TabletActionPtr action = map.value(id)) {
        row.description = tabletLanguage.translateTip(action->tip);
        row.content = action->displayText();
    }
    return row;
}

// The mode a dial shows: the one at its index, the first when the index is past the end. The
// binding has at least one mode.
const ActionPair &shownPair(const TabletDialBinding &binding)
{
    return binding.index < binding.pairs.size() ? binding.pairs.at(binding.index) : binding.pairs.first();
}

RowTexts dialRowTexts(quint16 id, const TabletDialMap &dials)
{
    RowTexts row{QStringLiteral("[ D-%1 ]").arg(id), QString(), ZHotkeyPanel::tr("Invalid")};
    // constFind tells a missing dial from a present one without copying the binding. shownPair
    // needs at least one mode, so an empty list has to leave here too.
    const auto found = dials.constFind(id);
    if (found == dials.constEnd() || found->pairs.isEmpty())
        return row;
    const ActionPair &pair = shownPair(*found);
    QString left;
    QString right;
    if (pair.first) {
        row.description = tabletLanguage.translateTip(pair.first->tip);
        left = QStringLiteral("[ L ] %1").arg(pair.first->displayText());
    }
    if (pair.second) {
        row.description += QStringLiteral(" / ") + tabletLanguage.translateTip(pair.second->tip);
        right = QStringLiteral("[ R ] %1").arg(pair.second->displayText());
    }
    // With actions displayed as A and B this gives "[ L ] A   [ R ] B". A side without an action
    // contributes an empty string.
    row.content = left + QStringLiteral("   ") + right;
    return row;
}

QString tipOf(const TabletActionPtr &action)
{
    return action ? tabletLanguage.translateTip(action->tip) : QString();
}

} // namespace

ZHotkeyPanel::ZHotkeyPanel(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::ZHotkeyPanel>()), preview(std::make_unique<ZHotkeyPreviewDlg>())
{
    // setupUi also connects the on_<object>_<signal> slots by name, so renaming one of those
    // widgets or slots drops its connection with no compile error.
    ui->setupUi(this);
    applyStyleSheetFile(this, QStringLiteral(":/res/qss/normal/qss-ZHotkeyPanel.qss"));
    styleComboPopup(ui->comboSpecApp);
    ui->comboSpecApp->installEventFilter(this);

    connect(ui->widgetHotkeyLayout, &ZHotkeyLayoutPanel::componentSelected, this, &ZHotkeyPanel::slotComponentSelected);
    connect(ui->hpHotkeyButton, &ZRichButton::clickButton, this, &ZHotkeyPanel::slotRBClickButton);
    connect(ui->hpHotkeyButton, &ZRichButton::clickIcon, this, &ZHotkeyPanel::showHotkeyPreview);
    connect(ui->hpHotkeyButton, &ZRichButton::titleTextFinished, this, &ZHotkeyPanel::slotRBTitleTextFinished);
    // Without a main window link the page still works, but requests to cycle a dial do not reach
    // it.
    if (MainWindowLink *link = mainWindowLink())
        connect(&link->inputSignals(), &InputSignals::switchDialAction, this, &ZHotkeyPanel::cycleDialAction);

    ui->hpHotkeyButton->setIconToolTip(tr("Hotkey Preview"));
    ui->hpHotkeyButton->setIcon(QPixmap(keyboardIcon));
}

ZHotkeyPanel::~ZHotkeyPanel() = default;

QComboBox *ZHotkeyPanel::comboSpecApp() const
{
    return ui->comboSpecApp;
}

void ZHotkeyPanel::refreshAppList()
{
    fillAppCombo(ui->comboSpecApp, tr("All Applications"), tr("Edit Options..."));
}

int ZHotkeyPanel::chosenProfile() const
{
    if (!currentConfigure()->hotkey.app)
        return -1;
    // Entry 0 stands for all applications, so profiles start at entry 1. With two profiles, entry
    // 2 gives profile 1, while the "Edit Options..." entry 3 gives 2, which is out of range and
    // becomes -1.
    const int profile = ui->comboSpecApp->currentIndex() - 1;
    return profile >= 0 && profile < appConfigures().size() ? profile : -1;
}

bool ZHotkeyPanel::editBindings(const EditTarget &target, const std::function<void(BindingMaps)> &edit)
{
    // The references handed to `edit` are good only during the call. For a profile they point into
    // the list that its mutex guards, so `edit` should copy out whatever is needed later.
    if (target.isProfile())
        return target.editProfile([&](TabletAppConfigure &profile) {
            edit({profile.keys, profile.virtualKeys, profile.dials, profile.touches});
        });
    return target.editConfigure([&](TabletConfigure &configure) {
        TabletHotkeyConfigure &hotkey = configure.hotkey;
        edit({hotkey.keys, hotkey.virtualKeys, hotkey.dials, hotkey.touches});
    });
}

ZHotkeyPanel::ComponentBinding ZHotkeyPanel::bindingOf(const TabletLayoutComponentPtr &component)
{
    // Type 0 is the answer for "no binding": a null component, an unhandled type, or an object
    // whose class does not match its type. Callers test for it by type before they use the id.
    if (!component)
        return {};
    switch (component->type) {
    case LayoutKey:
        if (const auto key = std::dynamic_pointer_cast<const TabletLayoutKey>(component))
            return {LayoutKey, key->isVirtual, quint16(key->id)};
        break;
    case LayoutDial:
        if (std::dynamic_pointer_cast<const TabletLayoutDial>(component))
            return {LayoutDial, false, quint16(component->id)};
        break;
    case LayoutTouch:
        // Touch areas are keyed by event, not by component id, so two areas with the same event
        // share one entry.
        if (const auto touch = std::dynamic_pointer_cast<const TabletLayoutTouch>(component))
            return {LayoutTouch, false, quint16(touch->event)};
        break;
    default:
        break;
    }
    return {};
}

void ZHotkeyPanel::refreshHotkey(int rebuild)
{
    const int profile = chosenProfile();
    // One snapshot feeds both the row and the global preview, so the two agree within a refresh.
    const TabletHotkeyConfigure shown = shownBindings(profile);
    const QString name = profile >= 0 ? ui->comboSpecApp->currentText() : tr("All Applications");
    const auto refreshPreview = [&](int page, bool rebuildLists) {
        if (profile >= 0)
            preview->showApplicationHotkeys(appConfigures().at(profile), page, rebuildLists, name);
        else
            preview->showGlobalHotkeys(shown, page, rebuildLists, name);
    };

    const bool anyFeature = shown.featureKey || shown.featureDial || shown.featureTouch;
    // With all three features off, neither the preview icon nor the description can be used. The
    // title's part of this lasts only when nothing is selected; otherwise the last line of the
    // method decides it.
    ui->hpHotkeyButton->setIconEnabled(anyFeature);
    ui->hpHotkeyButton->setTitleEditEnabled(anyFeature);

    const TabletLayoutComponentPtr selected = ui->widgetHotkeyLayout->selectedComponent();
    if (!selected) {
        // With no component to turn to, the lists are rebuilt whatever `rebuild` says, and the row
        // keeps its former texts.
        refreshPreview(KeyPage, true);
        return;
    }
    // These two are recorded together with the texts set below, because slotRBTitleTextFinished
    // uses them to find where a typed description belongs.
    rowComponent = selected;
    rowTarget = EditTarget::current(profile);
    const ComponentBinding binding = bindingOf(selected);
    int page = KeyPage;
    bool describable = false;
    switch (binding.type) {
    case LayoutKey:
    case LayoutTouch: {
        const bool touch = binding.type == LayoutTouch;
        const QString title = (touch ? QStringLiteral("[ F%1 ]") : QStringLiteral("[ K%1 ]")).arg(binding.id);
        const TabletActionMap &map = actionMapOf(shown, binding.type, binding.isVirtual);
        const RowTexts row = actionRowTexts(title, map, binding.id);
        ui->hpHotkeyButton->setIcon(QPixmap(touch ? touchIcon : keyboardIcon));
        ui->hpHotkeyButton->setTexts(row.title, row.description, row.content);
        page = touch ? TouchPage : KeyPage;
        // An entry that exists but holds a null action counts as not describable, just like a
        // missing one.
        describable = map.value(binding.id) != nullptr;
        break;
    }
    case LayoutDial: {
        const RowTexts row = dialRowTexts(binding.id, shown.dials);
        ui->hpHotkeyButton->setIcon(QPixmap(dialIcon));
        ui->hpHotkeyButton->setTexts(row.title, row.description, row.content);
        page = DialPage;
        break;
    }
    default:
        break;
    }
    refreshPreview(page, rebuild != 0);
    // A dial's description is made of both sides' names, and an entry without action has nothing
    // to describe: neither can be edited.
    ui->hpHotkeyButton->setTitleEditEnabled(describable);
}

void ZHotkeyPanel::slotComponentSelected()
{
    // A description being typed belongs to the component the row shows: it is stored before the
    // row turns to the new selection.
    ui->hpHotkeyButton->finishEditing();
    // Only the selection changed, so the preview's lists are still valid and turning its page is
    // enough.
    if (ui->widgetHotkeyLayout->selectedComponent())
        refreshHotkey(0);
}

void ZHotkeyPanel::slotRBClickButton()
{
    // The binding is made of plain values and the target is fixed now, so both stay usable if the
    // selection or the combo changes while the dialog is open.
    const ComponentBinding binding = bindingOf(ui->widgetHotkeyLayout->selectedComponent());
    const EditTarget target = EditTarget::current(chosenProfile());
    if (binding.type == LayoutKey || binding.type == LayoutTouch)
        editAction(target, binding);
    else if (binding.type == LayoutDial)
        editDial(target, binding.id);
}

void ZHotkeyPanel::editAction(const EditTarget &target, const ComponentBinding &binding)
{
    const bool touch = binding.type == LayoutTouch;
    ActionSelectData data;
    data.title = (touch ? QStringLiteral("[ F%1 ]  ") : QStringLiteral("[ K%1 ]  ")).arg(binding.id);
    const TabletHotkeyConfigure shown = shownBindings(chosenProfile());
    const TabletActionMap &map = actionMapOf(shown, binding.type, binding.isVirtual);
    const auto found = map.constFind(binding.id);
    // Without an entry the dialog starts from the defaults of ActionSelectData. The choice to
    // switch a dial is offered for keys alone, and only when the device read at the last reload
    // has a dial.
    if (found != map.constEnd()) {
        data.action = found.value();
        data.allowDialSwitch = !touch && deviceInfo.dialCount > 0;
    }

    // Queued device events run while the editor is open and may replace the configuration or the
    // profile list: nothing read before is used after it, the target's maps are looked up again.
    ZActionSelectDlg editor(data, this);
    if (runModal(editor) != QDialog::Accepted)
        return;
    const TabletActionPtr action = editor.result().action;
    // operator[] creates the entry if the id had none, so this serves a first assignment as well
    // as a change. On false there is nothing to commit.
    if (!editBindings(
            target, [&](BindingMaps maps) { actionMapOf(maps, binding.type, binding.isVirtual)[binding.id] = action; }))
        return;
    commitConfiguration();
    // The stored action also appears in the preview's lists, hence the full rebuild.
    refreshHotkey(1);
}

void ZHotkeyPanel::editDial(const EditTarget &target, quint16 id)
{
    DialActionData data;
    data.title = QStringLiteral("[ D-%1 ]  ").arg(id);
    const TabletHotkeyConfigure shown = shownBindings(chosenProfile());
    const auto found = shown.dials.constFind(id);
    // A dial without an entry opens the editor on a default-constructed binding.
    if (found != shown.dials.constEnd())
        data.binding = found.value();

    ZDialActionDlg editor(data, this);
    if (runModal(editor) != QDialog::Accepted)
        return;
    const TabletDialBinding binding = editor.result().binding;
    // The whole binding is replaced, its list of modes and its current index together, so the
    // index stays matched to the list it came with.
    if (!editBindings(target, [&](BindingMaps maps) { maps.dials[id] = binding; }))
        return;
    commitConfiguration();
    refreshHotkey(1);
}

void ZHotkeyPanel::slotRBTitleTextFinished(const QString &text)
{
    // The component the row shows, not the selection of the moment: a click on the picture may
    // have selected another one before the edit reported its end.
    const ComponentBinding binding = bindingOf(rowComponent);
    // Nothing has been shown in the row yet, or its component has no binding, so the text has no
    // owner.
    if (binding.type == 0)
        return;
    // A dial's text is not stored; the refresh at the end puts the composed description back.
    if (binding.type != LayoutDial) {
        // The maps come from the row's own target rather than the combo, which may already point
        // to another profile.
        const TabletHotkeyConfigure shown = shownBindings(rowTarget.profileIndex());
        const TabletActionPtr action = actionMapOf(shown, binding.type, binding.isVirtual).value(binding.id);
        // A profile's actions are shared with the input core's copies: the new name goes into a copy.
        const TabletActionPtr renamed = renamedAction(action, text, this);
        if (action && renamed == action) {
            // The name it has already (the edit also reports its end a second time), or a refused
            // one: the row shows the stored name.
            refreshHotkey(1);
            return;
        }
        // A null result or a target that is no longer current skips the commit. The refresh below
        // still runs, so the row returns to what is stored.
        if (renamed && editBindings(rowTarget, [&](BindingMaps maps) {
                actionMapOf(maps, binding.type, binding.isVirtual)[binding.id] = renamed;
            }))
            commitConfiguration();
    }
    refreshHotkey(1);
}

void ZHotkeyPanel::cycleDialAction(int id)
{
    const TabletConfigurePtr configure = currentConfigure();
    // The map the input core reads: the foreground program's profile only when the hotkeys follow
    // the profiles.
    const int profile = profileAnswers(*configure, BindingGroup::Dials) ? foregroundAppIndex() : -1;
    const auto dial = quint16(id);
    bool found = false;
    TabletDialBinding binding;
    const auto advance = [&](TabletDialMap &dials) {
        // The check comes first because operator[] would insert an empty binding for a dial that
        // has none.
        if (!dials.contains(dial))
            return;
        TabletDialBinding &entry = dials[dial];
        // With three modes, index 1 becomes 2 and index 2 wraps to 0. A stale index also lands in
        // range: 7 gives 8 % 3 = 2. An empty list is set to 0, since a modulo by zero would be
        // undefined.
        entry.index = entry.pairs.isEmpty() ? 0 : quint16((int(entry.index) + 1) % entry.pairs.size());
        // The entry is copied out because the reference belongs to the map being edited and must
        // not be used after the edit ends.
        binding = entry;
        found = true;
    };
    if (profile >= 0)
        editAppConfigure(profile, [&](TabletAppConfigure &app) { advance(app.dials); });
    else
        advance(configure->hotkey.dials);
    // This covers a dial without an entry and also an edit that did not run; no tip is shown and
    // nothing is committed.
    if (!found)
        return;

    // The profile moved here is the foreground program's, which need not be the one chosen in the
    // combo, so the refresh may show the same mode as before.
    if (isVisible())
        refreshHotkey(1);
    // An empty binding has no pair to name, but it is still committed below.
    if (!binding.pairs.isEmpty()) {
        const ActionPair &pair = shownPair(binding);
        ZTipMsgboxDlg::showTip(tipOf(pair.first) + QStringLiteral(" /  ") + tipOf(pair.second));
    }
    commitConfiguration();
}

void ZHotkeyPanel::highlightComponent(const QVariant &data)
{
    // A variant holding something else is ignored and leaves the current highlight as it is.
    if (!data.canConvert<TabletComponentPacketWrapper>())
        return;
    const auto packet = data.value<TabletComponentPacketWrapper>();
    ComponentState state;
    switch (packet.which) {
    case TabletComponentPacketWrapper::KeyFilled:
        // A release leaves `state` as constructed and is still passed on, because an express key
        // stays lit until then. An unknown packet kind returns instead and changes nothing.
        if (packet.key.pressed != 0) {
            state.kind = ComponentState::Key;
            state.number = packet.key.key;
            state.mainGroup = packet.key.group == 0;
            state.pressed = packet.key.pressed;
        }
        break;
    case TabletComponentPacketWrapper::DialFilled:
        state.kind = ComponentState::Dial;
        state.number = packet.dial.dial;
        // The cast keeps the low 16 bits, so a value of -1 is stored as 65535; whoever reads the
        // state has to allow for that.
        state.value = quint16(packet.dial.value);
        break;
    case TabletComponentPacketWrapper::TouchFilled:
        state.kind = ComponentState::Touch;
        state.number = packet.touch.strip;
        state.value = quint16(packet.touch.value);
        break;
    default:
        return;
    }
    ui->widgetHotkeyLayout->setComponentState(state);
}

void ZHotkeyPanel::showHotkeyPreview()
{
    // Visibility has to be read before show(), which changes it. Only a hidden preview is placed,
    // 250 pixels right of the page's left edge, and refilled; an open one keeps its position and
    // is just brought forward.
    const bool hidden = !preview->isVisible();
    if (hidden)
        preview->move(mapToGlobal(QPoint(0, 0)) + QPoint(250, 0));
    preview->show();
    if (hidden)
        refreshHotkey(1);
    preview->activateWindow();
}

void ZHotkeyPanel::on_btnMoreOptions_clicked()
{
    const TabletConfigurePtr configure = currentConfigure();
    const TabletHotkeyConfigure &hotkey = configure->hotkey;
    HotkeyOptions options;
    options.app = hotkey.app;
    options.featureKey = hotkey.featureKey;
    options.featureDial = hotkey.featureDial;
    options.dialSensitivity = hotkey.dialSensitivity;
    options.featureTouch = hotkey.featureTouch;
    // A feature without matching hardware is marked unavailable and shown as off. With no device
    // known, the stored flags and the default availability go to the dialog unchanged.
    if (const std::optional<TabletDeviceInfo> device = currentDeviceInfo()) {
        // Express and virtual keys share one option, so it is withdrawn only when both counts are
        // zero.
        if (device->keyCount + device->virtualKeyCount == 0)
            options.keyAvailable = options.featureKey = 0;
        if (device->dialCount == 0)
            options.dialAvailable = options.featureDial = options.dialSensitivity = 0;
        if (device->touchCount == 0)
            options.touchAvailable = options.featureTouch = 0;
    }
    const EditTarget target = EditTarget::current();

    ZHotkeyOptionDlg dialog(options, this);
    if (runModal(dialog) != QDialog::Accepted)
        return;
    // The options were worked out for this model's device; another one may be current by now.
    const HotkeyOptions &chosen = dialog.options;
    if (!target.editConfigure([&chosen](TabletConfigure &current) {
            TabletHotkeyConfigure &hotkey = current.hotkey;
            hotkey.app = chosen.app != 0;
            hotkey.featureKey = chosen.featureKey != 0;
            hotkey.featureDial = chosen.featureDial != 0;
            hotkey.dialSensitivity = chosen.dialSensitivity != 0;
            hotkey.featureTouch = chosen.featureTouch != 0;
        }))
        return;
    // `app` may have changed, which decides whether the combo is visible and which maps the row
    // shows, so the page is reloaded rather than just refreshed.
    reloadFromConfiguration();
    commitConfiguration();
}

void ZHotkeyPanel::on_btnRestoreDefault_clicked()
{
    const TabletConfigurePtr configure = currentConfigure();
    // If the defaults cannot be loaded, the bindings stay as they are, and the refresh and commit
    // below simply repeat the present state.
    if (const TabletConfigurePtr defaults = loadConfigure(configure->model, true)) {
        configure->hotkey = defaults->hotkey;
        reloadFromConfiguration();
        // The profile chosen in the combo gets the defaults too, whether or not the hotkeys follow
        // the profiles; fresh action objects, not those of the configuration.
        const int profile = ui->comboSpecApp->currentIndex() - 1;
        // chosenProfile() would not serve here: it returns -1 while `app` is clear, and that flag
        // has just been overwritten with the default.
        if (profile >= 0 && profile < appConfigures().size()) {
            const TabletHotkeyConfigure fresh = defaults->clone()->hotkey;
            editAppConfigure(profile, [&fresh](TabletAppConfigure &app) {
                app.keys = fresh.keys;
                app.virtualKeys = fresh.virtualKeys;
                app.dials = fresh.dials;
                app.touches = fresh.touches;
            });
        }
    }
    // The reload above ran before the profile's maps were replaced, so the row and the preview
    // need another refresh to show the profile's new bindings.
    refreshHotkey(1);
    commitConfiguration();
}

void ZHotkeyPanel::on_btnOK_clicked()
{
    // The result is a set of bits, so a failed model file does not keep the profiles from being
    // saved, and one report covers both. The confirmation appears only when reportSave returns
    // true.
    unsigned unsaved = saveConfigureFiles();
    if (!saveAppConfigures())
        unsaved |= UnsavedProfiles;
    commitConfiguration();
    if (reportSave(this, unsaved))
        ZTipMsgboxDlg::showTip(tr("Configuration saved"));
}

void ZHotkeyPanel::on_comboSpecApp_currentIndexChanged(int)
{
    // The combo already holds its new index, which chosenProfile() reads, so the argument is not
    // needed.
    refreshHotkey(1);
}

void ZHotkeyPanel::reloadFromConfiguration()
{
    UpdatingGuard guard(*this);
    const TabletConfigurePtr configure = currentConfigure();
    // setTabletLayout emits componentSelected when the layout has components, so
    // slotComponentSelected runs inside this call: it finishes a pending description and refreshes
    // without a rebuild. If no layout is found, the view keeps the previous one.
    if (const TabletLayoutPtr layout = layoutForModel(configure->model))
        ui->widgetHotkeyLayout->setTabletLayout(*layout);
    ui->frameSpecApp->setVisible(configure->hotkey.app);
    // This full refresh is still needed: the nested one does not rebuild the lists, and it does
    // not happen at all for an empty or missing layout.
    refreshHotkey(1);
    if (const std::optional<TabletDeviceInfo> device = currentDeviceInfo()) {
        // The copy lets editAction test the dial count later. Without a current device, both the
        // old copy and the visibility of the row stay.
        deviceInfo = *device;
        const bool anyComponent =
            device->keyCount + device->virtualKeyCount + device->dialCount + device->touchCount > 0;
        ui->labelTipText->setVisible(anyComponent);
        ui->hpHotkeyButton->setVisible(anyComponent);
    }
}

void ZHotkeyPanel::commitConfiguration()
{
    // Hands the settings to the input core only; writing the files is left to on_btnOK_clicked.
    applyToInputCore();
}

void ZHotkeyPanel::retranslate()
{
    // retranslateUi renews just the texts from the form. Those set in code, such as combo entries,
    // row texts, preview and tooltip, have to be renewed one by one below.
    ui->retranslateUi(this);
    retranslateAppCombo(ui->comboSpecApp, tr("All Applications"), tr("Edit Options..."));
    preview->retranslate();
    refreshHotkey(1);
    ui->hpHotkeyButton->setIconToolTip(tr("Hotkey Preview"));
    ui->hpHotkeyButton->retranslate();
}

bool ZHotkeyPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true consumes the wheel event, so scrolling over the combo does not switch the
    // profile being edited.
    if (isComboWheel(watched, event))
        return true;
    return QWidget::eventFilter(watched, event);
}

void ZHotkeyPanel::paintEvent(QPaintEvent *)
{
    // A QWidget subclass does not draw its style sheet background by itself, so it has to be
    // painted here.
    paintStyledBackground(this);
}
