#pragma once
// The line edit in which the user presses a key combination for a keyboard action. It records the
// held modifiers, up to two letters held with a modifier, or one other key, and shows them as text
// ("Ctrl+Shift+F5", "Alt+A+B", "Num(7)"). Tab, Shift+Tab and Esc are captured too, instead of
// moving the focus or closing the dialog. Releasing the keys keeps the text. Only keys make the
// text: it takes no drop and no middle-button paste of the selection.

#include <QLineEdit>

#include "widgets/hotkeynames.h"

class ZHotkeyCaptureEdit : public QLineEdit
{
    Q_OBJECT

public:
    enum Mode {
        CaptureMode = 0,
        PlainMode = 1, // behaves as a plain line edit
    };

    explicit ZHotkeyCaptureEdit(QWidget *parent = nullptr);

    int plainMode() const { return mode; }
    // A context menu only in plain mode.
    void setPlainMode(int mode);
    // Empties the text and forgets every key.
    void clearHotkey();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateHotkeyText();

    int mode = CaptureMode;
    CapturedHotkey hotkey;
};
