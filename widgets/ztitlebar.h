#pragma once
// The title bar of every frameless window: the title, a row of small buttons chosen by a mask,
// dragging the window, and pinning it on top. It acts on the window it belongs to.

#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace Ui {
class ZTitleBar;
}

class ZTitleBar : public QWidget
{
    Q_OBJECT

public:
    // Bits of the button mask. The close button is always shown, but placed by the layout only
    // when its bit is set; the maximise and settings buttons have no action of their own.
    enum TitleBarButton {
        CloseButton = 0x01,
        MaximizeButton = 0x02,
        MinimizeButton = 0x04,
        SettingsButton = 0x08,
        PinButton = 0x10,
    };
    static constexpr int DefaultButtons = MinimizeButton | CloseButton;

    explicit ZTitleBar(QWidget *parent = nullptr);
    ~ZTitleBar() override;

    void setButtons(int mask);
    int buttons() const { return buttonMask; }

    // Shows the title and makes it the attached window's title.
    void setTitle(const QString &text);
    QString title() const { return titleText; }
    // The title label's tool tip is its text when on, empty when off.
    void setTitleToolTip(bool on);

    bool isPinned() const { return pinned; }
    // The window the bar acts on; null when the bar had no parent at construction.
    QWidget *attachedWindow() const { return attached; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void on_min_clicked();
    void on_close_clicked();
    void on_thumbtack_clicked();

private:
    void attachToWindow();
    void applyButtons();
    QWidget *targetWindow();

    std::unique_ptr<Ui::ZTitleBar> ui;
    QPointer<QWidget> attached;
    int buttonMask = CloseButton;
    QString titleText;
    bool dragging = false;
    QPoint lastGlobalPos;
    bool pinned = false;
};

// The fixed look of the main window's bar: transparent, with rounded top corners.
void setTitleBarStyle(ZTitleBar *bar);
