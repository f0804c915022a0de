#pragma once
// The diagnosis: a modeless window with a report of the driver's state (operating system, the
// pointer, keyboard and Wintab drivers, the installed Stylink builds, the tablet, the monitors)
// and, while it is shown, the last pen, key, dial or touch packet the input core processed. The
// settings page owns it, shows it and builds the report when asked; packets that arrive while it
// is hidden are dropped. It reaches the input core only through the main window's link. GUI thread.

#include <QDialog>
#include <QVariant>
#include <memory>

#include "dialogs/stylinkcheck.h"
#include "widgets/uilanguage.h"

namespace Ui {
class ZDiagnoseDlg;
}

class ZDiagnoseDlg : public QDialog, public UILanguage
{
    Q_OBJECT

public:
    // Connects the main window's input core, when there is one, with queued connections.
    explicit ZDiagnoseDlg(QWidget *parent = nullptr);
    ~ZDiagnoseDlg() override;

    // Builds the report of this moment into the information box.
    void buildDiagnosticReport();
    // The operating-system line of this system.
    static QString osDescription();
    void retranslate() override;

    // Replaces the tables of the known Stylink builds (the generated ones by default).
    void setDigestTables(const LibraryDigestTable &x64, const LibraryDigestTable &x86);

public slots:
    void showPenData(const QVariant &data);
    void showComponentData(const QVariant &data);

private slots:
    // True, and `ver` set, when the installed library of that width is a known build.
    bool stylinkFileExist(bool x64, QString &ver);
    void on_btnClose_clicked();

private:
    std::unique_ptr<Ui::ZDiagnoseDlg> ui;
    LibraryDigestTable digestsX64;
    LibraryDigestTable digestsX86;
};
