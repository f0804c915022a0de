/*
 * Builds a scrollable page of three sections beside a three-row side menu, and opens a web address
 * when a link row is activated. Each link row is stored with its key in linkKeys; the key selects
 * the row's texts, both when it is built and again in retranslate(), while a separate opener
 * function passes the same key to openHelpLink(). The side menu, the sections and their titles are
 * matched by position, so their order must agree.
 */
#include "pages/zhelppanel.h"

#include <QDesktopServices>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QVersionNumber>
#include <algorithm>

#include "config/tabletlanguage.h"
#include "pages/helplinks.h"
#include "pages/helpsettings.h"
#include "pages/pageutils.h"
#include "pages/scrollsync.h"
#include "ui_zhelppanel.h"
#include "widgets/programversion.h"
#include "widgets/uihelpers.h"
#include "widgets/zrichitem.h"
#include "widgets/zrichlist.h"

namespace {

const QSize sideItemSize(140, 42);
constexpr int scrollBarWidth = 10;
constexpr int contentSpacing = 8;

// Opens the link's address for the language in use now.
void openHelpLink(const char *key)
{
    QDesktopServices::openUrl(helpLinkAddress(QLatin1String(key), tabletLanguage.currentLanguage));
}

} // namespace

ZHelpPanel::ZHelpPanel(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::ZHelpPanel>())
{
    ui->setupUi(this);
    applyStyleSheetFile(this, QStringLiteral(":/res/qss/normal/qss-ZHelpPanel.qss"));
    QScrollBar *bar = ui->hpScrollArea->verticalScrollBar();
    applyStyleSheetFile(bar, QStringLiteral(":/res/qss/normal/qss-ZSettingsPanel.qss"));
    bar->setMaximumWidth(scrollBarWidth);

    // The rows are created empty and must exist before setSideItemTexts(), which fills existing
    // rows and adds none.
    for (int row = 0; row < 3; ++row)
        new QListWidgetItem(ui->hpSubMenuHelp);
    for (int row = 0; row < ui->hpSubMenuHelp->count(); ++row)
        ui->hpSubMenuHelp->item(row)->setSizeHint(sideItemSize);
    setSideItemTexts();

    // Fills `sections`, so it has to run before they are handed to the scroll sync.
    buildContent();
    scrollSync = new ScrollSync(this, ui->hpSubMenuHelp, ui->hpScrollArea);
    // A vector of ZRichList pointers does not convert to one of QWidget pointers, so it is copied
    // element by element.
    scrollSync->setSections(QVector<QWidget *>(sections.cbegin(), sections.cend()));
    ui->hpSubMenuHelp->setFocusPolicy(Qt::NoFocus);
    ui->hpSubMenuHelp->setCurrentRow(0);
}

ZHelpPanel::~ZHelpPanel() = default;

void ZHelpPanel::buildContent()
{
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(4, 0, 0, 0);
    layout->setSpacing(contentSpacing);

    auto *about = new ZRichList(tr("About"), content);
    // The row shows the program's version as its caption, see setLinkTexts().
    addLinkRow(about, kNewVersionLink, &ZHelpPanel::openNewVersionPage);
    // The brand and the legal notice are the same in every language.
    about->addItem(new ZRichItem(ZRichItem::Plain, QString::fromUtf8(kBrandName), QString::fromUtf8(kLegalNotice)));

    auto *help = new ZRichList(tr("Help List"), content);
    addLinkRow(help, kPressureHelpLink, &ZHelpPanel::openPressureHelpPage);
    addLinkRow(help, kOtherQuestionsLink, &ZHelpPanel::openOtherQuestionsPage);
    addLinkRow(help, kUserManualLink, &ZHelpPanel::openUserManualPage);
    addLinkRow(help, kMoreContentLink, &ZHelpPanel::openMoreContentPage);

    auto *contact = new ZRichList(tr("Contact Us"), content);
    addLinkRow(contact, kContactLink, &ZHelpPanel::openContactPage);

    // This order is relied on by the side menu rows and by the titles in retranslate().
    sections = {about, help, contact};
    int widest = 0;
    int height = 0;
    for (ZRichList *section : qAsConst(sections)) {
        layout->addWidget(section);
        widest = std::max(widest, section->width());
        height += section->height();
    }
    // Room for the sections and the gaps between them, so that the layout never squeezes them.
    height += contentSpacing * (int(sections.size()) - 1);
    // With three sections 100 high, the sum is 300 plus two gaps of 8, so 316, and the content
    // becomes 324 high. The 16 added to the width includes the layout's left margin of 4.
    content->setFixedSize(widest + 16, height + 8);
    // The scroll area takes ownership of the content, which was created without a parent.
    ui->hpScrollArea->setWidget(content);
}

