/*
 * Checks the values a new configuration starts with, the process-wide current configuration, and
 * the difference between copying a configuration and cloning it. Assignment shares the action
 * objects, while clone() makes new ones and leaves out entries that cannot be cloned. The clone
 * tests turn maps and dials into lists of strings, so that a row can state the expected result as
 * text, and then compare raw pointers to show that source and clone have no action in common.
 */
#include <QTest>

#include "config/tabletconfigure.h"
#include "config/tabletkeyboardaction.h"
#include "config/tabletmiscaction.h"
#include "config/tabletmouseaction.h"
#include "tests/common/qtestregistry.h"

namespace {

// The same string serves as tip and keys, so displayText() gives back the string that a row used
// to mark the action.
TabletActionPtr keyboard(const QString &keys)
{
    return std::make_shared<TabletKeyboardAction>(keys, keys, KeyboardHotkey);
}

// Every action of a map, in key order, as display texts ("-" for a null entry).
QStringList texts(const TabletActionMap &map)
{
    QStringList list;
    // The iterator gives the key along with the action. Keys 2 with "A" and 3 with null become
    // "2=A" and "3=-", so a null entry can be told from a missing one.
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        list << QString::number(it.key()) + "=" + (it.value() ? it.value()->displayText() : "-");
    return list;
}

// The index comes first, then one "first|second" text per pair, with "-" for a null half. A dial
// without pairs still gives one string, such as "index 1", which leaves the empty list free to
// mean that there is no dial.
QStringList texts(const TabletDialBinding &binding)
{
    QStringList list{"index " + QString::number(binding.index)};
    for (const ActionPair &pair : binding.pairs)
        list << (pair.first ? pair.first->displayText() : "-") + "|" + (pair.second ? pair.second->displayText() : "-");
    return list;
}

} // namespace

// Lets the clone table hold a configuration pointer as a column value.
Q_DECLARE_METATYPE(TabletConfigurePtr)

class TestTabletConfigure : public QObject
{
    Q_OBJECT

private slots:
    // Code that fills only some fields leaves the others at these values, so a changed default has
    // to be a deliberate change here too.
    void defaults()
    {
        TabletConfigure configure;
        // QCOMPARE is meant for two values of the same type, hence the casts of the literals.
        QCOMPARE(configure.version, quint16(0));
        QCOMPARE(configure.vid, quint16(0));
        QCOMPARE(configure.pid, quint16(0));
        QVERIFY(configure.model.isEmpty());
        QVERIFY(!configure.display);
        // The three points lie on the diagonal from (0, 0) to (1, 1), so the default curve is a
        // straight line.
        QCOMPARE(configure.pen.curve[0], QPointF(0, 0));
        QCOMPARE(configure.pen.curve[1], QPointF(0.5, 0.5));
        QCOMPARE(configure.pen.curve[2], QPointF(1, 1));
        QVERIFY(!configure.pen.curveEnable);
        QVERIFY(configure.pen.ink);
        QCOMPARE(configure.pen.step, 5);
        QCOMPARE(configure.pen.capacity, 0u);
        QVERIFY(configure.hotkey.dialSensitivity);
        QVERIFY(!configure.hotkey.featureKey);
        QCOMPARE(configure.mapping.rotation, 0);
        QVERIFY(!configure.mapping.screenPart.isValid());
        QCOMPARE(configure.mapping.absrect.right(), -1);
        QCOMPARE(configure.mapping.desktopSize, QSize(-1, -1));
        // QRect counts both corners as inside, so the corners 0 and 99 make a width of 100, as the
        // next check confirms.
        QCOMPARE(configure.mapping.workPart, QRect(QPoint(0, 0), QPoint(99, 99)));
        QCOMPARE(configure.mapping.workPart.width(), 100);
        QCOMPARE(configure.mapping.kx, 1.0);
        QCOMPARE(configure.mapping.kcy, 1.0);
        QCOMPARE(configure.general.language, 255);
        QVERIFY(configure.general.tilt && configure.general.orientation && configure.general.message);
        QVERIFY(!configure.general.noPressure && !configure.general.noClick && !configure.general.hotkeySync);
    }

    // The current configuration is shared by the whole process. This test expects that nothing has
    // selected one yet, and puts the first one back at the end for whatever runs later.
    void currentBeforeSelection()
    {
        // Even before a selection there is an object to read, with an empty model, so a caller
        // gets no null pointer here.
        TabletConfigurePtr current = currentConfigure();
        QVERIFY(current);
        QVERIFY(current->model.isEmpty());

        auto selected = std::make_shared<TabletConfigure>();
        selected->model = "TM10";
        setCurrentConfigure(selected);
        QCOMPARE(currentConfigure()->model, QString("TM10"));
        // Setting null is ignored: the configuration selected before stays current.
        setCurrentConfigure(nullptr);
        QCOMPARE(currentConfigure(), selected);
        setCurrentConfigure(current);
    }

