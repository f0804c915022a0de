/*
 * Numbers the media events and defines the action that stores one of them; a default-built action
 * holds MediaNone, which has no label of its own.
 */
#pragma once
#include "config/tabletaction.h"

enum MediaActionEvent : int {
    MediaNone = 0,
    MediaBrowserBack = 1,
    MediaBrowserForward = 2,
    MediaBrowserRefresh = 3,
    MediaBrowserHome = 4,
    MediaPreviousTrack = 5,
    MediaNextTrack = 6,
    MediaPlayPause = 7,
    MediaVolumeMute = 8,
    MediaVolumeDown = 9,
    MediaVolumeUp = 10,
};

class TabletMediaAction : public TabletAction
{
public:
    TabletMediaAction() = default;
    TabletMediaAction(const QString &tip, int event);

    QString displayText() const override;

    int event = MediaNone;
};
