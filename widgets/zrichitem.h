#pragma once
// A tall settings row: a title, a caption under it and, by its type, a switch, an arrow or a link
// picture at the right. A click anywhere on the row activates it; a switch row also toggles.

#include <QWidget>
#include <memory>

namespace Ui {
class ZRichItem;
}

class ZRichItem : public QWidget
{
    Q_OBJECT

public:
    enum RichItemType {
        Plain = 0,  // nothing at the right; not clickable
        Switch = 1, // a switch; a click toggles it
        Arrow = 2,  // an arrow; a click activates
        Link = 3,   // a link picture; a click activates
    };
    Q_ENUM(RichItemType)

    ZRichItem(RichItemType type, const QString &title, const QString &caption, QWidget *parent = nullptr);
    // The same row without texts, of type Plain, with every child shown.
    explicit ZRichItem(QWidget *parent = nullptr);
    ~ZRichItem() override;

    RichItemType type() const { return itemType; }
    QString title() const { return titleText; }
    void setTitle(const QString &text);
    QString caption() const { return captionText; }
    void setCaption(const QString &text);

    // Read or set the switch; no signal.
    bool isSwitchOn() const;
    void setSwitchOn(bool on);
    // Disabling turns the switch off first (no signal).
    void setItemDisabled(bool disabled);

signals:
    void activated(ZRichItem::RichItemType type);

private slots:
    void on_riBtnMain_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildForm();

    std::unique_ptr<Ui::ZRichItem> ui;
    RichItemType itemType = Plain;
    QString titleText;
    QString captionText;
};
