#pragma once
// A titled list of tall rows (ZRichItem or any widget) that grows to fit its rows instead of
// scrolling. Every row is taken to be as tall as the last one added.

#include <QWidget>
#include <memory>

class ZRichItem;

namespace Ui {
class ZRichList;
}

class ZRichList : public QWidget
{
    Q_OBJECT

public:
    // A list under a title (the settings and help pages).
    ZRichList(const QString &title, QWidget *parent);
    // A list without title for the option dialogs: nothing scrolls, drags or moves.
    explicit ZRichList(QWidget *parent = nullptr);
    ~ZRichList() override;

    // Append a row hosting the widget (the list takes it over) and fit the list to its rows.
    void addItem(ZRichItem *item);
    void addWidget(QWidget *widget);

    // The list frame sits under the title when on, at the top when off.
    void reserveTitleSpace(bool on);
    void setTitle(const QString &text);

private:
    void buildForm();

    std::unique_ptr<Ui::ZRichList> ui;
};
