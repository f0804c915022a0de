/*
 * Cleans and limits user text before it is kept. limitTypedText ties the parts together: for each
 * user edit it runs storableUserText, then limitEditedText with the text from before the edit,
 * which cuts the insertion with cutUserText. It writes back to the edit only when the result
 * differs from what the user made.
 */
#include "widgets/usertext.h"

#include <QLineEdit>
#include <algorithm>
#include <memory>

#include "config/xmlfile.h"

QString cutUserText(const QString &text, int units)
{
    if (units <= 0)
        return QString();
    if (text.size() <= units)
        return text;
    if (text.at(units - 1).isHighSurrogate() && text.at(units).isLowSurrogate())
        --units;
    return text.left(units);
}

QString limitEditedText(const QString &before, const QString &after, int limit, int *cursor)
{
    if (after.size() <= limit || after.size() <= before.size()) {
        // -1 tells the caller that nothing was cut here and that it must place the cursor itself.
        if (cursor)
            *cursor = -1;
        return after;
    }
    // What the change inserted lies between the parts that both texts share at their ends.
    const int shortest = int(std::min(before.size(), after.size()));
    int prefix = 0;
    while (prefix < shortest && before.at(prefix) == after.at(prefix))
        ++prefix;
    // The texts may share a high surrogate and differ in the low one; stepping back keeps the pair
    // whole.
    if (prefix > 0 && after.at(prefix - 1).isHighSurrogate())
        --prefix;
    int suffix = 0;
    // Bounded by what the prefix left, so the two shared parts never overlap: "aa" to "aaa" gives
    // prefix 2, suffix 0.
    while (suffix < shortest - prefix && before.at(before.size() - 1 - suffix) == after.at(after.size() - 1 - suffix))
        ++suffix;
    if (suffix > 0 && after.at(after.size() - suffix).isLowSurrogate())
        --suffix;
    const QString inserted = after.mid(prefix, after.size() - prefix - suffix);
    // From "abcd" to "abXYZcd" with limit 6, prefix and suffix are 2 each, so "XY" is kept:
    // "abXYcd", cursor 4. A negative remainder keeps nothing of the insertion.
    const QString kept = cutUserText(inserted, limit - prefix - suffix);
    if (cursor)
        *cursor = prefix + kept.size();
    return after.left(prefix) + kept + after.right(suffix);
}

QString storableUserText(const QString &text, UserTextKind kind)
{
    QString kept = cleanXmlText(text);
    if (kind == UserTextKind::TypedText && kept.contains(QLatin1Char('\r'))) {
        // Pairs go first; otherwise each "\r\n" would become two line feeds.
        kept.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        kept.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    return kept;
}

void limitTypedText(QLineEdit *edit, int limit)
{
    // The text before each of the user's changes; textEdited comes before textChanged.
    auto before = std::make_shared<QString>(edit->text());
    // Reads the edit, not the signal's argument, because the handler below may have replaced the
    // text meanwhile.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, before] { *before = edit->text(); });
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, before, limit](const QString &after) {
        // What the file cannot keep goes first; the cursor stays behind what it had before it.
        const QString storable = storableUserText(after, UserTextKind::Attribute);
        int cursor = -1;
        const QString kept = limitEditedText(*before, storable, limit, &cursor);
        if (kept == after)
            return;
        if (cursor < 0) {
            const int at = edit->cursorPosition();
            // Moves back by the units dropped before the cursor: at 3 with one dropped, it becomes
            // 2.
            cursor = at - int(after.left(at).size() - storableUserText(after.left(at), UserTextKind::Attribute).size());
        }
        // setText does not emit textEdited, so this handler is not entered again; it moves the
        // cursor to the end, hence the next call.
        edit->setText(kept);
        edit->setCursorPosition(cursor);
    });
}

QString literalMnemonicText(const QString &text)
{
    QString literal = text;
    literal.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return literal;
}
