#include "widgets/zrichlist.h"

#include <QListWidget>
#include <QScrollBar>

#include "ui_zrichlist.h"
#include "widgets/uihelpers.h"
#include "widgets/zrichitem.h"

namespace {

constexpr int titleSpace = 32;
constexpr int listMargin = 60;  // the whole list: rows plus title and frame
constexpr int frameMargin = 18; // the frame: rows plus the list's margins
constexpr int listBorder = 2;

} // namespace

ZRichList::ZRichList(const QString &title, QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::ZRichList>())
{
    buildForm();
    setTitle(title);
}

ZRichList::ZRichList(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::ZRichList>())
{
    buildForm();
    QListWidget *list = ui->rlListWidget;
    list->horizontalScrollBar()->setEnabled(false);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setDragEnabled(false);
    list->setDragDropMode(QAbstractItemView::NoDragDrop);
    list->setMovement(QListView::Static);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

ZRichList::~ZRichList() = default;

void ZRichList::buildForm()
{
    ui->setupUi(this);
    applyStyleSheetFile(this, QStringLiteral(":/res/qss/normal/qss-ZRichList.qss"));
    QListWidget *list = ui->rlListWidget;
    list->setFocusPolicy(Qt::NoFocus);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->verticalScrollBar()->setEnabled(false);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ZRichList::addItem(ZRichItem *item)
{
    addWidget(item);
}

void ZRichList::addWidget(QWidget *widget)
{
    QListWidget *list = ui->rlListWidget;
    auto *row = new QListWidgetItem(list);
    // The row's height; no width of its own, so that the list makes it as wide as its viewport
    // (a wider row would bring in a horizontal scroll bar).
    row->setSizeHint(QSize(0, widget->height()));
    list->setItemWidget(row, widget);

    const int total = list->count() * widget->height();
    setFixedSize(width(), total + listMargin);
    ui->rlFrameList->resize(list->width(), total + frameMargin);
    list->setFixedSize(list->width(), total + listBorder);
}

void ZRichList::reserveTitleSpace(bool on)
{
    ui->rlFrameList->move(ui->rlFrameList->x(), on ? titleSpace : 0);
}

void ZRichList::setTitle(const QString &text)
{
    ui->rlLabelTitle->setText(text);
}
