// The action row: ending the description's editing, the order of its signals, the description's
// length, the content shown literally, and the layout without the icon button.

#include <QClipboard>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "tests/common/qtestregistry.h"
#include "widgets/usertext.h"
#include "widgets/zrichbutton.h"

namespace {

// A row in a shown dialog, its description being edited.
struct EditingRow
{
    // Builds the row with the description "Brush" and records its three signals in one list, so
    // that a test can compare their order as well as their number. The dialog is not shown yet:
    // tests that need no focus can use the row as it is.
    EditingRow()
    {
        dialog.resize(340, 84);
        row = new ZRichButton(&dialog);
        row->move(10, 10);
        row->setTexts(QStringLiteral("K1"), QStringLiteral("Brush"), QStringLiteral("Ctrl+B"));
        edit = row->findChild<QLineEdit *>(QStringLiteral("editTitle"));
        QObject::connect(row, &ZRichButton::titleTextFinished, row,
                         [this](const QString &text) { events << QStringLiteral("finished:") + text; });
        QObject::connect(row, &ZRichButton::clickButton, row, [this] { events << QStringLiteral("clickButton"); });
        QObject::connect(row, &ZRichButton::clickIcon, row, [this] { events << QStringLiteral("clickIcon"); });
    }

    // Shows the dialog and brings the description into editing, with "Brush tip" as its text.
    // Returns false when the window doesn't become active or the edit doesn't get the focus, so
    // callers wrap it in QVERIFY to stop there.
    bool startEditing()
    {
        dialog.show();
        dialog.activateWindow();
        // Keyboard focus belongs to the active window, and activation comes from the window system
        // with a delay. Without the wait, hasFocus() could still be false after the click.
        if (!QTest::qWaitForWindowActive(&dialog))
            return false;
        QTest::mouseClick(edit, Qt::LeftButton); // takes the focus only by click
        // The click lands in the middle of the edit, past the end of the short text, so the cursor
        // is at the end and the typed text is added after "Brush".
        QTest::keyClicks(edit, QStringLiteral(" tip"));
        return edit->hasFocus();
    }

    // Owns the row, and through it the edit. The two pointers below only refer to them and need no
    // delete.
    QDialog dialog;
    ZRichButton *row = nullptr;
    QLineEdit *edit = nullptr;
    // One entry for each signal, oldest first. The finished signal carries its text, as in
    // "finished:Brush tip".
    QStringList events;
};

} // namespace

