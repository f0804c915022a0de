/*
 * Wraps the language combo of a settings row and turns a change of its index into languageChanged.
 * The signal follows a change by setCurrentLanguage just as it follows one by the user.
 */
#include "pages/zlanguageitem.h"

#include "pages/pageutils.h"
#include "ui_zlanguageitem.h"
#include "widgets/uihelpers.h"

ZLanguageItem::ZLanguageItem(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::ZLanguageItem>())
{
    ui->setupUi(this);
    applyStyleSheetFile(this, QStringLiteral(":/res/qss/normal/qss-ZLanguageItem.qss"));
    styleComboPopup(ui->comboBox);
    ui->comboBox->installEventFilter(this);
}

ZLanguageItem::~ZLanguageItem() = default;

void ZLanguageItem::setCurrentLanguage(int index)
{
    // The combo signals only a real change, so setting the index it already has emits nothing.
    if (index >= 0 && index < ui->comboBox->count())
        ui->comboBox->setCurrentIndex(index);
}

int ZLanguageItem::currentLanguage() const
{
    return ui->comboBox->currentIndex();
}

QComboBox *ZLanguageItem::comboBox() const
{
    return ui->comboBox;
}

void ZLanguageItem::retranslate()
{
    ui->labelUseLanguage->setText(tr("Use this language"));
}

bool ZLanguageItem::eventFilter(QObject *watched, QEvent *event)
{
    if (isComboWheel(watched, event))
        return true;
    return QWidget::eventFilter(watched, event);
}

void ZLanguageItem::paintEvent(QPaintEvent *)
{
    paintStyledBackground(this);
}

void ZLanguageItem::on_comboBox_currentIndexChanged(int index)
{
    // An index of -1 means that no item is selected, which is no language to report.
    if (index >= 0)
        emit languageChanged(TabletLanguage::LanguageType(index));
}
