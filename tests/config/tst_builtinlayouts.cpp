/*
 * Checks the built-in layout files and their pictures against a hand-kept table of expected
 * values. The layouts test runs once per table row: it reads that model's layout, compares its
 * facts, then walks the components to check their order, numbering and place on the picture.
 * modelFactsFollowTheLayouts ties the table to the list of built-in models and compares the
 * simulated tablets with the layouts. The remaining tests pin exact rectangles for a few models,
 * the sample template and the size of the pen pictures.
 */
#include <QImage>
#include <QTest>

#include "builtinmodels.h"
#include "config/resourcecatalogue.h"
#include "config/tabletlayout.h"
#include "config/tabletlayoutdial.h"
#include "config/tabletlayoutkey.h"
#include "config/tabletlayouttouch.h"
#include "tests/common/qtestregistry.h"

namespace {

// The product table of the built-in layouts.
struct BuiltinLayout
{
    const char *model;
    const char *pen;
    quint16 pid;
    QRect workrect;
    int keys;
    int virtualKeys;
    QVector<int> dialRadii;
    QVector<int> touchEvents;
    // A row that needs hiddenVirtualKeys has to spell out penButtons as well, as TM19 does with
    // "true, true". Rows that leave both out get the defaults.
    bool penButtons = true;         // the pen picture shows both side buttons
    bool hiddenVirtualKeys = false; // the picture does not show the virtual keys
};

const QVector<int> none;
const QVector<int> fourWay{1, 2, 3, 4};
const QVector<int> fiveWay{1, 2, 3, 4, 5};

// Rows must stay in ascending order of model name, because modelFactsFollowTheLayouts compares
// them with a sorted list. Product ids do not identify a row: TM07, TM11 and TM24 share 0x1005.
const QVector<BuiltinLayout> &builtinLayouts()
{
    // Built on the first call and then shared, so callers can hold references into it.
    static const QVector<BuiltinLayout> table{
        {"TM01", "nb", 0x0004, QRect(173, 72, 360, 212), 12, 0, none, none},
        {"TM02", "nb", 0x0006, QRect(174, 72, 360, 213), 12, 0, {6}, none},
        {"TM03", "nf", 0x000C, QRect(146, 64, 332, 240), 0, 0, none, none},
        {"TM04", "na", 0x0002, QRect(160, 66, 366, 236), 4, 0, none, fourWay},
        {"TM05", "nb", 0x0003, QRect(180, 72, 360, 215), 8, 0, none, fiveWay},
        {"TM06", "nd", 0x0007, QRect(150, 65, 372, 225), 6, 0, {6, 6}, none},
        {"TM07", "nd", 0x1005, QRect(110, 62, 402, 232), 6, 0, none, none},
        {"TM08", "nd", 0x0005, QRect(170, 54, 337, 245), 6, 0, none, none},
        {"TM09", "nd", 0x0008, QRect(148, 70, 375, 220), 8, 0, none, none},
        {"TM10", "nd", 0x000b, QRect(133, 82, 372, 222), 4, 0, {8}, none},
        {"TM11", "ne", 0x1005, QRect(110, 62, 402, 232), 6, 4, none, none, false, true},
        {"TM12", "nf", 0x1008, QRect(140, 67, 375, 225), 5, 0, {5}, none},
        {"TM13", "ne", 0x1006, QRect(150, 65, 370, 225), 8, 0, {5, 5}, none},
        {"TM14", "na", 0x0001, QRect(180, 74, 345, 230), 0, 0, none, none},
        {"TM15", "nf", 0x1008, QRect(145, 65, 370, 225), 5, 0, {5}, none},
        {"TM16", "na", 0x0001, QRect(178, 74, 347, 235), 0, 5, none, none},
        {"TM17", "nb", 0x0004, QRect(173, 72, 360, 212), 12, 0, none, none},
        {"TM18", "na", 0x0002, QRect(160, 66, 366, 232), 4, 0, none, fourWay},
        {"TM19", "nb", 0x0003, QRect(180, 72, 360, 215), 8, 4, none, fiveWay, true, true},
        {"TM20", "nb", 0x0006, QRect(172, 72, 360, 214), 12, 0, {6}, none},
        {"TM21", "nb", 0x1006, QRect(150, 65, 370, 225), 6, 0, none, none},
        {"TM22", "nd", 0x0008, QRect(148, 70, 375, 220), 8, 0, none, none},
        {"TM23", "nd", 0x0007, QRect(150, 65, 372, 226), 6, 0, {6, 6}, none},
        {"TM24", "nd", 0x1005, QRect(110, 62, 402, 232), 6, 4, none, none, true, true},
        {"TM25", "nc", 0x1001, QRect(128, 67, 376, 225), 7, 0, {6}, none},
        {"TM26", "nc", 0x1004, QRect(130, 67, 400, 228), 7, 0, {6}, none},
        {"TM27", "nb", 0x1002, QRect(150, 65, 370, 225), 6, 0, none, none},
        {"TM28", "nb", 0x1006, QRect(150, 65, 370, 225), 8, 0, {5, 5}, none},
        {"TM29", "nd", 0x0009, QRect(222, 70, 294, 216), 4, 0, none, none},
        {"TM30", "nd", 0x0005, QRect(170, 54, 337, 245), 6, 0, none, none},
        {"TM31", "nd", 0x000b, QRect(133, 82, 372, 222), 4, 0, {8}, none},
    };
    return table;
}

// Serves both as the required size of each tablet picture and as the bounds for layout rectangles.
// Valid coordinates run from 0 to 619 and from 0 to 349.
const QRect picture(0, 0, 620, 350);

// Keeps the order of the components and returns copies, so the body may belong to a temporary
// layout, as it does in pinnedComponents.
QVector<QRect> touchRects(const TabletLayoutBody &body)
{
    QVector<QRect> rects;
    for (const TabletLayoutComponentPtr &component : body.components) {
        if (component->type == LayoutTouch)
            rects << component->rect;
    }
    return rects;
}

} // namespace