    void copySharesActionsCloneDoesNot()
    {
        TabletConfigure source;
        source.pen.buttons.insert(1, keyboard("Ctrl+Z"));
        // The null entry separates the two operations: assignment must keep key 3, while clone()
        // drops such entries, as the clone table shows.
        source.hotkey.keys.insert(3, nullptr);

        TabletConfigure copy;
        copy = source;
        QCOMPARE(copy.pen.buttons.value(1), source.pen.buttons.value(1));
        QVERIFY(copy.hotkey.keys.contains(3));

        // The pen part can also be assigned by itself, and shares its actions in the same way.
        TabletPenConfigure pen;
        pen = source.pen;
        QCOMPARE(pen.buttons.value(1), source.pen.buttons.value(1));

        TabletConfigurePtr clone = source.clone();
        // The pointers must differ while the text stays equal: a new object with the same content.
        QVERIFY(clone->pen.buttons.value(1) != source.pen.buttons.value(1));
        QCOMPARE(clone->pen.buttons.value(1)->displayText(), QString("Ctrl+Z"));
    }

    // Each list column holds what texts() must give for the clone, not for the source. An empty
    // dial1 means that the clone has no dial 1 at all.
    void clone_data()
    {
        QTest::addColumn<TabletConfigurePtr>("source");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("virtualKeys");
        QTest::addColumn<QStringList>("touches");
        QTest::addColumn<QStringList>("dial1");

        // The rows keep shared pointers, so each needs a configuration of its own; a reused one
        // would carry the entries of a later row into an earlier one.
        auto make = [] { return std::make_shared<TabletConfigure>(); };

        auto nullKey = make();
        nullKey->hotkey.keys.insert(2, keyboard("A"));
        nullKey->hotkey.keys.insert(3, nullptr);
        // Key 3 goes together with its null action; a kept entry would show up as "3=-".
        QTest::newRow("null key entry dropped") << nullKey << QStringList() << QStringList{"2=A"} << QStringList()
                                                << QStringList() << QStringList();

        auto mismatched = make();
        // A base object that claims the mouse type cannot be cloned, so key 1 disappears. The real
        // mouse action at key 2 keeps its key and is not moved up.
        mismatched->pen.buttons.insert(1, std::make_shared<TabletAction>(ActionMouse, "mouse", "fake"));
        mismatched->pen.buttons.insert(2, std::make_shared<TabletMouseAction>("Right Click", MouseRightClick));
        mismatched->hotkey.virtualKeys.insert(1, std::make_shared<TabletAction>(9, "x", ""));
        mismatched->hotkey.touches.insert(8, keyboard("B"));
        QTest::newRow("mismatched and unknown types dropped")
            << mismatched << QStringList{"2=Right Click"} << QStringList() << QStringList() << QStringList{"8=B"}
            << QStringList();

        auto dials = make();
        TabletDialBinding binding;
        binding.index = 2;
        // A pair is dropped only if both halves are null. Of these three the first stays as "-|X",
        // the second goes and the third stays as "Y|Z", in the same order; the index is expected
        // unchanged at 2.
        binding.pairs = {{nullptr, keyboard("X")}, {nullptr, nullptr}, {keyboard("Y"), keyboard("Z")}};
        dials->hotkey.dials.insert(1, binding);
        QTest::newRow("half-null pairs kept, null pairs dropped")
            << dials << QStringList() << QStringList() << QStringList() << QStringList()
            << QStringList{"index 2", "-|X", "Y|Z"};

        auto emptied = make();
        TabletDialBinding onlyNull;
        onlyNull.index = 1;
        // Losing its only pair does not remove the dial: the clone still has key 1, with the index
        // and no pairs.
        onlyNull.pairs = {{nullptr, nullptr}};
        emptied->hotkey.dials.insert(1, onlyNull);
        QTest::newRow("dial of null pairs stays, empty")
            << emptied << QStringList() << QStringList() << QStringList() << QStringList() << QStringList{"index 1"};
    }

    void clone()
    {
        QFETCH(TabletConfigurePtr, source);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, virtualKeys);
        QFETCH(QStringList, touches);
        QFETCH(QStringList, dial1);

