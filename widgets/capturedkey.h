#pragma once
// The key code the shortcut capture edit records for a key press: the event's key, with the
// keypad mark (hotkeynames.h) on a numeric-keypad key. Each platform reads the mark from what its
// key events carry.

class QKeyEvent;

int capturedKeyCode(const QKeyEvent &event);
