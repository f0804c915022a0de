// Every text of the program shows whole in every language: the main window's pages, the dialogs,
// the message boxes, the toast and the not-detected notice are built in each of the eleven
// languages on a real (virtual) X screen of 1920 x 1080, with the style sheets and the installed
// fonts, and each label, button, check box, radio button, group title, combo item, tab, list item
// and header text is measured against the room its widget gives it. A text needs a few pixels to
// spare, since other systems' fonts differ.
//
// The main window runs on two simulated tablets, a TM09 and a TM28 (OX_SIMULATED_TABLETS chooses others).
// Run it under Xvfb (ctest does):  xvfb-run -a -s "-screen 0 1920x1080x24" check_texts_fit
// Every overflow is listed as  [language] window > form > widget (class) "text": needs N px, has M px
// and the program exits 1 when there is one. "-language <file name without .qm>" checks one
// language only; "-shard k/n" checks every n-th language from the k-th on (ctest runs the n shards
// side by side); "-all" also lists every text that fits, with its width and room.

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBox>
#include <cstdio>
#include <functional>
#include <iterator>

#include "app/mainwindow.h"
#include "app/programstart.h"
#include "app/standins.h"
#include "config/appconfigurefile.h"
#include "config/configfolders.h"
#include "config/configurefile.h"
#include "config/generalconfigurefile.h"
#include "config/resourcecatalogue.h"
#include "config/settingsxml.h"
#include "config/tabletconfigure.h"
#include "config/tabletkeyboardaction.h"
#include "config/tabletlanguage.h"
#include "config/xmlfile.h"
#include "dialogs/actionrename.h"
#include "dialogs/zactionselectdlg.h"
#include "dialogs/zappselectdlg.h"
#include "dialogs/zddccontroldlg.h"
#include "dialogs/zdiagnosedlg.h"
#include "dialogs/zdialactiondlg.h"
#include "dialogs/zhotkeyoptiondlg.h"
#include "dialogs/zhotkeypreviewdlg.h"
#include "dialogs/zmappingoptiondlg.h"
#include "dialogs/zmsgboxdlg.h"
#include "dialogs/znotdetecteddlg.h"
#include "dialogs/zpenoptiondlg.h"
#include "dialogs/zscreencalibratedlg.h"
#include "dialogs/ztipmsgboxdlg.h"
#include "pages/savereport.h"
#include "pages/settingsimportjournal.h"
#include "pages/settingsimportstart.h"
#include "pages/settingspackage.h"
#include "pages/zpenpanel.h"
#include "pages/zsettingspanel.h"
#include "service/configureloader.h"
#include "service/displays/ddcinterface.h"
#include "service/simulation/displaysimulation.h"
#include "tests/common/shard.h"
#include "tests/common/tempdatahome.h"
#include "widgets/modalrunner.h"
#include "widgets/uihelpers.h"
#include "widgets/usertext.h"
#include "widgets/zlabel.h"

namespace {

// Pixels a text keeps to spare inside its widget.
constexpr int kSpare = 3;

struct LanguageFile
{
    TabletLanguage::LanguageType type;
    const char *name;
};

const LanguageFile kLanguages[] = {
    {TabletLanguage::English, "en"},
    {TabletLanguage::SimplifiedChinese, "zh_CN"},
    {TabletLanguage::TraditionalChinese, "zh_TW"},
    {TabletLanguage::French, "fr"},
    {TabletLanguage::German, "de"},
    {TabletLanguage::Italian, "it"},
    {TabletLanguage::Japanese, "ja"},
    {TabletLanguage::Korean, "ko"},
    {TabletLanguage::Russian, "ru"},
    {TabletLanguage::Spanish, "es"},
    {TabletLanguage::Portuguese, "pt"},
};

// Lets the windows settle: delivers the posted events (layouts, polish) and what the window system
// sent until three rounds in a row find nothing to do. At most a few thousand rounds: a timer that
// fires without end does not hold the check.
void settle()
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    for (int round = 0, quiet = 0; quiet < 3 && round < 5000; ++round) {
        QCoreApplication::sendPostedEvents();
        quiet = dispatcher->processEvents(QEventLoop::AllEvents) ? 0 : quiet + 1;
    }
}

int textWidth(const QFont &font, const QString &text)
{
    return QFontMetrics(font).size(Qt::TextShowMnemonic, text).width();
}

class TextsFit
{
public:
    QString language;
    bool listAll = false; // print every text measured, not only those that do not fit
    int measured = 0;
    QStringList overflows;

