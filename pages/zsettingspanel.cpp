/*
 * Builds the settings page from a static table of groups and rows, connects the rows to their
 * actions and fills them from the current configuration. A changed language or switch is written
 * into that configuration first and then goes through commitConfiguration(), which hands it to the
 * input core and saves it. While the rows are being filled, the updating guard makes that commit
 * return early. Import and reset replace whole sets of settings and then ask the main window for a
 * rescan. The untranslated titles tie the table to the live rows, for lookup and for
 * retranslation.
 */
#include "pages/zsettingspanel.h"

#include <QDate>
#include <QFileDialog>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "config/appconfigurefile.h"
#include "config/configurefile.h"
#include "config/tabletconfigure.h"
#include "dialogs/zdiagnosedlg.h"
#include "dialogs/zmsgboxdlg.h"
#include "pages/pageutils.h"
#include "pages/savereport.h"
#include "pages/scrollsync.h"
#include "pages/settingsimportstart.h"
#include "pages/settingspackage.h"
#include "pages/zlanguageitem.h"
#include "service/configureloader.h"
#include "ui_zsettingspanel.h"
#include "widgets/mainwindowlink.h"
#include "widgets/modalrunner.h"
#include "widgets/uihelpers.h"
#include "widgets/zrichitem.h"
#include "widgets/zrichlist.h"

namespace {

const QSize sideItemSize(140, 42);
const QString messageIcon = QStringLiteral(":/res/image/comm/32x32/settings_32x32.png");

// The groups, in page order, and their rows.
const char *const groupTitles[] = {
    QT_TRANSLATE_NOOP("ZSettingsPanel", "Language"),         QT_TRANSLATE_NOOP("ZSettingsPanel", "Pen Feature"),
    QT_TRANSLATE_NOOP("ZSettingsPanel", "Tablet Feature"),   QT_TRANSLATE_NOOP("ZSettingsPanel", "General"),
    QT_TRANSLATE_NOOP("ZSettingsPanel", "Backup & Restore"), QT_TRANSLATE_NOOP("ZSettingsPanel", "Maintenance"),
};
// Taken from the table, so a new title extends both the side list and the column without further
// changes.
constexpr int groupCount = int(sizeof(groupTitles) / sizeof(groupTitles[0]));

enum class RowAction { Switch, Export, Import, Reset, Diagnose };

// One row of the page. The title is also the row's key in titleItems, so it must be unique across
// all groups.
struct SettingRow
{
    // Index into groupTitles; buildRows() compares it with each group in turn, so a number outside
    // that table would leave the row unbuilt.
    int group;
    const char *title;
    const char *caption;
    RowAction action;
    bool TabletGeneralConfigure::*field; // the switch rows' setting
};

// Within a group the rows appear in the order of this table. Group 0 has no entry here: its one
// row is the language item, which buildRows() adds by hand.
const SettingRow settingRows[] = {
    {1, QT_TRANSLATE_NOOP("ZSettingsPanel", "Pen tilt data"),
     QT_TRANSLATE_NOOP("ZSettingsPanel", "When enabled, output pen tilt Angle data"), RowAction::Switch,
     &TabletGeneralConfigure::tilt},
    {2, QT_TRANSLATE_NOOP("ZSettingsPanel", "Tablet auto rotation"),
     QT_TRANSLATE_NOOP("ZSettingsPanel", "Tablet follows the OS screen orientation"), RowAction::Switch,
     &TabletGeneralConfigure::orientation},
    {3, QT_TRANSLATE_NOOP("ZSettingsPanel", "Hotkey description"),
     QT_TRANSLATE_NOOP("ZSettingsPanel", "Switch of hotkey description"), RowAction::Switch,
     &TabletGeneralConfigure::message},
    {3, QT_TRANSLATE_NOOP("ZSettingsPanel", "Hotkey synchronized response"),
     QT_TRANSLATE_NOOP("ZSettingsPanel", "Syncs with user key actions"), RowAction::Switch,
     &TabletGeneralConfigure::hotkeySync},
    {4, QT_TRANSLATE_NOOP("ZSettingsPanel", "Export Settings"),
     QT_TRANSLATE_NOOP("ZSettingsPanel", "Backup current settings"), RowAction::Export, nullptr},
    {4, QT_TRANSLATE_NOOP("ZSettingsPanel", "Import Settings"),
     QT_TRANSLATE_NOOP("ZSettingsPanel", "Restore current settings"), RowAction::Import, nullptr},
    {4, QT_TRANSLATE_NOOP("ZSettingsPanel", "Reset"), QT_TRANSLATE_NOOP("ZSettingsPanel", "Reset to default settings"),
     RowAction::Reset, nullptr},
    {5, QT_TRANSLATE_NOOP("ZSettingsPanel", "Diagnose"),
     QT_TRANSLATE_NOOP("ZSettingsPanel", "Check the current data status of the tablet"), RowAction::Diagnose, nullptr},
};

// The stored language as the row shows it: a value outside the table (255: not set) is the
// system's.
int shownLanguage(qint32 stored)
{
    // Relies on English being the lowest and Portuguese the highest language value; a language
    // numbered outside them would be shown as the system's.
    return stored >= TabletLanguage::English && stored <= TabletLanguage::Portuguese ? int(stored)
                                                                                     : int(systemLanguage());
}

} // namespace

