/*
 * Shows a number on one monitor and closes itself by timer. The timer calls close rather than
 * hide, so an owner that sets WA_DeleteOnClose also gets the window freed.
 */
#include "dialogs/zscreendetectdlg.h"

#include "ui_zscreendetectdlg.h"
#include "widgets/uihelpers.h"

// QRect's right and bottom are the last pixels inside, hence the + 1. On a monitor of 1920 x 1080
// at (0, 0), an overlay of 200 x 200 goes to x = 860 and y = 1080 - 200 - 128 = 752.
QPoint screenIdPosition(const QRect &monitor, const QSize &overlay)
{
    const int monitorWidth = monitor.right() - monitor.left() + 1;
    const double x = monitor.left() + (monitorWidth - overlay.width()) * 0.5;
    const double y = monitor.bottom() + 1 - overlay.height() - 128.0;
    return QPoint(int(x), int(y));
}

ZScreenDetectDlg::ZScreenDetectDlg(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::ZScreenDetectDlg>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::FramelessWindowHint);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setDropShadow(ui->sddFrame, windowShadowColour(), windowShadowBlurRadius);
    applyStyleSheetFile(this, QStringLiteral(":/res/qss/normal/qss-ZScreenDetectDlg.qss"));
    connect(&m_timer, &QTimer::timeout, this, &QWidget::close);
}

ZScreenDetectDlg::~ZScreenDetectDlg() = default;

void ZScreenDetectDlg::showScreenId(int number, const QRect &monitor)
{
    ui->labelScreenId->setText(QStringLiteral("%1").arg(number));
    move(screenIdPosition(monitor, size()));
    show();
    m_timer.stop();
    m_timer.start(showMs);
}

// The timer ends with the overlay: a closed overlay gets no further timeouts.
void ZScreenDetectDlg::closeEvent(QCloseEvent *event)
{
    m_timer.stop();
    QDialog::closeEvent(event);
}