    // Measures every visible text of the window; stacked pages, tabs and tool-box pages are
    // turned to one after the other.
    void checkWindow(QWidget *window)
    {
        settle();
        checkVisible(window, window);
        for (QTabWidget *tabs : window->findChildren<QTabWidget *>())
            turnPages(
                window, tabs->count(), [tabs] { return tabs->currentIndex(); },
                [tabs](int index) { tabs->setCurrentIndex(index); });
        for (QToolBox *box : window->findChildren<QToolBox *>())
            turnPages(
                window, box->count(), [box] { return box->currentIndex(); },
                [box](int index) { box->setCurrentIndex(index); });
    }

    // The toast with a text: the text ends inside the window, which is at most 640 pixels wide.
    void checkToast(const QString &text)
    {
        ZTipMsgboxDlg::showTip(text);
        ZTipMsgboxDlg *toast = ZTipMsgboxDlg::tipInstance();
        auto *label = toast ? toast->findChild<QLabel *>(QStringLiteral("text")) : nullptr;
        if (!label)
            return;
        ++measured;
        const int need = textWidth(label->font(), text);
        const int room = toast->width() - label->x() - kSpare;
        if (need > room)
            report(toast, label, text, need, room);
        toast->hide();
    }

    void checkMessageBox(QMessageBox &box)
    {
        box.show();
        settle();
        checkWindow(&box);
        // The box's own text: the box lays it out for the label's size, so the label needs its own
        // size hint (one line) or the height of its lines (wrapped), and lies inside the box.
        if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
            ++measured;
            if (label->wordWrap()) {
                const int need = label->heightForWidth(label->width());
                if (need > label->height())
                    report(&box, label, label->text(), need - kSpare, label->height() - kSpare, "high");
            } else if (label->minimumSizeHint().width() > label->width()) {
                report(&box, label, label->text(), label->minimumSizeHint().width() - kSpare, label->width() - kSpare);
            }
            const QRect inBox(label->mapTo(&box, QPoint()), label->size());
            if (!box.rect().contains(inBox))
                report(&box, label, label->text(), inBox.right() + 1 - kSpare, box.width() - kSpare);
        }
        box.hide();
    }