// Lets QTest store a whole row in one data column. It has to stand outside the unnamed namespace
// and before the first use in addColumn.
Q_DECLARE_METATYPE(BuiltinLayout)

class TestBuiltinLayouts : public QObject
{
    Q_OBJECT

private slots:
    void layouts_data()
    {
        QTest::addColumn<BuiltinLayout>("expected");
        // Naming each row after its model makes a failure report say which layout is wrong.
        for (const BuiltinLayout &row : builtinLayouts())
            QTest::newRow(row.model) << row;
    }

    // Every model against the table; components in the order keys, virtual keys, dials,
    // touch areas, numbered from 1 within their kind.
    void layouts()
    {
        QFETCH(BuiltinLayout, expected);
        const TabletLayoutPtr layout = readLayout(QStringLiteral(":/res/layout/%1.xml").arg(expected.model));
        QVERIFY(layout);
        const TabletLayoutBody &body = layout->body;
        QCOMPARE(body.model, QString::fromLatin1(expected.model));
        QCOMPARE(body.vid, quint16(0x7a3c));
        QCOMPARE(body.pid, expected.pid);
        QCOMPARE(body.workrect, expected.workrect);
        // For TM01 the work area spans 173 to 532 across and 72 to 283 down, which lies inside the
        // picture.
        QVERIFY(picture.contains(body.workrect));
        const QImage image(QStringLiteral(":/res/image/tablet/%1.png").arg(expected.model));
        // A picture that fails to load has size 0 by 0 and stops the test here. The pixel lookup
        // further down relies on this size.
        QCOMPARE(image.size(), picture.size());

        QCOMPARE(layout->pen.model, QString::fromLatin1(expected.pen));
        // Only slots 1 and 2 hold side buttons; the outer slots must stay empty.
        QVERIFY(layout->pen.buttonRects[0].isNull());
        QVERIFY(layout->pen.buttonRects[3].isNull());
        if (expected.penButtons) {
            QCOMPARE(layout->pen.buttonRects[1], QRect(42, 135, 24, 58));
            QCOMPARE(layout->pen.buttonRects[2], QRect(40, 74, 24, 58));
        } else {
            QVERIFY(layout->pen.buttonRects[1].isNull());
            QVERIFY(layout->pen.buttonRects[2].isNull());
        }

        int keys = 0, virtualKeys = 0;
        QVector<int> dialRadii, touchEvents;
        // Holds the kind of the previous component. Kinds may repeat but never fall, so a key
        // after a dial fails because 1 is less than 3. A component that matches none of the casts
        // keeps kind 0 and fails once a known kind has come before it.
        int order = 0; // 1 keys, 2 virtual keys, 3 dials, 4 touch areas
        for (const TabletLayoutComponentPtr &component : body.components) {
            int kind = 0, number = 0;
            if (const auto key = std::dynamic_pointer_cast<const TabletLayoutKey>(component)) {
                kind = key->isVirtual ? 2 : 1;
                // Plain and virtual keys count separately: TM19 has plain keys 1 to 8, then
                // virtual keys 1 to 4.
                number = key->isVirtual ? ++virtualKeys : ++keys;
                QCOMPARE(key->type, int(LayoutKey));
            } else if (const auto dial = std::dynamic_pointer_cast<const TabletLayoutDial>(component)) {
                kind = 3;
                dialRadii << dial->r;
                // The radius is appended first, so the size is already this dial's number. The two
                // dials of TM06 get 1 and 2.
                number = dialRadii.size();
                QCOMPARE(dial->type, int(LayoutDial));
                // The circle must be strictly smaller than the dial's rectangle: with radius 6,
                // both sides need at least 13.
                QVERIFY(2 * dial->r < qMin(dial->rect.width(), dial->rect.height()));
            } else if (const auto touch = std::dynamic_pointer_cast<const TabletLayoutTouch>(component)) {
                kind = 4;
                touchEvents << touch->event;
                // Touch areas do not count up. Each one has id 1, and the event tells them apart,
                // so the five areas of TM05 share the id and differ in events 1 to 5.
                number = 1;
                QCOMPARE(touch->type, int(LayoutTouch));
            }
            QVERIFY(kind >= order);
            order = kind;
            QCOMPARE(component->id, number);
            // Hidden virtual keys have no place on the picture, so their rectangle must be null
            // and the position checks do not apply. Plain keys of the same model are still
            // checked.
            if (kind == 2 && expected.hiddenVirtualKeys) {
                QVERIFY(component->rect.isNull());
            } else {
                QVERIFY(component->rect.isValid());
                QVERIFY(picture.contains(component->rect));
                QVERIFY(!component->rect.intersects(body.workrect));
                // The centre is a legal pixel because the rectangle was just found to lie inside
                // the picture. For the first key of TM01, at 92, 144 and sized 25 by 15, it is
                // 104, 151.
                QCOMPARE(qAlpha(image.pixel(component->rect.center())), 255); // drawn on the body
            }
        }
        QCOMPARE(keys, expected.keys);
        QCOMPARE(virtualKeys, expected.virtualKeys);
        QCOMPARE(dialRadii, expected.dialRadii);
        QCOMPARE(touchEvents, expected.touchEvents);
    }

