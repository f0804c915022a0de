#pragma once
// Keeps Ctrl+Tab and Shift+Tab from turning the pages of a tab widget whose tab bar is hidden, so
// that the list beside it stays the only way to change pages.

#include <QObject>

class TabWidgetEventFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override;
};