private:
    QSet<QString> reported;

    void turnPages(QWidget *window, int count, const std::function<int()> &current,
                   const std::function<void(int)> &turn)
    {
        const int was = current();
        for (int index = 0; index < count; ++index) {
            if (index == was)
                continue;
            turn(index);
            settle();
            checkVisible(window, window);
        }
        turn(was);
    }

    void checkVisible(QWidget *window, QWidget *widget)
    {
        if (!widget->isVisible())
            return;
        checkWidget(window, widget);
        for (QObject *child : widget->children())
            if (child->isWidgetType())
                checkVisible(window, static_cast<QWidget *>(child));
    }

    // "MainWindow > ZSettingsPanel > ZRichList > rlLabelTitle (QLabel)": the program's own
    // classes above the widget, then the widget.
    static QString path(QWidget *window, QWidget *widget)
    {
        QStringList forms;
        for (QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
            const QString name = QLatin1String(up->metaObject()->className());
            if (name.startsWith(QLatin1Char('Z')) || name == QLatin1String("MainWindow") || up == window) {
                if (forms.isEmpty() || forms.first() != name)
                    forms.prepend(name);
            }
            if (up == window)
                break;
        }
        const QString own = widget->objectName().isEmpty() ? QStringLiteral("(unnamed)") : widget->objectName();
        forms << QStringLiteral("%1 (%2)").arg(own, QLatin1String(widget->metaObject()->className()));
        return forms.join(QStringLiteral(" > "));
    }

    void report(QWidget *window, QWidget *widget, const QString &text, int need, int room, const char *what = "wide")
    {
        const QString line =
            QStringLiteral("[%1] %2 \"%3\": needs %4 px, has %5 px (%6 px too %7)")
                .arg(language, path(window, widget), QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')))
                .arg(need + kSpare)
                .arg(room + kSpare)
                .arg(need - room)
                .arg(QLatin1String(what));
        if (!reported.contains(line)) {
            reported.insert(line);
            overflows << line;
        }
    }

    void fits(QWidget *window, QWidget *widget, const QString &text, int need, int room, const char *what = "wide")
    {
        ++measured;
        if (listAll)
            std::printf("  [%s] %s \"%s\": %d of %d px\n", qUtf8Printable(language),
                        qUtf8Printable(path(window, widget)), qUtf8Printable(text), need + kSpare, room + kSpare);
        if (text.contains(QChar(0x2026)))
            report(window, widget, text + QStringLiteral(" (elided)"), need, room, what);
        else if (need > room)
            report(window, widget, text, need, room, what);
    }

    void checkWidget(QWidget *window, QWidget *widget)
    {
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (label->objectName() != QLatin1String("qt_msgbox_label"))
                checkLabel(window, label);
        } else if (auto *button = qobject_cast<QPushButton *>(widget))
            checkPushButton(window, button);
        else if (auto *box = qobject_cast<QCheckBox *>(widget))
            checkIndicatorButton(window, box, QStyle::SE_CheckBoxContents);
        else if (auto *radio = qobject_cast<QRadioButton *>(widget))
            checkIndicatorButton(window, radio, QStyle::SE_RadioButtonContents);
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            checkOtherButton(window, button);
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            checkGroupBox(window, group);
        else if (auto *combo = qobject_cast<QComboBox *>(widget))
            checkCombo(window, combo);
        else if (auto *tabs = qobject_cast<QTabBar *>(widget))
            checkTabBar(window, tabs);
        else if (auto *list = qobject_cast<QListWidget *>(widget))
            checkList(window, list);
        else if (auto *header = qobject_cast<QHeaderView *>(widget))
            checkHeader(window, header);
    }

    void checkLabel(QWidget *window, QLabel *label)
    {
        const QString text = label->text();
        if (text.trimmed().isEmpty())
            return;
        if (qobject_cast<ZLabel *>(label)) {
            // Drawn upright, from the bottom up: the text runs along the height.
            fits(window, label, text, textWidth(label->font(), text), label->height() - kSpare);
            return;
        }
        QRect room = label->contentsRect();
        const int margin = label->margin();
        room.adjust(margin, margin, -margin, -margin);
        if (label->indent() > 0)
            room.setWidth(room.width() - label->indent());
        const bool rich =
            label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        QSize need;
        if (rich) {
            QTextDocument document;
            document.setDefaultFont(label->font());
            document.setDocumentMargin(0);
            document.setHtml(text);
            if (label->wordWrap())
                document.setTextWidth(room.width() - kSpare);
            need = QSize(int(document.idealWidth() + 0.99), int(document.size().height() + 0.99));
        } else if (label->wordWrap()) {
            need = QFontMetrics(label->font())
                       .boundingRect(QRect(0, 0, room.width() - kSpare, 1 << 20), Qt::TextWordWrap | label->alignment(),
                                     text)
                       .size();
        } else {
            need = QFontMetrics(label->font()).size(Qt::TextShowMnemonic, text);
        }
        fits(window, label, text, need.width(), room.width() - kSpare);
        // Lines below the bottom are hidden (a single line may touch the edges).
        if ((label->wordWrap() || text.contains(QLatin1Char('\n'))) && need.height() > room.height())
            report(window, label, text, need.height() - kSpare, room.height() - kSpare, "high");
    }

    static void buttonOption(QAbstractButton *button, QStyleOptionButton &option)
    {
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
    }

    static int buttonNeed(QAbstractButton *button)
    {
        int need = textWidth(button->font(), button->text());
        if (!button->icon().isNull())
            need += button->iconSize().width() + 4;
        return need;
    }

    void checkPushButton(QWidget *window, QPushButton *button)
    {
        if (button->text().trimmed().isEmpty())
            return;
        QStyleOptionButton option;
        buttonOption(button, option);
        if (button->isFlat())
            option.features |= QStyleOptionButton::Flat;
        if (button->menu())
            option.features |= QStyleOptionButton::HasMenu;
        if (button->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (button->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button) & button->rect();
        fits(window, button, button->text(), buttonNeed(button), contents.width() - kSpare);
    }

    void checkIndicatorButton(QWidget *window, QAbstractButton *button, QStyle::SubElement contentsElement)
    {
        if (button->text().trimmed().isEmpty())
            return;
        QStyleOptionButton option;
        buttonOption(button, option);
        const QRect contents = button->style()->subElementRect(contentsElement, &option, button) & button->rect();
        fits(window, button, button->text(), buttonNeed(button), contents.width() - kSpare);
    }

    void checkOtherButton(QWidget *window, QAbstractButton *button)
    {
        if (button->text().trimmed().isEmpty())
            return;
        fits(window, button, button->text(), buttonNeed(button), button->width() - 2 * kSpare);
    }

    void checkGroupBox(QWidget *window, QGroupBox *group)
    {
        if (group->title().trimmed().isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.lineWidth = 1;
        option.midLineWidth = 0;
        option.textAlignment = Qt::Alignment(group->alignment());
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (group->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (group->isFlat())
            option.features |= QStyleOptionFrame::Flat;
        const QRect title =
            group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        fits(window, group, group->title(), textWidth(group->font(), group->title()),
             group->width() - title.left() - kSpare);
    }

    void checkCombo(QWidget *window, QComboBox *combo)
    {
        if (combo->isEditable())
            return;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = false;
        option.frame = combo->hasFrame();
        option.iconSize = combo->iconSize();
        option.subControls = QStyle::SC_All;
        option.currentText = combo->currentText();
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        for (int index = 0; index < combo->count(); ++index) {
            const QString text = combo->itemText(index);
            if (text.trimmed().isEmpty())
                continue;
            int need = textWidth(combo->font(), text);
            if (!combo->itemIcon(index).isNull())
                need += combo->iconSize().width() + 4;
            fits(window, combo, text, need, (field & combo->rect()).width() - 2 - kSpare);
        }
    }

    void checkTabBar(QWidget *window, QTabBar *tabs)
    {
        // Every tab lies inside the bar (no scroll buttons), and no tab text is elided.
        for (int index = 0; index < tabs->count(); ++index) {
            const QRect tab = tabs->tabRect(index);
            fits(window, tabs, tabs->tabText(index), tab.right() + 1, tabs->width());
        }
    }

    void checkList(QWidget *window, QListWidget *list)
    {
        const int viewport = list->viewport()->width();
        const int textMargin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem *item = list->item(row);
            if (item->isHidden() || item->text().trimmed().isEmpty() || list->itemWidget(item))
                continue;
            QStyleOptionViewItem option;
            option.initFrom(list->viewport());
            option.widget = list;
            option.rect = list->visualItemRect(item);
            option.font = item->font();
            option.fontMetrics = QFontMetrics(option.font);
            option.text = item->text();
            option.features = QStyleOptionViewItem::HasDisplay;
            option.decorationSize = list->iconSize().isValid() ? list->iconSize() : QSize(16, 16);
            option.decorationPosition = QStyleOptionViewItem::Left;
            option.displayAlignment = Qt::Alignment(item->textAlignment());
            if (!item->icon().isNull()) {
                option.features |= QStyleOptionViewItem::HasDecoration;
                option.icon = item->icon();
            }
            // The style places the text after the icon; it may run to the item's right edge.
            const QRect text = list->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, list);
            const int right = qMin(option.rect.right(), viewport - 1);
            fits(window, list, item->text(), textWidth(item->font(), item->text()),
                 right - text.left() + 1 - 2 * textMargin - kSpare);
        }
    }

    void checkHeader(QWidget *window, QHeaderView *header)
    {
        if (header->isHidden() || !header->model())
            return;
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section))
                continue;
            const QString text = header->model()->headerData(section, header->orientation()).toString();
            if (text.trimmed().isEmpty())
                continue;
            fits(window, header, text, textWidth(header->font(), text),
                 header->sectionSize(section) - 2 * margin - kSpare);
        }
    }
};