    // The table above names every built-in model; the simulated tablets, made from the same data file as
    // the layouts, report the layouts' pen, product id and counts (a dial's centre is a key).
    void modelFactsFollowTheLayouts()
    {
        QStringList tableModels;
        for (const BuiltinLayout &row : builtinLayouts())
            tableModels << QString::fromLatin1(row.model);
        QStringList catalogue = builtinTabletModels();
        catalogue.sort();
        // Only the catalogue is sorted, so this also fails when the table rows are out of order,
        // not just when a model is missing or extra.
        QCOMPARE(tableModels, catalogue);
        QCOMPARE(int(builtinModelCount), catalogue.size());

        for (const BuiltinModel &model : builtinModels) {
            const TabletLayoutPtr layout = readLayout(QStringLiteral(":/res/layout/%1.xml").arg(model.name));
            QVERIFY2(layout, model.name);
            int keys = 0, virtualKeys = 0, touches = 0, dials = 0;
            for (const TabletLayoutComponentPtr &component : layout->body.components) {
                // Keys need the cast to read isVirtual; for the other kinds the type field is
                // enough.
                if (const auto key = std::dynamic_pointer_cast<const TabletLayoutKey>(component))
                    ++(key->isVirtual ? virtualKeys : keys);
                else if (component->type == LayoutDial)
                    ++dials;
                else if (component->type == LayoutTouch)
                    ++touches;
            }
            QCOMPARE(layout->pen.model, QString::fromLatin1(model.pen));
            QCOMPARE(layout->body.pid, model.productId);
            // Each dial adds one key to the simulated tablet: TM02 has 12 keys and one dial, which
            // makes 13, and TM06 has 6 and two, which makes 8.
            QCOMPARE(int(model.keyCount), keys + dials);
            QCOMPARE(int(model.virtualKeyCount), virtualKeys);
            QCOMPARE(int(model.touchCount), touches);
            QCOMPARE(int(model.dialCount), dials);
        }
    }

