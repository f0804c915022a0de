/*
 * Checks that each built-in tablet layout comes with default settings that bind exactly the
 * controls the layout has. initTestCase loads the resources once, and the later tests read the
 * layout catalogue that this fills. One test matches the default files to the catalogue by name.
 * The other runs once per layout, gathers the ids of its keys, dials, touch areas and pen buttons,
 * and compares them with the map keys of the loaded configuration.
 */
#include <QDir>
#include <QSet>
#include <QTest>

#include "config/modelloading.h"
#include "config/resourcecatalogue.h"
#include "config/tabletkeyboardaction.h"
#include "config/tabletlayoutdial.h"
#include "config/tabletlayoutkey.h"
#include "config/tabletlayouttouch.h"
#include "tests/common/qtestregistry.h"
#include "tests/common/tempdatahome.h"

namespace {

// The action names that the interface translates.
const QSet<QString> builtInNames{"Zoom In",   "Zoom Out", "Undo",     "Redo",        "Brush",      "Eraser",
                                 "Hand Tool", "Pen",      "Wheel Up", "Wheel Down",  "Pen/Eraser", "Right Click",
                                 "Keyboard",  "Mouse",    "Device",   "Application", "Media"};

// Keeps the map's iteration order. The results are compared with ascending lists, so the map has
// to walk its keys in ascending order.
template <typename Map> QList<int> ids(const Map &map)
{
    QList<int> list;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        list << it.key();
    return list;
}

// Duplicates stay in the list, so an id that occurs twice in a layout cannot match a map that
// holds it once.
QList<int> sorted(QList<int> list)
{
    std::sort(list.begin(), list.end());
    return list;
}

// A bound action is there, and is named by a translated built-in name or, for a shortcut, by its keys.
bool namedAction(const TabletActionPtr &action)
{
    if (!action)
        return false;
    if (builtInNames.contains(action->tip))
        return true;
    // Without the check for empty keys, a shortcut with neither keys nor tip would pass, since two
    // empty strings are equal.
    const auto keyboard = std::dynamic_pointer_cast<TabletKeyboardAction>(action);
    return keyboard && !keyboard->keys.isEmpty() && keyboard->tip == keyboard->keys;
}

} // namespace

class TestBuiltInDefaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TempDataHome home; // loadResources also loads the (here: no) profiles
        QVERIFY(loadResources());
    }

    void everyLayoutHasItsDefaults()
    {
        QStringList models;
        // The last four characters of each catalogue key are replaced by .xml. The comparison
        // depends on order, so the keys must come in file name order.
        for (const QString &key : layoutCatalogue().keys())
            models << key.chopped(4) + ".xml";
        QCOMPARE(QDir(":/res/conf").entryList(QDir::Files, QDir::Name), models);
    }

    void defaultsBindExactlyTheLayout_data()
    {
        QTest::addColumn<QString>("model");
        for (const TabletLayoutPtr &layout : layoutCatalogue())
            QTest::newRow(qPrintable(layout->body.model)) << layout->body.model;
    }

    void defaultsBindExactlyTheLayout()
    {
        QFETCH(QString, model);
        const TabletLayoutPtr layout = layoutForModel(model);
        const TabletConfigurePtr configure = loadConfigure(model, true, {});
        QVERIFY(configure);

        QCOMPARE(configure->model, model);
        QCOMPARE(configure->vid, layout->body.vid);
        QCOMPARE(configure->pid, layout->body.pid);
        // Product ids above 0x1000 mark a display: 0x1005 expects true, 0x000b false.
        QCOMPARE(configure->display, layout->body.pid > 0x1000);
        QVERIFY(!configure->mapping.screenPart.isValid()); // fitted to the monitors when loaded

        // Touch areas are gathered by event, not by id, because their bindings are keyed by event.
        QList<int> keys, virtualKeys, dials, touches, buttons;
        for (const TabletLayoutComponentPtr &component : layout->body.components) {
            if (auto key = std::dynamic_pointer_cast<const TabletLayoutKey>(component))
                (key->isVirtual ? virtualKeys : keys) << key->id;
            else if (auto dial = std::dynamic_pointer_cast<const TabletLayoutDial>(component))
                dials << dial->id;
            else if (auto touch = std::dynamic_pointer_cast<const TabletLayoutTouch>(component))
                touches << touch->event;
        }
        // The id is also the index into buttonRects. Going through 1 and 2 in order leaves the
        // list ascending, so it needs no sorting.
        for (int id : {1, 2}) {
            if (layout->pen.buttonRects[size_t(id)].isValid())
                buttons << id;
        }
        const TabletHotkeyConfigure &hotkey = configure->hotkey;
        QCOMPARE(ids(configure->pen.buttons), buttons);
        QCOMPARE(ids(hotkey.keys), sorted(keys));
        QCOMPARE(ids(hotkey.virtualKeys), sorted(virtualKeys));
        QCOMPARE(ids(hotkey.dials), sorted(dials));
        QCOMPARE(ids(hotkey.touches), sorted(touches));
        // Either kind of key turns the feature on, so a layout with virtual keys alone expects it
        // too.
        QCOMPARE(hotkey.featureKey, !keys.isEmpty() || !virtualKeys.isEmpty());
        QCOMPARE(hotkey.featureDial, !dials.isEmpty());
        QCOMPARE(hotkey.featureTouch, !touches.isEmpty());

        // as_const gives the first pointer the same const type as the others, which the braced
        // list needs to deduce one element type.
        for (const TabletActionMap *map :
             {&std::as_const(configure->pen.buttons), &hotkey.keys, &hotkey.virtualKeys, &hotkey.touches}) {
            for (auto it = map->cbegin(); it != map->cend(); ++it)
                QVERIFY2(namedAction(it.value()), qPrintable(QString::number(it.key())));
        }
        for (const TabletDialBinding &dial : hotkey.dials) {
            QVERIFY(!dial.pairs.isEmpty());
            // The index selects one of the pairs, so it has to stay below their number.
            QVERIFY(dial.index < dial.pairs.size());
            for (const ActionPair &pair : dial.pairs)
                QVERIFY(namedAction(pair.first) && namedAction(pair.second));
        }
    }
};

OX_REGISTER_QTEST(TestBuiltInDefaults);
#include "tst_builtindefaults.moc"