// Centred on the primary screen, as the program shows its dialogs.
void showCentred(QWidget &dialog)
{
    dialog.show();
    if (const QScreen *primary = QGuiApplication::primaryScreen())
        dialog.move(centredTopLeft(primary->geometry(), dialog.size()));
}

void checkDialogs(TextsFit &check)
{
    auto look = [&check](QWidget &dialog) {
        showCentred(dialog);
        check.checkWindow(&dialog);
        dialog.hide();
    };
    {
        ZActionSelectDlg editor(ActionSelectData{
            QStringLiteral("[ K1 ]  "),
            std::make_shared<TabletKeyboardAction>(QStringLiteral("Undo"), QStringLiteral("Ctrl+Z"), KeyboardHotkey),
            false});
        look(editor);
    }
    {
        ZAppSelectDlg picker;
        look(picker);
    }
    {
        ZDDCControlDlg colour;
        if (colour.loadDisplay(1))
            look(colour);
        else
            check.overflows
                << QStringLiteral("[%1] the colour dialog did not open the simulated pen display").arg(check.language);
    }
    if (const TabletConfigurePtr dials = loadConfigure(QStringLiteral("TM28"), true)) {
        DialActionData data;
        data.title = QStringLiteral("[ D-1 ]  ");
        data.binding = dials->hotkey.dials.value(1);
        ZDialActionDlg editor(data);
        look(editor);

        for (int page = 0; page < ZHotkeyPreviewDlg::pageCount; ++page) {
            ZHotkeyPreviewDlg preview;
            preview.showGlobalHotkeys(dials->hotkey, page, true,
                                      QCoreApplication::translate("ZHotkeyPanel", "All Applications"));
            look(preview);
        }
    }
    {
        HotkeyOptions options;
        options.featureKey = 1;
        options.featureDial = 1;
        options.featureTouch = 1;
        options.dialSensitivity = 1;
        ZHotkeyOptionDlg hotkey(options);
        look(hotkey);
    }
    {
        PenOptions options;
        options.enable = 1;
        options.gamesupport = 1;
        ZPenOptionDlg pen(options);
        look(pen);
    }
    {
        MappingOptions options;
        options.screenIndex = 1;
        options.penDisplay = 1;
        options.ownMonitor = 1;
        ZMappingOptionDlg mapping(options);
        look(mapping);
    }
    {
        ZScreenCalibrateDlg overlay;
        overlay.startCalibrate({QRect(0, 0, 1920, 1080), 0});
        settle();
        check.checkWindow(&overlay);
        overlay.hide();
    }
}

