/*
 * Turns clicks on a settings row into one activated signal that carries the row's type. Both
 * constructors run buildForm; the typed one then fills in the texts and picks what stands at the
 * right. The signal has two sources: the row button's slot and the switch child's own
 * stateChanged. Setting the switch from code stays silent, because ZSwitchButton signals only from
 * its mouse release.
 */
#include "widgets/zrichitem.h"

#include <QCursor>
#include <QMouseEvent>

#include "ui_zrichitem.h"
#include "widgets/uihelpers.h"

ZRichItem::ZRichItem(RichItemType type, const QString &title, const QString &caption, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::ZRichItem>())
{
    // The labels and the switch exist only once buildForm has run setupUi, so the setters below
    // must come after it.
    buildForm();
    itemType = type;
    setTitle(title);
    setCaption(caption);
    ui->widgetSwitch->hide();
    switch (type) {
    case Switch:
        ui->widgetSwitch->show();
        break;
    case Arrow:
        ui->riLabelIcon->setPixmap(QPixmap(QStringLiteral(":/res/image/comm/16x16/triangle_right_16x16.png")));
        break;
    case Link:
        ui->riLabelIcon->setPixmap(QPixmap(QStringLiteral(":/res/image/comm/16x16/link_16x16.png")));
        break;
    default:
        // Without the row button a Plain row has nothing that could call on_riBtnMain_clicked.
        ui->riBtnMain->hide();
        break;
    }
}

ZRichItem::ZRichItem(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::ZRichItem>())
{
    buildForm();
}

ZRichItem::~ZRichItem() = default;

void ZRichItem::buildForm()
{
    // The signal's argument type, known by name to queued connections and signal spies.
    qRegisterMetaType<ZRichItem::RichItemType>();
    ui->setupUi(this);
    applyStyleSheetFile(this, QStringLiteral(":/res/qss/normal/qss-ZRichItem.qss"));
    ui->riLabelIcon->setText(QString());
    // The picture is part of the row: a click on it reaches the row button beneath.
    ui->riLabelIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(ui->widgetSwitch, &ZSwitchButton::stateChanged, this, [this] { emit activated(Switch); });
}

void ZRichItem::setTitle(const QString &text)
{
    titleText = text;
    ui->riLabelTitle->setText(text);
}

void ZRichItem::setCaption(const QString &text)
{
    captionText = text;
    ui->riLabelCaption->setText(text);
}

bool ZRichItem::isSwitchOn() const
{
    return ui->widgetSwitch->isOn();
}

void ZRichItem::setSwitchOn(bool on)
{
    ui->widgetSwitch->setOn(on);
}

void ZRichItem::setItemDisabled(bool disabled)
{
    // Enabling the row again leaves the switch off; its earlier state is not kept.
    if (disabled)
        ui->widgetSwitch->setOn(false);
    setDisabled(disabled);
}

void ZRichItem::on_riBtnMain_clicked()
{
    if (itemType == Plain)
        return;
    // A click of the row (not a key press with the pointer elsewhere) toggles the switch.
    if (itemType == Switch && rect().contains(mapFromGlobal(QCursor::pos())))
        ui->widgetSwitch->setOn(!ui->widgetSwitch->isOn());
    // Sent after the toggle, so a slot that calls isSwitchOn reads the new state. A key press with
    // the pointer elsewhere still signals, with the switch unchanged.
    emit activated(itemType);
}

void ZRichItem::mousePressEvent(QMouseEvent *event)
{
    // An ignored mouse event would travel on to the parent widget; accepting it ends it at this
    // row.
    event->accept();
}

void ZRichItem::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void ZRichItem::paintEvent(QPaintEvent *)
{
    paintStyleSheetBackground(this);
}
