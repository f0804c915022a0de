/*
 * Builds a media action and turns its event number into a label. The constructor hands the base
 * class the kind, the string "media" and the tip, and stores only the number itself.
 */
#include "config/tabletmediaaction.h"

#include <QCoreApplication>

TabletMediaAction::TabletMediaAction(const QString &tip, int event)
    : TabletAction(ActionMedia, QStringLiteral("media"), tip), event(event)
{
}

QString TabletMediaAction::displayText() const
{
    // The text is looked up on every call, so it follows the translators installed at that moment.
    switch (event) {
    case MediaBrowserBack:
        return QCoreApplication::translate("QObject", "Browser Back");
    case MediaBrowserForward:
        return QCoreApplication::translate("QObject", "Browser Forward");
    case MediaBrowserRefresh:
        return QCoreApplication::translate("QObject", "Browser Refresh");
    case MediaBrowserHome:
        return QCoreApplication::translate("QObject", "Browser Home");
    case MediaPreviousTrack:
        return QCoreApplication::translate("QObject", "Previous Track");
    case MediaNextTrack:
        return QCoreApplication::translate("QObject", "Next Track");
    case MediaPlayPause:
        return QCoreApplication::translate("QObject", "Play/Pause");
    case MediaVolumeMute:
        return QCoreApplication::translate("QObject", "Volume Mute");
    case MediaVolumeDown:
        return QCoreApplication::translate("QObject", "Volume -");
    case MediaVolumeUp:
        return QCoreApplication::translate("QObject", "Volume +");
    // Since event is a plain int, this covers MediaNone and numbers outside the enumeration: 0 and
    // 11 both give "Unknown".
    default:
        return QCoreApplication::translate("QObject", "Unknown");
    }
}