// The settings page's questions and results, each message box measured as it is shown: the reset
// question (answered No), export with nothing saved, a failed and a completed export, one that left
// files out (each reason, and more than it lists), a failed and a completed import, and what the
// start says of an import a crash cut short (also of files saved since).
void checkMessageBoxes(TextsFit &check, ZSettingsPanel &page, const QString &folder)
{
    QString chosenFile;
    ScopedModalRunner runner([&check, &chosenFile](QDialog &dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(&dialog)) {
            check.checkMessageBox(*box);
            return int(QMessageBox::No);
        }
        if (auto *files = qobject_cast<QFileDialog *>(&dialog)) {
            files->selectFile(chosenFile);
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    });
    page.resetSettings();
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    chosenFile = folder + QStringLiteral("/missing/none/settings.oxpkg");
    page.exportSettingsPackage();
    saveConfigure();
    page.exportSettingsPackage();
    chosenFile = folder + QStringLiteral("/settings.oxpkg");
    page.exportSettingsPackage();
    page.importSettingsPackage();
    {
        const QString usr = userConfigDirectory() + QLatin1Char('/');
        const QStringList leftOut{QStringLiteral("damaged.xml"), QStringLiteral("con.xml"),
                                  QStringLiteral("Abcdefghijklmnopqrstuvwxyz0123.xml")};
        for (const QString &name : leftOut) {
            QFile file(usr + name);
            if (file.open(QIODevice::WriteOnly))
                file.write(name == leftOut.last() ? QByteArray(1024 * 1024 + 1, ' ') : QByteArray("<Configure"));
        }
        QStringList written = leftOut;
        written << QStringLiteral("linked.xml");
        QFile::link(folder + QStringLiteral("/elsewhere.xml"), usr + written.last());
        for (int i = 0; i < 10; ++i) {
            written << QStringLiteral("Model %1.xml").arg(i);
            QFile file(usr + written.last());
            if (file.open(QIODevice::WriteOnly))
                file.write("<Configure");
        }
        page.exportSettingsPackage();
        for (const QString &name : qAsConst(written))
            QFile::remove(usr + name);
    }
    for (const SettingsImportRecovery recovery :
         {SettingsImportRecovery::RolledBack, SettingsImportRecovery::Finished, SettingsImportRecovery::Failed})
        showSettingsImportRecovery(recovery);
    // Files kept after an import that the start then undid: a model file saved since and one removed
    // since, each with its previous file beside it, under a name of the copies' longest form; a
    // profile the import added that stays; what an earlier-format journal cannot tell (a file and a
    // profile kept as they are); a file that could not be put back, and the journal that could not
    // be written, each with a reason.
    {
        const QString model = userConfigDirectory() + QStringLiteral("/TM09.xml");
        const QString profile = appConfigDirectory() + QStringLiteral("/Krita.xml");
        const QString copy = model + QStringLiteral(".before-import.2");
        const QString reason = QStringLiteral("Permission denied");
        SettingsImportRecoveryNotes notes;
        notes.kept = {{model, copy, SettingsFileKeptBecause::SavedSince},
                      {model, copy, SettingsFileKeptBecause::RemovedSince},
                      {profile, QString(), SettingsFileKeptBecause::SavedSince}};
        notes.failures = {{model, false, reason},
                          {configDirectory() + QLatin1Char('/') + SettingsImportJournalName, true, reason}};
        showSettingsImportRecovery(SettingsImportRecovery::RolledBack, notes);
        notes.kept = {{model, copy, SettingsFileKeptBecause::MaybeSavedSince},
                      {profile, QString(), SettingsFileKeptBecause::MaybeSavedSince}};
        notes.failures.clear();
        showSettingsImportRecovery(SettingsImportRecovery::RolledBack, notes);
    }
    // An import refused while an earlier one's journal stays (its put-back refused), and one that a
    // file from before an earlier import stands in the way of. The files are as they were afterwards.
    chosenFile = folder + QStringLiteral("/settings.oxpkg");
    {
        const QString general = configDirectory() + QStringLiteral("/comm.xml");
        const QString journal = configDirectory() + QLatin1Char('/') + SettingsImportJournalName;
        QFile::copy(general, general + QStringLiteral(".backup"));
        QFile::copy(general, general + QStringLiteral(".importing"));
        {
            QFile file(journal);
            if (file.open(QIODevice::WriteOnly))
                file.write(encodeSettingsImportJournal(
                    SettingsImportPhase::Moving,
                    {settingsImportJournalEntry(ConfigFolderType, QStringLiteral("comm.xml"), true, "<Genercal/>")}));
        }
        const SettingsFileMove previous = setSettingsFileMove([](const QString &, const QString &) { return false; });
        page.importSettingsPackage();
        setSettingsFileMove(previous);
        QFile::remove(journal);
        QFile::remove(general + QStringLiteral(".importing"));
        QVector<SettingsPackageFile> files;
        QFile package(chosenFile);
        if (package.open(QIODevice::ReadOnly) && parseSettingsPackage(package.readAll(), files) && !files.isEmpty())
            QFile::copy(general + QStringLiteral(".backup"), settingsFolders().forType(files.at(0).folderType) +
                                                                 QLatin1Char('/') + files.at(0).name +
                                                                 QStringLiteral(".backup"));
        page.importSettingsPackage();
        if (!files.isEmpty())
            QFile::remove(settingsFolders().forType(files.at(0).folderType) + QLatin1Char('/') + files.at(0).name +
                          QStringLiteral(".backup"));
        QFile::remove(general + QStringLiteral(".backup"));
    }
    chosenFile = folder + QStringLiteral("/not-a-package.oxpkg");
    QFile junk(chosenFile);
    if (junk.open(QIODevice::WriteOnly))
        junk.write("not a package");
    junk.close();
    page.importSettingsPackage();
}

