/*
 * Checks the hotkey, pen and mapping options dialogs: their common frame and buttons, how the
 * switches change the bytes of the options record, and what the mapping rows open. The hotkey and
 * pen tests write a record as a digit string, which recordOf() turns into the dialog's input;
 * clickSwitches() then presses the real switches, and rowStates() and bytesOf() turn the rows and
 * the resulting record back into strings to compare. Rows are found by their visible title, so a
 * changed title breaks the lookups. The monitor and colour tests install simulated monitors before
 * they build the dialog, and cleanup() removes them again.
 */
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <cstring>
#include <functional>

#include "dialogs/zddccontroldlg.h"
#include "dialogs/zhotkeyoptiondlg.h"
#include "dialogs/zmappingoptiondlg.h"
#include "dialogs/zpenoptiondlg.h"
#include "dialogs/zscreendetectdlg.h"
#include "service/simulation/displaysimulation.h"
#include "tests/common/qtestregistry.h"
#include "tests/service/simulation/simulatedmonitor.h"
#include "widgets/modalrunner.h"
#include "widgets/windowshadow.h"
#include "widgets/zrichitem.h"
#include "widgets/zrichlist.h"
#include "widgets/zswitchbutton.h"
#include "widgets/ztitlebar.h"

namespace {

// A record as its bytes in order, one digit each ("01010010").
template <typename Record> QString bytesOf(const Record &record)
{
    // The copy covers the whole object, so the text has sizeof(Record) digits only while every
    // byte is 0 to 9; a byte of 10 or more would add two digits and shift the rest. The record
    // must be trivially copyable for memcpy.
    uint8_t bytes[sizeof(Record)];
    std::memcpy(bytes, &record, sizeof(Record));
    QString text;
    for (uint8_t byte : bytes)
        text += QString::number(byte);
    return text;
}

// The inverse of bytesOf(): digit i becomes byte i, so the string needs at least sizeof(Record)
// digits. For HotkeyOptions, "01010110" sets bytes 1, 3, 5 and 6 to 1, which is a stored dial
// sensitivity with the dial itself off.
template <typename Record> Record recordOf(const QString &digits)
{
    Record record;
    uint8_t bytes[sizeof(Record)];
    for (std::size_t i = 0; i < sizeof(Record); ++i)
        bytes[i] = uint8_t(digits.at(int(i)).digitValue());
    std::memcpy(&record, bytes, sizeof(Record));
    return record;
}

// Compares the whole title, case included, and returns null when no row has it. The helpers and
// most tests use the result at once, so they may only ask for titles the dialog really shows.
ZRichItem *row(QDialog &dialog, const QString &title)
{
    for (ZRichItem *item : dialog.findChildren<ZRichItem *>()) {
        if (item->title() == title)
            return item;
    }
    return nullptr;
}

// For each row title: whether the row is enabled ('1') and whether its switch shows on.
QString rowStates(QDialog &dialog, const QStringList &titles, bool switches)
{
    QString text;
    for (const QString &title : titles) {
        // One digit per title, in the order of the list: for the hotkey rows, "11101" with
        // switches false means that only Dial Sensitivity is disabled.
        ZRichItem *item = row(dialog, title);
        text += (switches ? item->isSwitchOn() : item->isEnabled()) ? QLatin1Char('1') : QLatin1Char('0');
    }
    return text;
}

// Clicks the switches of the rows as the user would (a disabled row takes no click).
void clickSwitches(QDialog &dialog, const QStringList &titles)
{
    // The clicks go out in list order and a title may occur twice. Order matters where one switch
    // enables another row: Dial has to come before Dial Sensitivity, or the second click meets a
    // disabled row.
    for (const QString &title : titles)
        QTest::mouseClick(row(dialog, title)->findChild<ZSwitchButton *>(QStringLiteral("widgetSwitch")),
                          Qt::LeftButton);
}

// The order of these titles fixes which digit of the "enabled" and "on" columns belongs to which
// row, so a reordering here means rewriting the expected strings.
const QStringList kHotkeyRows = {"Application", "Key", "Dial", "Dial Sensitivity", "Touch"};
const QStringList kPenRows = {"Application", "Pressure Curve", "FPS Game Support"};

// The overlays delete themselves, which leaves null pointers in the dialog's list; these are
// dropped here. An overlay that is closed but not yet deleted still counts as live.
QList<QPointer<ZScreenDetectDlg>> liveOverlays(const ZMappingOptionDlg &dialog)
{
    QList<QPointer<ZScreenDetectDlg>> live;
    for (const QPointer<ZScreenDetectDlg> &overlay : dialog.screenOverlays()) {
        if (overlay)
            live << overlay;
    }
    return live;
}

} // namespace

class TestOptionDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each data row as well as after each plain test, also when one
    // fails, so simulated monitors don't leak into the next run.
    void cleanup() { clearSimulatedDisplays(); }

    void form_data()
    {
        // An invalid "list" rectangle, as for hotkey, tells form() to check the scroll area
        // instead of a fixed list position. The buttons lie 80 pixels above the dialog's bottom
        // edge: 450 - 80 = 370 and 400 - 80 = 320.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QRect>("list");
        QTest::addColumn<int>("buttonsY");
        QTest::newRow("hotkey") << "hotkey" << 450 << "hod" << QRect() << 370;
        QTest::newRow("pen") << "pen" << 400 << "pod" << QRect(20, 48, 520, 151) << 320;
        QTest::newRow("mapping") << "mapping" << 450 << "mod" << QRect(20, 40, 520, 181) << 370;
    }

    void form()
    {
        QFETCH(QString, kind);
        QFETCH(int, height);
        QFETCH(QString, prefix);
        QFETCH(QRect, list);
        QFETCH(int, buttonsY);
        std::unique_ptr<QDialog> dialog;
        if (kind == QLatin1String("hotkey"))
            dialog = std::make_unique<ZHotkeyOptionDlg>(HotkeyOptions());
        else if (kind == QLatin1String("pen"))
            dialog = std::make_unique<ZPenOptionDlg>(PenOptions());
        else
            dialog = std::make_unique<ZMappingOptionDlg>(MappingOptions());

        QCOMPARE(int(dialog->windowFlags()), 0x901);
        QVERIFY(dialog->testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(dialog->size(), QSize(580, height));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("More Options"));
        auto *frame = dialog->findChild<QFrame *>(prefix + QStringLiteral("Frame"));
        // The frame leaves 10 pixels free on each side of the dialog: 580 - 20 = 560 wide and, at
        // a height of 450, 430 high.
        QCOMPARE(frame->geometry(), QRect(10, 10, 560, height - 20));
        QVERIFY(WindowShadow::of(frame));
        // The style sheet picks the frame by its object name, for example "#hodFrame", so the name
        // and the selector have to change together.
        QVERIFY(dialog->styleSheet().contains(QStringLiteral("#%1Frame").arg(prefix)));
        auto *bar = dialog->findChild<ZTitleBar *>(prefix + QStringLiteral("WidgetTitle"));
        QCOMPARE(bar->geometry(), QRect(1, 1, 558, 32));
        QCOMPARE(bar->buttons(), int(ZTitleBar::CloseButton));
        QCOMPARE(dialog->findChild<QPushButton *>(QStringLiteral("btnCancel"))->geometry(),
                 QRect(240, buttonsY, 120, 32));
        QCOMPARE(dialog->findChild<QPushButton *>(QStringLiteral("btnOK"))->geometry(), QRect(410, buttonsY, 120, 32));

        auto *richList = dialog->findChild<ZRichList *>(prefix + QStringLiteral("WidgetRichList"));
        auto *title = richList->findChild<QLabel *>(QStringLiteral("rlLabelTitle"));
        auto *listFrame = richList->findChild<QFrame *>(QStringLiteral("rlFrameList"));
        // A list with a title starts 32 pixels down to make room for it; without a title the rows
        // move up to 0 and leave no gap.
        if (kind == QLatin1String("mapping")) {
            QCOMPARE(title->text(), QStringLiteral("Screen"));
            QCOMPARE(listFrame->y(), 32);
        } else {
            QVERIFY(title->text().isEmpty());
            QCOMPARE(listFrame->y(), 0);
        }
        if (list.isValid()) {
            QCOMPARE(richList->pos(), list.topLeft());
        } else {
            // The hotkey rows scroll: the list sits in a container 16 pixels in from the top left.
            auto *area = dialog->findChild<QScrollArea *>(QStringLiteral("hoScrollArea"));
            QCOMPARE(area->geometry(), QRect(0, 30, 560, 311));
            QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            QWidget *container = area->widget();
            QCOMPARE(container->objectName(), QStringLiteral("scrollAreaWidgetContents"));
            QCOMPARE(richList->parentWidget(), container);
            QCOMPARE(container->size(), richList->size() + QSize(16, 8));
            QCOMPARE(container->layout()->contentsMargins(), QMargins(16, 16, 0, 0));
        }

        // OK accepts; Cancel and the close button reject.
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        dialog->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        // Both buttons hide the dialog, so it is shown again before each click; otherwise the
        // visibility check would pass without the button having done anything.
        for (QPushButton *button : {dialog->findChild<QPushButton *>(QStringLiteral("btnCancel")),
                                    bar->findChild<QPushButton *>(QStringLiteral("close"))}) {
            dialog->show();
            button->click();
            QVERIFY(!dialog->isVisible());
            QCOMPARE(dialog->result(), int(QDialog::Rejected));
        }
    }

    // Bytes: app, keyAvailable, featureKey, dialAvailable, featureDial, dialSensitivity, touchAvailable,
    // featureTouch. Rows: Application, Key, Dial, Dial Sensitivity, Touch.
    void hotkeyOptions_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<QString>("on");
        QTest::addColumn<QString>("output");
        QTest::newRow("defaults") << "01010010" << QStringList() << "11101"
                                  << "00000"
                                  << "01010010";
        // The three availability bytes are already 1 in the input, so five clicks fill the other
        // five bytes. Dial Sensitivity starts disabled and takes its click only because Dial was
        // switched on just before.
        QTest::newRow("every switch stores its byte")
            << "01010010" << QStringList{"Application", "Key", "Touch", "Dial", "Dial Sensitivity"} << "11111"
            << "11111"
            << "11111111";
        QTest::newRow("no dial: both dial rows off and disabled")
            << "01000010" << QStringList{"Dial", "Dial Sensitivity"} << "11001"
            << "00000"
            << "01000010";
        QTest::newRow("a sensitivity without the dial leaves as 0") << "01010110" << QStringList() << "11101"
                                                                    << "00000"
                                                                    << "01010010";
        // Compare the row above: a sensitivity that comes in with the dial already off is cleared,
        // while one whose dial is switched off in the dialog stays 1 in byte 5. Only its switch
        // shows off, which lets a second click on Dial bring it back.
        QTest::newRow("Dial off keeps the sensitivity, shown off") << "01011110" << QStringList{"Dial"} << "11101"
                                                                   << "00000"
                                                                   << "01010110";
        QTest::newRow("Dial off and on shows the sensitivity again")
            << "01011110" << QStringList{"Dial", "Dial"} << "11111"
            << "00110"
            << "01011110";
        // Bytes 2 and 7 hold a 1 for features whose availability bytes 1 and 6 are 0. The rows
        // show off and ignore the clicks, yet both 1s must come out unchanged, so what a row shows
        // is not always what is stored.
        QTest::newRow("no keys and no touch: the rows keep their bytes")
            << "00110001" << QStringList{"Key", "Touch"} << "10100"
            << "00000"
            << "00110001";
    }

    void hotkeyOptions()
    {
        QFETCH(QString, input);
        QFETCH(QStringList, clicks);
        QFETCH(QString, enabled);
        QFETCH(QString, on);
        QFETCH(QString, output);
        ZHotkeyOptionDlg dialog(recordOf<HotkeyOptions>(input));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        clickSwitches(dialog, clicks);
        QCOMPARE(rowStates(dialog, kHotkeyRows, false), enabled);
        QCOMPARE(rowStates(dialog, kHotkeyRows, true), on);
        QCOMPARE(row(dialog, "Key")->caption(), QStringLiteral("Use the tablet keys "));
        dialog.findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
        QCOMPARE(bytesOf(dialog.options), output);
    }

    // Bytes: app, enable, relative, gamesupport. Rows: Application, Pressure Curve, FPS Game Support.
    void penOptions_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<QString>("on");
        QTest::addColumn<QString>("output");
        // The third byte, relative, decides whether the game support row is enabled. At 0 the row
        // shows off and the click is lost, so the stored 1 survives; at 1, in the next case, the
        // same click turns it to 0.
        QTest::newRow("outside mouse mode game support shows off and keeps its byte")
            << "0001" << QStringList{"FPS Game Support"} << "110"
            << "000"
            << "0001";
        QTest::newRow("in mouse mode game support works") << "0011" << QStringList{"FPS Game Support"} << "111"
                                                          << "000"
                                                          << "0010";
        QTest::newRow("application and curve") << "0000" << QStringList{"Application", "Pressure Curve"} << "110"
                                               << "110"
                                               << "1100";
    }

    void penOptions()
    {
        QFETCH(QString, input);
        QFETCH(QStringList, clicks);
        QFETCH(QString, enabled);
        QFETCH(QString, on);
        QFETCH(QString, output);
        ZPenOptionDlg dialog(recordOf<PenOptions>(input));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        clickSwitches(dialog, clicks);
        QCOMPARE(rowStates(dialog, kPenRows, false), enabled);
        QCOMPARE(rowStates(dialog, kPenRows, true), on);
        // Read without a press on OK, so the record has to follow the switches at once; the hotkey
        // test reads its record after OK.
        QCOMPARE(bytesOf(dialog.options()), output);
    }

    void mappingRows_data()
    {
        // penDisplay alone decides whether the colour row exists. ownMonitor matters only when it
        // does, and then selects the caption and whether the row is enabled.
        QTest::addColumn<bool>("penDisplay");
        QTest::addColumn<bool>("ownMonitor");
        QTest::addColumn<QString>("caption"); // of "Color Temperature"; empty: no such row
        QTest::newRow("a tablet") << false << false << QString();
        QTest::newRow("a tablet, a pen display's monitor") << false << true << QString();
        QTest::newRow("a pen display on another monitor") << true << false << "The target screen is not supported";
        QTest::newRow("a pen display on its own monitor") << true << true << "Adjust screen color";
    }

    void mappingRows()
    {
        QFETCH(bool, penDisplay);
        QFETCH(bool, ownMonitor);
        QFETCH(QString, caption);
        MappingOptions options;
        // No row changes the rotation; the value is set only to check at the end that the dialog
        // hands it back as it came.
        options.rotation = 3;
        options.penDisplay = penDisplay;
        options.ownMonitor = ownMonitor;
        ZMappingOptionDlg dialog(options);
        const QList<ZRichItem *> rows = dialog.findChildren<ZRichItem *>();
        QCOMPARE(rows.size(), caption.isEmpty() ? 1 : 2);
        ZRichItem *identify = row(dialog, "Screen Identify");
        QCOMPARE(identify->caption(), QStringLiteral("Detect and identify screens"));
        QCOMPARE(identify->type(), ZRichItem::Arrow);
        if (!caption.isEmpty()) {
            ZRichItem *colour = row(dialog, "Color Temperature");
            QCOMPARE(colour->caption(), caption);
            QCOMPARE(colour->type(), ZRichItem::Arrow);
            QCOMPARE(colour->isEnabled(), ownMonitor);
        }
        QCOMPARE(dialog.options().rotation, 3);
    }

    // Numbers 1, 2, 3 in the order of the monitor list, each at the bottom centre of its monitor; a
    // second press while they show changes nothing, one after they closed shows a new set. The numbers
    // outlive the dialog and free themselves.
    void screenIdentify()
    {
        // The third monitor lies left of the first, at a negative x, so the test can tell
        // numbering by list order from numbering by position on the desktop.
        setSimulatedMonitors({monitor("DEL4321", QRect(0, 0, 1920, 1080), true),
                              monitor("OXL1234", QRect(1920, 0, 1920, 1080)),
                              monitor("DEL1111", QRect(-1280, 0, 1280, 1024))});
        auto dialog = std::make_unique<ZMappingOptionDlg>(MappingOptions());
        QPushButton *identify = row(*dialog, "Screen Identify")->findChild<QPushButton *>(QStringLiteral("riBtnMain"));

        identify->click();
        const QList<QPointer<ZScreenDetectDlg>> first = dialog->screenOverlays();
        QCOMPARE(first.size(), 3);
        // x is the centre of the monitor less 160, y its bottom edge less 368. For the third
        // monitor that is -1280 + 640 - 160 = -800 and 1024 - 368 = 656.
        const QList<QPoint> positions = {{800, 712}, {2720, 712}, {-800, 656}};
        for (int i = 0; i < 3; ++i) {
            QVERIFY(first[i]->isVisible());
            QCOMPARE(first[i]->findChild<QLabel *>(QStringLiteral("labelScreenId"))->text(), QString::number(i + 1));
            QCOMPARE(first[i]->pos(), positions[i]);
            // A parent would delete the overlays together with the dialog, and they have to
            // outlive it.
            QVERIFY(!first[i]->parent());
        }
        identify->click();
        QCOMPARE(dialog->screenOverlays(), first);

        for (const QPointer<ZScreenDetectDlg> &overlay : first)
            overlay->close(); // as their timers do
        // Closing does not clear the pointers at once; the macro keeps the event loop running
        // until the deletions are done, for at most 60 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(liveOverlays(*dialog).isEmpty(), 60000);
        identify->click();
        const QList<QPointer<ZScreenDetectDlg>> second = liveOverlays(*dialog);
        QCOMPARE(second.size(), 3);
        QVERIFY(second.first()->isVisible());

        // From here on only the test's own copy of the list can tell what becomes of the overlays.
        // They must still exist right after the dialog is gone, and then vanish without anyone
        // closing them.
        dialog.reset();
        QVERIFY(second.first());
        QTRY_VERIFY_WITH_TIMEOUT(!second[0] && !second[1] && !second[2], 60000);
    }

    // "Color Temperature" runs the colour dialog, a child of the options, for the selected monitor;
    // an index outside the monitor list does nothing.
    void colourDialog_data()
    {
        QTest::addColumn<int>("screenIndex");
        QTest::addColumn<int>("runs");
        // The list in colourDialog() has two monitors, so index 1 is the pen display and 2 is the
        // first index past the end.
        QTest::newRow("the pen display") << 1 << 1;
        QTest::newRow("outside the list") << 2 << 0;
    }

    void colourDialog()
    {
        QFETCH(int, screenIndex);
        QFETCH(int, runs);
        SimulatedMonitor pen = monitor("OXL1234", QRect(1920, 0, 1920, 1080));
        pen.ddc = SimulatedDdc();
        setSimulatedMonitors({monitor("DEL4321", QRect(0, 0, 1920, 1080), true), pen});
        MappingOptions options;
        options.screenIndex = screenIndex;
        // Both flags are needed for the click below: without penDisplay there is no colour row,
        // and without ownMonitor the row is disabled.
        options.penDisplay = 1;
        options.ownMonitor = 1;
        ZMappingOptionDlg dialog(options);
        int ran = 0;
        // Has to be in place before the click, because it stands in for the modal loop: the lambda
        // gets the dialog and returns its result at once, so the test does not wait for a user.
        ScopedModalRunner runner([&](QDialog &colour) {
            ++ran;
            // QVERIFY and QCOMPARE leave the enclosing function with a plain return on failure,
            // which a lambda returning an int cannot do. The inner lambda confines that return, so
            // the dialog is still rejected after a failed check.
            [&] {
                QVERIFY(qobject_cast<ZDDCControlDlg *>(&colour));
                QCOMPARE(colour.parentWidget(), &dialog);
            }();
            colour.reject();
            return colour.result();
        });
        row(dialog, "Color Temperature")->findChild<QPushButton *>(QStringLiteral("riBtnMain"))->click();
        QCOMPARE(ran, runs);
        // The colour dialog is a child of the options dialog, so one left behind after its run
        // would still be found here.
        QVERIFY(dialog.findChildren<ZDDCControlDlg *>().isEmpty());
    }
};

OX_REGISTER_QTEST(TestOptionDialogs);
#include "tst_optiondialogs.moc"
