// The hotkey page on built-in layouts: the row of the selected component, the editors and where
// their results go, descriptions, the dial's mode switch, More Options, Restore Default, Save, the
// live highlight and the preview.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolBox>
#include <functional>
#include <optional>
#include <tuple>

#include "config/appconfigurefile.h"
#include "config/configfolders.h"
#include "config/resourcecatalogue.h"
#include "config/tabletappconfigure.h"
#include "config/tabletconfigure.h"
#include "config/tabletkeyboardaction.h"
#include "config/tabletmouseaction.h"
#include "dialogs/zactionselectdlg.h"
#include "dialogs/zdialactiondlg.h"
#include "dialogs/zhotkeyoptiondlg.h"
#include "dialogs/zhotkeypreviewdlg.h"
#include "dialogs/ztipmsgboxdlg.h"
#include "pages/pageutils.h"
#include "pages/zhotkeylayoutpanel.h"
#include "pages/zhotkeypanel.h"
#include "service/configureloader.h"
#include "service/pen/tabletpacketwrapper.h"
#include "service/simulation/foregroundstandin.h"
#include "tests/common/qtestregistry.h"
#include "tests/common/tempdatahome.h"
#include "widgets/modalrunner.h"
#include "widgets/zrichbutton.h"

namespace {

// Counts the page's commits through countCommit, which initTestCase installs as the apply handler.
// open and chooseProfile set it back to 0 at their end, so a test counts what it does itself and
// not the setup.
int commits = 0;
void countCommit()
{
    ++commits;
}

// Component indices in the built-in layouts.
enum Tm19 { Tm19Key1 = 0, Tm19TouchEvent3 = 14 };
// Positions in the component list, not key or dial numbers: dial 1 is at 8. Methods of the page
// such as cycleDialAction take the number instead.
enum Tm28 { Tm28Key1 = 0, Tm28Dial1 = 8, Tm28Dial2 = 9 };
enum Tm16 { Tm16Virtual2 = 1 };

const QString kritaPath = QStringLiteral("C:\\Apps\\krita.exe");

// Only the component counts are filled in. They decide what the editors and More Options offer,
// independently of the model whose bindings are loaded.
TabletDeviceInfo deviceWith(int keys, int virtualKeys, int dials, int touches)
{
    TabletDeviceInfo info;
    info.keyCount = uint16_t(keys);
    info.virtualKeyCount = uint16_t(virtualKeys);
    info.dialCount = uint16_t(dials);
    info.touchCount = uint16_t(touches);
    return info;
}

// The arguments are in the opposite order to the constructor's, which takes the description first
// and the keys second.
TabletActionPtr keyboard(const QString &keys, const QString &tip)
{
    return std::make_shared<TabletKeyboardAction>(tip, keys, KeyboardHotkey);
}

// A profile with the model's built-in bindings (fresh action objects).
TabletAppConfigure profileFor(const QString &model, const QString &name, const QString &path)
{
    // The maps hold shared pointers, so copying them out of a configuration shares its actions.
    // Taking them from a clone keeps the profile's actions apart from those of the loaded
    // configuration.
    const TabletConfigurePtr defaults = loadConfigure(model, true)->clone();
    TabletAppConfigure profile;
    profile.name = name;
    profile.path = path;
    profile.keys = defaults->hotkey.keys;
    profile.virtualKeys = defaults->hotkey.virtualKeys;
    profile.dials = defaults->hotkey.dials;
    profile.touches = defaults->hotkey.touches;
    return profile;
}

// Gives a comparable text for a binding: "none" for a null action, the key sequence of a keyboard
// action whatever its description, and the display text for other kinds.
QString keysOf(const TabletActionPtr &action)
{
    if (!action)
        return QStringLiteral("none");
    if (const auto key = std::dynamic_pointer_cast<TabletKeyboardAction>(action))
        return key->keys;
    return action->displayText();
}

// The action editor as the user drives it: a right click.
int chooseRightClick(QDialog &dialog)
{
    // The menu row and the combo index are positions in the dialog's lists, so reordering either
    // list there means changing these numbers. The OK button closes the dialog, and its result is
    // handed back to the runner.
    dialog.findChild<QListWidget *>(QStringLiteral("asdMenu"))->setCurrentRow(1);
    dialog.findChild<QComboBox *>(QStringLiteral("comboMouse"))->setCurrentIndex(2);
    dialog.findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    return dialog.result();
}

} // namespace