// The settings files' messages, each box measured as it is shown: a save report that gives every
// reason a save fails for, the start's report of a file that did not read, and the refusals of a
// typed text and a description too large for their file. The files are as they were afterwards.
void checkSettingsFileMessages(TextsFit &check, QWidget *parent)
{
    ScopedModalRunner runner([&check](QDialog &dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(&dialog))
            check.checkMessageBox(*box);
        return int(QDialog::Accepted);
    });
    const TabletConfigurePtr previous = currentConfigure();
    const TabletAppConfigureList profiles = appConfigures();
    const QString general = generalConfigPath();
    const QByteArray generalBytes = readFile(general);

    // Too large: a typed text as long as the limit.
    TabletConfigurePtr large = previous->clone();
    large->hotkey.keys.insert(1, std::make_shared<TabletKeyboardAction>(QStringLiteral("Text"),
                                                                        QString(MaxSettingsXmlBytes, 'x'),
                                                                        KeyboardText));
    setCurrentConfigure(large);
    unsigned unsaved = saveConfigureFiles();
    // Not written: a folder in a profile's place.
    TabletAppConfigure profile;
    profile.name = QStringLiteral("Krita");
    const QString obstacle = appConfigDirectory() + QStringLiteral("/Krita.xml");
    QDir().mkpath(obstacle);
    setAppConfigures({profile});
    if (!saveAppConfigures())
        unsaved |= UnsavedProfiles;
    // No room for another copy of a damaged "comm.xml".
    for (int n = 1; n <= MaxUnreadableCopies; ++n)
        writeFile(unreadableCopyPath(general, n), "<Copy");
    writeFile(general, "<Damaged");
    TabletGeneralConfigure read;
    readGeneralConfigure(read);
    setCurrentConfigure(previous);
    unsaved |= saveConfigureFiles();
    reportSave(parent, unsaved);

    // At start: the damaged file, kept under a free name.
    QFile::remove(unreadableCopyPath(general, MaxUnreadableCopies));
    reportUnreadableSettingsAtStart(parent);

    // The editor's refusal: a file a few bytes short of the limit.
    TabletConfigurePtr full = previous->clone();
    auto filler = std::make_shared<TabletKeyboardAction>(QStringLiteral("Text"), QString(), KeyboardText);
    full->hotkey.keys.insert(1, filler);
    filler->keys = QString(MaxSettingsXmlBytes - int(configureFileBytes(*full).size()) - 100, 'x');
    setCurrentConfigure(full);
    {
        ZActionSelectDlg editor(ActionSelectData{QStringLiteral("[ K2 ]"), nullptr, false});
        showCentred(editor);
        editor.findChild<QListWidget *>(QStringLiteral("asdMenu"))->setCurrentRow(0);
        editor.findChild<QCheckBox *>(QStringLiteral("checkTextMode"))->setChecked(true);
        editor.findChild<QTextEdit *>(QStringLiteral("asdTextEdit"))->setPlainText(QString(200, '<'));
        editor.findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
        editor.hide();
    }
    renamedAction(filler, QString(255, '"'), parent);

    setCurrentConfigure(previous);
    QDir().rmdir(obstacle);
    setAppConfigures(profiles);
    saveAppConfigures();
    for (int n = 1; n <= MaxUnreadableCopies; ++n)
        QFile::remove(unreadableCopyPath(general, n));
    writeFile(general, generalBytes);
    TabletGeneralConfigure again;
    readGeneralConfigure(again);
    takeSetAsideFiles();
    takeFailedSaves();
}

