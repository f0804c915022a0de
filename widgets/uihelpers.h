#pragma once
// Helpers shared by the widgets, pages and dialogs: style sheets, combo popups, window shadows.

#include <QColor>
#include <QString>

class QComboBox;
class QWidget;

// The whole file decoded as UTF-8, without newline translation; empty when it cannot be opened.
QString readTextFile(const QString &path);

// Reads a style sheet with readTextFile and applies it to the widget when it is not empty.
// Returns whether it applied one.
bool applyStyleSheetFile(QWidget *widget, const QString &path);

// Paints the style sheet's background of a plain QWidget subclass, which draws none by itself.
// Call it from the widget's paintEvent.
void paintStyleSheetBackground(QWidget *widget);

// Gives the combo's popup a frameless, shadowless, translucent window and a plain styled item
// delegate, so that the style sheet's item rules reach the rows.
void styleComboPopup(QComboBox *combo);

// A drop shadow without offset around the widget, the body frame of a frameless window: drawn once
// behind it by a WindowShadow (widgets/windowshadow.h) and again only when the frame's size changes,
// never a live graphics effect. The widget needs a parent, which holds the shadow; a second call
// replaces the first one's shadow.
void setDropShadow(QWidget *widget, const QColor &colour, qreal blurRadius);

// The shadow of the body frame of every frameless window.
inline QColor windowShadowColour()
{
    return QColor(100, 100, 108, 100);
}
constexpr qreal windowShadowBlurRadius = 10;
