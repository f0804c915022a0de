// The pen page: what a reload shows, what each edit writes and commits, the pen buttons' rows and
// their editor, the custom descriptions, the pen picture, Restore Default, Save and More Options.

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <functional>

#include "config/configfolders.h"
#include "config/resourcecatalogue.h"
#include "config/tabletkeyboardaction.h"
#include "config/tabletlanguage.h"
#include "config/tabletmiscaction.h"
#include "config/tabletmouseaction.h"
#include "dialogs/zactionselectdlg.h"
#include "dialogs/ztipmsgboxdlg.h"
#include "pages/zcurvepanel.h"
#include "tests/common/qtestregistry.h"
#include "tests/common/tempdatahome.h"
#include "tests/pages/penpagefixture.h"
#include "widgets/modalrunner.h"
#include "widgets/zhslider.h"
#include "widgets/zindicatorbox.h"
#include "widgets/zpenlayoutpanel.h"
#include "widgets/zrichitem.h"
#include "widgets/zswitchbutton.h"

namespace {

using PenSetup = std::function<void(TabletPenConfigure &)>;
using PageEdit = std::function<void(PenPageFixture &)>;

// What the page and the pen part say about the pressure and the pointer, in one line.
QString penState(const PenPageFixture &f)
{
    // The line mixes what the pen part stores (ink, step, capacity, curve) with what the page
    // shows (label, frame, enabled buttons), so one string comparison catches a page and a pen
    // part that have drifted apart.
    const TabletPenConfigure &pen = f.pen();
    const auto on = [](bool value) { return value ? QStringLiteral("on") : QStringLiteral("off"); };
    // Folds five buttons into one word: a single disabled preset already turns "presets" off, so
    // "on" means that all five are enabled.
    bool presets = true;
    for (const char *name : {"btnS2", "btnS1", "btnM0", "btnH1", "btnH2"})
        presets = presets && f.child<QPushButton>(name)->isEnabled();
    // The placeholders are filled in ascending order: the first arg() takes %1 to %4 at once, the
    // chained calls take %5 to %11 one by one, the last takes %12 to %14. A new field needs its
    // number and its call at the same place in that order. The frame is asked with isHidden()
    // because isVisible() is false for every child of a page that has not been shown.
    return QStringLiteral("ink %1 | mouse %2 game %3 speed frame %4 | step %5 label %6 | capacity %7 | "
                          "curve %8 %9 %10 %11 | editor %12 presets %13 restore %14")
        .arg(on(pen.ink), on(pen.relative), on(pen.gamesupport), on(!f.child("frameMoveSpeed")->isHidden()))
        .arg(pen.step)
        .arg(f.child<QLabel>("labelSliderValue")->text())
        .arg(pen.capacity)
        .arg(pen.curve[0].x())
        .arg(pen.curve[1].x())
        .arg(pen.curve[1].y())
        .arg(pen.curve[2].y())
        .arg(on(!f.child<ZCurvePanel>("widgetCurvePanel")->isCurveDisabled()), on(presets),
             on(f.child<QPushButton>("btnRestore")->isEnabled()));
}

// Only the middle point moves, and with the same value for x and y; the end points stay at (0, 1)
// and (1, 1). The values used here, such as 0.125 or 0.875, are exact binary fractions, so
// penState prints them without rounding noise.
void setCurve(TabletPenConfigure &pen, double m)
{
    pen.curve = {QPointF(0, 1), QPointF(m, m), QPointF(1, 1)};
}

// What penState must return for an untouched TM09 page. The data rows derive their expectation
// from it, so a change of wording or spacing here has to match the format in penState and the
// fragments passed to withState.
const QString defaultState =
    QStringLiteral("ink on | mouse off game off speed frame off | step 5 label 5 | capacity 0 | curve 0 0.5 0.5 1 | "
                   "editor on presets on restore on");

// Works on its own copy of the state, so defaultState is never altered. Replaces every occurrence
// of `from`, and returns the text unchanged if there is none; a fragment must therefore be long
// enough to be unique, like "capacity 0".
QString withState(QString state, const QString &from, const QString &to)
{
    return state.replace(from, to);
}

// Takes the event first and the tip second, the reverse of the constructor it calls.
TabletActionPtr mouse(int event, const QString &tip)
{
    return std::make_shared<TabletMouseAction>(tip, event);
}

// The path is derived from the name: "Krita" gives "C:/Apps/Krita.exe".
TabletAppConfigure profile(const QString &name, const TabletActionMap &buttons)
{
    TabletAppConfigure app;
    app.name = name;
    app.path = QStringLiteral("C:/Apps/%1.exe").arg(name);
    app.buttons = buttons;
    return app;
}

// The tips and display texts of a binding map, "id:tip/text" joined by blanks.
QString bindings(const TabletActionMap &map)
{
    // An entry with a null action is listed as "none", so it differs from a missing entry, which
    // leaves no trace. Tips may hold a slash themselves: id 2 with tip and text "Pen/Eraser"
    // becomes "2:Pen/Eraser/Pen/Eraser".
    QStringList parts;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        parts << QStringLiteral("%1:%2").arg(it.key()).arg(
            it.value() ? it.value()->tip + '/' + it.value()->displayText() : QStringLiteral("none"));
    return parts.join(' ');
}

// Names the three texts of a row in the order in which the fixture's rowTexts reports them, so
// that both lists can be compared as a whole. A row without an action has an empty description and
// the content "Invalid".
QStringList rowTexts(const QString &title, const QString &description, const QString &content)
{
    return {title, description, content};
}

// The one toast shared by all tests in the process; initTestCase has to create it before the first
// call.
ZTipMsgboxDlg *toast()
{
    return ZTipMsgboxDlg::tipInstance();
}

} // namespace