// As a click on the menu's row: the page shows also when the row was already the current one.
void choose(QListWidget *menu, int row)
{
    menu->setCurrentRow(row);
    emit menu->itemClicked(menu->item(row));
}

void checkLanguage(TextsFit &check, TabletLanguage::LanguageType language, MainWindow &window, const QString &scratch)
{
    window.show();
    window.bringToFront();
    auto *mainMenu = window.findChild<QListWidget *>(QStringLiteral("menuMain"));
    auto *settingsMenu = window.findChild<QListWidget *>(QStringLiteral("menuSettings"));
    // The pen, hotkey and mapping pages of each tablet: a TM09 (keys) and a TM28 (dials too).
    auto *devices = window.findChild<QComboBox *>(QStringLiteral("comboDevices"));
    for (int device = 0; devices && device < devices->count(); ++device) {
        devices->setCurrentIndex(device);
        settle();
        for (int row = 0; mainMenu && row < mainMenu->count(); ++row) {
            choose(mainMenu, row);
            check.checkWindow(&window);
        }
    }
    if (devices)
        devices->setCurrentIndex(0);
    for (int row = 0; settingsMenu && row < settingsMenu->count(); ++row) {
        choose(settingsMenu, row);
        check.checkWindow(&window);
    }
    // The pen page with the curve editor shown.
    auto *penPage = window.findChild<ZPenPanel *>(QStringLiteral("penPanel"));
    if (penPage && mainMenu) {
        const bool curve = currentConfigure()->pen.curveEnable;
        currentConfigure()->pen.curveEnable = true;
        penPage->reloadFromConfiguration();
        choose(mainMenu, 0);
        check.checkWindow(&window);
        currentConfigure()->pen.curveEnable = curve;
        penPage->reloadFromConfiguration();
    }

    auto *settingsPage = window.findChild<ZSettingsPanel *>(QStringLiteral("settingsPanel"));
    if (settingsPage && settingsMenu) {
        choose(settingsMenu, 0);
        settingsPage->showDiagnose();
        settle();
        check.checkWindow(settingsPage->diagnoseDialog());
        settingsPage->hideDiagnose();
        checkMessageBoxes(check, *settingsPage, scratch);
        checkSettingsFileMessages(check, settingsPage);
        // An imported package brings its own language along.
        tabletLanguage.setLanguage(language);
        currentConfigure()->general.language = language;
    }
    window.hide();

    ZNotDetectedDlg *notice = window.notDetectedDialog();
    showCentred(*notice);
    check.checkWindow(notice);
    notice->hide();

    checkDialogs(check);

    // The toast: the pages' confirmation, the actions' names and the dial's pair of actions.
    for (const char *context : {"ZPenPanel", "ZHotkeyPanel", "ZMappingPanel"})
        check.checkToast(QCoreApplication::translate(context, "Configuration saved"));
    for (const char *name :
         {"Zoom In", "Zoom Out", "Undo", "Redo", "Brush", "Eraser", "Hand Tool", "Pen", "Wheel Up", "Wheel Down",
          "Pen/Eraser", "Right Click", "Keyboard", "Mouse", "Device", "Application", "Media"})
        check.checkToast(tabletLanguage.translateTip(QLatin1String(name)));
    const auto tipOf = [](const TabletActionPtr &action) {
        return action ? tabletLanguage.translateTip(action->tip) : QString();
    };
    for (const QString &file : QDir(QStringLiteral(":/res/conf")).entryList({QStringLiteral("*.xml")})) {
        const TabletConfigurePtr defaults = loadConfigure(file.chopped(4), true);
        if (!defaults)
            continue;
        for (const TabletDialBinding &dial : defaults->hotkey.dials)
            for (const ActionPair &pair : dial.pairs)
                check.checkToast(tipOf(pair.first) + QStringLiteral(" /  ") + tipOf(pair.second));
    }
    for (const char *name : {"Pen", "Eraser"})
        check.checkToast(QCoreApplication::translate("AppLogic", name));
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("OX_SIMULATED_TABLETS"))
        qputenv("OX_SIMULATED_TABLETS", QByteArray("TM09,TM28"));
    prepareStandIns();
    QTemporaryDir data;
    if (!data.isValid())
        return 2;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());

    QApplication application(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    if (runsOnHeadlessPlatform()) {
        std::fprintf(stderr, "needs an X display of 1920 x 1080 (run it under xvfb-run)\n");
        return 2;
    }
    QString only;
    const QStringList arguments = application.arguments();
    const int languageIndex = arguments.indexOf(QStringLiteral("-language"));
    if (languageIndex > 0 && languageIndex + 1 < arguments.size())
        only = arguments.at(languageIndex + 1);
    int shard = 0;
    int shards = 1;
    const int shardIndex = arguments.indexOf(QStringLiteral("-shard"));
    if (shardIndex > 0 && !parseShard(arguments.value(shardIndex + 1), shard, shards)) {
        std::fprintf(stderr, "-shard needs k/n with 1 <= k <= n\n");
        return 2;
    }

    const QString baseStyleSheet = readTextFile(QStringLiteral(":/res/qss/normal/qss-BaseWidget.qss"));
    if (!baseStyleSheet.isEmpty())
        application.setStyleSheet(baseStyleSheet);
    loadResources();

    // Two monitors; the second a pen display that answers DDC/CI for the colour dialog.
    SimulatedMonitor primary;
    primary.pnpId = "DEL4321";
    primary.mode = QRect(0, 0, 1920, 1080);
    primary.primary = true;
    SimulatedMonitor pen;
    pen.pnpId = "OXL1234";
    pen.mode = QRect(1920, 0, 1920, 1080);
    SimulatedDdc ddc;
    ddc.colorPreset = 11;
    pen.ddc = ddc;
    setSimulatedMonitors({primary, pen});
    setDDCPause([](unsigned) {});

    QElapsedTimer clock;
    clock.start();
    QStringList overflows;
    int measured = 0;
    int languages = 0;
    {
        MainWindowOptions options;
        options.wintab.ipc.session = "textsfit";
        options.wintab.ipc.runtimeDir = QDir(data.path()).absoluteFilePath(QStringLiteral("run")).toStdString();
        options.headless = false;
        QDir().mkpath(QString::fromStdString(options.wintab.ipc.runtimeDir));
        MainWindow window(options);
        presentMainWindow(window, false);
        settle();
        for (int index = 0; index < int(std::size(kLanguages)); ++index) {
            const LanguageFile &language = kLanguages[index];
            if ((!only.isEmpty() && only != QLatin1String(language.name)) || index % shards != shard)
                continue;
            if (!tabletLanguage.setLanguage(language.type)) {
                overflows << QStringLiteral("[%1] the translation does not load").arg(QLatin1String(language.name));
                continue;
            }
            currentConfigure()->general.language = language.type;
            settle();
            TextsFit check;
            check.language = QLatin1String(language.name);
            check.listAll = arguments.contains(QStringLiteral("-all"));
            checkLanguage(check, language.type, window, QDir(data.path()).absoluteFilePath(QStringLiteral("packages")));
            overflows << check.overflows;
            measured += check.measured;
            ++languages;
        }
        window.appLogic.stop();
    }
    setDDCPause({});
    clearSimulatedDisplays();

    for (const QString &line : overflows)
        std::printf("%s\n", qUtf8Printable(line));
    std::printf("%d texts measured in %d languages in %.1f s: %s\n", measured, languages, clock.elapsed() / 1000.0,
                overflows.isEmpty() ? "every text fits"
                                    : qUtf8Printable(QStringLiteral("%1 do not fit").arg(overflows.size())));
    return overflows.isEmpty() && languages > 0 ? 0 : 1;
}