ZSettingsPanel::ZSettingsPanel(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::ZSettingsPanel>()), diagnose(std::make_unique<ZDiagnoseDlg>())
{
    ui->setupUi(this);
    const QString styleSheet = readTextFile(QStringLiteral(":/res/qss/normal/qss-ZSettingsPanel.qss"));
    QScrollBar *bar = ui->spScrollArea->verticalScrollBar();
    if (!styleSheet.isEmpty()) {
        setStyleSheet(styleSheet);
        bar->setStyleSheet(styleSheet);
    }
    bar->setMaximumWidth(10);

    // The items get only their size here; their texts come from retranslate() at the end of the
    // constructor.
    for (int i = 0; i < groupCount; ++i) {
        auto *item = new QListWidgetItem(ui->spSubMenuSettings);
        item->setSizeHint(sideItemSize);
    }
    // Has to exist before buildRows(), which hands it the finished groups as its sections.
    scroll = new ScrollSync(this, ui->spSubMenuSettings, ui->spScrollArea);
    buildRows();
    ui->spSubMenuSettings->setFocusPolicy(Qt::NoFocus);
    ui->spSubMenuSettings->setCurrentRow(0);
    retranslate();
}

// Defaulted here and not in the header, where the types held by the two unique_ptr members are
// only declared and could not be deleted.
ZSettingsPanel::~ZSettingsPanel() = default;