    // Exact positions for a few models, since the layouts test only checks that components lie in
    // sensible places.
    void pinnedComponents()
    {
        const TabletLayoutPtr tm01 = readLayout(QStringLiteral(":/res/layout/TM01.xml"));
        QVERIFY(tm01);
        const auto first = std::dynamic_pointer_cast<const TabletLayoutKey>(tm01->body.components.first());
        QVERIFY(first);
        QCOMPARE(first->rect, QRect(92, 144, 25, 15));
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(first->radius, (TabletLayoutKey::Radius{1, 0, 0, 1, 8.0, 8.0}));

        const TabletLayoutPtr tm16 = readLayout(QStringLiteral(":/res/layout/TM16.xml"));
        QVERIFY(tm16);
        // The steps are 73, 73, 73 and 72, so the left edges are listed rather than computed.
        const int lefts[] = {179, 252, 325, 398, 470};
        // Checked first so that the indexes 0 to 4 below are in range.
        QCOMPARE(tm16->body.components.size(), 5);
        for (int i = 0; i < 5; ++i) {
            const auto key = std::dynamic_pointer_cast<const TabletLayoutKey>(tm16->body.components[i]);
            QVERIFY(key && key->isVirtual);
            QCOMPARE(key->rect, QRect(lefts[i], 41, 52, 22));
            QCOMPARE(key->radius, (TabletLayoutKey::Radius{1, 1, 1, 1, 5.0, 5.0}));
        }

        // Listed in event order: the areas above, below, left and right, then the middle one. The
        // four-way list has the same order without the middle.
        const QVector<QRect> fiveWayRects{QRect(96, 132, 36, 18), QRect(96, 200, 36, 18), QRect(79, 157, 18, 36),
                                          QRect(132, 157, 18, 36), QRect(102, 155, 25, 40)};
        const QVector<QRect> fourWayRects{QRect(78, 142, 36, 18), QRect(78, 204, 36, 18), QRect(70, 164, 18, 36),
                                          QRect(104, 164, 18, 36)};
        // These are the models that use fiveWay in the table, and the next loop has those that use
        // fourWay. A new model with touch areas has to be added here by hand.
        for (const char *model : {"TM05", "TM19"})
            QCOMPARE(touchRects(readLayout(QStringLiteral(":/res/layout/%1.xml").arg(model))->body), fiveWayRects);
        for (const char *model : {"TM04", "TM18"})
            QCOMPARE(touchRects(readLayout(QStringLiteral(":/res/layout/%1.xml").arg(model))->body), fourWayRects);
    }

    // The template must stay readable by the same reader as the real layouts, though it has no row
    // in the table.
    void templateIsASample()
    {
        const TabletLayoutPtr sample = readLayout(QStringLiteral(":/res/layout/template.xml"));
        QVERIFY(sample);
        QCOMPARE(sample->body.components.size(), 5);
    }

    void penPictures()
    {
        // These are the six pen names used in the table; a new pen needs an entry here. A missing
        // picture has size 0 by 0 and fails with its pen's name.
        for (const char *pen : {"na", "nb", "nc", "nd", "ne", "nf"}) {
            const QImage image(QStringLiteral(":/res/image/pen/%1.png").arg(pen));
            QVERIFY2(image.size() == QSize(100, 340), pen);
        }
    }
};

OX_REGISTER_QTEST(TestBuiltinLayouts);
#include "tst_builtinlayouts.moc"
