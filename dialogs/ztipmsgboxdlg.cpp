#include "dialogs/ztipmsgboxdlg.h"

#include <QFontMetrics>
#include <QPainter>
#include <mutex>

#include "dialogs/toastplacement.h"
#include "ui_ztipmsgboxdlg.h"

namespace {

constexpr int tickMs = 500;
constexpr int visibleTicks = 3;
constexpr int hiddenTicks = 99;

// Guards tipMsgboxInstance; held while showTip emits, so the toast is never read half-made.
std::mutex tipMsgboxMutex;
ZTipMsgboxDlg *tipMsgboxInstance = nullptr;

} // namespace

ZTipMsgboxDlg::ZTipMsgboxDlg(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::ZTipMsgboxDlg>()), timer(this)
{
    ui->setupUi(this);
    setStyleSheet(
        QStringLiteral("#text{font-size:24px;font-weight:bold;color:rgb(66,66,66);font-family:'Microsoft YaHei'}"));
    // A toast must never become the active window: a shortcut injected just after it is shown
    // has to reach the application in front, not the toast. A window that accepts no focus is
    // shown without activation and is not activated by a click either.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    connect(&timer, &QTimer::timeout, this, &ZTipMsgboxDlg::slotTick);
    relay.forward(
        this, &ZTipMsgboxDlg::showMessage, [this](const QString &text) { slotShowMessage(text); }, Qt::AutoConnection);
    timer.start(tickMs);
}

ZTipMsgboxDlg::~ZTipMsgboxDlg()
{
    std::lock_guard<std::mutex> lock(tipMsgboxMutex);
    if (tipMsgboxInstance == this)
        tipMsgboxInstance = nullptr;
}

void ZTipMsgboxDlg::createTipInstance()
{
    std::lock_guard<std::mutex> lock(tipMsgboxMutex);
    if (tipMsgboxInstance == nullptr)
        tipMsgboxInstance = new ZTipMsgboxDlg();
}

void ZTipMsgboxDlg::showTip(const QString &text)
{
    std::lock_guard<std::mutex> lock(tipMsgboxMutex);
    if (tipMsgboxInstance != nullptr)
        emit tipMsgboxInstance->showMessage(text);
}

ZTipMsgboxDlg *ZTipMsgboxDlg::tipInstance()
{
    std::lock_guard<std::mutex> lock(tipMsgboxMutex);
    return tipMsgboxInstance;
}

void ZTipMsgboxDlg::slotShowMessage(QString text)
{
    const QRect area = toastArea(currentDesktop());
    ui->text->setText(text);
    // The label's font comes from the style sheet, which reaches it when it is polished.
    ui->text->ensurePolished();
    const QRect bounds = QFontMetrics(ui->text->font()).boundingRect(text);
    const ToastGeometry geometry = toastGeometry(area, bounds.size());
    ui->text->setGeometry(geometry.label);
    resize(geometry.window.size());
    move(geometry.window.topLeft());
    ticks.exchange(0);
    show();
}

void ZTipMsgboxDlg::slotTick()
{
    if (++ticks >= visibleTicks) {
        hide();
        ticks.exchange(hiddenTicks);
    }
}

void ZTipMsgboxDlg::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(235, 235, 235, 100));
        painter.drawRoundedRect(rect().adjusted(2, 2, -2, -2), 10, 10);
    }
    QDialog::paintEvent(event);
}
