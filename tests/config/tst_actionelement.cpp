/*
 * Checks the translation between an action object and its XML element, one direction at a time.
 * The reading rows parse a piece of XML, pass it to the free function readAction and compare the
 * result as actionText prints it; the writing rows start from an object and compare the element's
 * sorted attributes and text. Both tables are data-driven, so a new rule needs one more row. The
 * rows do not go through both directions, because reading normalizes what writing leaves alone.
 */
#include <QDomDocument>
#include <QTest>

#include "config/actionelement.h"
#include "tests/common/qtestregistry.h"
#include "tests/config/actiontext.h"

namespace {

// Gives a null element when the XML does not parse; readAction() checks for that first, so a
// mistake in a row is not taken for a null action.
QDomElement parseElement(const QString &xml)
{
    QDomDocument document;
    if (!document.setContent(xml))
        return QDomElement();
    return document.documentElement();
}

// The attributes of an element as sorted "name=value" lines, then its text.
QStringList elementText(const QDomElement &element)
{
    QStringList lines;
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        lines << attribute.name() + "=" + attribute.value();
    }
    // The attributes of a QDom element have no dependable order. The text line is added after the
    // sort and so stays last.
    lines.sort();
    lines << "text=" + element.text();
    return lines;
}

// The constructor takes no tools, so they are set afterwards; the tip is "T" for all of these
// actions.
std::shared_ptr<TabletMiscAction> tool(int event, const QVector<QString> &tools)
{
    auto action = std::make_shared<TabletMiscAction>("T", event);
    action->tools = tools;
    return action;
}

} // namespace

// Qt Test stores the values of a data column in a QVariant-like form, which needs the pointer type
// declared as a metatype.
Q_DECLARE_METATYPE(TabletActionPtr)

class TestActionElement : public QObject
{
    Q_OBJECT

private slots:
    void readAction_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("action");

