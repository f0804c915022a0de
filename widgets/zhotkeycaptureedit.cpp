#include "widgets/zhotkeycaptureedit.h"

#include <QKeyEvent>

#include "widgets/capturedkey.h"
#include "widgets/uihelpers.h"

ZHotkeyCaptureEdit::ZHotkeyCaptureEdit(QWidget *parent) : QLineEdit(parent)
{
    applyStyleSheetFile(this, QStringLiteral(":/res/qss/normal/qss-ZHotkeyCaptureEdit.qss"));
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setContextMenuPolicy(Qt::NoContextMenu);
    // Only pressed keys make the text: nothing dropped, nothing pasted.
    setAcceptDrops(false);
    installEventFilter(this);
    keyNameTable();
}

void ZHotkeyCaptureEdit::setPlainMode(int value)
{
    mode = value;
    setContextMenuPolicy(mode == PlainMode ? Qt::DefaultContextMenu : Qt::NoContextMenu);
    setAcceptDrops(mode == PlainMode);
}

void ZHotkeyCaptureEdit::clearHotkey()
{
    clear();
    hotkey = CapturedHotkey();
}

void ZHotkeyCaptureEdit::keyPressEvent(QKeyEvent *event)
{
    if (mode == PlainMode) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    hotkey.win = modifiers.testFlag(Qt::MetaModifier);
    hotkey.ctrl = modifiers.testFlag(Qt::ControlModifier);
    hotkey.alt = modifiers.testFlag(Qt::AltModifier);
    hotkey.shift = modifiers.testFlag(Qt::ShiftModifier);
    hotkey.key = noKey;

    const int key = event->key();
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
        hotkey.letter1 = hotkey.letter2 = noKey;
        updateHotkeyText();
        return;
    default:
        break;
    }
    // Letters count only with Shift, Ctrl or Alt; with the Windows key alone a letter is the key.
    if (key >= Qt::Key_A && key <= Qt::Key_Z && (hotkey.shift || hotkey.ctrl || hotkey.alt)) {
        if (hotkey.letter1 == noKey)
            hotkey.letter1 = key;
        else if (hotkey.letter2 == noKey)
            hotkey.letter2 = key;
        updateHotkeyText();
        return;
    }
    hotkey.key = capturedKeyCode(*event);
    updateHotkeyText();
}

void ZHotkeyCaptureEdit::keyReleaseEvent(QKeyEvent *event)
{
    if (mode == PlainMode) {
        QLineEdit::keyReleaseEvent(event);
        return;
    }
    // The text stays: the combination remains shown after the keys are let go.
    const int key = event->key();
    switch (key) {
    case Qt::Key_Shift:
        hotkey.shift = false;
        break;
    case Qt::Key_Control:
        hotkey.ctrl = false;
        break;
    case Qt::Key_Meta:
        hotkey.win = false;
        break;
    case Qt::Key_Alt:
        hotkey.alt = false;
        break;
    default:
        if (key == hotkey.letter2)
            hotkey.letter2 = noKey;
        else if (key == hotkey.letter1)
            hotkey.letter1 = noKey;
        else
            hotkey.key = noKey;
        break;
    }
}

namespace {

// Events that would put text into the edit other than by a key: a drop, and the middle button's
// paste of the selection (on its release).
bool isPasteOrDrop(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return static_cast<const QMouseEvent *>(event)->button() == Qt::MiddleButton;
    default:
        return false;
    }
}

} // namespace

bool ZHotkeyCaptureEdit::eventFilter(QObject *watched, QEvent *event)
{
    // Tab and Backtab would move the focus before keyPressEvent runs, and Esc would close the
    // dialog: take them here. The held modifiers and letters stay as they are.
    if (watched == this && mode == CaptureMode && isPasteOrDrop(event))
        return true;
    if (watched == this && mode == CaptureMode && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape) {
            hotkey.key = key;
            updateHotkeyText();
            return true;
        }
    }
    return QLineEdit::eventFilter(watched, event);
}

void ZHotkeyCaptureEdit::updateHotkeyText()
{
    setText(hotkeyText(hotkey));
}