// Creates the lists and rows group by group, then sizes the column around them. Meant to run once:
// groups and titleItems are added to and not cleared first.
void ZSettingsPanel::buildRows()
{
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(4, 0, 0, 0);
    layout->setSpacing(8);

    for (int group = 0; group < groupCount; ++group) {
        auto *list = new ZRichList(tr(groupTitles[group]), column);
        if (group == 0) {
            languageItem = new ZLanguageItem;
            connect(languageItem, &ZLanguageItem::languageChanged, this, &ZSettingsPanel::onLanguageChanged);
            list->addWidget(languageItem);
        }
        for (const SettingRow &entry : settingRows) {
            if (entry.group != group)
                continue;
            const auto type = entry.action == RowAction::Switch ? ZRichItem::Switch : ZRichItem::Arrow;
            auto *row = new ZRichItem(type, tr(entry.title), tr(entry.caption));
            titleItems.insert(QLatin1String(entry.title), row);
            list->addItem(row);
            switch (entry.action) {
            case RowAction::Switch: {
                // The lambda runs long after this loop, so it captures the member pointer by
                // value; one handler then serves all the switch rows.
                const auto field = entry.field;
                connect(row, &ZRichItem::activated, this, [this, row, field] { onSwitchChanged(row, field); });
                break;
            }
            case RowAction::Export:
                connect(row, &ZRichItem::activated, this, &ZSettingsPanel::exportSettingsPackage);
                break;
            case RowAction::Import:
                connect(row, &ZRichItem::activated, this, &ZSettingsPanel::importSettingsPackage);
                break;
            case RowAction::Reset:
                connect(row, &ZRichItem::activated, this, &ZSettingsPanel::resetSettings);
                break;
            case RowAction::Diagnose:
                connect(row, &ZRichItem::activated, this, &ZSettingsPanel::showDiagnose);
                break;
            }
        }
        groups << list;
    }
    // value() yields null for a title that is not in the table, and reloadFromConfiguration() uses
    // these pointers unchecked. A title changed in settingRows must be changed here too.
    penTiltItem = titleItems.value(QStringLiteral("Pen tilt data"));
    autoRotationItem = titleItems.value(QStringLiteral("Tablet auto rotation"));
    hotkeyDescriptionItem = titleItems.value(QStringLiteral("Hotkey description"));
    hotkeySyncItem = titleItems.value(QStringLiteral("Hotkey synchronized response"));

    // The column is as wide as the widest list and as high as all lists plus 8 pixels each. Two
    // lists of 100 and 150 pixels give 266, of which 258 are used, because there is one gap less
    // than there are lists. The sizes are read before the layout has run, so a list must know its
    // size once its rows are in.
    int width = 0;
    int height = 0;
    for (ZRichList *list : qAsConst(groups)) {
        layout->addWidget(list);
        width = std::max(width, list->width());
        height += list->height() + 8;
    }
    // The groups stay packed at the top, 8 pixels apart; the column's spare height is at its end.
    layout->addStretch(1);
    // The extra 16 pixels of width cover the left margin of 4 and leave 12 more.
    column->setFixedSize(width + 16, height);
    // The scroll area takes ownership of the column, and the lists and rows go with it.
    ui->spScrollArea->setWidget(column);
    scroll->setSections(QVector<QWidget *>(groups.cbegin(), groups.cend()));
}

void ZSettingsPanel::hideDiagnose()
{
    diagnose->hide();
}

// Needs a current configuration. Under the guard a row's signal still reaches its handler, which
// writes the value back and may switch the language, but the commit that follows does nothing, so
// filling the page saves no file.
void ZSettingsPanel::reloadFromConfiguration()
{
    UpdatingGuard guard(*this);
    const TabletGeneralConfigure &general = currentConfigure()->general;
    // A language that differs from the row's switches the interface at once (the row's signal);
    // it is saved with the next change.
    languageItem->setCurrentLanguage(shownLanguage(general.language));
    penTiltItem->setSwitchOn(general.tilt);
    autoRotationItem->setSwitchOn(general.orientation);
    hotkeyDescriptionItem->setSwitchOn(general.message);
    hotkeySyncItem->setSwitchOn(general.hotkeySync);
}

// The input core gets the change before the files are written, so a failed save does not hold it
// back; the save's result goes to the report.
void ZSettingsPanel::commitConfiguration()
{
    if (isUpdating())
        return;
    applyToInputCore();
    reportSave(this, saveConfigureFiles());
}

void ZSettingsPanel::onLanguageChanged(TabletLanguage::LanguageType type)
{
    tabletLanguage.setLanguage(type);
    currentConfigure()->general.language = type;
    commitConfiguration();
}

// Reads the switch after the fact: the row must have flipped before it emits activated, or the old
// state would be stored.
void ZSettingsPanel::onSwitchChanged(ZRichItem *row, bool TabletGeneralConfigure::*field)
{
    currentConfigure()->general.*field = row->isSwitchOn();
    commitConfiguration();
}