// Drives a real page against process-wide state: the current configuration, the profile list, the
// device source and the toast. initTestCase installs the handlers once, init gives each data row a
// fresh home and no device, open builds the page, and cleanup takes the page down before the state
// under it is replaced. A test that needs a device sets it before open.
class TestZHotkeyPanel : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempDataHome> resourcesHome;
    // The home of the current data row, where Save writes. resourcesHome is a separate one, in
    // place when the resources are loaded and kept for the whole class.
    std::unique_ptr<TempDataHome> home;
    // Read through the source set in initTestCase each time that source is asked, so an assignment
    // takes effect without installing anything again. An empty value stands for no device.
    std::optional<TabletDeviceInfo> device;
    std::unique_ptr<ZHotkeyPanel> page;
    std::unique_ptr<QSignalSpy> toasts;

    // Starts from the built-in bindings, lets the test change them, makes them current and only
    // then builds the page. The edit therefore comes before the first load into the widgets and is
    // not seen as a change by the user. Commits and toasts are cleared last, so the setup leaves
    // no trace in the counts.
    ZHotkeyPanel &open(const QString &model, const std::function<void(TabletConfigure &)> &edit = {})
    {
        TabletConfigurePtr configure = loadConfigure(model, true);
        if (edit)
            edit(*configure);
        setCurrentConfigure(configure);
        page = std::make_unique<ZHotkeyPanel>();
        page->reloadFromConfiguration();
        page->refreshAppList();
        commits = 0;
        toasts->clear();
        return *page;
    }
    // Installs one profile and chooses it in the page's combo.
    void chooseProfile(const TabletAppConfigure &profile)
    {
        setAppConfigures({profile});
        page->refreshAppList();
        // The profile is at index 1 because the first entry is not a profile: with it chosen, the
        // page works on the maps for all applications.
        page->comboSpecApp()->setCurrentIndex(1);
        commits = 0;
    }
    ZHotkeyLayoutPanel *view() { return page->findChild<ZHotkeyLayoutPanel *>(QStringLiteral("widgetHotkeyLayout")); }
    // Selects as the user does, with a click at the centre of the component's rectangle, so a
    // component without a rectangle cannot be chosen this way. A failing comparison here marks the
    // test as failed but returns from this helper only; the test itself runs on.
    void select(int component)
    {
        const QRect rect = view()->tabletLayout().components.at(component)->rect;
        QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, rect.center());
        QCOMPARE(view()->selectedComponent(), view()->tabletLayout().components.at(component));
    }
    ZRichButton *row() { return page->findChild<ZRichButton *>(QStringLiteral("hpHotkeyButton")); }
    // The three texts in the order title, description, content. They are read from the child
    // widgets, so they show what the user sees and not what the configuration holds.
    QStringList rowTexts()
    {
        return {row()->findChild<QLabel *>(QStringLiteral("labelTitle"))->text(),
                row()->findChild<QLineEdit *>(QStringLiteral("editTitle"))->text(),
                row()->findChild<QPushButton *>(QStringLiteral("btnContent"))->text()};
    }
    bool descriptionEditable() { return row()->findChild<QLineEdit *>(QStringLiteral("editTitle"))->isEnabled(); }
    bool previewIconEnabled() { return row()->findChild<QPushButton *>(QStringLiteral("btnIcon"))->isEnabled(); }
    // Converted to a fixed format because QImage's comparison also looks at the format; the
    // expected image from the resource file is converted in the same way.
    QImage rowIcon()
    {
        return row()
            ->findChild<QPushButton *>(QStringLiteral("btnIcon"))
            ->icon()
            .pixmap(24)
            .toImage()
            .convertToFormat(QImage::Format_ARGB32);
    }
    // Collects the first argument of each recorded showMessage signal. The tests thus depend on
    // the request for a toast and not on whether its window appears.
    QStringList toastTexts()
    {
        QStringList texts;
        for (const QList<QVariant> &arguments : *toasts)
            texts << arguments.at(0).toString();
        return texts;
    }
    // Looks up the current configuration at each call. A reference kept from it belongs to the
    // configuration of that moment and must not be used after setCurrentConfigure has replaced it.
    TabletHotkeyConfigure &hotkey() { return currentConfigure()->hotkey; }

