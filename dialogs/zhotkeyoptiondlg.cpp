#include "dialogs/zhotkeyoptiondlg.h"

#include <QVBoxLayout>

#include "dialogs/optiondialogs.h"
#include "ui_zhotkeyoptiondlg.h"
#include "widgets/zrichitem.h"
#include "widgets/zrichlist.h"

ZHotkeyOptionDlg::ZHotkeyOptionDlg(const HotkeyOptions &input, QWidget *parent)
    : QDialog(parent), options(input), ui(std::make_unique<Ui::ZHotkeyOptionDlg>())
{
    ui->setupUi(this);
    setUpOptionDialog(*this, ui->hodFrame, ui->hodWidgetTitle,
                      QStringLiteral(":/res/qss/normal/qss-ZHotkeyOptionDlg.qss"), tr("More Options"));
    ZRichList *list = ui->hodWidgetRichList;
    list->setTitle(QString());
    list->reserveTitleSpace(false);

    addSwitchRow(list, tr("Application"), tr("Hotkey specifies the application"), options.app);
    ZRichItem *key = addSwitchRow(list, tr("Key"), tr("Use the tablet keys "), options.featureKey);
    if (!options.keyAvailable)
        key->setItemDisabled(true);
    ZRichItem *dial = addSwitchRow(list, tr("Dial"), tr("Use the tablet dial"), options.featureDial);
    if (!options.dialAvailable)
        dial->setItemDisabled(true);
    m_dialSensitivityRow = addSwitchRow(list, tr("Dial Sensitivity"),
                                        tr("Adjust Sensitivity of the Dial on the Tablet"), options.dialSensitivity);
    if (!options.featureDial)
        m_dialSensitivityRow->setItemDisabled(true);
    options.dialSensitivity = m_dialSensitivityRow->isSwitchOn() ? 1 : 0;
    ZRichItem *touch = addSwitchRow(list, tr("Touch"), tr("Use the tablet touch"), options.featureTouch);
    if (!options.touchAvailable)
        touch->setItemDisabled(true);

    // The sensitivity row follows the dial. Disabling it shows it off and keeps its byte; enabling it
    // shows the byte again.
    connect(dial, &ZRichItem::activated, this, [this] {
        const bool on = options.featureDial != 0;
        m_dialSensitivityRow->setItemDisabled(!on);
        if (on)
            m_dialSensitivityRow->setSwitchOn(options.dialSensitivity != 0);
    });

    // The list in a container that the scroll area scrolls vertically.
    QWidget *container = ui->scrollAreaWidgetContents;
    auto *layout = new QVBoxLayout(container);
    layout->setContentsMargins(16, 16, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(list);
    container->setFixedSize(list->width() + 16, list->height() + 8);
    ui->hoScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->hoScrollArea->setWidgetResizable(true);
    // The rows lie on the body's white: the scrolled container (which the scroll area makes fill its
    // background with the palette's window colour) and the viewport paint nothing of their own,
    // whatever style sheet the dialog's parent page brings along.
    container->setAutoFillBackground(false);
    ui->hoScrollArea->viewport()->setAutoFillBackground(false);
}

ZHotkeyOptionDlg::~ZHotkeyOptionDlg() = default;

void ZHotkeyOptionDlg::on_btnCancel_clicked()
{
    reject();
}

void ZHotkeyOptionDlg::on_btnOK_clicked()
{
    accept();
}