void ZSettingsPanel::showResult(const QString &title, const QString &text)
{
    ZMsgboxDlg box(this);
    box.setWindowTitle(title);
    box.setText(text);
    box.setIconPixmap(QPixmap(messageIcon));
    // The buttons must be set before button() can find one to give it the translated text.
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(tr("OK"));
    runModal(box);
}

QString ZSettingsPanel::leftOutText(const QVector<SettingsFileLeftOut> &leftOut)
{
    // An empty text lets the callers append the result without a test of their own.
    if (leftOut.isEmpty())
        return {};
    // A box that still fits the screen: the first names, then how many more.
    constexpr int shown = 10;
    QString text = QStringLiteral("\n\n") + tr("These settings files were left out:");
    for (int i = 0; i < leftOut.size() && i < shown; ++i) {
        const SettingsFileLeftOut &file = leftOut.at(i);
        QString reason;
        switch (file.fault) {
        // An entry that carries no fault is still listed, with the same wording as a damaged file.
        case SettingsFileFault::None:
        case SettingsFileFault::Damaged:
            reason = tr("damaged");
            break;
        case SettingsFileFault::Unreadable:
            reason = tr("cannot be read");
            break;
        case SettingsFileFault::TooLarge:
            reason = tr("larger than 1 MiB");
            break;
        case SettingsFileFault::BadName:
            reason = tr("unusable file name");
            break;
        }
        // Both values are filled in by one call, so a file name that itself contains "%2" is not
        // taken for a placeholder.
        text += QStringLiteral("\n%1: %2").arg(file.name, reason);
    }
    // With 13 files, 10 are named and the last line says "and 3 more"; with exactly 10 there is no
    // such line.
    if (leftOut.size() > shown)
        text += QLatin1Char('\n') + tr("and %1 more").arg(leftOut.size() - shown);
    return text;
}

