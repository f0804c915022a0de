/*
 * Edits the list of application profiles next to a list of running processes. The constructor
 * reads both lists once; adding and removing then change the profiles member, and fillUserStrip
 * rebuilds the strip from it. A table row is an index into processes and a strip column an index
 * into profiles, so each view must be refilled whenever its list changes. OK hands the profiles to
 * setAppConfigures, while Cancel closes without that call.
 */
#include "dialogs/zappselectdlg.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <algorithm>

#include "config/tabletconfigure.h"
#include "service/apps/runningprocesses.h"
#include "ui_zappselectdlg.h"
#include "widgets/uihelpers.h"
#include "widgets/ztitlebar.h"

namespace {

constexpr int processRowHeight = 32;
constexpr int processIconSize = 16;
constexpr int profileCellSize = 48;
constexpr int profileIconSize = 32;
constexpr int scrollBarThickness = 10;

// Returned by reference, so that the setter and the dialog work on the same object; it is created
// on first use.
RunningProcessSource &processSource()
{
    static RunningProcessSource source;
    return source;
}

} // namespace

// The swap leaves the former source in the parameter, and the caller can put it back later. An
// open dialog does not notice the change, since the source is called only in the constructor.
RunningProcessSource setRunningProcessSource(RunningProcessSource source)
{
    std::swap(processSource(), source);
    return source;
}

std::vector<ProcessEntry> sortedByName(std::vector<ProcessEntry> processes)
{
    // Stable, so names that differ only in case, such as "Code" and "code", keep the order in
    // which the source gave them.
    std::stable_sort(processes.begin(), processes.end(), [](const ProcessEntry &a, const ProcessEntry &b) {
        return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
    });
    return processes;
}

