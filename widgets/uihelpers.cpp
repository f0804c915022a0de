/*
 * Small helpers that keep no state between calls and change the widget they are given in place.
 * readTextFile returns an empty string for a missing file and for an empty one, so
 * applyStyleSheetFile treats both alike.
 */
#include "widgets/uihelpers.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QStyledItemDelegate>

#include "widgets/windowshadow.h"

QString readTextFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

bool applyStyleSheetFile(QWidget *widget, const QString &path)
{
    const QString styleSheet = readTextFile(path);
    // Leaves the widget's present sheet in place instead of clearing it.
    if (styleSheet.isEmpty())
        return false;
    widget->setStyleSheet(styleSheet);
    return true;
}

void paintStyleSheetBackground(QWidget *widget)
{
    QStyleOption option;
    option.initFrom(widget);
    QPainter painter(widget);
    widget->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, widget);
}

void styleComboPopup(QComboBox *combo)
{
    // The view's window is the combo's popup container; the window flags belong there, not on the
    // view inside it.
    QWidget *popup = combo->view()->window();
    popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    popup->setAttribute(Qt::WA_TranslucentBackground);
    // The combo deletes the delegate it replaces but not its last one: the combo owns it.
    combo->setItemDelegate(new QStyledItemDelegate(combo));
}

void setDropShadow(QWidget *widget, const QColor &colour, qreal blurRadius)
{
    if (!widget || !widget->parentWidget())
        return;
    // Deleted at once rather than later, so that WindowShadow::of finds only the new shadow
    // afterwards.
    delete WindowShadow::of(widget);
    new WindowShadow(widget, colour, blurRadius);
}
