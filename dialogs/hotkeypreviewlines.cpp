/*
 * Builds the preview's pages, each a title and a list of lines, from the action and dial maps. The
 * key and touch pages share appendBindings(), which writes one line per map entry; the dial page
 * lays out its own, as a dial has a heading and several modes. displayText() and tipText() supply
 * the wording and cope with a missing action, so a broken binding still gets its line.
 */
#include "dialogs/hotkeypreviewlines.h"

#include <QCoreApplication>

#include "config/tabletlanguage.h"

namespace {

QString displayText(const TabletActionPtr &action)
{
    return action ? action->displayText() : QCoreApplication::translate("ZHotkeyPreviewDlg", "Invalid");
}

// The action's name in parentheses; nothing for a missing action or an empty name.
QString tipText(const TabletActionPtr &action)
{
    if (!action)
        return QString();
    const QString tip = tabletLanguage.translateTip(action->tip);
    return tip.isEmpty() ? QString() : QStringLiteral("(%1)").arg(tip);
}

// The format needs the places for id, text and name. One arg() call fills all three, so a percent
// sign in an action's text is not taken for a place. With the key format, id 5, text "Ctrl+Z" and
// name "Undo" give "  [K5] Ctrl+Z  (Undo)".
void appendBindings(QVector<HotkeyPreviewLine> &lines, const TabletActionMap &map, const QString &format)
{
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        lines.append({format.arg(QString::number(it.key()), displayText(it.value()), tipText(it.value()))});
}

} // namespace

HotkeyPreviewPage keyPreviewPage(const TabletActionMap &keys, const TabletActionMap &virtualKeys)
{
    HotkeyPreviewPage page;
    const QString format = QStringLiteral("  [K%1] %2  %3");
    appendBindings(page.lines, keys, format);
    appendBindings(page.lines, virtualKeys, format);
    // The lines cover both maps but the count only one: 8 express keys and 3 virtual keys give 11
    // lines and a title with 3.
    const int count = virtualKeys.isEmpty() ? keys.size() : virtualKeys.size();
    page.title = QCoreApplication::translate("ZHotkeyPreviewDlg", "Key") + QStringLiteral("(%1)").arg(count);
    return page;
}

HotkeyPreviewPage dialPreviewPage(const TabletDialMap &dials)
{
    const QString dial = QCoreApplication::translate("ZHotkeyPreviewDlg", "Dial");
    const QString action = QCoreApplication::translate("ZHotkeyPreviewDlg", "Action");
    HotkeyPreviewPage page;
    int number = 0;
    for (const TabletDialBinding &binding : dials) {
        // The number is the position in the map, not the key: dials stored under 4 and 7 are
        // headed 1 and 2.
        page.lines.append({QStringLiteral("  ") + dial + QStringLiteral("-%1").arg(++number), true});
        for (int i = 0; i < binding.pairs.size(); ++i) {
            const ActionPair &pair = binding.pairs.at(i);
            // The index counts from 0, so index 1 marks the line labelled 2; an index outside the
            // list marks none.
            const QString marker = i == binding.index ? QStringLiteral("   *") : QStringLiteral("     ");
            page.lines.append(
                {marker + QStringLiteral("[%1-%2] %3 | %4")
                              .arg(action, QString::number(i + 1), displayText(pair.first), displayText(pair.second))});
        }
    }
    page.title = dial + QStringLiteral("(%1)").arg(dials.size());
    return page;
}

HotkeyPreviewPage touchPreviewPage(const TabletActionMap &touches)
{
    HotkeyPreviewPage page;
    appendBindings(page.lines, touches, QStringLiteral("  [F%1] %2  %3"));
    page.title = QCoreApplication::translate("ZHotkeyPreviewDlg", "Touch") + QStringLiteral("(%1)").arg(touches.size());
    return page;
}
