/*
 * Estimates whether swapping one action for another keeps the serialised settings files within the
 * size limit. It measures both actions as XML, serialises the current configuration and the
 * application profiles in memory, and adds the growth to the files concerned. A file is concerned
 * when one of its bindings holds the old action; if none does, all of them are checked.
 */
#include "config/settingsroom.h"

#include <QDomDocument>
#include <algorithm>

#include "config/actionelement.h"
#include "config/appconfigurefile.h"
#include "config/configurefile.h"
#include "config/settingsxml.h"
#include "config/tabletappconfigure.h"
#include "config/tabletconfigure.h"

namespace {

// What the element costs where it is written: the indentation of its lines and the line ends,
// at most this many bytes more than the element alone.
constexpr int ElementPlace = 64;

// Matches by pointer: an equal action in another object does not count.
bool holds(const TabletActionMap &map, const TabletActionPtr &action)
{
    return std::any_of(map.cbegin(), map.cend(), [&](const TabletActionPtr &held) { return held == action; });
}

bool holds(const TabletDialMap &dials, const TabletActionPtr &action)
{
    for (const TabletDialBinding &binding : dials) {
        for (const ActionPair &pair : binding.pairs) {
            if (pair.first == action || pair.second == action)
                return true;
        }
    }
    return false;
}

} // namespace

QString settingsFileLimitText()
{
    return QStringLiteral("%1 MiB").arg(MaxSettingsXmlBytes / (1024 * 1024));
}

int actionElementBytes(const TabletActionPtr &action)
{
    QDomDocument document;
    QDomElement element;
    if (!writeAction(document, action, element))
        return 0;
    document.appendChild(element);
    return document.toByteArray(4).size();
}

bool replacementFitsSettingsFiles(const TabletActionPtr &old, const TabletActionPtr &replacement)
{
    const int oldBytes = actionElementBytes(old);
    const int newBytes = actionElementBytes(replacement);
    // An action of equal or smaller size is settled here, before any file is serialised.
    if (newBytes <= oldBytes)
        return true;

    // The files to measure: those that hold `old`, or all of them.
    QVector<QByteArray> files;
    QVector<QByteArray> holding;
    if (const TabletConfigurePtr configure = currentConfigure()) {
        QByteArray bytes = configureFileBytes(*configure);
        // A null action counts as held by no file; without this test it could match an entry that
        // is itself null.
        const bool held = old && (holds(configure->pen.buttons, old) || holds(configure->hotkey.keys, old) ||
                                  holds(configure->hotkey.virtualKeys, old) || holds(configure->hotkey.dials, old) ||
                                  holds(configure->hotkey.touches, old));
        (held ? holding : files).append(bytes);
    }
    for (const TabletAppConfigure &profile : appConfigures()) {
        QByteArray bytes = appConfigureFileBytes(profile);
        const bool held = old && (holds(profile.buttons, old) || holds(profile.keys, old) ||
                                  holds(profile.virtualKeys, old) || holds(profile.dials, old) ||
                                  holds(profile.touches, old));
        (held ? holding : files).append(bytes);
    }
    // For 200 old and 500 new bytes, a file holding the old action is taken to grow by 300 + 64 =
    // 364, so one of 1,048,300 bytes is refused at the limit of 1,048,576. When no file holds it,
    // nothing is subtracted and the growth is 564.
    const int growth = newBytes - (holding.isEmpty() ? 0 : oldBytes) + ElementPlace;
    for (const QByteArray &bytes : holding.isEmpty() ? files : holding) {
        if (bytes.size() + growth > MaxSettingsXmlBytes)
            return false;
    }
    return true;
}