ZAppSelectDlg::ZAppSelectDlg(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::ZAppSelectDlg>())
{
    ui->setupUi(this);
    applyStyleSheetFile(this, QStringLiteral(":/res/qss/normal/qss-ZAppSelectDlg.qss"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setDropShadow(ui->asdFrame, windowShadowColour(), windowShadowBlurRadius);
    ui->asdWidgetTitle->setButtons(ZTitleBar::CloseButton);
    ui->asdWidgetTitle->setTitle(tr("Application"));

    // The form sets what Designer shows (no editing, single selection, no focus, no headers).
    QTableWidget *table = ui->asdTableProcess;
    table->setColumnCount(1);
    table->verticalHeader()->setDefaultSectionSize(processRowHeight);
    table->verticalScrollBar()->setMaximumWidth(scrollBarThickness);
    table->setIconSize(QSize(processIconSize, processIconSize));
    ui->asdTableUser->horizontalScrollBar()->setMaximumHeight(scrollBarThickness);
    ui->asdTableUser->setIconSize(QSize(profileIconSize, profileIconSize));

    profiles = appConfigures();
    const RunningProcessSource &source = processSource();
    processes = sortedByName(source ? source() : runningGuiProcesses());
    fillProcessTable();
    fillUserStrip();
}

// Defined where the Ui class is complete, as the unique_ptr needs it to delete the object.
ZAppSelectDlg::~ZAppSelectDlg() = default;

void ZAppSelectDlg::fillProcessTable()
{
    QTableWidget *table = ui->asdTableProcess;
    table->setRowCount(int(processes.size()));
    for (int row = 0; row < int(processes.size()); ++row) {
        table->setItem(row, 0, new QTableWidgetItem(processes[row].icon, processes[row].name));
        table->setRowHeight(row, processRowHeight);
    }
}

void ZAppSelectDlg::fillUserStrip()
{
    QTableWidget *strip = ui->asdTableUser;
    // Dropping the columns drops their labels, and no column is current any more.
    strip->setColumnCount(0);
    strip->setRowCount(1);
    strip->setRowHeight(0, profileCellSize);
    strip->setShowGrid(false);
    strip->setColumnCount(profiles.size());
    QFileIconProvider fileIcons;
    for (int column = 0; column < profiles.size(); ++column) {
        const TabletAppConfigure &profile = profiles.at(column);
        // A profile without an icon of its own shows the one the system gives for the file at its
        // path.
        const QIcon icon = profile.icon.isNull() ? fileIcons.icon(QFileInfo(profile.path)) : profile.icon;
        auto *label = new QLabel;
        label->setAlignment(Qt::AlignCenter);
        label->setPixmap(icon.pixmap(profileIconSize, profileIconSize));
        label->setToolTip(profile.name);
        strip->setColumnWidth(column, profileCellSize);
        // The strip takes ownership of the label.
        strip->setCellWidget(0, column, label);
    }
}

void ZAppSelectDlg::addSelectedProcess()
{
    const int row = ui->asdTableProcess->currentRow();
    if (row < 0 || row >= int(processes.size()))
        return;
    const ProcessEntry &process = processes[row];
    // The path identifies a profile. The name is not compared, so two programs of the same name in
    // different folders can both be listed.
    const bool listed = std::any_of(profiles.cbegin(), profiles.cend(),
                                    [&](const TabletAppConfigure &profile) { return profile.path == process.path; });
    if (listed)
        return;

    // The bindings start as those of the current configuration, in action objects of their own.
    const TabletConfigurePtr copy = currentConfigure()->clone();
    TabletAppConfigure profile;
    profile.name = process.name;
    profile.path = process.path;
    profile.icon = process.icon;
    profile.buttons = copy->pen.buttons;
    profile.keys = copy->hotkey.keys;
    profile.virtualKeys = copy->hotkey.virtualKeys;
    profile.dials = copy->hotkey.dials;
    profile.touches = copy->hotkey.touches;
    profiles.append(profile);
    fillUserStrip();
}

void ZAppSelectDlg::removeCurrentProfile()
{
    // Refilling the strip leaves no column current, so a second click on the button removes
    // nothing until another profile is chosen.
    const int column = ui->asdTableUser->currentColumn();
    if (column < 0 || column >= profiles.size())
        return;
    profiles.removeAt(column);
    fillUserStrip();
}

// Only shows the path: addSelectedProcess goes by the current row, not by this text.
void ZAppSelectDlg::on_asdTableProcess_itemSelectionChanged()
{
    // A click makes the row current before it selects it; a row selected otherwise may become
    // current only after this signal, so the path follows the selection.
    const QList<QTableWidgetItem *> selected = ui->asdTableProcess->selectedItems();
    const int row = selected.isEmpty() ? ui->asdTableProcess->currentRow() : selected.first()->row();
    if (row >= 0 && row < int(processes.size()))
        ui->asdTextAppPath->setPlainText(processes[row].path);
}

void ZAppSelectDlg::on_asdTableProcess_itemDoubleClicked(QTableWidgetItem *)
{
    addSelectedProcess();
}

void ZAppSelectDlg::on_btnAdd_clicked()
{
    addSelectedProcess();
}

void ZAppSelectDlg::on_btnSub_clicked()
{
    removeCurrentProfile();
}

// The cell's position is not needed: the first press of the double click has already made its
// column current.
void ZAppSelectDlg::on_asdTableUser_cellDoubleClicked(int, int)
{
    removeCurrentProfile();
}

void ZAppSelectDlg::on_btnClear_clicked()
{
    if (profiles.isEmpty())
        return;
    profiles.clear();
    fillUserStrip();
}

void ZAppSelectDlg::on_btnOK_clicked()
{
    // Choosing a process and pressing OK is enough, without the Add button. This must come before
    // setAppConfigures, or the new profile would be missing from what is handed over; with no
    // current row, or a path already listed, it adds nothing.
    addSelectedProcess();
    setAppConfigures(profiles);
    accept();
}

void ZAppSelectDlg::on_btnCancel_clicked()
{
    reject();
}