ZRichItem *ZHelpPanel::addLinkRow(ZRichList *section, const char *key, void (*open)())
{
    // Created without texts: setLinkTexts() supplies them from the key, so that building and
    // retranslating share one source.
    auto *row = new ZRichItem(ZRichItem::Link, QString(), QString());
    linkKeys.insert(row, QLatin1String(key));
    setLinkTexts(row, QLatin1String(key));
    // The opener is a plain function pointer captured by value; with `this` as context the
    // connection ends with the panel.
    connect(row, &ZRichItem::activated, this, [open] { open(); });
    section->addItem(row);
    return row;
}

QString ZHelpPanel::versionText() const
{
    const QVersionNumber version = QVersionNumber::fromString(QLatin1String(kProgramVersion));
    return QStringLiteral("%1 %2.%3.%4.%5")
        .arg(tr("Version"), QString::number(version.segmentAt(0)), QString::number(version.segmentAt(1)),
             QString::number(version.segmentAt(2)), QString::number(version.segmentAt(3)));
}

void ZHelpPanel::setLinkTexts(ZRichItem *row, const QString &key)
{
    // A key that matches none of the branches leaves the row's texts as they are.
    if (key == QLatin1String(kNewVersionLink)) {
        row->setTitle(tr("Get the New Version"));
        row->setCaption(versionText());
    } else if (key == QLatin1String(kPressureHelpLink)) {
        row->setTitle(tr("No pressure sensitivity on the tablet?"));
        row->setCaption(tr("Go to Help Page"));
    } else if (key == QLatin1String(kOtherQuestionsLink)) {
        row->setTitle(tr("Other questions?"));
        row->setCaption(tr("Go to Help Page"));
    } else if (key == QLatin1String(kUserManualLink)) {
        row->setTitle(tr("User Manual"));
        row->setCaption(tr("Go to the Current Device's Instruction Manual Page"));
    } else if (key == QLatin1String(kMoreContentLink)) {
        row->setTitle(tr("More Content"));
        row->setCaption(tr("Go to the New Content Page"));
    } else if (key == QLatin1String(kContactLink)) {
        row->setTitle(tr("Contact Us"));
        row->setCaption(tr("Go to Help Page"));
    }
}

void ZHelpPanel::setSideItemTexts()
{
    const QStringList texts{tr("About"), tr("Get Help"), tr("Contact Us")};
    // Bounded by both the texts and the rows, so a differing count leaves the surplus untouched.
    for (int row = 0; row < texts.size() && row < ui->hpSubMenuHelp->count(); ++row) {
        QListWidgetItem *item = ui->hpSubMenuHelp->item(row);
        item->setText(texts.at(row));
        item->setToolTip(texts.at(row));
    }
}

void ZHelpPanel::retranslate()
{
    ui->retranslateUi(this);
    // Runs after retranslateUi(), so the texts set here are the ones that remain.
    setSideItemTexts();
    const QStringList titles{tr("About"), tr("Help List"), tr("Contact Us")};
    // `titles` must have an entry for every section, because at() does not accept an index past
    // the end.
    for (int i = 0; i < sections.size(); ++i)
        sections.at(i)->setTitle(titles.at(i));
    // The row with the brand and the legal notice is not in linkKeys and so keeps its texts.
    for (auto it = linkKeys.cbegin(); it != linkKeys.cend(); ++it)
        setLinkTexts(it.key(), it.value());
}

void ZHelpPanel::openNewVersionPage()
{
    openHelpLink(kNewVersionLink);
}

void ZHelpPanel::openPressureHelpPage()
{
    openHelpLink(kPressureHelpLink);
}

void ZHelpPanel::openOtherQuestionsPage()
{
    openHelpLink(kOtherQuestionsLink);
}

void ZHelpPanel::openUserManualPage()
{
    openHelpLink(kUserManualLink);
}

void ZHelpPanel::openMoreContentPage()
{
    openHelpLink(kMoreContentLink);
}

void ZHelpPanel::openContactPage()
{
    openHelpLink(kContactLink);
}

void ZHelpPanel::paintEvent(QPaintEvent *)
{
    // A QWidget subclass does not draw its style sheet background by itself, so it is painted
    // here.
    paintStyledBackground(this);
}