class TestZRichButton : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        ZRichButton row;
        QCOMPARE(row.size(), QSize(320, 64));
        auto *edit = row.findChild<QLineEdit *>(QStringLiteral("editTitle"));
        QCOMPARE(edit->placeholderText(), QStringLiteral("Custom description content"));
        QCOMPARE(edit->focusPolicy(), Qt::ClickFocus);
        row.setTexts(QStringLiteral("Tip"), QStringLiteral("Pressure"), QStringLiteral("Left Click"));
        auto *content = row.findChild<QPushButton *>(QStringLiteral("btnContent"));
        QCOMPARE(content->text(), QStringLiteral("Left Click"));
        QCOMPARE(content->toolTip(), QStringLiteral("Left Click"));
        QCOMPARE(row.findChild<QLabel *>(QStringLiteral("labelTitle"))->text(), QStringLiteral("Tip"));
        QCOMPARE(edit->text(), QStringLiteral("Pressure"));
        QVERIFY(!row.styleSheet().isEmpty());
    }

    void escapeEndsEditing()
    {
        EditingRow host;
        QVERIFY(host.startEditing());
        QTest::keyClick(host.edit, Qt::Key_Escape);
        // The next checks show that Escape keeps what was typed: the edit still holds "Brush tip"
        // and reports it once, instead of going back to "Brush".
        QVERIFY(!host.edit->hasFocus());
        QCOMPARE(host.edit->text(), QStringLiteral("Brush tip"));
        QCOMPARE(host.events, QStringList{QStringLiteral("finished:Brush tip")});
        // Escape ended the editing only: the dialog around the row stays open.
        QVERIFY(host.dialog.isVisible());
    }

    void buttonClickEndsEditingFirst_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("signal");
        QTest::newRow("content") << QStringLiteral("btnContent") << QStringLiteral("clickButton");
        QTest::newRow("icon") << QStringLiteral("btnIcon") << QStringLiteral("clickIcon");
    }

    // A listener must get the new description before it handles the click, so the finished signal
    // has to come first in the list. The same steps run for the content and the icon button.
    void buttonClickEndsEditingFirst()
    {
        QFETCH(QString, button);
        QFETCH(QString, signal);
        EditingRow host;
        QVERIFY(host.startEditing());
        QTest::mouseClick(host.row->findChild<QPushButton *>(button), Qt::LeftButton);
        QVERIFY(!host.edit->hasFocus());
        // The list is compared whole, so a finished signal sent twice, once for the lost focus and
        // once for the click, would fail here.
        QCOMPARE(host.events, (QStringList{QStringLiteral("finished:Brush tip"), signal}));

        // Without editing, the click alone.
        host.events.clear();
        // The edit has lost the focus by now, so a second click must not report the unchanged
        // description again.
        QTest::mouseClick(host.row->findChild<QPushButton *>(button), Qt::LeftButton);
        QCOMPARE(host.events, QStringList{signal});
    }

    // Typing and pasting add to a description of any length: nothing is cut, a surrogate pair
    // stays whole, and the edit's end reports the whole text.
    void descriptionLength_data()
    {
        // One visible character held as a surrogate pair. QString counts and cuts in UTF-16 units,
        // so a cut by length can fall between its two halves.
        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
        QTest::addColumn<QString>("shown");                          // set by the program
        QTest::addColumn<int>("cursor");                             // where the user types or pastes
        QTest::addColumn<QString>("typed");                          // typed key by key
        QTest::addColumn<QString>("pasted");                         // then pasted
        QTest::addColumn<QString>("expected");
        const QString a254(254, QLatin1Char('a'));
        // 254 units and three keys give 257, so the typing crosses 255 one key at a time.
        QTest::newRow("typing goes on past 255 units") << a254 << 254 << "bcd"
                                                       << "" << a254 + "bcd";
        QTest::newRow("a long paste is kept whole")
            << "" << 0 << "" << QString(300, QLatin1Char('x')) << QString(300, QLatin1Char('x'));
        // The 253 units and the "b" make 254, so the pair takes units 255 and 256. A cut at 255
        // would leave half of it.
        QTest::newRow("a pair past 255 units")
            << QString(253, QLatin1Char('a')) << 253 << ""
            << "b" + emoji + "c" << QString(253, QLatin1Char('a')) + "b" + emoji + "c";
        // Pasting 10 units in front of 250 gives 260. A limit that cuts the end of the text would
        // lose part of the old text here, not of the paste.
        QTest::newRow("a paste in the middle keeps the text after it") << QString(250, QLatin1Char('a')) << 0 << ""
                                                                       << "0123456789"
                                                                       << "0123456789" + QString(250, QLatin1Char('a'));
        QTest::newRow("a long stored text takes more") << QString(300, QLatin1Char('s')) << 300 << "t"
                                                       << "uv" << QString(300, QLatin1Char('s')) + "tuv";
        // The "\b" stands for a press of Backspace in the test's typing loop, so 300 units become
        // 299.
        QTest::newRow("deleting from it") << QString(300, QLatin1Char('s')) << 300 << "\b"
                                          << "" << QString(299, QLatin1Char('s'));
        // Escape (0x1B) and backspace (0x08) are dropped from the pasted text and the rest of it
        // goes in.
        QTest::newRow("pasted control characters are left out")
            << "Brush" << 5 << "" << QString("\x1b tip\x08") << "Brush tip";
        // Of the four pasted characters, 1 and 2 are dropped, while "A" and 0x7F stay, so the
        // result begins with those two, followed by "Brush".
        QTest::newRow("and the cursor stays behind the paste") << "Brush" << 0 << ""
                                                               << QString(QChar(1)) + "A" + QChar(2) + QChar(0x7F)
                                                               << QString("A") + QChar(0x7F) + "Brush";
    }
    void descriptionLength()
    {
        QFETCH(QString, shown);
        QFETCH(int, cursor);
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, expected);
        EditingRow host;
        host.row->setTexts(QStringLiteral("K1"), shown, QStringLiteral("Ctrl+B"));
        // Comes after setTexts, because replacing a line edit's text moves its cursor.
        host.edit->setCursorPosition(cursor);
        // The dialog is never shown in this test: QTest sends the keys straight to the edit, which
        // needs no focus for them.
        for (const QChar c : typed) {
            if (c == QLatin1Char('\b'))
                QTest::keyClick(host.edit, Qt::Key_Backspace);
            else
                QTest::keyClicks(host.edit, QString(c));
        }
        if (!pasted.isEmpty()) {
            // QLineEdit::paste() reads the system clipboard, so the text has to be put there
            // first. It replaces whatever the clipboard held.
            QGuiApplication::clipboard()->setText(pasted);
            host.edit->paste();
        }
        QCOMPARE(host.edit->text(), expected);
        // Sent by hand, since an edit without focus has no end of editing of its own. The row must
        // then report the full text that the edit holds.
        emit host.edit->editingFinished();
        QCOMPARE(host.events, QStringList{QStringLiteral("finished:") + expected});
    }

    // The content is shown as it is: an "&" in an action's name is no mnemonic of the button.
    void contentShownLiterally()
    {
        ZRichButton row;
        row.setTexts(QStringLiteral("K1"), QStringLiteral("Tom & Jerry"), QStringLiteral("Tom &Jerry"));
        auto *content = row.findChild<QPushButton *>(QStringLiteral("btnContent"));
        // A button underlines the letter after a single "&" and makes it a shortcut, while "&&"
        // draws one "&". The tool tip has no such rule, so it gets the name unchanged.
        QCOMPARE(content->text(), QStringLiteral("Tom &&Jerry"));
        QVERIFY(QKeySequence::mnemonic(content->text()).isEmpty());
        QCOMPARE(content->toolTip(), QStringLiteral("Tom &Jerry"));
    }

    // Cuts of the user's texts and what an edit keeps of a change past the limit.
    void userTextCuts_data()
    {
        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("cursor");
        // A cursor of -1 means that the text was kept as it is and the cursor can stay where it
        // was.
        QTest::newRow("within the limit") << "ab"
                                          << "abc" << 3 << "abc" << -1;
        // Four units are still over the limit of 3, but the edit made the text shorter, so it is
        // accepted. A text that is too long can thus be shortened step by step.
        QTest::newRow("shorter than before") << "abcde"
                                             << "abcd" << 3 << "abcd" << -1;
        QTest::newRow("typed past the end") << "abc"
                                            << "abcd" << 3 << "abc" << 3;
        // The "a" and "c" around the change are kept, which leaves room for 4 - 2 = 2 of the three
        // new units. "XY" stays and the cursor goes behind it, at 1 + 2 = 3.
        QTest::newRow("a selection replaced") << "abc"
                                              << "aXYZc" << 4 << "aXYc" << 3;
        // There is room for one unit but the pair needs two, so all of it is dropped instead of
        // leaving half.
        QTest::newRow("a pair at the cut") << "ab"
                                           << "ab" + emoji << 3 << "ab" << 2;
        QTest::newRow("a pair that fits") << "ab"
                                          << "ab" + emoji << 4 << "ab" + emoji << -1;
    }
    void userTextCuts()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, limit);
        QFETCH(QString, kept);
        QFETCH(int, cursor);
        // A value that no case expects: where -1 is expected, the function must have written it.
        int position = -2;
        QCOMPARE(limitEditedText(before, after, limit, &position), kept);
        QCOMPARE(position, cursor);
    }

    // What a settings file keeps of a text: XML's forbidden characters go; a typed text's carriage
    // returns become line feeds, as its reader would make them.
    void storableText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("typedText");
        QTest::addColumn<QString>("kept");
        // 0x7F is allowed in XML and stays, while 0x01, 0x1B and 0xFFFE go. The expected literal
        // is split because the "b" is a hex digit and would otherwise become part of the escape
        // before it.
        QTest::newRow("controls") << QString("a\x01\x1b\x7f") + QChar(0xFFFE) + "b" << false << "a\x7f" "b";
        QTest::newRow("tab and line ends in a description") << "a\tb\r\nc" << false << "a\tb\r\nc";
        // A CR LF pair becomes one line feed, not two, and a CR alone becomes one as well.
        QTest::newRow("line ends in a typed text") << "a\r\nb\rc\n" << true << "a\nb\nc\n";
        QTest::newRow("outer white space stays here") << " a " << true << " a ";
    }
    void storableText()
    {
        QFETCH(QString, text);
        QFETCH(bool, typedText);
        QFETCH(QString, kept);
        QCOMPARE(storableUserText(text, typedText ? UserTextKind::TypedText : UserTextKind::Attribute), kept);
    }

    void hideIconButton()
    {
        ZRichButton row;
        row.hideIconButton();
        auto *content = row.findChild<QPushButton *>(QStringLiteral("btnContent"));
        // The row is 320 wide and QRect::right() is the last column inside, so left 1 and right
        // 318 leave a border of one pixel on both sides.
        QCOMPARE(content->geometry().left(), 1);
        QCOMPARE(content->geometry().right(), row.width() - 2);
        QCOMPARE(content->geometry().top(), 25);
        // With the icon button gone, the content button forms the row's lower left corner and must
        // be rounded there. The old 0px rule has to be replaced: if it stood later in the sheet,
        // it would win.
        QVERIFY(content->styleSheet().contains(QLatin1String("border-bottom-left-radius: 12px;")));
        QVERIFY(!content->styleSheet().contains(QLatin1String("border-bottom-left-radius: 0px;")));
        auto *edit = row.findChild<QLineEdit *>(QStringLiteral("editTitle"));
        QCOMPARE(edit->geometry(), QRect(59, 1, 260, 23));
        QCOMPARE(row.findChild<QLabel *>(QStringLiteral("labelTitle"))->pos(), QPoint(5, 1));
        QVERIFY(row.findChild<QFrame *>(QStringLiteral("frameLine1"))->isHidden());
        QCOMPARE(row.findChild<QFrame *>(QStringLiteral("frameLine2"))->geometry(), QRect(1, 24, 318, 1));
        QVERIFY(row.findChild<QPushButton *>(QStringLiteral("btnIcon"))->isHidden());
    }
};

OX_REGISTER_QTEST(TestZRichButton);
#include "tst_zrichbutton.moc"