        auto row = [](const char *name, const QString &xml, const QString &action) {
            QTest::newRow(name) << xml << action;
        };
        // The type matches in any letter case and comes back in lower case. The text loses its
        // outer spaces, while the tip keeps them.
        row("KEY text mode, trimmed", R"(<Action type="KEY" mode="text" tip=" Hi ">  hello world  </Action>)",
            "keyboard| Hi |text|hello world");
        row("hotkey mode", R"(<Action type="keyboard" mode="hotkey" tip="Undo">Ctrl+Z</Action>)",
            "keyboard|Undo|hotkey|Ctrl+Z");
        row("no mode is hotkey", R"(<Action type="Keyboard">Ctrl+Z</Action>)", "keyboard||hotkey|Ctrl+Z");
        // The mode, unlike the type, is compared with its case: "Text" is not "text", so the
        // action is a hotkey and its Command becomes Ctrl.
        row("mode Text is hotkey", R"(<Action type="keyboard" mode="Text">Command+S</Action>)",
            "keyboard||hotkey|Ctrl+S");
        row("Command and Option", R"(<Action type="keyboard">Command+Option+Z</Action>)",
            "keyboard||hotkey|Ctrl+Alt+Z");
        row("Command twice", R"(<Action type="keyboard">Command+Shift+Command</Action>)",
            "keyboard||hotkey|Ctrl+Shift+Ctrl");
        // At most two occurrences of Command are replaced, so the third is still there in the
        // result.
        row("third Command stays", R"(<Action type="keyboard">Command+Command+Command</Action>)",
            "keyboard||hotkey|Ctrl+Ctrl+Command");
        row("text mode is never rewritten", R"(<Action type="key" mode="text"> Command and Option </Action>)",
            "keyboard||text|Command and Option");
        // For a mouse action the event number decides and the element's text is ignored.
        row("mouse 3", R"(<Action type="mouse" event="3" tip="Right Click">Left</Action>)", "mouse|Right Click|3");
        row("mouse 8", R"(<Action type="MOUSE" event="8"/>)", "mouse||8");
        // Events up to 8 are kept; a number outside the range, a word or a missing attribute all
        // give 0.
        row("mouse 9", R"(<Action type="mouse" event="9"/>)", "mouse||0");
        row("mouse negative", R"(<Action type="mouse" event="-1"/>)", "mouse||0");
        row("mouse not a number", R"(<Action type="mouse" event="two"/>)", "mouse||0");
        row("mouse without event", R"(<Action type="mouse"/>)", "mouse||0");
        row("misc 4", R"(<Action type="misc" event="4"/>)", "misc||4||index 0");
        // The last accepted misc event is 4, so 5 falls back to 0.
        row("misc 5", R"(<Action type="misc" event="5"/>)", "misc||0||index 0");
        // Splitting ";;B;;E;" leaves empty parts, which are dropped: the tools are B and E.
        row("custom tool with empty parts", R"(<Action type="misc" event="3" tool=";;B;;E;"/>)", "misc||3|B;E|index 0");
        row("tools only for event 3", R"(<Action type="misc" event="2" tool="B;E"/>)", "misc||2||index 0");
        row("exec trimmed", R"(<Action type="exec" path="  C:/Program Files/Paint/paint.exe  "/>)",
            "exec||C:/Program Files/Paint/paint.exe");
        row("exec without path", R"(<Action type="exec" tip="x"/>)", "exec|x|");
        row("media 10", R"(<Action type="media" event="10"/>)", "media||10");
        row("media 0", R"(<Action type="media" event="0"/>)", "media||0");
        // 10 is the last media event that is kept; 11 becomes 0.
        row("media 11", R"(<Action type="media" event="11"/>)", "media||0");
        // Without a known type there is no action at all, in contrast to a bad event number, which
        // still gives an action with event 0.
        row("no type", R"(<Action event="3"/>)", "null");
        row("unknown type", R"(<Action type="pen" event="3"/>)", "null");
        row("empty type", R"(<Action type=""/>)", "null");
    }

    void readAction()
    {
        QFETCH(QString, xml);
        QFETCH(QString, action);
        const QDomElement element = parseElement(xml);
        QVERIFY(!element.isNull());
        // The leading colons are needed: inside the class the plain name means this test slot,
        // which hides the free function.
        QCOMPARE(actionText(::readAction(element)), action);
    }

    void writeAction_data()
    {
        QTest::addColumn<TabletActionPtr>("action");
        QTest::addColumn<QStringList>("element");

        // Writing keeps the outer spaces of the text; trimming happens only on reading.
        QTest::newRow("keyboard text") << TabletActionPtr(std::make_shared<TabletKeyboardAction>("T", " a b ", 1))
                                       << QStringList{"mode=text", "tip=T", "type=keyboard", "text= a b "};
        QTest::newRow("keyboard hotkey") << TabletActionPtr(std::make_shared<TabletKeyboardAction>("", "Ctrl+Z", 0))
                                         << QStringList{"mode=hotkey", "tip=", "type=keyboard", "text=Ctrl+Z"};
        QTest::newRow("mouse") << TabletActionPtr(std::make_shared<TabletMouseAction>("R", 3))
                               << QStringList{"event=3", "tip=R", "type=mouse", "text="};
        QTest::newRow("two tools") << TabletActionPtr(tool(3, {"B", "E"}))
                                   << QStringList{"event=3", "tip=T", "tool=B;E", "type=misc", "text="};
        // An empty tool leaves no stray separator: the attribute is "B;E", not ";B;E".
        QTest::newRow("empty tool first") << TabletActionPtr(tool(3, {"", "B", "E"}))
                                          << QStringList{"event=3", "tip=T", "tool=B;E", "type=misc", "text="};
        QTest::newRow("tools only for event 3")
            << TabletActionPtr(tool(2, {"B"})) << QStringList{"event=2", "tip=T", "type=misc", "text="};
        QTest::newRow("exec") << TabletActionPtr(std::make_shared<TabletExecAction>("E", "C:/a b.exe"))
                              << QStringList{"path=C:/a b.exe", "tip=E", "type=exec", "text="};
        QTest::newRow("media") << TabletActionPtr(std::make_shared<TabletMediaAction>("M", 8))
                               << QStringList{"event=8", "tip=M", "type=media", "text="};
        // A plain TabletAction has only a type name and a tip to write.
        QTest::newRow("unknown type code") << TabletActionPtr(std::make_shared<TabletAction>(7, "other", "t"))
                                           << QStringList{"tip=t", "type=other", "text="};
        // The code says mouse but the object is a plain TabletAction, so no event is written: the
        // writer must not treat it as a TabletMouseAction on the strength of the code.
        QTest::newRow("type code of another class")
            << TabletActionPtr(std::make_shared<TabletAction>(ActionMouse, "mouse", "fake"))
            << QStringList{"tip=fake", "type=mouse", "text="};
    }

    void writeAction()
    {
        QFETCH(TabletActionPtr, action);
        QFETCH(QStringList, element);
        QDomDocument document;
        QDomElement written;
        QVERIFY(::writeAction(document, action, written));
        QCOMPARE(written.tagName(), QString("Action"));
        QCOMPARE(elementText(written), element);
        // The element is created but not inserted; placing it in the document is left to the
        // caller.
        QVERIFY(written.parentNode().isNull());
    }

    void writeNullAction()
    {
        QDomDocument document;
        QDomElement written;
        // A null action reports false and leaves the caller's element null, so there is nothing to
        // insert by mistake.
        QVERIFY(!::writeAction(document, nullptr, written));
        QVERIFY(written.isNull());
    }
};

// Runs during static initialization, so the class is in the registry before main walks it.
OX_REGISTER_QTEST(TestActionElement);

#include "tst_actionelement.moc"
