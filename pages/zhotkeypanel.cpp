#include "pages/zhotkeypanel.h"

#include "app/mainwindow.h"
#include "config/tabletconfigure.h"
#include "pages/pageutils.h"
#include "ui_zhotkeypanel.h"
#include "widgets/uihelpers.h"

ZHotkeyPanel::ZHotkeyPanel(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::ZHotkeyPanel>())
{
    ui->setupUi(this);
    applyStyleSheetFile(this, QStringLiteral(":/res/qss/normal/qss-ZHotkeyPanel.qss"));
    styleComboPopup(ui->comboSpecApp);
    ui->comboSpecApp->installEventFilter(this);
    if (mainWindowInstance)
        connect(&mainWindowInstance->appLogic, &AppLogic::switchDialAction, this, &ZHotkeyPanel::cycleDialAction,
                Qt::QueuedConnection);
}

ZHotkeyPanel::~ZHotkeyPanel() = default;

QComboBox *ZHotkeyPanel::comboSpecApp() const
{
    return ui->comboSpecApp;
}

void ZHotkeyPanel::refreshAppList()
{
    fillAppCombo(ui->comboSpecApp, tr("All Applications"), tr("Edit Options..."));
}

void ZHotkeyPanel::highlightComponent(const QVariant &)
{
    // The page shows no layout view to highlight a component in.
}

void ZHotkeyPanel::cycleDialAction(int)
{
    // The page edits no dial bindings that a switch would move on.
}

void ZHotkeyPanel::reloadFromConfiguration()
{
    UpdatingGuard guard(*this);
    ui->frameSpecApp->setVisible(currentConfigure()->hotkey.app);
}

void ZHotkeyPanel::commitConfiguration()
{
    applyToInputCore();
}

void ZHotkeyPanel::retranslate()
{
    ui->retranslateUi(this);
    retranslateAppCombo(ui->comboSpecApp, tr("All Applications"), tr("Edit Options..."));
}

bool ZHotkeyPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (isComboWheel(watched, event))
        return true;
    return QWidget::eventFilter(watched, event);
}

void ZHotkeyPanel::paintEvent(QPaintEvent *)
{
    paintStyledBackground(this);
}