// Lets QTest::addColumn and QFETCH carry the two function types in a QVariant. The macro has to
// stand at global scope, outside the anonymous namespace, and the two signatures must stay
// different, as one type cannot be declared twice.
Q_DECLARE_METATYPE(PenSetup)
Q_DECLARE_METATYPE(PageEdit)

class TestZPenPanel : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempDataHome> home;

private slots:
    // QtTest runs this once before the first test function; if the resources do not load, QVERIFY
    // fails here and none of the tests run.
    void initTestCase()
    {
        home = std::make_unique<TempDataHome>();
        QVERIFY(loadResources());
        // The process-wide toast, as a plain window: the offscreen platform cannot raise tool windows.
        ZTipMsgboxDlg::createTipInstance();
        // Clears only the bits that hold the window type and keeps the other hints, then makes it
        // an ordinary window. In Qt, setWindowFlags also hides the widget, so save() has to see it
        // shown anew.
        toast()->setWindowFlags((toast()->windowFlags() & ~Qt::WindowType_Mask) | Qt::Window);
        toast()->findChild<QTimer *>()->stop();
    }
    // Ends the temporary home right after the last test, not only when the test object itself is
    // destroyed.
    void cleanupTestCase() { home.reset(); }

    // Checks the fixed shape of the form: sizes and positions, tool tips, icons, ranges and tab
    // order. A deliberate layout change has to be repeated in these numbers.
    void form()
    {
        PenPageFixture f;
        QCOMPARE(f.page->size(), QSize(778, 632));
        QCOMPARE(f.child("frameCurve")->geometry(), QRect(9, 100, 291, 251));
        QCOMPARE(f.child("widgetCurvePanel")->geometry(), QRect(50, 40, 172, 172));
        QCOMPARE(f.child("btnH2")->geometry(), QRect(240, 187, 24, 24));
        QCOMPARE(f.child("widgetIndicator")->geometry(), QRect(363, 79, 91, 341));
        QCOMPARE(f.child("ppHotkeyDown")->geometry(), QRect(444, 230, 320, 64));
        QCOMPARE(f.child("btnOK")->geometry(), QRect(610, 580, 156, 32));
        QCOMPARE(f.child<QPushButton>("btnRestore")->toolTip(), QStringLiteral("Default"));
        // These buttons carry a picture in place of a text. Only btnRestore has a tool tip: the
        // comparison expects an empty one exactly when the name differs from "btnRestore". The
        // style sheet is searched for the literal rule start, with its line break and four blanks,
        // so reformatting the sheet breaks this check.
        for (const char *name : {"btnRestore", "btnS2", "btnS1", "btnM0", "btnH1", "btnH2"}) {
            QVERIFY(f.child<QPushButton>(name)->text().isEmpty());
            QCOMPARE(f.child<QPushButton>(name)->toolTip().isEmpty(), qstrcmp(name, "btnRestore") != 0);
            QVERIFY(f.page->styleSheet().contains(QStringLiteral("#%1 {\n    image: url(").arg(QLatin1String(name))));
        }
        QVERIFY(!QPixmap(QStringLiteral(":/res/image/comm/24x24/key_24x24.png")).isNull());
        auto *capacity = f.child<QComboBox>("comboPenCapacity");
        QCOMPARE(capacity->count(), 3);
        QCOMPARE(capacity->itemText(1), QStringLiteral("Disable pen pressure"));
        auto *slider = f.child<ZHSlider>("sliderRelative");
        QCOMPARE(slider->minimum(), 1);
        QCOMPARE(slider->maximum(), 9);

        // Tab order, from Save round to the application combo.
        QStringList order;
        // The focus chain is a ring that also holds widgets Tab does not stop at, so those are
        // skipped. The count of 14 ends the walk: with fewer stops it would come round to btnOK
        // again and the list would differ. Widgets are listed by focus policy alone, whether or
        // not they are hidden at the moment.
        for (QWidget *widget = f.child("btnOK"); order.size() < 14; widget = widget->nextInFocusChain()) {
            if (widget->focusPolicy() & Qt::TabFocus)
                order << widget->objectName();
        }
        QCOMPARE(order, (QStringList{"btnOK", "btnRestoreDefault", "btnMoreOptions", "checkWindowsInk",
                                     "checkMouseMode", "comboPenCapacity", "sliderRelative", "btnRestore", "btnS2",
                                     "btnS1", "btnM0", "btnH1", "btnH2", "comboSpecApp"}));

        // The wheel never changes a combo.
        capacity->setCurrentIndex(0);
        // An angle of -120 is one notch downwards, which would normally step a combo box from
        // index 0 to 1. The event goes straight to the combo, so it needs neither focus nor a
        // shown page.
        QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(capacity, &wheel);
        QCOMPARE(capacity->currentIndex(), 0);
        QCOMPARE(PenPageFixture::commits(), 0);
    }

    // A reload that changes every control commits nothing and leaves the pen part as it was.
    void reloadCommitsNothing()
    {
        // Setting a control from code emits the same change signals as a user's edit, so the page
        // has to tell its own reload from an edit. Every value set below differs from the default,
        // otherwise a control would emit nothing and the test would prove little.
        PenPageFixture f;
        QCOMPARE(penState(f), defaultState);
        TabletPenConfigure &pen = f.pen();
        pen.ink = false;
        setCurve(pen, 0.75);
        pen.curveEnable = true;
        pen.app = true;
        pen.relative = true;
        pen.gamesupport = true;
        pen.step = 8;
        // Index 2 is chosen because a reload with index 1 resets the curve, which would hide
        // whether the 0.75 set above was kept.
        pen.capacity = 2;
        f.page->reloadFromConfiguration();

        QCOMPARE(PenPageFixture::commits(), 0);
        QCOMPARE(penState(f),
                 QStringLiteral("ink off | mouse on game on speed frame on | step 8 label 8 | capacity 2 | "
                                "curve 0 0.75 0.75 1 | editor on presets on restore on"));
        // penState covers the pen part and a few widgets; these lines check that the remaining
        // controls took over the new values too.
        QVERIFY(!f.child<QCheckBox>("checkWindowsInk")->isChecked());
        QVERIFY(f.child<QCheckBox>("checkMouseMode")->isChecked());
        QCOMPARE(f.child<ZHSlider>("sliderRelative")->value(), 8);
        QCOMPARE(f.child<QComboBox>("comboPenCapacity")->currentIndex(), 2);
        QCOMPARE(f.child<ZCurvePanel>("widgetCurvePanel")->curveParam().at(1), QPointF(0.75, 0.75));
        QVERIFY(!f.child("frameCurve")->isHidden());
        QVERIFY(!f.child("frameSpecApp")->isHidden());

        // Back to the defaults: the frames go again.
        setCurrentConfigure(readModelConfigure(QStringLiteral("TM09"), true));
        // The current configuration has been replaced, so the checks from here on ask the fixture
        // for the pen part again and no longer use the reference `pen` taken above.
        f.page->reloadFromConfiguration();
        QCOMPARE(PenPageFixture::commits(), 0);
        QCOMPARE(penState(f), defaultState);
        QVERIFY(f.child("frameCurve")->isHidden());
        QVERIFY(f.child("frameSpecApp")->isHidden());
    }

    // In another language the rows show the translated built-in names; leaving a description as it
    // is shown keeps the action (its tip stays the built-in name).
    void retranslate()
    {
        PenPageFixture f;
        // Moves the slider off its default of 5, so that the check for "7" after retranslate()
        // shows that the number is neither lost nor put back to the label's initial text.
        f.child<ZHSlider>("sliderRelative")->setValue(7);
        const TabletActionPtr lower = f.pen().buttons.value(1);
        QVERIFY(tabletLanguage.setLanguage(TabletLanguage::German));
        f.page->retranslate();
        QCOMPARE(f.rowTexts(ZPenPanel::lowerButton), rowTexts("[ B1 ]", "Rechtsklick", "Rechtsklick"));
        QCOMPARE(f.rowTexts(ZPenPanel::upperButton), rowTexts("[ B2 ]", "Stift/Radierer", "Stift/Radierer"));
        QCOMPARE(f.child<QLabel>("labelSliderValue")->text(), QStringLiteral("7"));
        QCOMPARE(f.child<QComboBox>("comboPenCapacity")->itemText(1), QStringLiteral("Stiftdruck deaktivieren"));
        QCOMPARE(f.child<QPushButton>("btnOK")->text(), QStringLiteral("Speichern"));
        // The slider move above was a real edit and has been counted; only what follows is to be
        // measured.
        PenPageFixture::commits() = 0;
        // Sends the text just as the row shows it. The page has to compare it with the translated
        // name: against the stored tip "Right Click", "Rechtsklick" would look like a new
        // description and be written as one.
        emit f.row(ZPenPanel::lowerButton)->titleTextFinished(QStringLiteral("Rechtsklick"));
        QCOMPARE(f.pen().buttons.value(1), lower);
        QCOMPARE(lower->tip, QStringLiteral("Right Click"));
        QCOMPARE(PenPageFixture::commits(), 0);

        // The language object is global and the other tests compare English texts, so it is set
        // back here, which also checks the way back.
        QVERIFY(tabletLanguage.setLanguage(TabletLanguage::English));
        f.page->retranslate();
        QCOMPARE(f.rowTexts(ZPenPanel::lowerButton), rowTexts("[ B1 ]", "Right Click", "Right Click"));
        QCOMPARE(f.child<QPushButton>("btnOK")->text(), QStringLiteral("Save"));
    }

    // Each row gives a starting pen part, one user action, the number of commits that action may
    // cause and the full state afterwards. As the whole state is compared, a row also fails if the
    // action changes something it should leave alone.
    void editsCommitAndWrite_data()
    {
        QTest::addColumn<PenSetup>("setup");
        QTest::addColumn<PageEdit>("edit");
        QTest::addColumn<int>("commits");
        QTest::addColumn<QString>("state");

        const PenSetup none = [](TabletPenConfigure &) {};
        // Start for the rows that must bring the curve back to 0.5 or keep it: from the default
        // curve, "M0", "default curve" and "Disable pen pressure" would show no difference.
        const PenSetup hardCurve = [](TabletPenConfigure &pen) { setCurve(pen, 0.875); };
        // Captures the bare pointer, which stays valid after this function returns because the
        // names passed in are string literals.
        const auto click = [](const char *name) {
            return PageEdit([name](PenPageFixture &f) { QTest::mouseClick(f.child(name), Qt::LeftButton); });
        };
        const auto capacity = [](int index) {
            return PageEdit(
                [index](PenPageFixture &f) { f.child<QComboBox>("comboPenCapacity")->setCurrentIndex(index); });
        };
        const QString hardState = withState(defaultState, "curve 0 0.5 0.5 1", "curve 0 0.875 0.875 1");

        QTest::newRow("Windows Ink off") << none << PageEdit([](PenPageFixture &f) {
            f.child<QCheckBox>("checkWindowsInk")->setChecked(false);
        }) << 1 << withState(defaultState, "ink on", "ink off");
        QTest::newRow("Mouse Mode on") << none << PageEdit([](PenPageFixture &f) {
            f.child<QCheckBox>("checkMouseMode")->setChecked(true);
        }) << 1 << withState(defaultState, "mouse off game off speed frame off", "mouse on game off speed frame on");
        // Starts with both flags set. The expected state is the default one, so switching the mode
        // off has to clear `gamesupport` and hide the speed frame as well, all within a single
        // commit.
        QTest::newRow("Mouse Mode off clears FPS game support") << PenSetup([](TabletPenConfigure &pen) {
            pen.relative = true;
            pen.gamesupport = true;
        }) << PageEdit([](PenPageFixture &f) { f.child<QCheckBox>("checkMouseMode")->setChecked(false); })
                                                                << 1 << defaultState;
        QTest::newRow("move speed") << none << PageEdit([](PenPageFixture &f) {
            f.child<ZHSlider>("sliderRelative")->setValue(8);
        }) << 1 << withState(defaultState, "step 5 label 5", "step 8 label 8");
        QTest::newRow("S2") << none << click("btnS2") << 1
                            << withState(defaultState, "curve 0 0.5 0.5 1", "curve 0 0.125 0.125 1");
        QTest::newRow("S1") << none << click("btnS1") << 1
                            << withState(defaultState, "curve 0 0.5 0.5 1", "curve 0 0.25 0.25 1");
        // M0 puts the middle point at 0.5, between S1 with 0.25 and H1 with 0.75; the outer
        // presets S2 and H2 use 0.125 and 0.875.
        QTest::newRow("M0") << hardCurve << click("btnM0") << 1 << defaultState;
        QTest::newRow("H1") << none << click("btnH1") << 1
                            << withState(defaultState, "curve 0 0.5 0.5 1", "curve 0 0.75 0.75 1");
        QTest::newRow("H2") << none << click("btnH2") << 1 << hardState;
        // Gives the same result as M0, but through the separate restore button, which also stays
        // enabled when the presets are off.
        QTest::newRow("default curve") << hardCurve << click("btnRestore") << 1 << defaultState;
        // The curve's commit, then the capacity's.
        QTest::newRow("Disable pen pressure")
            << hardCurve << capacity(1) << 2
            << withState(defaultState, "capacity 0 | curve 0 0.5 0.5 1 | editor on presets on",
                         "capacity 1 | curve 0 0.5 0.5 1 | editor off presets off");
        // The reload to "Disable pen pressure" reset the curve; "Default" keeps it.
        QTest::newRow("Default after Disable pen pressure") << PenSetup([](TabletPenConfigure &pen) {
            setCurve(pen, 0.875);
            pen.capacity = 1;
        }) << capacity(0) << 1 << defaultState;
        // Unlike index 1, index 2 leaves the curve alone: it stays at 0.875, with the editor and
        // the presets still enabled, so there is only the capacity's commit.
        QTest::newRow("Disable pen click")
            << hardCurve << capacity(2) << 1 << withState(hardState, "capacity 0", "capacity 2");
        // The editor is 172 pixels wide and high, so (86, 86) is the middle point at 0.5 and (43,
        // 43) is 43 / 172 = 0.25 on both axes. Moving commits nothing, only the release does, so
        // one drag counts as one edit.
        QTest::newRow("curve dragged") << none << PageEdit([](PenPageFixture &f) {
            auto *editor = f.child<ZCurvePanel>("widgetCurvePanel");
            const auto send = [editor](QEvent::Type type, const QPoint &pos, Qt::MouseButtons held) {
                QMouseEvent event(type, pos, editor->mapToGlobal(pos), Qt::LeftButton, held, Qt::NoModifier);
                QCoreApplication::sendEvent(editor, &event);
            };
            send(QEvent::MouseButtonPress, QPoint(86, 86), Qt::LeftButton);
            send(QEvent::MouseMove, QPoint(43, 43), Qt::LeftButton);
            QCOMPARE(PenPageFixture::commits(), 0);
            send(QEvent::MouseButtonRelease, QPoint(43, 43), Qt::NoButton);
        }) << 1 << withState(defaultState, "curve 0 0.5 0.5 1", "curve 0 0.25 0.25 1");
    }
    void editsCommitAndWrite()
    {
        QFETCH(PenSetup, setup);
        QFETCH(PageEdit, edit);
        QFETCH(int, commits);
        QFETCH(QString, state);
        PenPageFixture f;
        setup(f.pen());
        // The setup wrote to the pen part behind the page's back; the reload brings the controls
        // in line with it. Rows that start with capacity 1 rely on this step, as it is the reload
        // that resets their curve.
        f.page->reloadFromConfiguration();
        f.page->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.page.get()));
        // Zeroed after the setup, the reload and the showing, so that the count below belongs to
        // the edit alone.
        PenPageFixture::commits() = 0;

        edit(f);
        QCOMPARE(PenPageFixture::commits(), commits);
        QCOMPARE(penState(f), state);
        // The editor must show the curve that was stored, also when the change came from a preset
        // button or the capacity combo and not from the editor itself.
        const QVector<QPointF> shown = f.child<ZCurvePanel>("widgetCurvePanel")->curveParam();
        QCOMPARE(f.pen().curve[1], shown.at(1));
        QCOMPARE(f.pen().curve[2].y(), shown.at(2).y());
    }

    // ---- the pen buttons

    // The rows show, and the editor writes, the global map unless the flag `app` is set and the
    // application combo names a profile.
    void buttonsFollowTheChosenMap_data()
    {
        QTest::addColumn<bool>("app");
        QTest::addColumn<int>("comboIndex");
        QTest::addColumn<bool>("profileMap");
        QTest::newRow("flag clear, profile chosen") << false << 1 << false;
        QTest::newRow("All Applications") << true << 0 << false;
        QTest::newRow("profile chosen") << true << 1 << true;
        QTest::newRow("Edit Options...") << true << 2 << false;
    }
    void buttonsFollowTheChosenMap()
    {
        QFETCH(bool, app);
        QFETCH(int, comboIndex);
        QFETCH(bool, profileMap);
        // The profile binds button 1 only, to something other than the global map, so each row of
        // the page tells which map it was read from.
        setAppConfigures({profile(QStringLiteral("Krita"),
                                  {{1, std::make_shared<TabletKeyboardAction>(
                                           QStringLiteral("Undo"), QStringLiteral("Ctrl+Z"), KeyboardHotkey)}})});
        PenPageFixture f;
        f.pen().app = app;
        // Fills the combo from the profiles set above; without their entries, the index chosen
        // below would not mean what the data rows say.
        f.page->refreshAppList();
        f.page->reloadFromConfiguration();
        f.child<QComboBox>("comboSpecApp")->setCurrentIndex(comboIndex);
        const QString global = bindings(f.pen().buttons);
        QCOMPARE(global, QStringLiteral("1:Right Click/Right Click 2:Pen/Eraser/Pen/Eraser"));

        const QStringList lower =
            profileMap ? rowTexts("[ B1 ]", "Undo", "Ctrl+Z") : rowTexts("[ B1 ]", "Right Click", "Right Click");
        // A button the profile does not bind is shown as "Invalid"; it does not fall back to the
        // global "Pen/Eraser".
        const QStringList upper =
            profileMap ? rowTexts("[ B2 ]", "", "Invalid") : rowTexts("[ B2 ]", "Pen/Eraser", "Pen/Eraser");
        QCOMPARE(f.rowTexts(ZPenPanel::lowerButton), lower);
        QCOMPARE(f.rowTexts(ZPenPanel::upperButton), upper);

        // Must exist before the click, because the editor is modal and the click does not return
        // until the runner has answered it. Index 1 of the mouse combo is "Middle Click".
        ScopedModalRunner runner(
            [](QDialog &dialog) { return chooseInEditor(dialog, editorMouseRow, "comboMouse", 1); });
        f.clickRow(ZPenPanel::upperButton);
        const QString edited = QStringLiteral("2:Middle Click/Middle Click");
        // Both maps are checked in either case: the chosen one has the new entry for button 2 and
        // its old entry for button 1, the other one is exactly as before.
        if (profileMap) {
            QCOMPARE(bindings(f.pen().buttons), global);
            QCOMPARE(bindings(appConfigures().at(0).buttons), QStringLiteral("1:Undo/Ctrl+Z ") + edited);
        } else {
            QCOMPARE(bindings(f.pen().buttons), QStringLiteral("1:Right Click/Right Click ") + edited);
            QCOMPARE(bindings(appConfigures().at(0).buttons), QStringLiteral("1:Undo/Ctrl+Z"));
        }
        QCOMPARE(f.rowTexts(ZPenPanel::upperButton), rowTexts("[ B2 ]", "Middle Click", "Middle Click"));
        QCOMPARE(PenPageFixture::commits(), 1);
    }

    void editorResults()
    {
        PenPageFixture f;
        QStringList titles;
        int menuRow = editorInvalidRow;
        bool accept = true;
        // Answers every editor opened in this test. It captures by reference, so changing
        // `menuRow` or `accept` between the clicks changes the next answer, and it notes the title
        // each time, also for the cancelled dialog.
        ScopedModalRunner runner([&](QDialog &dialog) {
            titles << static_cast<ZActionSelectDlg &>(dialog).result().title;
            if (!accept)
                return int(QDialog::Rejected);
            return chooseInEditor(dialog, menuRow, "comboMouse", 1);
        });

        // Set to none: an entry without action, shown like a button without entry; without an
        // action there is nothing to describe.
        const auto describable = [&f](quint16 id) {
            return f.row(id)->findChild<QLineEdit *>(QStringLiteral("editTitle"))->isEnabled();
        };
        QVERIFY(describable(ZPenPanel::lowerButton));
        f.clickRow(ZPenPanel::lowerButton);
        // value() returns a null pointer for a missing key too, so contains() is needed to show
        // that the entry itself is still there.
        QVERIFY(f.pen().buttons.contains(1));
        QVERIFY(!f.pen().buttons.value(1));
        QCOMPARE(f.rowTexts(ZPenPanel::lowerButton), rowTexts("[ B1 ]", "", "Invalid"));
        QVERIFY(!describable(ZPenPanel::lowerButton));
        QCOMPARE(PenPageFixture::commits(), 1);
        // Now the entry is really gone, and the row must look the same as with the null entry. The
        // reload is needed because the map is changed directly here; it commits nothing, as the
        // next count goes from 1 to just 2.
        f.pen().buttons.remove(1);
        f.page->reloadFromConfiguration();
        QCOMPARE(f.rowTexts(ZPenPanel::lowerButton), rowTexts("[ B1 ]", "", "Invalid"));
        QVERIFY(!describable(ZPenPanel::lowerButton));

        // Bound: the editor's new action, its display text and its translated tip.
        menuRow = editorMouseRow;
        f.clickRow(ZPenPanel::upperButton);
        // The cast proves that the editor delivered a mouse action and not merely some action with
        // the right text.
        const auto bound = std::dynamic_pointer_cast<TabletMouseAction>(f.pen().buttons.value(2));
        QVERIFY(bound);
        QCOMPARE(bound->event, int(MouseMiddleClick));
        QCOMPARE(f.rowTexts(ZPenPanel::upperButton), rowTexts("[ B2 ]", "Middle Click", "Middle Click"));
        QVERIFY(describable(ZPenPanel::upperButton));
        QCOMPARE(PenPageFixture::commits(), 2);

        // Cancelled: nothing changes.
        accept = false;
        f.clickRow(ZPenPanel::upperButton);
        // Compares pointers: after a cancel, the map must hold the very same object, not an equal
        // copy.
        QCOMPARE(f.pen().buttons.value(2), TabletActionPtr(bound));
        QCOMPARE(PenPageFixture::commits(), 2);
        QCOMPARE(titles, (QStringList{"[ Lower Button ]", "[ Upper Button ]", "[ Upper Button ]"}));
    }

    // All four combinations of the two conditions: the dial switch is offered only if the button
    // has an entry and the tablet has at least one dial.
    void dialSwitchAllowed_data()
    {
        QTest::addColumn<bool>("entry");
        QTest::addColumn<int>("dials");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("entry, dial") << true << 1 << true;
        QTest::newRow("entry, no dial") << true << 0 << false;
        QTest::newRow("no entry, dial") << false << 2 << false;
        QTest::newRow("no entry, no dial") << false << 0 << false;
    }
    void dialSwitchAllowed()
    {
        QFETCH(bool, entry);
        QFETCH(int, dials);
        QFETCH(bool, allowed);
        PenPageFixture f(QStringLiteral("TM09"), uint16_t(dials));
        if (!entry)
            f.pen().buttons.remove(1);
        // Starts with the wrong answer, so the test fails if the editor never opens and the runner
        // never sets the value.
        bool seen = !allowed;
        ScopedModalRunner runner([&](QDialog &dialog) {
            seen = static_cast<ZActionSelectDlg &>(dialog).result().allowDialSwitch;
            return int(QDialog::Rejected);
        });
        // An entry removed above has not been followed by a reload, so the page has to look at the
        // map at the time of the click, not at what it last displayed.
        f.clickRow(ZPenPanel::lowerButton);
        QCOMPARE(seen, allowed);
    }

    // ---- custom descriptions

    // The worker's copy (of a profile or of the configuration) keeps its action; the map gets a
    // described copy. Return reports the text twice: the second changes nothing.
    void descriptionGoesOnACopy_data()
    {
        QTest::addColumn<bool>("profileMap");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("global map") << false << int(ActionMouse) << "Secondary" << true;
        QTest::newRow("profile map") << true << int(ActionMouse) << "Secondary" << true;
        QTest::newRow("text unchanged") << true << int(ActionMouse) << "Right Click" << false;
        // A plain TabletAction with a type number the page cannot copy: its description is not
        // changed, and the map keeps the original with no commit.
        QTest::newRow("unknown type") << true << 99 << "Secondary" << false;
    }
    void descriptionGoesOnACopy()
    {
        QFETCH(bool, profileMap);
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(bool, replaced);
        const TabletActionPtr original =
            type == ActionMouse ? mouse(MouseRightClick, QStringLiteral("Right Click"))
                                : std::make_shared<TabletAction>(type, QString(), QStringLiteral("Right Click"));
        // The same object goes into the profile and, below, into the global map, so a pointer
        // comparison is enough to see which map received a new action.
        setAppConfigures({profile(QStringLiteral("Krita"), {{1, original}})});
        PenPageFixture f;
        f.pen().buttons.insert(1, original);
        f.pen().app = profileMap;
        f.page->reloadFromConfiguration();
        // The profile is chosen in every row; for "global map" it is the cleared flag `app` that
        // keeps the edit out of the profile.
        f.child<QComboBox>("comboSpecApp")->setCurrentIndex(1);
        // Copying the configuration copies its map but not the actions, which are shared pointers.
        // Writing the new tip into the existing action would therefore change these copies as
        // well.
        const TabletConfigure configureCopy = *currentConfigure();
        TabletAppConfigure profileCopy;
        QVERIFY(copyAppConfigure([](const TabletAppConfigureList &) { return 0; }, profileCopy));

        ZRichButton *row = f.row(ZPenPanel::lowerButton);
        // The first signal replaces the action, the second finds the text already in place; that
        // is why the count expected below is 1 and not 2.
        emit row->titleTextFinished(text);
        emit row->titleTextFinished(text);

        QCOMPARE(configureCopy.pen.buttons.value(1), original);
        QCOMPARE(profileCopy.buttons.value(1), original);
        QCOMPARE(original->tip, QStringLiteral("Right Click"));
        const TabletActionPtr now =
            (profileMap ? appConfigures().at(0).buttons : currentConfigure()->pen.buttons).value(1);
        const TabletActionPtr other =
            (profileMap ? currentConfigure()->pen.buttons : appConfigures().at(0).buttons).value(1);
        QCOMPARE(other, original);
        QCOMPARE(PenPageFixture::commits(), replaced ? 1 : 0);
        if (!replaced) {
            QCOMPARE(now, original);
            return;
        }
        // A new object with the new tip that still does the same: the display text comes out as
        // before, only the description differs.
        QVERIFY(now != original);
        QCOMPARE(now->tip, text);
        QCOMPARE(now->displayText(), original->displayText());
    }

    // ---- the pen picture, the lines and the rows

    void penPictureAndLines()
    {
        PenPageFixture f;
        const auto *pen = f.child<ZPenLayoutPanel>("widgetPen");
        const auto *indicator = f.child<ZIndicatorBox>("widgetIndicator");
        // Equal cache keys mean that the panel shows the very pixmap from the resources and not a
        // scaled or converted one.
        QCOMPARE(pen->pixmap().cacheKey(), resourcePixmap(QStringLiteral("nd"))->cacheKey());
        QVERIFY(!indicator->isHidden());
        const TabletLayoutPtr layout = layoutForModel(QStringLiteral("TM09"));
        for (quint16 id : {ZPenPanel::lowerButton, ZPenPanel::upperButton}) {
            const QRect button = layout->pen.buttonRects[id];
            const QWidget *row = f.row(id);
            // Moves the button's centre from the pen picture into the indicator's own coordinates.
            // The line runs level to the left edge of the row: with the indicator at x 363 and a
            // row at x 444, it ends at 444 - 363 = 81, inside the box of width 91.
            const QPoint start = pen->pos() + button.center() - indicator->pos();
            const QLine line = id == ZPenPanel::lowerButton ? indicator->lowerLine() : indicator->upperLine();
            QCOMPARE(line, QLine(start, QPoint(row->x() - indicator->x(), start.y())));
            QVERIFY(!row->isHidden());
        }
        // A pen without buttons: no lines are left behind.
        setCurrentConfigure(readModelConfigure(QStringLiteral("TM11"), true));
        f.page->reloadFromConfiguration();
        QCOMPARE(indicator->lowerLine(), QLine());
        QCOMPARE(indicator->upperLine(), QLine());
        QVERIFY(indicator->isHidden());
    }

    // A model without a layout shows no pen picture and both rows, whatever came before.
    void modelWithoutLayout_data()
    {
        QTest::addColumn<QString>("previous");
        QTest::addColumn<bool>("previousRows");
        QTest::newRow("after TM09") << "TM09" << true;
        QTest::newRow("after a pen without buttons") << "TM11" << false;
    }
    void modelWithoutLayout()
    {
        QFETCH(QString, previous);
        QFETCH(bool, previousRows);
        PenPageFixture f(previous);
        QCOMPARE(!f.row(ZPenPanel::lowerButton)->isHidden(), previousRows);
        QCOMPARE(!f.child("widgetIndicator")->isHidden(), previousRows);
        QVERIFY(!f.child<ZPenLayoutPanel>("widgetPen")->pixmap().isNull());

        // Built by hand with one binding only, so that one row has an action to show and the other
        // must fall back to "Invalid".
        auto configure = std::make_shared<TabletConfigure>();
        configure->model = QStringLiteral("TX99");
        configure->pen.buttons.insert(2, mouse(MouseLeftClick, QStringLiteral("Left Click")));
        setCurrentConfigure(configure);
        f.page->reloadFromConfiguration();
        QVERIFY(f.child<ZPenLayoutPanel>("widgetPen")->pixmap().isNull());
        QVERIFY(f.child("widgetIndicator")->isHidden());
        QVERIFY(!f.row(ZPenPanel::lowerButton)->isHidden());
        QVERIFY(!f.row(ZPenPanel::upperButton)->isHidden());
        QCOMPARE(f.rowTexts(ZPenPanel::upperButton), rowTexts("[ B2 ]", "Left Click", "Left Click"));
        QCOMPARE(f.rowTexts(ZPenPanel::lowerButton), rowTexts("[ B1 ]", "", "Invalid"));
    }

    void penDisplayHasNoMouseMode_data()
    {
        QTest::addColumn<bool>("penDisplay");
        QTest::newRow("pen display") << true;
        QTest::newRow("tablet") << false;
    }
    // On a pen display, the reload itself clears a stored mouse mode and hides its checkbox and
    // the speed frame. It does so without a commit, like any other reload.
    void penDisplayHasNoMouseMode()
    {
        QFETCH(bool, penDisplay);
        PenPageFixture f(QStringLiteral("TM07"), 0, penDisplay);
        f.pen().relative = true;
        f.page->reloadFromConfiguration();
        QCOMPARE(f.pen().relative, !penDisplay);
        QCOMPARE(f.child("checkMouseMode")->isHidden(), penDisplay);
        QCOMPARE(f.child("frameMoveSpeed")->isHidden(), penDisplay);
        QCOMPARE(PenPageFixture::commits(), 0);
    }

    // ---- Restore Default, Save, More Options

    // The built-in pen part, and fresh default buttons for the profile the combo shows (whatever the
    // flag `app`); nothing is written to disk.
    void restoreDefault_data()
    {
        QTest::addColumn<int>("comboIndex");
        QTest::newRow("All Applications") << 0;
        QTest::newRow("profile shown") << 1;
    }
    void restoreDefault()
    {
        QFETCH(int, comboIndex);
        // Kept in a variable so that the map can be compared with its first content after the
        // click.
        const TabletActionMap profileButtons{{1, mouse(MouseMiddleClick, QStringLiteral("Pan"))}};
        setAppConfigures({profile(QStringLiteral("Krita"), profileButtons)});
        PenPageFixture f;
        const TabletConfigurePtr defaults = readModelConfigure(QStringLiteral("TM09"), true);
        TabletPenConfigure &pen = f.pen();
        // Each of these differs from the built-in value, so the comparison with the default state
        // shows that all of them were put back.
        setCurve(pen, 0.125);
        pen.step = 9;
        pen.ink = false;
        pen.curveEnable = true;
        pen.buttons = {{1, mouse(MouseLeftClick, QStringLiteral("Click"))}};
        f.page->reloadFromConfiguration();
        f.child<QComboBox>("comboSpecApp")->setCurrentIndex(comboIndex);
        // Choosing a profile in the combo is part of the preparation; only the click on Restore
        // Default is counted.
        PenPageFixture::commits() = 0;

        QTest::mouseClick(f.child("btnRestoreDefault"), Qt::LeftButton);
        QCOMPARE(PenPageFixture::commits(), 1);
        QCOMPARE(penState(f), defaultState);
        QCOMPARE(f.pen().curveEnable, defaults->pen.curveEnable);
        QCOMPARE(bindings(f.pen().buttons), bindings(defaults->pen.buttons));
        QCOMPARE(f.rowTexts(ZPenPanel::lowerButton), rowTexts("[ B1 ]", "Right Click", "Right Click"));
        const TabletActionMap &now = appConfigures().at(0).buttons;
        if (comboIndex == 0) {
            // Comparing the maps compares the action pointers, so the profile must still hold its
            // original objects when "All Applications" is shown.
            QCOMPARE(now, profileButtons);
        } else {
            QCOMPARE(bindings(now), bindings(defaults->pen.buttons));
            // Equal texts are not enough: the profile and the pen part must each have their own
            // action objects, so that the two maps do not share one.
            for (quint16 id : now.keys())
                QVERIFY(now.value(id) != f.pen().buttons.value(id));
        }
        QVERIFY(QDir(userConfigDirectory()).entryList(QDir::Files).isEmpty());
        QVERIFY(QDir(appConfigDirectory()).entryList(QDir::Files).isEmpty());
    }

    // Save writes the model file, "comm.xml" and the profiles: the toast only when all were written,
    // else a message that names the settings that could not be saved.
    void save_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("obstacle"); // a folder in place of this file
        QTest::addColumn<QString>("message");
        QTest::newRow("saved") << "TM09" << QString() << QString();
        QTest::newRow("model name no file may have")
            << "TM/09" << QString()
            << "The tablet settings could not be saved.\nThe general settings could not be saved.";
        QTest::newRow("general file") << "TM09" << "comm.xml"
                                      << "The general settings could not be saved.\n"
                                         "comm.xml could not be written: Filename refers to a directory";
        QTest::newRow("profile") << "TM09" << "app/Krita.xml"
                                 << "The application settings could not be saved.\n"
                                    "Krita.xml could not be written: Filename refers to a directory";
    }
    void save()
    {
        QFETCH(QString, model);
        QFETCH(QString, obstacle);
        QFETCH(QString, message);
        // Created for each row and destroyed at its end, because the rows write real files and
        // some put folders in their place.
        const TempDataHome data;
        setAppConfigures({profile(QStringLiteral("Krita"), {})});
        PenPageFixture f;
        // Set on the current configuration after the fixture has loaded TM09, so the page is a
        // normal one and only the saving meets the odd name.
        currentConfigure()->model = model;
        if (!obstacle.isEmpty())
            QVERIFY(QDir().mkpath(configDirectory() + "/" + obstacle));
        // The toast is shared by all rows, so its visibility and text are cleared first; otherwise
        // a success from an earlier row could pass for this one.
        toast()->hide();
        QLabel *text = toast()->findChild<QLabel *>(QStringLiteral("text"));
        text->clear();
        QStringList messages;
        // Collects every dialog that appears. One that is not a message box is noted by its object
        // name, so an unexpected dialog shows up in the comparison.
        ScopedModalRunner runner([&messages](QDialog &dialog) {
            auto *box = qobject_cast<QMessageBox *>(&dialog);
            messages << (box ? box->windowTitle() + ": " + box->text() : dialog.objectName());
            return int(QMessageBox::Ok);
        });

        QTest::mouseClick(f.child("btnOK"), Qt::LeftButton);
        // The commit is counted in the failing rows too: it does not depend on whether the files
        // could be written.
        QCOMPARE(PenPageFixture::commits(), 1);
        const bool saved = message.isEmpty();
        QCOMPARE(messages, saved ? QStringList() : QStringList{"Save Settings: " + message});
        QCOMPARE(toast()->isVisible(), saved);
        QCOMPARE(text->text(), saved ? QStringLiteral("Configuration saved") : QString());
        // A failure of the general or the application settings does not stop the model file from
        // being written; it is absent only in the row whose model name is not "TM09".
        QCOMPARE(QFileInfo(userConfigPath(QStringLiteral("TM09"))).isFile(), model == "TM09");
    }

    // More Options writes back the per-application flag, the curve flag and FPS game support, never
    // the mouse mode; a cancelled dialog changes nothing.
    void moreOptions_data()
    {
        QTest::addColumn<bool>("relative");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("flags"); // app, curveEnable, relative, gamesupport after
        const QStringList all{"Application", "Pressure Curve", "FPS Game Support"};
        // Starts from "0010", that is, mouse mode alone. Switching on all three options gives
        // "1111", cancelling leaves "0010". The third row starts from "0001" and accepts without a
        // click, so the dialog must not drop game support just because mouse mode is off.
        QTest::newRow("all switched on") << true << all << true << "1111";
        QTest::newRow("cancelled") << true << all << false << "0010";
        QTest::newRow("game support kept without mouse mode") << false << QStringList() << true << "0001";
    }
    void moreOptions()
    {
        QFETCH(bool, relative);
        QFETCH(QStringList, clicks);
        QFETCH(bool, accept);
        QFETCH(QString, flags);
        PenPageFixture f;
        // This reference is read again after the dialog has closed, so the test relies on the
        // options being written into the same pen part.
        TabletPenConfigure &pen = f.pen();
        pen.relative = relative;
        // The opposite of the mouse mode: in the first row game support is still off for the click
        // to switch on, in the last row it is already on and has to survive.
        pen.gamesupport = !relative;
        f.page->reloadFromConfiguration();
        PenPageFixture::commits() = 0;
        ScopedModalRunner runner([&](QDialog &dialog) {
            // Clicks the switch of each option whose title the data row names, before the dialog
            // is accepted or cancelled. Returning dialog.result() passes on what the OK or Cancel
            // button has set.
            for (ZRichItem *item : dialog.findChildren<ZRichItem *>()) {
                if (clicks.contains(item->title()))
                    QTest::mouseClick(item->findChild<ZSwitchButton *>(QStringLiteral("widgetSwitch")), Qt::LeftButton);
            }
            dialog.findChild<QPushButton *>(accept ? QStringLiteral("btnOK") : QStringLiteral("btnCancel"))->click();
            return dialog.result();
        });
        QTest::mouseClick(f.child("btnMoreOptions"), Qt::LeftButton);
        const auto bit = [](bool on) { return on ? QLatin1Char('1') : QLatin1Char('0'); };
        QCOMPARE(QString() + bit(pen.app) + bit(pen.curveEnable) + bit(pen.relative) + bit(pen.gamesupport), flags);
        // Accepting commits once even if nothing was switched, as in the last row.
        QCOMPARE(PenPageFixture::commits(), accept ? 1 : 0);
        // The frames follow the flags as they are now, also after a cancel, when both stay hidden.
        QCOMPARE(f.child("frameCurve")->isHidden(), !pen.curveEnable);
        QCOMPARE(f.child("frameSpecApp")->isHidden(), !pen.app);
    }
};

// The class has Q_OBJECT but lives in a .cpp file, so its moc output has to be included after it
// at the end of the file.
OX_REGISTER_QTEST(TestZPenPanel);
#include "tst_zpenpanel.moc"
