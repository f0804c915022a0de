/*
 * Offers three switch rows that work directly on the bytes of the dialog's own copy of the pen
 * options. OK and Cancel differ only in the result code, so a caller has to look at that before it
 * takes the record.
 */
#include "dialogs/zpenoptiondlg.h"

#include "dialogs/optiondialogs.h"
#include "ui_zpenoptiondlg.h"
#include "widgets/zrichitem.h"
#include "widgets/zrichlist.h"

ZPenOptionDlg::ZPenOptionDlg(const PenOptions &input, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::ZPenOptionDlg>()), m_options(input)
{
    ui->setupUi(this);
    setUpOptionDialog(*this, ui->podFrame, ui->podWidgetTitle, QStringLiteral(":/res/qss/normal/qss-ZPenOptionDlg.qss"),
                      tr("More Options"));
    ZRichList *list = ui->podWidgetRichList;
    list->setTitle(QString());
    list->reserveTitleSpace(false);

    addSwitchRow(list, tr("Application"), tr("Hotkey specifies the application"), m_options.app);
    addSwitchRow(list, tr("Pressure Curve"), tr("Use the pressure curve panel"), m_options.enable);
    ZRichItem *game = addSwitchRow(list, tr("FPS Game Support"), tr("Only available in mouse mode on Windows"),
                                   m_options.gamesupport);
    // Outside mouse mode the row shows off, and the byte keeps what it was.
    if (!m_options.relative)
        game->setItemDisabled(true);
}

ZPenOptionDlg::~ZPenOptionDlg() = default;

void ZPenOptionDlg::on_btnCancel_clicked()
{
    // Nothing is rolled back here: after a cancel, options() still returns the bytes as the rows
    // left them.
    reject();
}

void ZPenOptionDlg::on_btnOK_clicked()
{
    accept();
}
