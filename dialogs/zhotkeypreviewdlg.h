#pragma once
// The hotkey preview: a small modeless window that lists, read-only, every binding of one set
// (the global bindings of the hotkey settings or those of one per-application profile) on three
// pages of a tool box: keys and virtual keys, dials with all their modes, touch areas.
//
// Hidden, only its title follows the refreshes; shown, the pages follow them too. Closing hides it.

#include <QDialog>
#include <QList>
#include <memory>

#include "config/tabletaction.h"
#include "config/tabletdialbinding.h"

class TabletAppConfigure;
struct TabletHotkeyConfigure;

namespace Ui {
class ZHotkeyPreviewDlg;
}

class ZHotkeyPreviewDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int pageCount = 3;

    explicit ZHotkeyPreviewDlg(QWidget *parent = nullptr);
    ~ZHotkeyPreviewDlg() override;

    // Refresh with the bindings of the hotkey settings or of one profile: `page` is the page to show
    // (0 keys, 1 dials, 2 touch areas; any other value shows the keys), `rebuild` false only turns
    // to the page, `name` goes into the title.
    void showGlobalHotkeys(const TabletHotkeyConfigure &hotkey, int page, bool rebuild, const QString &name);
    void showApplicationHotkeys(const TabletAppConfigure &profile, int page, bool rebuild, const QString &name);

    void retranslate();

private slots:
    void on_toolBox_currentChanged(int index);
    void on_btnClose_clicked();

private:
    void showHotkeys(const TabletActionMap &keys, const TabletActionMap &virtualKeys, const TabletDialMap &dials,
                     const TabletActionMap &touches, int page, bool rebuild, const QString &name);

    std::unique_ptr<Ui::ZHotkeyPreviewDlg> ui;
    QList<QWidget *> pages; // the pages built by the last rebuild: keys, dials, touch areas
};