        // Taken before the clone is made and compared again afterwards, so that dropping entries
        // from the clone cannot also have changed the source.
        const QStringList sourceKeys = texts(source->hotkey.keys);
        TabletConfigurePtr clone = source->clone();
        QCOMPARE(texts(clone->pen.buttons), buttons);
        QCOMPARE(texts(clone->hotkey.keys), keys);
        QCOMPARE(texts(clone->hotkey.virtualKeys), virtualKeys);
        QCOMPARE(texts(clone->hotkey.touches), touches);
        // Asks with contains(), because value(1) on a missing key would return a default binding
        // that looks like a dial without pairs.
        if (dial1.isEmpty())
            QVERIFY(!clone->hotkey.dials.contains(1));
        else
            QCOMPARE(texts(clone->hotkey.dials.value(1)), dial1);
        QCOMPARE(texts(source->hotkey.keys), sourceKeys);

        // No action object is shared with the source.
        QSet<TabletAction *> sourceActions;
        // Collects addresses, not texts, since an equal text would say nothing about whether the
        // object is shared.
        auto collect = [](const TabletActionMap &map, QSet<TabletAction *> &set) {
            for (const TabletActionPtr &action : map)
                set.insert(action.get());
        };
        collect(source->pen.buttons, sourceActions);
        collect(source->hotkey.keys, sourceActions);
        collect(source->hotkey.virtualKeys, sourceActions);
        collect(source->hotkey.touches, sourceActions);
        for (const TabletDialBinding &dial : source->hotkey.dials)
            for (const ActionPair &pair : dial.pairs)
                sourceActions << pair.first.get() << pair.second.get();
        // Null is no shared object, yet both sides can hold it: the pair "-|X" has a null half in
        // the source and in the clone. Removing it from one set is enough to keep it out of the
        // intersection.
        sourceActions.remove(nullptr);
        QSet<TabletAction *> cloneActions;
        collect(clone->pen.buttons, cloneActions);
        collect(clone->hotkey.keys, cloneActions);
        collect(clone->hotkey.virtualKeys, cloneActions);
        collect(clone->hotkey.touches, cloneActions);
        for (const TabletDialBinding &dial : clone->hotkey.dials)
            for (const ActionPair &pair : dial.pairs)
                cloneActions << pair.first.get() << pair.second.get();
        QVERIFY(!sourceActions.intersects(cloneActions));
    }

    // The fields also checked in defaults() get other values here, such as language 3 in place of
    // 255. With a default value, a field that clone() forgot would still compare equal.
    void cloneKeepsPlainFields()
    {
        TabletConfigure source;
        source.version = 0x0302;
        source.model = "TM28";
        source.vid = 0x7a3c;
        source.display = true;
        source.pen.curve[1] = QPointF(0.3, 0.7);
        source.pen.capacity = CapacityFull;
        source.hotkey.featureDial = true;
        source.mapping.screenPart = QRect(10, 20, 300, 200);
        source.mapping.identifyCode = {'A', 'L', 'L', '7', 'A', '3', 'C'};
        source.mapping.kcx = 0.95;
        source.general.language = 3;
        source.general.hotkeySync = true;
        auto tool = std::make_shared<TabletMiscAction>("tool", MiscCustomTool);
        tool->tools = {"B", "E"};
        // Index 1 is the last of the two tools and differs from the starting 0, so the clone must
        // have copied it.
        tool->toolIndex = 1;
        source.pen.buttons.insert(2, tool);

        TabletConfigurePtr clone = source.clone();
        QCOMPARE(clone->version, source.version);
        QCOMPARE(clone->model, source.model);
        QCOMPARE(clone->vid, source.vid);
        QVERIFY(clone->display);
        QCOMPARE(clone->pen.curve[1], QPointF(0.3, 0.7));
        QCOMPARE(clone->pen.capacity, quint32(CapacityFull));
        QVERIFY(clone->hotkey.featureDial);
        QCOMPARE(clone->mapping.screenPart, source.mapping.screenPart);
        QVERIFY(clone->mapping.identifyCode == source.mapping.identifyCode);
        QCOMPARE(clone->mapping.kcx, 0.95);
        QCOMPARE(clone->general.language, 3);
        QVERIFY(clone->general.hotkeySync);
        // The map holds base pointers; the cast succeeds only if the clone is still a misc action,
        // which is checked before it is used.
        auto clonedTool = std::dynamic_pointer_cast<TabletMiscAction>(clone->pen.buttons.value(2));
        QVERIFY(clonedTool);
        QCOMPARE(clonedTool->toolIndex.load(), 1);
        // Steps the clone alone; the source must still be at 1, which shows that the index was
        // copied and not shared.
        clonedTool->nextTool();
        QCOMPARE(tool->toolIndex.load(), 1);
    }
};

OX_REGISTER_QTEST(TestTabletConfigure);

#include "tst_tabletconfigure.moc"
