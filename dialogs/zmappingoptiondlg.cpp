/*
 * Builds an options dialog around its own copy of the mapping options. One row numbers the
 * monitors and, for a pen display, a second row leads to the colour dialog. The rows act at once
 * through their activated signal, while OK and Cancel only end the dialog with a result code. Both
 * actions read the monitor list afresh each time they run.
 */
#include "dialogs/zmappingoptiondlg.h"

#include "dialogs/optiondialogs.h"
#include "dialogs/zddccontroldlg.h"
#include "dialogs/zscreendetectdlg.h"
#include "service/displays/monitors.h"
#include "ui_zmappingoptiondlg.h"
#include "widgets/zrichitem.h"
#include "widgets/zrichlist.h"

ZMappingOptionDlg::ZMappingOptionDlg(const MappingOptions &input, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::ZMappingOptionDlg>()), m_options(input)
{
    ui->setupUi(this);
    setUpOptionDialog(*this, ui->modFrame, ui->modWidgetTitle,
                      QStringLiteral(":/res/qss/normal/qss-ZMappingOptionDlg.qss"), tr("More Options"));
    ZRichList *list = ui->modWidgetRichList;
    list->setTitle(tr("Screen"));
    list->reserveTitleSpace(true);

    auto *identify = new ZRichItem(ZRichItem::Arrow, tr("Screen Identify"), tr("Detect and identify screens"));
    connect(identify, &ZRichItem::activated, this, &ZMappingOptionDlg::identifyScreens);
    list->addItem(identify);

    // The colour row exists only for a pen display. If the selected monitor is not one, the row
    // stays visible but disabled, and its caption gives the reason.
    if (m_options.penDisplay) {
        const QString caption =
            m_options.ownMonitor ? tr("Adjust screen color") : tr("The target screen is not supported");
        auto *colour = new ZRichItem(ZRichItem::Arrow, tr("Color Temperature"), caption);
        list->addItem(colour);
        if (m_options.ownMonitor)
            connect(colour, &ZRichItem::activated, this, &ZMappingOptionDlg::openColorDialog);
        else
            colour->setItemDisabled(true);
    }
}

ZMappingOptionDlg::~ZMappingOptionDlg() = default;

// One number per monitor, from 1 in the order of the monitor list. While the first set still shows,
// a second press changes nothing.
void ZMappingOptionDlg::identifyScreens()
{
    // Each pointer turns null when its overlay deletes itself, so it is tested before use. The
    // overlays start together, so the first one stands for the whole set.
    if (!m_overlays.isEmpty() && m_overlays.first() && m_overlays.first()->isVisible())
        return;
    for (const QPointer<ZScreenDetectDlg> &overlay : qAsConst(m_overlays)) {
        if (overlay) {
            overlay->close();
            // With WA_DeleteOnClose, close only schedules the deletion, so this delete frees the
            // overlay at once.
            delete overlay.data();
        }
    }
    m_overlays.clear();
    int number = 1;
    for (const MonitorRecord &monitor : enumerateMonitors(false)) {
        auto *overlay = new ZScreenDetectDlg;
        overlay->setAttribute(Qt::WA_DeleteOnClose);
        overlay->showScreenId(number++, monitor.monitorRect);
        m_overlays.append(overlay);
    }
}

void ZMappingOptionDlg::openColorDialog()
{
    ZDDCControlDlg dialog(this);
    const std::vector<MonitorRecord> monitors = enumerateMonitors(false);
    // The index was chosen earlier and the list is new, so it is checked again: with two monitors
    // left, index 2 opens nothing.
    if (m_options.screenIndex >= 0 && std::size_t(m_options.screenIndex) < monitors.size())
        dialog.openForMonitor(monitors[std::size_t(m_options.screenIndex)]);
}

void ZMappingOptionDlg::on_btnCancel_clicked()
{
    reject();
}

void ZMappingOptionDlg::on_btnOK_clicked()
{
    accept();
}