void ZSettingsPanel::exportSettingsPackage()
{
    // The inner block destroys the file dialog before the export runs and the result box opens.
    QString chosen;
    {
        // The third argument is the starting path; as it names no existing folder, its last part
        // becomes the proposed file name, "oxtablet-" and today's date in eight digits.
        QFileDialog dialog(this, tr("Export Settings"),
                           QStringLiteral("oxtablet-") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")),
                           QStringLiteral("*.oxpkg"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        if (runModal(dialog) != QDialog::Accepted)
            return;
        // value(0) gives an empty string for an empty selection, which ends the export just below.
        chosen = dialog.selectedFiles().value(0);
    }
    if (chosen.isEmpty())
        return;

    const QString title = tr("Export Settings");
    QVector<SettingsFileLeftOut> leftOut;
    // The files left out are named when the export completed and when nothing was left to export,
    // but not after a failure.
    switch (exportSettingsFiles(settingsPackagePath(chosen), settingsFolders(), &leftOut)) {
    case SettingsExportResult::Exported:
        showResult(title, tr("Settings export completed") + leftOutText(leftOut));
        break;
    case SettingsExportResult::NothingToExport:
        showResult(title, tr("No Settings are exported, please save them first") + leftOutText(leftOut));
        break;
    case SettingsExportResult::Failed:
        showResult(title, tr("Settings export abort"));
        break;
    }
}

void ZSettingsPanel::importSettingsPackage()
{
    QString path;
    {
        QFileDialog dialog(this, tr("Import Settings"), QString(), QStringLiteral("*.oxpkg"));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        if (runModal(dialog) != QDialog::Accepted)
            return;
        path = dialog.selectedFiles().value(0);
    }
    if (path.isEmpty())
        return;

    const SettingsImportResult result = importSettingsFiles(path, settingsFolders());
    // Reloaded when the files changed: imported, or put back by the recovery of an earlier import.
    if (result.complete() || result.recovery != SettingsImportRecovery::None) {
        // The profiles are loaded from the files before the rescan starts, so it does not run with
        // the old ones in place.
        setAppConfigures(loadAppConfigures());
        if (MainWindowLink *link = mainWindowLink())
            link->rescanDevices();
    }
    // Shown for every outcome, also when nothing was imported, and only after the reload.
    showResult(tr("Import Settings"), settingsImportResultText(result));
}

// Every early return comes before the first change: a declined question, no device or no defaults
// leave the settings as they were. After that the profiles are emptied, the defaults become
// current, both are saved, and the rescan and the input core follow.
void ZSettingsPanel::resetSettings()
{
    {
        ZMsgboxDlg box(this);
        box.setWindowTitle(tr("Settings"));
        box.setText(tr("This will reset all Settings to default, are you sure?"));
        box.setIconPixmap(QPixmap(messageIcon));
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.button(QMessageBox::Yes)->setText(tr("Yes"));
        box.button(QMessageBox::No)->setText(tr("No"));
        box.setDefaultButton(QMessageBox::No);
        // Anything but Yes cancels, including closing the box; No is also the default button.
        if (runModal(box) != QMessageBox::Yes)
            return;
    }
    // The defaults belong to a model, so without a current device there is nothing to load and the
    // reset ends silently.
    const std::optional<TabletDeviceInfo> device = currentDeviceInfo();
    if (!device)
        return;
    const TabletConfigurePtr defaults = loadConfigure(QString::fromStdString(device->model), true);
    if (!defaults)
        return;

    setAppConfigures({});
    // Kept in a flag because the next step overwrites the very value that the later test would
    // need.
    const bool systemLanguageChosen = defaults->general.language == TabletGeneralConfigure::LanguageNotSet;
    if (systemLanguageChosen)
        defaults->general.language = systemLanguage();
    // Must come before the language row is set: that row's signal ends in onLanguageChanged(),
    // which writes to whichever configuration is current.
    setCurrentConfigure(defaults);
    if (systemLanguageChosen) {
        // The row switches the interface language; the defaults are saved just below.
        UpdatingGuard guard(*this);
        languageItem->setCurrentLanguage(defaults->general.language);
    }
    unsigned unsaved = saveConfigureFiles();
    // The result of the first save is a set of bits; the profiles' failure is added to it, so that
    // one report covers both.
    if (!saveAppConfigures())
        unsaved |= UnsavedProfiles;
    if (MainWindowLink *link = mainWindowLink())
        link->rescanDevices();
    // Called directly, as commitConfiguration() would save and report a second time. The guard
    // above has ended with its block, so this test concerns an update begun elsewhere.
    if (!isUpdating())
        applyToInputCore();
    // Said once, for the files of the reset itself.
    reportSave(this, unsaved);
}

// The report is built once the window is up, and anew on each call, even if the window was already
// open.
void ZSettingsPanel::showDiagnose()
{
    diagnose->show();
    diagnose->activateWindow();
    diagnose->buildDiagnosticReport();
}

void ZSettingsPanel::retranslate()
{
    diagnose->retranslate();
    // Bounded by both counts, so neither a missing item nor a missing title is accessed.
    for (int i = 0; i < ui->spSubMenuSettings->count() && i < groupCount; ++i) {
        QListWidgetItem *item = ui->spSubMenuSettings->item(i);
        item->setText(tr(groupTitles[i]));
        item->setToolTip(item->text());
    }
    for (int i = 0; i < groups.size(); ++i)
        groups[i]->setTitle(tr(groupTitles[i]));
    if (languageItem)
        languageItem->retranslate();
    // The shown titles change with the language, so the rows are found by the table's literals,
    // which tr() also takes as its source texts.
    for (const SettingRow &entry : settingRows) {
        if (ZRichItem *row = titleItems.value(QLatin1String(entry.title))) {
            row->setTitle(tr(entry.title));
            row->setCaption(tr(entry.caption));
        }
    }
}

// A QWidget subclass does not paint a style sheet's background by itself, so the page does it
// here.
void ZSettingsPanel::paintEvent(QPaintEvent *)
{
    paintStyledBackground(this);
}
