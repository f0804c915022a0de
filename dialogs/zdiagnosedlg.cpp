/*
 * Writes a report of the system into one box when asked and the text of incoming tablet packets
 * into another as they come. The report is a list of lines in a fixed order (system, drivers,
 * tablet, monitors) that is turned into HTML at the end. Packets come as QVariants from the main
 * window's input signals, connected once in the constructor; without a main window link, only the
 * report works.
 */
#include "dialogs/zdiagnosedlg.h"

#include <QStringList>
#include <QSysInfo>

#include "dialogs/diagnosereport.h"
#include "service/applogic.h"
#include "service/displays/monitors.h"
#include "service/hid/tabletdevice_win32.h"
#include "service/pen/tabletpacketwrapper.h"
#include "ui_zdiagnosedlg.h"
#include "widgets/inputsignals.h"
#include "widgets/mainwindowlink.h"
#include "widgets/uihelpers.h"
#include "widgets/ztitlebar.h"

ZDiagnoseDlg::ZDiagnoseDlg(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::ZDiagnoseDlg>()), digestsX64(libraryDigestsX64()),
      digestsX86(libraryDigestsX86())
{
    ui->setupUi(this);
    applyStyleSheetFile(this, QStringLiteral(":/res/qss/normal/qss-ZDiagnoseDlg.qss"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setDropShadow(ui->ddFrame, windowShadowColour(), windowShadowBlurRadius);
    ui->ddWidgetTitle->setButtons(ZTitleBar::CloseButton);
    ui->ddWidgetTitle->setTitle(tr("Diagnose"));

    if (MainWindowLink *link = mainWindowLink()) {
        // Registered before connecting, so that no packet can arrive ahead of its type.
        registerTabletPacketMetaTypes();
        InputSignals *input = &link->inputSignals();
        connect(input, &InputSignals::penDataChanged, this, &ZDiagnoseDlg::showPenData);
        connect(input, &InputSignals::componentDataChanged, this, &ZDiagnoseDlg::showComponentData);
    }
}

ZDiagnoseDlg::~ZDiagnoseDlg() = default;

QString ZDiagnoseDlg::osDescription()
{
    return osDescriptionText(QSysInfo::productType(), QSysInfo::productVersion(), QSysInfo::kernelVersion(),
                             QSysInfo::currentCpuArchitecture());
}

void ZDiagnoseDlg::setDigestTables(const LibraryDigestTable &x64, const LibraryDigestTable &x86)
{
    digestsX64 = x64;
    digestsX86 = x86;
}

// The width picks both the library to examine and the digest table it is compared with.
bool ZDiagnoseDlg::stylinkFileExist(bool x64, QString &ver)
{
    return installedStylinkVersion(x64, x64 ? digestsX64 : digestsX86, ver);
}

// Replaces the previous report as a whole. Without a main window link the driver status is 0 and
// the tablet line is left out, but the other lines are still made.
void ZDiagnoseDlg::buildDiagnosticReport()
{
    const QString os = osDescription();
    QStringList lines{QStringLiteral("OS: ") + os};

    StylinkFound x86;
    StylinkFound x64;
    x86.found = stylinkFileExist(false, x86.version);
    x64.found = stylinkFileExist(true, x64.version);
    MainWindowLink *link = mainWindowLink();
    const int status = link ? link->inputCore().driverStatus() : 0;
    lines << driverStatusText(status, os, x86, x64);

    if (link) {
        // The shared pointer keeps the device object alive while its line is written, even if the
        // input core lets go of it meanwhile.
        if (const std::shared_ptr<TabletDevice_Win32> device = link->inputCore().currentDevice())
            lines << deviceText(device->info());
    }
    lines << screenTexts(enumerateMonitors(false));
    ui->editInfo->setHtml(diagnosticReportHtml(lines));
}

// A hidden window or a variant of another type is ignored. When penPacketText returns false, the
// text of the last packet stays in the box.
void ZDiagnoseDlg::showPenData(const QVariant &data)
{
    if (!isVisible() || !data.canConvert<TabletPenPacketWrapper>())
        return;
    QString text;
    if (penPacketText(data.value<TabletPenPacketWrapper>(), text))
        ui->editData->setPlainText(text);
}

// Writes to the same box as showPenData, so the latest packet of either kind replaces the other.
void ZDiagnoseDlg::showComponentData(const QVariant &data)
{
    if (!isVisible() || !data.canConvert<TabletComponentPacketWrapper>())
        return;
    ui->editData->setPlainText(componentPacketText(data.value<TabletComponentPacketWrapper>()));
}

void ZDiagnoseDlg::retranslate()
{
    ui->retranslateUi(this);
    // The title was set by code, so it is translated here separately from the form's own texts.
    ui->ddWidgetTitle->setTitle(tr("Diagnose"));
}

void ZDiagnoseDlg::on_btnClose_clicked()
{
    close();
}