private slots:
    void initTestCase()
    {
        resourcesHome = std::make_unique<TempDataHome>();
        QVERIFY(loadResources());
        UIConfigure::setApplyHandler(countCommit);
        // The lambda captures this object and reads the member at call time. cleanupTestCase has
        // to replace it, since the source is global and would otherwise keep a pointer to a
        // finished test object.
        setCurrentDeviceInfoSource([this] { return device; });
        ZTipMsgboxDlg::createTipInstance();
        ZTipMsgboxDlg *toast = ZTipMsgboxDlg::tipInstance();
        // The offscreen platform cannot raise the toast's tool window: shown as a plain window here.
        toast->setWindowFlags((toast->windowFlags() & ~Qt::WindowType_Mask) | Qt::Window);
        // Made last because it needs the instance from createTipInstance. The toast is shared by
        // the whole class, so open clears the recorded signals instead of creating a new spy.
        toasts = std::make_unique<QSignalSpy>(toast, &ZTipMsgboxDlg::showMessage);
    }
    void cleanupTestCase()
    {
        UIConfigure::setApplyHandler(nullptr);
        setCurrentDeviceInfoSource({});
        toasts.reset();
        ZTipMsgboxDlg::tipInstance()->hide();
    }
    void init()
    {
        home = std::make_unique<TempDataHome>();
        // When a check in init fails, Qt Test does not run the test function, so no test writes
        // without a valid temporary home.
        QVERIFY(home->isValid());
        device = std::nullopt;
        setAppConfigures({});
        clearStandInForeground();
    }
    void cleanup()
    {
        // The page goes first, so that no live page reacts while the profiles and the
        // configuration are replaced. The empty configuration keeps a test's edits from reaching
        // the next one, and the home is given up last.
        page.reset();
        setAppConfigures({});
        clearStandInForeground();
        setCurrentConfigure(std::make_shared<TabletConfigure>());
        home.reset();
    }

    // The row of the selected component: title, description, content, icon and the preview's page.
    void rowOfComponent_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("component");
        // A keyword that rowOfComponent turns into an edit of the configuration; an empty one
        // leaves the built-in bindings. A new keyword needs its own branch there, because an
        // unknown one is silently treated as no change.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("icon");
        // The preview's toolbox page that goes with the kind of component: 0 for both groups of
        // keys, 1 for dials, 2 for touch areas.
        QTest::addColumn<int>("previewPage");
        const QString keyboardIcon = QStringLiteral("keyboard");
        QTest::newRow("express key") << "TM19" << int(Tm19Key1) << "" << QStringList{"[ K1 ]", "Brush", "B"}
                                     << keyboardIcon << 0;
        QTest::newRow("key without binding")
            << "TM19" << int(Tm19Key1) << "unbind key 1" << QStringList{"[ K1 ]", "", "Invalid"} << keyboardIcon << 0;
        // Every touch area of the pad has id 1: the binding is the one of its event.
        QTest::newRow("touch area by its event")
            << "TM19" << int(Tm19TouchEvent3) << "" << QStringList{"[ F3 ]", "Zoom Out", "Ctrl+-"} << "touch" << 2;
        QTest::newRow("virtual key") << "TM16" << int(Tm16Virtual2) << "" << QStringList{"[ K2 ]", "Eraser", "E"}
                                     << keyboardIcon << 0;
        QTest::newRow("dial at its first mode")
            << "TM28" << int(Tm28Dial1) << "" << QStringList{"[ D-1 ]", "[ / ]", "[ L ] [   [ R ] ]"} << "dial" << 1;
        // No change is applied, so the second mode comes from the index stored in the built-in
        // binding of dial 2. Dial 1 above starts at its first mode.
        QTest::newRow("dial at its second mode")
            << "TM28" << int(Tm28Dial2) << ""
            << QStringList{"[ D-2 ]", "Zoom Out / Zoom In", "[ L ] Ctrl+-   [ R ] Ctrl++"} << "dial" << 1;
        QTest::newRow("dial index past the end shows the first mode")
            << "TM28" << int(Tm28Dial2) << "dial 2 index 7" << QStringList{"[ D-2 ]", "[ / ]", "[ L ] [   [ R ] ]"}
            << "dial" << 1;
        QTest::newRow("dial without modes") << "TM28" << int(Tm28Dial1) << "dial 1 without modes"
                                            << QStringList{"[ D-1 ]", "", "Invalid"} << "dial" << 1;
        // The left part keeps its three separating blanks although nothing follows, while the
        // description drops the slash. The expected strings are therefore not simply the full ones
        // with the right action cut out.
        QTest::newRow("dial with a left action only") << "TM28" << int(Tm28Dial1) << "dial 1 left only"
                                                      << QStringList{"[ D-1 ]", "[", "[ L ] [   "} << "dial" << 1;
    }
    void rowOfComponent()
    {
        QFETCH(QString, model);
        QFETCH(int, component);
        QFETCH(QString, change);
        QFETCH(QStringList, texts);
        QFETCH(QString, icon);
        QFETCH(int, previewPage);
        open(model, [&change](TabletConfigure &configure) {
            TabletHotkeyConfigure &hotkey = configure.hotkey;
            hotkey.featureKey = true;
            if (change == QLatin1String("unbind key 1"))
                hotkey.keys.remove(1);
            else if (change == QLatin1String("dial 2 index 7"))
                hotkey.dials[2].index = 7;
            else if (change == QLatin1String("dial 1 without modes"))
                hotkey.dials[1].pairs.clear();
            else if (change == QLatin1String("dial 1 left only"))
                hotkey.dials[1].pairs = {{hotkey.dials[1].pairs[0].first, nullptr}};
        });
        // Opened before the selection, so the page checked below is reached by following the click
        // and not by being opened at the right place.
        page->showHotkeyPreview();
        select(component);
        QCOMPARE(rowTexts(), texts);
        QCOMPARE(rowIcon(), QImage(QStringLiteral(":/res/image/comm/24x24/%1_24x24.png").arg(icon))
                                .convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(page->previewDialog()->findChild<QToolBox *>()->currentIndex(), previewPage);
        // Opening the preview and selecting a component only show things; neither may commit.
        QCOMPARE(commits, 0);
    }

    // The preview icon follows the three feature flags; the description edit is off for a dial and
    // for a key without action, and with all flags clear also while nothing is selected.
    void descriptionEdit_data()
    {
        QTest::addColumn<QString>("model");
        // Three characters, each 0 or 1, read by position in setFlags.
        QTest::addColumn<QString>("features"); // key, dial, touch
        QTest::addColumn<int>("component");    // -1: nothing selected
        QTest::addColumn<bool>("bound");       // the component's entry holds an action
        QTest::addColumn<bool>("editable");
        QTest::addColumn<bool>("icon");
        QTest::newRow("all clear, key") << "TM28"
                                        << "000" << int(Tm28Key1) << true << true << false;
        QTest::newRow("all clear, dial") << "TM28"
                                         << "000" << int(Tm28Dial1) << true << false << false;
        QTest::newRow("all clear, nothing") << "ZZ99"
                                            << "000" << -1 << true << false << false;
        QTest::newRow("touch on, nothing") << "ZZ99"
                                           << "001" << -1 << true << true << true;
        // The flag of another kind is enough: with only the dial flag set, the icon is on and the
        // description can be edited for a key.
        QTest::newRow("dial on, key") << "TM28"
                                      << "010" << int(Tm28Key1) << true << true << true;
        QTest::newRow("key on, dial") << "TM28"
                                      << "100" << int(Tm28Dial1) << true << false << true;
        QTest::newRow("key on, key without action") << "TM28"
                                                    << "100" << int(Tm28Key1) << false << false << true;
    }
    void descriptionEdit()
    {
        QFETCH(QString, model);
        QFETCH(QString, features);
        QFETCH(int, component);
        QFETCH(bool, bound);
        QFETCH(bool, editable);
        QFETCH(bool, icon);
        // Writes a null action under key 1 instead of removing the entry. That is the other form
        // of an unbound key beside the missing entry in rowOfComponent, and the page has to cope
        // with both.
        const auto setFlags = [&features, bound](TabletConfigure &configure) {
            configure.hotkey.featureKey = features.at(0) == '1';
            configure.hotkey.featureDial = features.at(1) == '1';
            configure.hotkey.featureTouch = features.at(2) == '1';
            if (!bound)
                configure.hotkey.keys[1] = nullptr;
        };
        if (model == QLatin1String("ZZ99")) {
            // A model without a layout: nothing to select.
            auto configure = std::make_shared<TabletConfigure>();
            // Built by hand and not through open, which starts from a model's built-in bindings.
            // Only the name and the flags matter here.
            configure->model = model;
            setFlags(*configure);
            setCurrentConfigure(configure);
            page = std::make_unique<ZHotkeyPanel>();
            page->reloadFromConfiguration();
            QVERIFY(!view()->selectedComponent());
        } else {
            open(model, setFlags);
            select(component);
        }
        QCOMPARE(descriptionEditable(), editable);
        QCOMPARE(previewIconEnabled(), icon);
    }

    // A description being typed belongs to the key the row shows: a press on another key stores it
    // there first, and the row turns to the pressed key at once, wherever the button is let go.
    void typedDescriptionStaysWithItsKey()
    {
        open(QStringLiteral("TM28"));
        page->show();
        page->activateWindow();
        // Keyboard focus needs an active window. Without this wait the edit might not take the
        // focus, and the typed text would not be an edit in progress when the other key is
        // pressed.
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
        select(Tm28Key1);
        // Kept as a pointer, so the later comparison proves that key 2 still has the very same
        // action object and not merely an equal description.
        const TabletActionPtr second = hotkey().keys.value(2);
        auto *edit = row()->findChild<QLineEdit *>(QStringLiteral("editTitle"));
        QTest::mouseClick(edit, Qt::LeftButton);
        QVERIFY(edit->hasFocus());
        // Replaces the description that is already there; without it the typed text would be added
        // to the old one.
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("Mine"));

        // Relies on key 2 following key 1 directly in the layout's component list.
        const QRect key2 = view()->tabletLayout().components.at(Tm28Key1 + 1)->rect;
        QTest::mousePress(view(), Qt::LeftButton, Qt::NoModifier, key2.center());
        // Checked between press and release on purpose: the text must already be stored under key
        // 1 by the time the row has moved on to key 2.
        QCOMPARE(hotkey().keys.value(1)->tip, QStringLiteral("Mine"));
        QCOMPARE(hotkey().keys.value(2), second);
        QCOMPARE(rowTexts().at(0), QStringLiteral("[ K2 ]"));
        QTest::mouseRelease(view(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1)); // outside every component
        QCOMPARE(rowTexts().at(0), QStringLiteral("[ K2 ]"));
        QCOMPARE(view()->selectedComponent(), view()->tabletLayout().components.at(Tm28Key1 + 1));
        // The stored description is the one commit; the two selections add none.
        QCOMPARE(commits, 1);
    }

    // A description has no length limit: a long one from a file is shown whole and stays as it is
    // until the user changes it; a long one typed into the row is kept whole, saved and read back.
    void descriptionLength()
    {
        // 300 characters in the file and 284 typed later. The typed text ends in " end", so a cut
        // at the tail would show in the comparison.
        const QString stored(300, QLatin1Char('s'));
        open(QStringLiteral("TM28"), [&stored](TabletConfigure &configure) {
            configure.hotkey.keys[1] = keyboard(QStringLiteral("Ctrl+B"), stored);
        });
        page->show();
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
        select(Tm28Key1);
        const TabletActionPtr loaded = hotkey().keys.value(1);
        QCOMPARE(rowTexts().at(1), stored);
        // Reports the end of editing with the text unchanged. A rename would put a new action
        // object into the map, so the equal pointer together with zero commits shows that nothing
        // was rewritten.
        emit row()->titleTextFinished(rowTexts().at(1));
        QCOMPARE(hotkey().keys.value(1), loaded);
        QCOMPARE(commits, 0);

        const QString typed = QString(280, QLatin1Char('d')) + QStringLiteral(" end");
        auto *edit = row()->findChild<QLineEdit *>(QStringLiteral("editTitle"));
        QTest::mouseClick(edit, Qt::LeftButton);
        QVERIFY(edit->hasFocus());
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(hotkey().keys.value(1)->tip, typed);
        QCOMPARE(rowTexts().at(1), typed);
        QCOMPARE(commits, 1);

        // Save may answer with a modal message box when writing fails. The runner closes such a
        // box, so the test then fails at the toast check instead of waiting for input.
        ScopedModalRunner runner([](QDialog &dialog) { return dialog.result(); });
        page->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
        QCOMPARE(toastTexts(), QStringList{QStringLiteral("Configuration saved")});
        // With false the saved file is asked for, with true the built-in bindings. The typed
        // description can therefore only come back if it went through the file.
        const TabletConfigurePtr saved = loadConfigure(QStringLiteral("TM28"), false);
        QVERIFY(saved);
        QCOMPARE(saved->hotkey.keys.value(1)->tip, typed);
    }

    // What the action editor is offered, and where its result goes: the map of the component's kind,
    // one commit; a reload commits nothing.
    void editAction_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("component");
        QTest::addColumn<bool>("unbound");
        QTest::addColumn<QString>("title");
        // Expected to be true in one case: an express key that has an action, on a device with
        // dials. Taking the action away is enough to make it false.
        QTest::addColumn<bool>("allowDialSwitch");
        QTest::addColumn<QString>("map");
        QTest::addColumn<int>("id");
        QTest::newRow("key on a device with dials")
            << "TM28" << int(Tm28Key1) << false << "[ K1 ]  " << true << "keys" << 1;
        QTest::newRow("unbound key on a device with dials")
            << "TM28" << int(Tm28Key1) << true << "[ K1 ]  " << false << "keys" << 1;
        QTest::newRow("virtual key") << "TM16" << int(Tm16Virtual2) << false << "[ K2 ]  " << false << "virtualKeys"
                                     << 2;
        QTest::newRow("touch area by its event")
            << "TM19" << int(Tm19TouchEvent3) << false << "[ F3 ]  " << false << "touches" << 3;
    }
    void editAction()
    {
        QFETCH(QString, model);
        QFETCH(int, component);
        QFETCH(bool, unbound);
        QFETCH(QString, title);
        QFETCH(bool, allowDialSwitch);
        QFETCH(QString, map);
        QFETCH(int, id);
        // The device without dials also serves the TM16 row; what counts there is the dial count
        // of 0.
        device = model == QLatin1String("TM28") ? deviceWith(10, 0, 2, 0) : deviceWith(8, 4, 0, 5);
        open(model, [unbound](TabletConfigure &configure) {
            if (unbound)
                configure.hotkey.keys.remove(1);
        });
        select(component);
        // A copy of the maps with shared actions. Storing a result replaces an entry in the live
        // map, so the copy still holds the former pointers for the comparison.
        const TabletHotkeyConfigure before = hotkey();

        ActionSelectData offered;
        QObject *parent = nullptr;
        {
            ScopedModalRunner runner([&](QDialog &dialog) {
                // This result is the data offered by ZActionSelectDlg, not the dialog code: the
                // cast picks the class's own method. It is read before chooseRightClick changes
                // the selection, whose QDialog reference gives the plain integer result.
                offered = qobject_cast<ZActionSelectDlg *>(&dialog)->result();
                parent = dialog.parent();
                return chooseRightClick(dialog);
            });
            // The click returns after the editor has been closed, since the editor runs modally
            // inside it. The runner has to be in place before the click and lives until the end of
            // the block.
            QTest::mouseClick(row()->findChild<QPushButton *>(QStringLiteral("btnContent")), Qt::LeftButton);
        }
        QCOMPARE(offered.title, title);
        QCOMPARE(offered.allowDialSwitch, allowDialSwitch);
        QCOMPARE(bool(offered.action), !unbound);
        QCOMPARE(parent, page.get());
        QCOMPARE(commits, 1);
        QCOMPARE(rowTexts().at(2), QStringLiteral("Right Click"));

        const TabletHotkeyConfigure &after = hotkey();
        for (const auto &[name, edited, previous] :
             {std::make_tuple("keys", &after.keys, &before.keys),
              std::make_tuple("virtualKeys", &after.virtualKeys, &before.virtualKeys),
              std::make_tuple("touches", &after.touches, &before.touches)}) {
            // The maps not named in the row must equal the earlier copy entry by entry, which
            // catches a result stored under the right id in the wrong map.
            if (map != QLatin1String(name)) {
                QCOMPARE(*edited, *previous);
                continue;
            }
            QCOMPARE(edited->value(quint16(id))->displayText(), QStringLiteral("Right Click"));
            // A bound component has its entry replaced, so the size stays; an unbound one gains an
            // entry. For key 1 removed beforehand, the map grows by exactly one.
            QCOMPARE(edited->size(), previous->size() + (unbound ? 1 : 0));
        }

        page->reloadFromConfiguration();
        QCOMPARE(commits, 1);
    }

    // The page's edits go into the profile chosen in the combo while the hotkeys follow the profiles.
    void editsGoToTheChosenProfile()
    {
        device = deviceWith(10, 0, 2, 0);
        open(QStringLiteral("TM28"), [](TabletConfigure &configure) { configure.hotkey.app = true; });
        chooseProfile(profileFor(QStringLiteral("TM28"), QStringLiteral("Krita"), kritaPath));
        // Taken after the profile was chosen and before the first edit, as the reference for
        // showing that the global maps stay as they are.
        const TabletHotkeyConfigure global = hotkey();

        select(Tm28Key1);
        {
            ScopedModalRunner runner(chooseRightClick);
            QTest::mouseClick(row()->findChild<QPushButton *>(QStringLiteral("btnContent")), Qt::LeftButton);
        }
        select(Tm28Dial1);
        QString dialTitle;
        QObject *dialParent = nullptr;
        {
            ScopedModalRunner runner([&](QDialog &dialog) {
                dialTitle = dialog.windowTitle();
                dialParent = dialog.parent();
                // Unticking the first box drops the dial's first mode. Of the two built-in modes
                // the second remains as the only one, which is why the profile then has one pair,
                // starting with Ctrl+-.
                dialog.findChild<QCheckBox *>(QStringLiteral("checkBox1"))->setChecked(false);
                dialog.findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
                return dialog.result();
            });
            QTest::mouseClick(row()->findChild<QPushButton *>(QStringLiteral("btnContent")), Qt::LeftButton);
        }
        QCOMPARE(dialTitle, QStringLiteral("[ D-1 ]  "));
        QCOMPARE(dialParent, page.get());
        QCOMPARE(commits, 2);
        const TabletAppConfigure &profile = appConfigures().at(0);
        QCOMPARE(profile.keys.value(1)->displayText(), QStringLiteral("Right Click"));
        QCOMPARE(profile.dials.value(1).pairs.size(), 1);
        QCOMPARE(keysOf(profile.dials.value(1).pairs[0].first), QStringLiteral("Ctrl+-"));
        // The index stays 0 but now names the former second mode, so the row below shows the zoom
        // pair.
        QCOMPARE(profile.dials.value(1).index, quint16(0));
        QCOMPARE(rowTexts(), (QStringList{"[ D-1 ]", "Zoom Out / Zoom In", "[ L ] Ctrl+-   [ R ] Ctrl++"}));
        // The global maps are those of before, action for action.
        QCOMPARE(hotkey().keys, global.keys);
        // The dial is checked by its number of modes: the global one still has both, while the
        // profile's has one.
        QCOMPARE(hotkey().dials.value(1).pairs.size(), 2);
    }

    // Events that run while an editor is open may replace the configuration: the result goes to the
    // configuration of the same model that is current when the editor returns, and is dropped when
    // another model's is.
    void deviceSwitchDuringTheEditor_data()
    {
        QTest::addColumn<QString>("switchedTo");
        QTest::addColumn<bool>("stored");
        QTest::newRow("same model reloaded") << "TM28" << true;
        QTest::newRow("another model") << "TM19" << false;
    }
    void deviceSwitchDuringTheEditor()
    {
        QFETCH(QString, switchedTo);
        QFETCH(bool, stored);
        open(QStringLiteral("TM28"));
        select(Tm28Key1);
        {
            ScopedModalRunner runner([&](QDialog &dialog) {
                // Even for the same model this installs a different configuration object. A result
                // written through a reference taken before the editor opened would not reach the
                // object that is checked below.
                setCurrentConfigure(loadConfigure(switchedTo, true));
                page->reloadFromConfiguration();
                return chooseRightClick(dialog);
            });
            QTest::mouseClick(row()->findChild<QPushButton *>(QStringLiteral("btnContent")), Qt::LeftButton);
        }
        QCOMPARE(currentConfigure()->model, switchedTo);
        // For the other model, key 1 exists too and must keep its own binding: a result stored by
        // key number alone would be found here.
        QCOMPARE(hotkey().keys.value(1)->displayText() == QLatin1String("Right Click"), stored);
        // A dropped result must not commit either, since nothing has changed.
        QCOMPARE(commits, stored ? 1 : 0);
    }

    // A description replaces the action by a renamed copy (profile actions are shared with the input
    // core's copies); the edit's second report of the same text does nothing.
    void description()
    {
        open(QStringLiteral("TM19"), [](TabletConfigure &configure) { configure.hotkey.app = true; });
        chooseProfile(profileFor(QStringLiteral("TM19"), QStringLiteral("Krita"), kritaPath));
        // Holds the action itself, so that the test can tell a replaced object from one changed in
        // place.
        const TabletActionPtr original = appConfigures().at(0).touches.value(3);
        select(Tm19TouchEvent3);

        emit row()->titleTextFinished(QStringLiteral("Smaller"));
        emit row()->titleTextFinished(QStringLiteral("Smaller"));
        QCOMPARE(commits, 1);
        const TabletActionPtr renamed = appConfigures().at(0).touches.value(3);
        // Renaming in place would also change the text for everyone else who holds this action.
        // The checks below cover both sides: the copy has the new description and the same keys,
        // the original its old description.
        QVERIFY(renamed != original);
        QCOMPARE(renamed->tip, QStringLiteral("Smaller"));
        QCOMPARE(original->tip, QStringLiteral("Zoom Out"));
        QCOMPARE(keysOf(renamed), QStringLiteral("Ctrl+-"));
        QCOMPARE(rowTexts().at(1), QStringLiteral("Smaller"));
        // The global map has a touch area 3 with the same description; it must stay untouched
        // while the profile is being edited.
        QCOMPARE(currentConfigure()->hotkey.touches.value(3)->tip, QStringLiteral("Zoom Out"));

        // The translated name that the row shows counts as unchanged.
        select(Tm19Key1);
        // The reported text equals what the row displays, so the commit count stays at 1 from the
        // rename above.
        emit row()->titleTextFinished(QStringLiteral("Brush"));
        QCOMPARE(commits, 1);
    }

    // The dial's mode switch: index and mode count give the new index and the toast; a dial without
    // entry changes nothing.
    void cycleDialAction_data()
    {
        // An index of -1 is no real index: it makes the test remove the entry of dial 1, and -1 as
        // the new index then means that no entry may have been created.
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("modes");
        QTest::addColumn<int>("newIndex");
        QTest::addColumn<QString>("toast");
        // The toast puts two blanks after the slash, unlike the description in the row, which has
        // one.
        QTest::newRow("first to second") << 0 << 2 << 1 << "Zoom Out /  Zoom In";
        QTest::newRow("last to first") << 1 << 2 << 0 << "[ /  ]";
        // An index beyond the modes, as here 5 with 2 modes, is brought back to 0 and not merely
        // raised to 6.
        QTest::newRow("past the end to first") << 5 << 2 << 0 << "[ /  ]";
        // An existing dial without modes is still reset from 3 to 0 and committed, but there is
        // nothing to announce. Only the missing entry in the next row skips the commit.
        QTest::newRow("no modes") << 3 << 0 << 0 << "";
        QTest::newRow("no entry") << -1 << 0 << -1 << "";
    }
    void cycleDialAction()
    {
        QFETCH(int, index);
        QFETCH(int, modes);
        QFETCH(int, newIndex);
        QFETCH(QString, toast);
        open(QStringLiteral("TM28"), [&](TabletConfigure &configure) {
            if (index < 0) {
                configure.hotkey.dials.remove(1);
                return;
            }
            TabletDialBinding &binding = configure.hotkey.dials[1];
            // With 2 the built-in pairs stay as they are, with 0 the list becomes empty.
            binding.pairs.resize(modes);
            binding.index = quint16(index);
        });
        // The argument is the dial's number, which is its key in the map.
        page->cycleDialAction(1);
        if (newIndex < 0) {
            QVERIFY(!hotkey().dials.contains(1));
            QCOMPARE(commits, 0);
        } else {
            QCOMPARE(hotkey().dials.value(1).index, quint16(newIndex));
            QCOMPARE(commits, 1);
        }
        // An empty expected text means no toast at all, not a toast with an empty message.
        QCOMPARE(toastTexts(), toast.isEmpty() ? QStringList() : QStringList{toast});
    }

    // The switch moves the map the input core reads: the foreground program's profile only while the
    // hotkeys follow the profiles.
    void cycleDialActionOfTheForegroundProfile_data()
    {
        QTest::addColumn<bool>("app");
        QTest::addColumn<QString>("foreground");
        QTest::addColumn<bool>("profileMoves");
        QTest::newRow("profiles off") << false << kritaPath << false;
        QTest::newRow("profiles on, matching program") << true << kritaPath << true;
        QTest::newRow("profiles on, other program") << true << "C:\\Apps\\notepad.exe" << false;
    }
    void cycleDialActionOfTheForegroundProfile()
    {
        QFETCH(bool, app);
        QFETCH(QString, foreground);
        QFETCH(bool, profileMoves);
        open(QStringLiteral("TM28"), [app](TabletConfigure &configure) { configure.hotkey.app = app; });
        // The profile is installed but not chosen in the combo. What decides is the program in the
        // foreground, so the choice for editing must play no part.
        setAppConfigures({profileFor(QStringLiteral("TM28"), QStringLiteral("Krita"), kritaPath)});
        setStandInForegroundPath(foreground);
        page->cycleDialAction(1);
        // Both maps start at index 0 and exactly one of them may move to 1. Checking both catches
        // a switch that moves the wrong map as well as one that moves the two together.
        QCOMPARE(appConfigures().at(0).dials.value(1).index, quint16(profileMoves ? 1 : 0));
        QCOMPARE(hotkey().dials.value(1).index, quint16(profileMoves ? 0 : 1));
        QCOMPARE(commits, 1);
    }

    // More Options shows the device's components and writes back only the five settings bytes.
    void moreOptions()
    {
        device = deviceWith(10, 0, 2, 0); // no touch areas
        open(QStringLiteral("TM28"), [](TabletConfigure &configure) {
            // The touch feature is switched on although the device has no touch areas, to see what
            // the dialog makes of such a setting.
            configure.hotkey.featureTouch = true;
            configure.hotkey.featureDial = true;
            configure.hotkey.dialSensitivity = true;
        });
        HotkeyOptions shown;
        {
            ScopedModalRunner runner([&shown](QDialog &dialog) {
                auto *options = qobject_cast<ZHotkeyOptionDlg *>(&dialog);
                // Copied before the changes below, so the checks see what the page handed to the
                // dialog.
                shown = options->options;
                // One value of each sort: app is a setting and must reach the configuration,
                // keyAvailable describes the device and must not.
                options->options.app = 1;
                options->options.keyAvailable = 0;
                dialog.findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
                return dialog.result();
            });
            page->findChild<QPushButton *>(QStringLiteral("btnMoreOptions"))->click();
        }
        QCOMPARE(shown.touchAvailable, uint8_t(0));
        // The stored setting was on, but without touch areas it is offered as off. Confirming the
        // dialog then writes that 0 back, which the check of featureTouch below expects.
        QCOMPARE(shown.featureTouch, uint8_t(0));
        QCOMPARE(shown.dialAvailable, uint8_t(1));
        QCOMPARE(shown.dialSensitivity, uint8_t(1));
        QVERIFY(!hotkey().featureTouch);
        QVERIFY(hotkey().featureDial);
        QVERIFY(hotkey().featureKey); // the built-in default; keyAvailable is not written back
        QVERIFY(hotkey().app);
        // isHidden tells whether the frame itself was hidden. The page is not shown in this test,
        // so isVisible would be false in either case.
        QVERIFY(!page->findChild<QWidget *>(QStringLiteral("frameSpecApp"))->isHidden());
        QCOMPARE(commits, 1);

        // The second round ends as cancelled, and the count must stay at 1.
        ScopedModalRunner cancel([](QDialog &) { return int(QDialog::Rejected); });
        page->findChild<QPushButton *>(QStringLiteral("btnMoreOptions"))->click();
        QCOMPARE(commits, 1);
    }

    // Restore Default: the hotkey part and the chosen profile's maps (whatever the profile switch)
    // get the built-in bindings, the profile's as actions of its own.
    void restoreDefault()
    {
        open(QStringLiteral("TM19"), [](TabletConfigure &configure) {
            configure.hotkey.keys[1] = keyboard(QStringLiteral("X"), QStringLiteral("mine"));
            configure.hotkey.featureKey = false;
        });
        TabletAppConfigure profile;
        profile.name = QStringLiteral("Krita");
        profile.path = kritaPath;
        // The profile starts with a single key, so the sizes 8, 4 and 5 below can only come from
        // the built-in maps being put in whole, not from resetting the entries that exist.
        profile.keys[1] = keyboard(QStringLiteral("Y"), QStringLiteral("mine"));
        chooseProfile(profile);

        page->findChild<QPushButton *>(QStringLiteral("btnRestoreDefault"))->click();
        QCOMPARE(commits, 1);
        QVERIFY(hotkey().featureKey);
        QCOMPARE(keysOf(hotkey().keys.value(1)), QStringLiteral("B"));
        const TabletAppConfigure &restored = appConfigures().at(0);
        QCOMPARE(restored.keys.size(), 8);
        QCOMPARE(restored.virtualKeys.size(), 4);
        QCOMPARE(restored.touches.size(), 5);
        QCOMPARE(keysOf(restored.keys.value(1)), QStringLiteral("B"));
        // Equal bindings but different objects: with shared ones, a change to the profile's action
        // would also change the global one.
        QVERIFY(restored.keys.value(1) != hotkey().keys.value(1));
        // The row is checked last because it has to be refreshed after the restore; key 1 is the
        // component selected from the start.
        QCOMPARE(rowTexts(), (QStringList{"[ K1 ]", "Brush", "B"}));
    }

    // Save writes the model file and the profiles; the toast only when both were written.
    void save_data()
    {
        QTest::addColumn<bool>("blocked");
        QTest::newRow("written") << false;
        QTest::newRow("model file cannot be written") << true;
    }
    void save()
    {
        QFETCH(bool, blocked);
        open(QStringLiteral("TM19"));
        // Set without telling the page, so Save has to write the list as it is at that moment.
        setAppConfigures({profileFor(QStringLiteral("TM19"), QStringLiteral("Krita"), kritaPath)});
        const QString modelFile = userConfigPath(QStringLiteral("TM19"));
        if (blocked)
            QVERIFY(QDir().mkpath(modelFile)); // a folder in its place: refused even to root

        // Records each dialog that opens, a message box with its title and text and another dialog
        // by its object name, so that an unexpected one makes the comparison fail and is not
        // overlooked.
        QStringList messages;
        ScopedModalRunner runner([&messages](QDialog &dialog) {
            auto *box = qobject_cast<QMessageBox *>(&dialog);
            messages << (box ? box->windowTitle() + ": " + box->text() : dialog.objectName());
            return int(QMessageBox::Ok);
        });
        page->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
        // When blocked, the folder is still at this path, so testing for mere existence would not
        // tell the two rows apart.
        QCOMPARE(QFileInfo(modelFile).isFile(), !blocked);
        // Checked in both rows: failing to write the model file must not keep the profiles from
        // being saved.
        QVERIFY(QFile::exists(appConfigDirectory() + QStringLiteral("/Krita.xml")));
        QCOMPARE(toastTexts(), blocked ? QStringList() : QStringList{QStringLiteral("Configuration saved")});
        QCOMPARE(messages, blocked ? QStringList{"Save Settings: The tablet settings could not be saved.\n"
                                                 "The general settings could not be saved.\n"
                                                 "TM19.xml could not be written: Filename refers to a directory"}
                                   : QStringList());
        // Save commits once in both rows, so the settings take effect even when the file could not
        // be written.
        QCOMPARE(commits, 1);
    }

    // A pressed component reaches the layout view as a ComponentState.
    void highlightComponent_data()
    {
        QTest::addColumn<QVariant>("packet");
        QTest::addColumn<QList<int>>("state"); // kind, number, value, mainGroup, pressed
        // Wraps the three packet types alike. The wrapper goes into a QVariant because that is
        // also what highlightComponent takes.
        const auto wrap = [](const auto &packet) { return QVariant::fromValue(TabletComponentPacketWrapper(packet)); };
        QTest::newRow("express key pressed")
            << wrap(TabletKeyPacket(3, 1, TabletKeyPacket::ExpressKeys)) << QList<int>{1, 3, 0, 1, 1};
        // The number of the released key is not kept: the packet names key 3, but the resulting
        // state is zero throughout.
        QTest::newRow("express key released")
            << wrap(TabletKeyPacket(3, 0, TabletKeyPacket::ExpressKeys)) << QList<int>{0, 0, 0, 0, 0};
        QTest::newRow("virtual key") << wrap(TabletKeyPacket(2, 1, TabletKeyPacket::VirtualKeys))
                                     << QList<int>{1, 2, 0, 0, 1};
        QTest::newRow("dial turn") << wrap(TabletDialPacket(2, 1)) << QList<int>{2, 2, 1, 0, 0};
        QTest::newRow("touch") << wrap(TabletTouchPacket(1, 4)) << QList<int>{3, 1, 4, 0, 0};
        // The expected values are those of the dial packet sent first in highlightComponent,
        // number 9 and value 2.
        QTest::newRow("nothing filled: ignored")
            << QVariant::fromValue(TabletComponentPacketWrapper()) << QList<int>{2, 9, 2, 0, 0};
    }
    void highlightComponent()
    {
        QFETCH(QVariant, packet);
        QFETCH(QList<int>, state);
        open(QStringLiteral("TM28"));
        // Gives the view a known state beforehand. Without it, a packet that is ignored could not
        // be told from one that clears the state.
        page->highlightComponent(QVariant::fromValue(TabletComponentPacketWrapper(TabletDialPacket(9, 2))));
        page->highlightComponent(packet);
        const ComponentState &shown = view()->componentState();
        QCOMPARE((QList<int>{shown.kind, shown.number, shown.value, shown.mainGroup, shown.pressed}), state);
    }

    // The preview opens beside the page, named after the maps the page shows.
    void preview()
    {
        open(QStringLiteral("TM19"), [](TabletConfigure &configure) { configure.hotkey.app = true; });
        page->move(40, 30);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        emit row()->clickIcon();
        ZHotkeyPreviewDlg *preview = page->previewDialog();
        QVERIFY(preview->isVisible());
        // The preview is expected 250 pixels to the right of the page's top-left corner and level
        // with it. The page is moved away from the screen's origin first, so a position that
        // ignores the page would differ.
        QCOMPARE(preview->pos(), page->mapToGlobal(QPoint(0, 0)) + QPoint(250, 0));
        QCOMPARE(preview->windowTitle(), QStringLiteral("Hotkey Preview (All Applications)"));
        auto *box = preview->findChild<QToolBox *>();
        QCOMPARE(box->itemText(0), QStringLiteral("Key(4)"));
        QCOMPARE(box->itemText(2), QStringLiteral("Touch(5)"));

        // The profile is built from another model than the current one, so its counts differ. The
        // open preview has to change its title and its labels in place, and the new labels can
        // only come from the profile's maps.
        chooseProfile(profileFor(QStringLiteral("TM28"), QStringLiteral("Krita"), kritaPath));
        QCOMPARE(preview->windowTitle(), QStringLiteral("Hotkey Preview (Krita)"));
        QCOMPARE(box->itemText(0), QStringLiteral("Key(8)"));
        QCOMPARE(box->itemText(1), QStringLiteral("Dial(2)"));
    }
};

// As the class is declared in this .cpp, its .moc file is included right after this line.
OX_REGISTER_QTEST(TestZHotkeyPanel);
#include "tst_zhotkeypanel.moc"
