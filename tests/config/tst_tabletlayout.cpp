/*
 * Checks how a layout XML file becomes a TabletLayout, with a body read from Tablet elements and a
 * pen read from Pen elements. The tests build small documents as bytes, and read() writes them to
 * a temporary folder and passes the path to readLayout(), so the real file route is exercised.
 * Broken XML gives a null pointer and no partial layout, whereas a bad attribute inside sound XML
 * costs only its own value. Tests that look at a single component go through single(), which wraps
 * the element in a minimal document.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "config/tabletlayout.h"
#include "config/tabletlayoutdial.h"
#include "config/tabletlayoutkey.h"
#include "config/tabletlayouttouch.h"
#include "tests/common/qtestregistry.h"

// Lets QVariant carry the nested type, which addColumn() and QFETCH need for the radius table. It
// must stand at global scope, ahead of those uses.
Q_DECLARE_METATYPE(TabletLayoutKey::Radius)

class TestReadLayout : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    // Numbers the files, so no document overwrites an earlier one; the first is layout1.xml
    // because the count is raised before use.
    int files = 0;

    // Writes the bytes to a new file and reads it.
    TabletLayoutPtr read(const QByteArray &content)
    {
        const QString path = folder.filePath(QStringLiteral("layout%1.xml").arg(++files));
        QFile file(path);
        // A short write also gives null, the same answer as a refused document, so a test
        // expecting a layout fails rather than reading a truncated file.
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return nullptr;
        // Closing flushes the buffered bytes to disk. Without it readLayout(), which opens the
        // path on its own, could see an incomplete file.
        file.close();
        return readLayout(path);
    }

    // The first component of a layout whose Tablet holds the one element given.
    template <class Component> std::shared_ptr<const Component> single(const QByteArray &element)
    {
        // Null comes back in three cases: the document was refused, the Tablet did not yield
        // exactly one component, or that component is of another class. Callers therefore check
        // the pointer before using it.
        const TabletLayoutPtr layout = read("<Layout><Tablet>" + element + "</Tablet></Layout>");
        if (!layout || layout->body.components.size() != 1)
            return nullptr;
        return std::dynamic_pointer_cast<const Component>(layout->body.components.first());
    }

private slots:
    // When this check fails, Qt Test skips the other tests of the class, which all depend on the
    // folder or its path.
    void initTestCase() { QVERIFY(folder.isValid()); }

    void unreadableFiles()
    {
        QVERIFY(!readLayout(folder.filePath(QStringLiteral("missing.xml"))));
        QVERIFY(!readLayout(folder.path())); // a folder
        // An empty file has no root element, so it is not well-formed XML; the next one closes
        // Layout while Pen is still open.
        QVERIFY(!read(""));
        QVERIFY(!read("<Layout><Pen></Layout>"));
        QVERIFY(!read("<Layout><Tablet model=\"TM01\"></Tablet>")); // cut short
    }

    void rootOnlyGivesDefaults()
    {
        const TabletLayoutPtr layout = read("<?xml version=\"1.0\"?><Layout/>");
        QVERIFY(layout);
        QCOMPARE(layout->body.vid, quint16(0));
        QCOMPARE(layout->body.pid, quint16(0));
        QVERIFY(layout->body.model.isEmpty());
        QVERIFY(layout->body.workrect.isNull());
        QVERIFY(layout->body.components.isEmpty());
        QVERIFY(layout->pen.model.isEmpty());
        for (const QRect &rect : layout->pen.buttonRects)
            QVERIFY(rect.isNull());
    }

    void documentWithByteOrderMarkAndAnyRoot()
    {
        // The three escaped bytes are the UTF-8 byte order mark. The root's name is not checked,
        // and the comment and the text inside Tablet are passed over.
        const TabletLayoutPtr layout =
            read("\xEF\xBB\xBF<Anything><!-- c --><Tablet model=\"TM09\">text</Tablet></Anything>");
        QVERIFY(layout);
        QCOMPARE(layout->body.model, QStringLiteral("TM09"));
    }

    void rectangles_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("plain") << QByteArray("92,144,25,15") << QRect(92, 144, 25, 15);
        QTest::newRow("three numbers") << QByteArray("1,2,3") << QRect();
        // The text must split into exactly four parts. With fewer or more the whole rectangle is
        // dropped, whereas a part that is not an integer only turns into 0, as the rows below
        // show.
        QTest::newRow("five numbers") << QByteArray("1,2,3,4,5") << QRect();
        QTest::newRow("empty") << QByteArray("") << QRect();
        // QRect(0, 0, 0, 0) equals QRect(): both have their right and bottom edges at -1.
        QTest::newRow("zero size") << QByteArray("0,0,0,0") << QRect();
        QTest::newRow("letter counts 0") << QByteArray("a,2,3,4") << QRect(0, 2, 3, 4);
        QTest::newRow("empty part counts 0") << QByteArray("1,,3,4") << QRect(1, 0, 3, 4);
        QTest::newRow("fraction counts 0") << QByteArray("1,2,3.5,4") << QRect(1, 2, 0, 4);
        QTest::newRow("hexadecimal counts 0") << QByteArray("0x10,2,3,4") << QRect(0, 2, 3, 4);
        QTest::newRow("negative origin") << QByteArray("-5,-6,10,10") << QRect(-5, -6, 10, 10);
        // QRect stores edges, with right = left + width - 1. Here that is 2147483647 + 10 - 1 =
        // 2147483656, beyond the largest int, so the rectangle is refused.
        QTest::newRow("right beyond int") << QByteArray("2147483647,0,10,10") << QRect();
        // The bottom edge would be -2147483648 - 10 - 1 = -2147483659, below the smallest int.
        QTest::newRow("bottom below int") << QByteArray("0,-2147483648,10,-10") << QRect();
    }

    void rectangles()
    {
        QFETCH(QByteArray, text);
        QFETCH(QRect, expected);
        const auto key = single<TabletLayoutKey>("<Key id=\"1\" rect=\"" + text + "\"/>");
        QVERIFY(key);
        QCOMPARE(key->rect, expected);
        QCOMPARE(key->rect.isNull(), expected.isNull());

        // The same text goes through the other two places that hold a rectangle, so all three must
        // follow the same rules. Button id 2 is also the index into buttonRects.
        const TabletLayoutPtr layout = read("<Layout><Tablet workrect=\"" + text + "\"/><Pen><Button id=\"2\" rect=\"" +
                                            text + "\"/></Pen></Layout>");
        QVERIFY(layout);
        QCOMPARE(layout->body.workrect, expected);
        QCOMPARE(layout->pen.buttonRects[2], expected);
    }

    void radii_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<TabletLayoutKey::Radius>("expected");
        QTest::newRow("six") << QByteArray("1,0,0,1,8.0,8.0") << TabletLayoutKey::Radius{1, 0, 0, 1, 8, 8};
        QTest::newRow("integers and fractions")
            << QByteArray("1,1,1,1,5,2.5") << TabletLayoutKey::Radius{1, 1, 1, 1, 5, 2.5};
        // As with rectangles, a wrong number of parts gives the default value and keeps none of
        // the parts that were readable.
        QTest::newRow("five") << QByteArray("1,0,0,1,8.0") << TabletLayoutKey::Radius{};
        QTest::newRow("seven") << QByteArray("1,0,0,1,8.0,8.0,1") << TabletLayoutKey::Radius{};
        QTest::newRow("letter counts 0") << QByteArray("1,x,0,1,8,8") << TabletLayoutKey::Radius{1, 0, 0, 1, 8, 8};
        // Qt's number parsing accepts "nan" and "inf", so they need a check of their own. A NaN
        // let through would not even compare equal to itself.
        QTest::newRow("not finite counts 0")
            << QByteArray("nan,1,inf,1,8,8") << TabletLayoutKey::Radius{0, 1, 0, 1, 8, 8};
    }

    void radii()
    {
        QFETCH(QByteArray, text);
        QFETCH(TabletLayoutKey::Radius, expected);
        const auto key = single<TabletLayoutKey>("<Key id=\"1\" radius=\"" + text + "\"/>");
        QVERIFY(key);
        QCOMPARE(key->radius, expected);
    }

    void virtualFlag_data()
    {
        QTest::addColumn<QByteArray>("attribute");
        QTest::addColumn<bool>("expected");
        QTest::newRow("true") << QByteArray("virtual=\"true\"") << true;
        QTest::newRow("True") << QByteArray("virtual=\"True\"") << true;
        QTest::newRow("TRUE") << QByteArray("virtual=\"TRUE\"") << true;
        // Only the word "true" counts, in any letter case; a 1 does not.
        QTest::newRow("1") << QByteArray("virtual=\"1\"") << false;
        QTest::newRow("false") << QByteArray("virtual=\"false\"") << false;
        // With no attribute the element becomes a Key with just its id, and the flag must be false
        // by default.
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("attribute case") << QByteArray("Virtual=\"true\"") << false;
    }

    void virtualFlag()
    {
        QFETCH(QByteArray, attribute);
        QFETCH(bool, expected);
        const auto key = single<TabletLayoutKey>("<Key id=\"1\" " + attribute + "/>");
        QVERIFY(key);
        QCOMPARE(key->isVirtual, expected);
    }

    void hexadecimalIds_data()
    {
        QTest::addColumn<QByteArray>("pid");
        QTest::addColumn<quint16>("expected");
        QTest::newRow("prefix, upper case") << QByteArray("0x000C") << quint16(12);
        QTest::newRow("no prefix, lower case") << QByteArray("000c") << quint16(12);
        // 0x10004 is 65540; only the low 16 bits are kept, which leaves 4.
        QTest::newRow("above 16 bits") << QByteArray("0x10004") << quint16(4);
        // This value does not fit in 32 bits, yet its low 16 bits still decide. A parse limited to
        // 32 bits would fail here and give 0.
        QTest::newRow("above 32 bits") << QByteArray("0x1ffff0004") << quint16(4);
        QTest::newRow("not a number") << QByteArray("zz") << quint16(0);
    }

    void hexadecimalIds()
    {
        QFETCH(QByteArray, pid);
        QFETCH(quint16, expected);
        const TabletLayoutPtr layout = read("<Layout><Tablet vid=\"0x7a3c\" pid=\"" + pid + "\"/></Layout>");
        QVERIFY(layout);
        // The vid stays the same in every row, which shows that a bad pid does not disturb its
        // neighbour.
        QCOMPARE(layout->body.vid, quint16(0x7a3c));
        QCOMPARE(layout->body.pid, expected);
    }

    void componentsInFileOrder()
    {
        // Keys, dials and touches are interleaved on purpose: they share one vector, and its order
        // must be that of the file, not grouped by kind. The last three elements leave out
        // attributes or spell them badly.
        const TabletLayoutPtr layout = read("<Layout><Tablet model=\"TM02\">"
                                            "<Key id=\"12\" rect=\"1,2,3,4\"/>"
                                            "<Dial id=\"1\" rect=\"5,6,40,40\" r=\"6\"></Dial>"
                                            "<Touch id=\"1\" rect=\"7,8,9,10\" event=\"3\"/>"
                                            "<Key id=\"0x5\"/>"
                                            "<Dial/>"
                                            "<Touch/>"
                                            "</Tablet></Layout>");
        QVERIFY(layout);
        const QVector<TabletLayoutComponentPtr> &components = layout->body.components;
        QCOMPARE(components.size(), 6);

        // The cast checks the real class and the type field checks the stored tag. Both have to
        // agree, as code may rely on either.
        const auto key = std::dynamic_pointer_cast<const TabletLayoutKey>(components[0]);
        QVERIFY(key);
        QCOMPARE(key->type, int(LayoutKey));
        QCOMPARE(key->id, 12);
        QCOMPARE(key->rect, QRect(1, 2, 3, 4));
        QVERIFY(!key->isVirtual);

        const auto dial = std::dynamic_pointer_cast<const TabletLayoutDial>(components[1]);
        QVERIFY(dial);
        QCOMPARE(dial->type, int(LayoutDial));
        QCOMPARE(dial->rect, QRect(5, 6, 40, 40));
        QCOMPARE(dial->r, 6);

        const auto touch = std::dynamic_pointer_cast<const TabletLayoutTouch>(components[2]);
        QVERIFY(touch);
        QCOMPARE(touch->type, int(LayoutTouch));
        QCOMPARE(touch->event, 3);

        // Missing or malformed attributes keep their defaults; ids are decimal.
        QCOMPARE(components[3]->id, 0);
        // The type comes from the element's name, so it is set even when no attribute is usable.
        QCOMPARE(components[3]->type, int(LayoutKey));
        QVERIFY(components[3]->rect.isNull());
        QCOMPARE(std::dynamic_pointer_cast<const TabletLayoutDial>(components[4])->r, 0);
        QCOMPARE(std::dynamic_pointer_cast<const TabletLayoutTouch>(components[5])->event, 0);
        QCOMPARE(components[5]->id, 0);
    }

    void elementNamesInAnyCase()
    {
        // Pen comes before Tablet here and the other way round elsewhere, so the order of the two
        // does not matter either.
        const TabletLayoutPtr layout = read("<layout><PEN model=\"nd\"><button id=\"1\" rect=\"42,135,24,58\"/></PEN>"
                                            "<tablet model=\"TM09\"><KEY id=\"1\"/><Key id=\"2\"/><key id=\"3\"/>"
                                            "<DIAL id=\"1\"/><touch id=\"1\"/></tablet></layout>");
        QVERIFY(layout);
        QCOMPARE(layout->pen.model, QStringLiteral("nd"));
        QCOMPARE(layout->pen.buttonRects[1], QRect(42, 135, 24, 58));
        QCOMPARE(layout->body.model, QStringLiteral("TM09"));
        QCOMPARE(layout->body.components.size(), 5);
        // KEY, Key and key carry the ids 1, 2 and 3, so this loop shows that no spelling was
        // skipped or moved.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(layout->body.components[i]->id, i + 1);
    }

    void attributeNamesAreExact()
    {
        // Element names ignore case but attribute names do not. A misspelt attribute counts as
        // missing, while its element is still accepted: the Key below exists, with id 0 and no
        // rectangle.
        const TabletLayoutPtr layout = read("<Layout><Pen Model=\"nd\"/><Tablet Model=\"TM09\" PID=\"0x8\">"
                                            "<Key ID=\"4\" Rect=\"1,2,3,4\"/></Tablet></Layout>");
        QVERIFY(layout);
        QVERIFY(layout->pen.model.isEmpty());
        QVERIFY(layout->body.model.isEmpty());
        QCOMPARE(layout->body.pid, quint16(0));
        QCOMPARE(layout->body.components.size(), 1);
        QCOMPARE(layout->body.components[0]->id, 0);
        QVERIFY(layout->body.components[0]->rect.isNull());
    }

    void otherAndDeeperElementsIgnored()
    {
        // An element counts only under its proper parent: Tablet and Pen directly under the root,
        // components directly under Tablet. Key 9 is under Keys, key 8 under Pen and key 7 inside
        // a Dial, while Strip is no known component. That leaves the Dial alone.
        const TabletLayoutPtr layout = read("<Layout><Keys><Key id=\"9\"/></Keys>"
                                            "<Pen><Tablet model=\"TM01\"/><Key id=\"8\"/></Pen>"
                                            "<Tablet><Dial id=\"1\"><Key id=\"7\"/></Dial><Strip id=\"2\"/></Tablet>"
                                            "<Extra><Tablet model=\"TM02\"/></Extra></Layout>");
        QVERIFY(layout);
        // Neither TM01 inside Pen nor TM02 inside Extra may reach the body.
        QVERIFY(layout->body.model.isEmpty());
        QCOMPARE(layout->body.components.size(), 1);
        QCOMPARE(layout->body.components[0]->type, int(LayoutDial));
    }

    void penButtons()
    {
        // The id selects the slot in buttonRects, and ids 1 and 2 are the ones stored. Ids 3 and 0
        // are ignored, and so is a Button with no id, which reads as 0. Their rectangles are
        // valid, so a null slot proves that the id was refused.
        const TabletLayoutPtr layout = read("<Layout><Pen model=\"nb\">"
                                            "<Button id=\"1\" rect=\"42,135,24,58\"/>"
                                            "<Button id=\"2\" rect=\"40,74,24,58\"/>"
                                            "<Button id=\"3\" rect=\"1,1,1,1\"/>"
                                            "<Button id=\"0\" rect=\"1,1,1,1\"/>"
                                            "<Button rect=\"1,1,1,1\"/>"
                                            "<Button id=\"1\"/>"
                                            "</Pen></Layout>");
        QVERIFY(layout);
        QCOMPARE(layout->pen.model, QStringLiteral("nb"));
        QVERIFY(layout->pen.buttonRects[0].isNull());
        QVERIFY(layout->pen.buttonRects[1].isNull()); // the last button 1 gives no rectangle
        QCOMPARE(layout->pen.buttonRects[2], QRect(40, 74, 24, 58));
        QVERIFY(layout->pen.buttonRects[3].isNull());
    }

    void laterPenAndTabletElementsAddUp()
    {
        // Repeated elements are merged into one body and one pen. The second Tablet has a new pid,
        // a malformed workrect and no model; the second Pen has no model and a different button.
        const TabletLayoutPtr layout =
            read("<Layout>"
                 "<Tablet model=\"TM01\" pid=\"0x4\" workrect=\"1,2,3,4\"><Key id=\"1\"/></Tablet>"
                 "<Pen model=\"na\"><Button id=\"1\" rect=\"1,1,1,1\"/></Pen>"
                 "<Tablet pid=\"0x6\" workrect=\"5,6,7\"><Dial id=\"1\"/></Tablet>"
                 "<Pen><Button id=\"2\" rect=\"2,2,2,2\"/></Pen>"
                 "</Layout>");
        QVERIFY(layout);
        QCOMPARE(layout->body.model, QStringLiteral("TM01"));
        // A later value that is present replaces the earlier one: 0x6 takes over from 0x4. The
        // absent model keeps TM01.
        QCOMPARE(layout->body.pid, quint16(6));
        QCOMPARE(layout->body.workrect, QRect(1, 2, 3, 4)); // three numbers leave it
        // Components are appended, so the Key of the first Tablet stays ahead of the Dial of the
        // second.
        QCOMPARE(layout->body.components.size(), 2);
        QCOMPARE(layout->body.components[1]->type, int(LayoutDial));
        QCOMPARE(layout->pen.model, QStringLiteral("na"));
        // The first Pen's button survives the second Pen, because a slot changes only when a
        // Button with its id appears.
        QCOMPARE(layout->pen.buttonRects[1], QRect(1, 1, 1, 1));
        QCOMPARE(layout->pen.buttonRects[2], QRect(2, 2, 2, 2));
    }
};

OX_REGISTER_QTEST(TestReadLayout);
#include "tst_tabletlayout.moc"
