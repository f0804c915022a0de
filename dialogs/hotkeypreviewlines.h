#pragma once
// The lines of the hotkey preview's three pages, built from one binding set. Pure: the preview
// window only turns them into labels. Texts are translated in the context "ZHotkeyPreviewDlg".

#include <QString>
#include <QVector>

#include "config/tabletaction.h"
#include "config/tabletdialbinding.h"

struct HotkeyPreviewLine
{
    QString text;
    bool header = false; // a dial's heading: no tool tip
};

struct HotkeyPreviewPage
{
    QString title;
    QVector<HotkeyPreviewLine> lines;
};

// The express keys, then the virtual keys, each in ascending id order: "  [K%1] %2  %3" with the id,
// the action's text and its name in parentheses (nothing for an empty name). The title counts the
// virtual keys when there are any, else the express keys.
HotkeyPreviewPage keyPreviewPage(const TabletActionMap &keys, const TabletActionMap &virtualKeys);

// Each dial in ascending id order, numbered from 1: a heading, then one line per mode with its
// left and right action; "   *" marks the mode in use.
HotkeyPreviewPage dialPreviewPage(const TabletDialMap &dials);

// The touch areas in ascending order of their touch event: "  [F%1] %2  %3".
HotkeyPreviewPage touchPreviewPage(const TabletActionMap &touches);
