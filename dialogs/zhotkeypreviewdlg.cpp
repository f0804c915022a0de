/*
 * Shows the hotkeys of the global configuration or of one application profile as tool box pages of
 * text lines. Both public show functions pass their maps to showHotkeys, which always updates the
 * title but touches the pages only while the window is visible, so the window has to be shown
 * first. From there it either switches the page or rebuilds them all. The arrows and the current
 * page are set in on_toolBox_currentChanged, which is called directly because the tool box's
 * signals are blocked during a rebuild.
 */
#include "dialogs/zhotkeypreviewdlg.h"

#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "config/tabletappconfigure.h"
#include "config/tablethotkeyconfigure.h"
#include "dialogs/hotkeypreviewlines.h"
#include "ui_zhotkeypreviewdlg.h"
#include "widgets/uihelpers.h"
#include "widgets/ztitlebar.h"

namespace {

// The page owns its layout and labels, so deleting the page frees them too.
QWidget *buildPage(QWidget *parent, const HotkeyPreviewPage &content)
{
    auto *page = new QGroupBox(parent);
    auto *layout = new QVBoxLayout(page);
    for (const HotkeyPreviewLine &line : content.lines) {
        auto *label = new QLabel(line.text, page);
        if (!line.header)
            label->setToolTip(line.text);
        layout->addWidget(label);
    }
    // Takes up the spare height, so that a short list stays at the top.
    layout->addStretch();
    return page;
}

} // namespace

ZHotkeyPreviewDlg::ZHotkeyPreviewDlg(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::ZHotkeyPreviewDlg>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    applyStyleSheetFile(this, QStringLiteral(":/res/qss/normal/qss-ZHotkeyPreviewDlg.qss"));
    setDropShadow(ui->hpdFrame, windowShadowColour(), windowShadowBlurRadius);
    ui->hpdWidgetTitle->setButtons(ZTitleBar::CloseButton | ZTitleBar::PinButton);

    // The designed page only gives the form its tool box.
    const QSignalBlocker blocker(ui->toolBox);
    QWidget *designed = ui->toolBox->widget(0);
    ui->toolBox->removeItem(0);
    // removeItem only takes the page out of the tool box and does not delete it.
    delete designed;
    // Cleared so that the form keeps no pointer to the deleted page.
    ui->page = nullptr;
}

ZHotkeyPreviewDlg::~ZHotkeyPreviewDlg() = default;

void ZHotkeyPreviewDlg::showGlobalHotkeys(const TabletHotkeyConfigure &hotkey, int page, bool rebuild,
                                          const QString &name)
{
    showHotkeys(hotkey.keys, hotkey.virtualKeys, hotkey.dials, hotkey.touches, page, rebuild, name);
}

void ZHotkeyPreviewDlg::showApplicationHotkeys(const TabletAppConfigure &profile, int page, bool rebuild,
                                               const QString &name)
{
    showHotkeys(profile.keys, profile.virtualKeys, profile.dials, profile.touches, page, rebuild, name);
}

void ZHotkeyPreviewDlg::showHotkeys(const TabletActionMap &keys, const TabletActionMap &virtualKeys,
                                    const TabletDialMap &dials, const TabletActionMap &touches, int page, bool rebuild,
                                    const QString &name)
{
    ui->hpdWidgetTitle->setTitle(QStringLiteral("%1 (%2)").arg(tr("Hotkey Preview"), name));
    ui->hpdWidgetTitle->setTitleToolTip(true);
    if (!isVisible())
        return;
    // Switches the page and keeps the contents. A page outside the tool box is ignored, as is
    // every page before the first rebuild, when the box is still empty.
    if (!rebuild) {
        if (page >= 0 && page < ui->toolBox->count())
            on_toolBox_currentChanged(page);
        return;
    }

    {
        // Deleting the current page would make the tool box report another one meanwhile.
        const QSignalBlocker blocker(ui->toolBox);
        // A deleted page leaves the tool box by itself. The list is cleared right after, so that
        // the next rebuild does not delete the same pages again.
        qDeleteAll(pages);
        pages.clear();
        // This order fixes the page numbers callers use: 0 keys, 1 dials, 2 touches.
        for (const HotkeyPreviewPage &content :
             {keyPreviewPage(keys, virtualKeys), dialPreviewPage(dials), touchPreviewPage(touches)}) {
            QWidget *built = buildPage(this, content);
            ui->toolBox->addItem(built, content.title);
            pages.append(built);
        }
    }
    // Runs after the blocker is gone. Unlike the plain switch above, a page out of range, such as
    // -1, falls back to 0.
    on_toolBox_currentChanged(page >= 0 && page < pageCount ? page : 0);
}

// Pages already built keep their language until the next rebuild.
void ZHotkeyPreviewDlg::retranslate()
{
    ui->retranslateUi(this);
}

void ZHotkeyPreviewDlg::on_toolBox_currentChanged(int index)
{
    for (int i = 0; i < ui->toolBox->count(); ++i) {
        ui->toolBox->setItemIcon(i, QIcon(i == index ? QStringLiteral(":/res/image/comm/16x16/arrow_down_16x16.png")
                                                     : QStringLiteral(":/res/image/comm/16x16/arrow_right_16x16.png")));
    }
    // When this changes the page, the tool box signals the change and this slot can run again;
    // that second run finds the index already current, so it ends there.
    ui->toolBox->setCurrentIndex(index);
}

void ZHotkeyPreviewDlg::on_btnClose_clicked()
{
    close();
}
