#pragma once
// The application picker: the dialog in which the user chooses the programs that get their own
// per-application profile. A strip at the top shows one icon per profile, the table below lists
// the programs running now. The dialog edits its own copy of the profile list; OK installs it
// (nothing is written to disk here), Cancel, the close button and Esc leave the list alone.
// Run modally by the main window. GUI thread only.

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

#include "config/tabletappconfigure.h"
#include "service/apps/processentry.h"

class QTableWidgetItem;

namespace Ui {
class ZAppSelectDlg;
}

// Where the picker takes the running programs from: runningGuiProcesses() by default.
using RunningProcessSource = std::function<std::vector<ProcessEntry>()>;
// Replaces the source (tests and the screenshot tool give a fixed list); an empty function restores
// the default. Returns the source it replaces.
RunningProcessSource setRunningProcessSource(RunningProcessSource source);

// The programs in the order the picker lists them: by name without regard to letter case, programs
// of equal names in the order given.
std::vector<ProcessEntry> sortedByName(std::vector<ProcessEntry> processes);

class ZAppSelectDlg : public QDialog
{
    Q_OBJECT

public:
    explicit ZAppSelectDlg(QWidget *parent = nullptr);
    ~ZAppSelectDlg() override;

private slots:
    void on_asdTableProcess_itemSelectionChanged();
    void on_asdTableProcess_itemDoubleClicked(QTableWidgetItem *item);
    void on_btnAdd_clicked();
    void on_btnSub_clicked();
    void on_asdTableUser_cellDoubleClicked(int row, int column);
    void on_btnClear_clicked();
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    void fillProcessTable();
    void fillUserStrip();
    void addSelectedProcess();
    void removeCurrentProfile();

    std::unique_ptr<Ui::ZAppSelectDlg> ui;
    std::vector<ProcessEntry> processes; // row i of the process table
    TabletAppConfigureList profiles;     // column i of the strip; the working copy
};
