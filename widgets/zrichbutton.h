#pragma once
// The row of one bound action: a title (the key or button), an editable description, a wide
// content button that names the action and opens its editor, and at the left an icon button for a
// second action (such as a preview), which rows without one hide.

#include <QWidget>
#include <memory>

namespace Ui {
class ZRichButton;
}

class ZRichButton : public QWidget
{
    Q_OBJECT

public:
    explicit ZRichButton(QWidget *parent = nullptr);
    ~ZRichButton() override;

    // The title, the description and the content (also the content button's tool tip), each shown
    // as it is.
    void setTexts(const QString &title, const QString &description, const QString &content);
    void setIcon(const QPixmap &pixmap);
    void setIconToolTip(const QString &text);
    void setIconEnabled(bool on);
    void setTitleEditEnabled(bool on);
    // For rows without a second action: the content button and the description take the icon
    // button's place and the content button's lower left corner is rounded.
    void hideIconButton();
    void retranslate();
    // Ends the editing of the description, if it is being edited: titleTextFinished follows.
    void finishEditing();

signals:
    void clickButton();
    void clickIcon();
    void titleTextFinished(const QString &text);

private slots:
    void on_btnContent_clicked();
    void on_btnIcon_clicked();
    void on_editTitle_editingFinished();
    void on_editTitle_returnPressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<Ui::ZRichButton> ui;
};
