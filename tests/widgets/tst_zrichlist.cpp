// The rich list growing with its rows, the rich item's clicks and the painted switch.

#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "tests/common/qtestregistry.h"
#include "widgets/zrichitem.h"
#include "widgets/zrichlist.h"
#include "widgets/zswitchbutton.h"

namespace {

using Type = ZRichItem::RichItemType;

// Finds the switch inside an item so that the tests can look at it directly. It belongs to the
// item and is gone with it.
ZSwitchButton *switchOf(ZRichItem &item)
{
    return item.findChild<ZSwitchButton *>(QStringLiteral("widgetSwitch"));
}

// A left click at a point of the widget, delivered to the child under it (as the pointer would),
// with the pointer placed there.
void clickAt(QWidget &widget, const QPoint &pos)
{
    // The pointer is really moved because a synthetic click doesn't move it, and the item's answer
    // to a click depends on where the pointer is.
    QCursor::setPos(widget.mapToGlobal(pos));
    // childAt() gives the innermost visible child, or null where the widget itself lies bare. The
    // point is then mapped into that child, since mouseClick() takes positions relative to its
    // target.
    QWidget *target = widget.childAt(pos);
    if (!target)
        target = &widget;
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(&widget, pos));
}

// Turns the recorded signals into plain numbers that QCOMPARE can compare and print. There is one
// number for each emission, so an item that signals twice gives {1, 1} and fails against {1}.
QList<int> activations(const QSignalSpy &spy)
{
    QList<int> types;
    for (const QList<QVariant> &arguments : spy)
        types << int(arguments.at(0).value<ZRichItem::RichItemType>());
    return types;
}

} // namespace

// Covers three widgets that build on each other: the list that hosts rows, the item that serves as
// a row, and the switch inside the item. Each test makes its own widgets, so no state passes from
// one to the next.
class TestZRichList : public QObject
{
    Q_OBJECT

private slots:
    void growsWithItsRows_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("titled");
        QTest::addColumn<bool>("titleSpace");
        // One row checks the smallest list. With three, the second row is a plain widget between
        // two items, so both ways of adding are mixed.
        for (int rows : {1, 3}) {
            QTest::addRow("%d row(s), title", rows) << rows << true << true;
            QTest::addRow("%d row(s), no title space", rows) << rows << true << false;
            QTest::addRow("%d row(s), untitled list", rows) << rows << false << false;
        }
    }

    void growsWithItsRows()
    {
        QFETCH(int, rows);
        QFETCH(bool, titled);
        QFETCH(bool, titleSpace);
        // The list has no parent here, so the unique_ptr is its only owner.
        std::unique_ptr<ZRichList> list(titled ? new ZRichList(QStringLiteral("General"), nullptr) : new ZRichList);
        if (!titleSpace)
            list->reserveTitleSpace(false);
        // Only for comparison, in the order of adding. The widgets are handed to the list and are
        // not deleted here.
        QList<QWidget *> hosted;
        for (int row = 0; row < rows; ++row) {
            if (row == 1) {
                auto *plain = new QWidget; // any widget can be a row (the language row is one)
                plain->resize(520, 60);
                list->addWidget(plain);
                hosted << plain;
            } else {
                auto *item = new ZRichItem(ZRichItem::Switch, QStringLiteral("Row"), QStringLiteral("Caption"));
                list->addItem(item);
                hosted << item;
            }
        }
        auto *frame = list->findChild<QFrame *>(QStringLiteral("rlFrameList"));
        auto *widget = list->findChild<QListWidget *>(QStringLiteral("rlListWidget"));
        // Each row counts 60 pixels. Three rows make 180, so the list is 240 high, its inner
        // widget 182 and the frame 198.
        const int total = rows * 60;
        QCOMPARE(list->height(), total + 60);
        // Equal limits mean a fixed height, which a layout around the list can't squeeze or
        // stretch.
        QCOMPARE(list->minimumHeight(), list->maximumHeight());
        QCOMPARE(widget->height(), total + 2);
        QCOMPARE(widget->minimumHeight(), total + 2);
        // The title space only moves the frame, from y 32 up to 0. The height of the list is rows
        // * 60 + 60 in both cases.
        QCOMPARE(frame->geometry(), QRect(0, titleSpace ? 32 : 0, widget->width(), total + 18));
        if (titled)
            QCOMPARE(list->findChild<QLabel *>(QStringLiteral("rlLabelTitle"))->text(), QStringLiteral("General"));

        // Every row is shown whole: the list grows instead of scrolling.
        list->show();
        // The item rectangles and scroll bars are checked only once the window is exposed, when
        // the view has been laid out at its final size.
        QVERIFY(QTest::qWaitForWindowExposed(list.get()));
        QCOMPARE(widget->count(), rows);
        for (int row = 0; row < rows; ++row) {
            QCOMPARE(widget->visualItemRect(widget->item(row)).height(), 60);
            // The widget at each index must be the very one added at that position, so neither
            // kind of row is wrapped, copied or reordered.
            QCOMPARE(widget->itemWidget(widget->item(row)), hosted.at(row));
            // Row widgets are children of the viewport, so their geometry can be compared with its
            // rectangle without mapping.
            QVERIFY(widget->viewport()->rect().contains(hosted.at(row)->geometry()));
        }
        QVERIFY(!widget->verticalScrollBar()->isVisible());
        QVERIFY(!widget->horizontalScrollBar()->isVisible());
        QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
        QCOMPARE(widget->selectionMode(), QAbstractItemView::SingleSelection);
    }

    void rowClicks_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<bool>("pointerInRow");
        QTest::addColumn<QList<int>>("activated");
        QTest::addColumn<bool>("on");
        const QPoint row(200, 30);
        const QPoint onSwitch(484, 30);
        const QPoint onIcon(488, 28);
        QTest::newRow("switch row") << 1 << row << true << QList<int>{1} << true;
        QTest::newRow("the switch itself") << 1 << onSwitch << true << QList<int>{1} << true;
        // The position is unused in this case. The signal still comes, but the switch stays off:
        // turning it on takes a pointer inside the row.
        QTest::newRow("switch row, pointer elsewhere") << 1 << QPoint() << false << QList<int>{1} << false;
        QTest::newRow("arrow row") << 2 << row << true << QList<int>{2} << false;
        QTest::newRow("arrow row, on the arrow") << 2 << onIcon << true << QList<int>{2} << false;
        QTest::newRow("link row") << 3 << row << true << QList<int>{3} << false;
        // An empty list: a row of type 0 shows no main button, and a click on it reports nothing.
        QTest::newRow("plain row") << 0 << row << true << QList<int>{} << false;
    }

    void rowClicks()
    {
        QFETCH(int, type);
        QFETCH(QPoint, pos);
        QFETCH(bool, pointerInRow);
        QFETCH(QList<int>, activated);
        QFETCH(bool, on);
        ZRichItem item(Type(type), QStringLiteral("Windows Ink"), QStringLiteral("Pen input for Windows"));
        item.show();
        // Needed before the isVisible() checks below, as a child counts as visible only while its
        // window is shown.
        QVERIFY(QTest::qWaitForWindowExposed(&item));
        QCOMPARE(switchOf(item)->isVisible(), type == 1);
        QCOMPARE(item.findChild<QPushButton *>(QStringLiteral("riBtnMain"))->isVisible(), type != 0);
        // Types 2 and 3 carry a picture in the icon label, while types 0 and 1 leave it without
        // one.
        QCOMPARE(item.findChild<QLabel *>(QStringLiteral("riLabelIcon"))->pixmap(Qt::ReturnByValue).isNull(), type < 2);
        QSignalSpy spy(&item, &ZRichItem::activated);
        if (pointerInRow) {
            clickAt(item, pos);
        } else {
            // The row button pressed from the keyboard: the pointer is outside the row.
            QCursor::setPos(item.mapToGlobal(QPoint(-50, -50)));
            // click() presses the button from code and leaves the pointer where it was just put.
            item.findChild<QPushButton *>(QStringLiteral("riBtnMain"))->click();
        }
        QCOMPARE(activations(spy), activated);
        QCOMPARE(item.isSwitchOn(), on);
    }

    void disablingTurnsTheSwitchOffSilently()
    {
        ZRichItem item(ZRichItem::Switch, QStringLiteral("Title"), QStringLiteral("Caption"));
        QSignalSpy spy(&item, &ZRichItem::activated);
        item.setSwitchOn(true);
        QVERIFY(item.isSwitchOn());
        item.setItemDisabled(true);
        QVERIFY(!item.isSwitchOn());
        QVERIFY(!item.isEnabled());
        // Enabling the item again doesn't bring back the earlier "on": whoever enables it has to
        // set the switch anew.
        item.setItemDisabled(false);
        QVERIFY(item.isEnabled());
        QVERIFY(!item.isSwitchOn());
        // Neither setSwitchOn() nor setItemDisabled() emits activated, so a program can load its
        // settings into the row without starting the user's action.
        QCOMPARE(spy.count(), 0);
    }

    // Only a disabled row shows its texts light.
    void textsLightOnlyWhenDisabled()
    {
        ZRichItem item(ZRichItem::Switch, QStringLiteral("Title"), QStringLiteral("Caption"));
        item.show();
        const auto colour = [&](const char *label) {
            auto *text = item.findChild<QLabel *>(QLatin1String(label));
            // Qt applies styling lazily. This makes sure that it has reached the label's palette
            // before the colour is read, and color() then uses the group for the label's present
            // state, enabled or disabled.
            text->ensurePolished();
            return text->palette().color(QPalette::WindowText);
        };
        QCOMPARE(colour("riLabelTitle"), QColor(35, 35, 35));
        QCOMPARE(colour("riLabelCaption"), QColor(140, 140, 140));
        item.setItemDisabled(true);
        QCOMPARE(colour("riLabelTitle"), QColor(190, 190, 190));
        QCOMPARE(colour("riLabelCaption"), QColor(190, 190, 190));
    }

    void switchClicks()
    {
        ZSwitchButton button;
        QSignalSpy spy(&button, &ZSwitchButton::stateChanged);
        QTest::mouseClick(&button, Qt::LeftButton);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(spy.count(), 2);
        // The switch starts off, so the first click reports true and the second false: the signal
        // carries the state after the click.
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        QCOMPARE(spy.at(1).at(0).toBool(), false);

        // Not clickable: clicks do nothing, setOn still does.
        button.setClickable(false);
        QTest::mouseClick(&button, Qt::LeftButton);
        QVERIFY(!button.isOn());
        button.setOn(true);
        QVERIFY(button.isOn());
        // Still the two signals from the clicks: setOn() changes the state without emitting
        // stateChanged.
        QCOMPARE(spy.count(), 2);
    }

    void switchPainting_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("clickable");
        QTest::addColumn<QRect>("knob");
        QTest::addColumn<QColor>("knobColour");
        QTest::addColumn<QColor>("track");
        const QColor green(185, 225, 80);
        const QColor grey(235, 235, 235);
        QTest::newRow("on") << true << true << QRect(25, 3, 20, 20) << QColor(Qt::white) << green;
        QTest::newRow("off") << false << true << QRect(6, 6, 14, 14) << QColor(120, 120, 120) << grey;
        // Only the knob's colour tells this case from the one before; its place and the track are
        // the same.
        QTest::newRow("off, not clickable") << false << false << QRect(6, 6, 14, 14) << QColor(179, 179, 179) << grey;
    }

    void switchPainting()
    {
        QFETCH(bool, on);
        QFETCH(bool, clickable);
        QFETCH(QRect, knob);
        QFETCH(QColor, knobColour);
        QFETCH(QColor, track);
        ZSwitchButton button;
        QCOMPARE(button.size(), QSize(48, 26));
        button.setOn(on);
        button.setClickable(clickable);
        // pixelColor() counts device pixels, so the points below fit the widget's coordinates at a
        // device pixel ratio of 1.
        const QImage image = button.grab().toImage();
        // Pixels just inside the knob's edge on its four sides, and just outside it on the track.
        const int r = knob.width() / 2;
        // For "on", the knob at (25, 3) with a size of 20 gives r = 10 and the centre (35, 13).
        // For "off", the one at (6, 6) with a size of 14 gives r = 7 and (13, 13).
        const int cx = knob.x() + r;
        const int cy = knob.y() + r;
        // For "on", the left and right points are x 27 and 42, two pixels in from the knob's outer
        // columns 25 and 44.
        for (const QPoint &inside : {QPoint(cx, cy), QPoint(cx - r + 2, cy), QPoint(cx + r - 3, cy),
                                     QPoint(cx, cy - r + 2), QPoint(cx, cy + r - 3)})
            QCOMPARE(image.pixelColor(inside), knobColour);
        // Here x is 24 and 45 for "on", the columns directly beside the knob. Together with the
        // inner points this fixes the knob's width and place closely.
        for (const QPoint &outside : {QPoint(cx - r - 1, cy), QPoint(cx + r, cy)})
            QCOMPARE(image.pixelColor(outside), track);
        // A point at the end of the track that the knob has left, so the track's colour must reach
        // across the whole switch.
        QCOMPARE(image.pixelColor(on ? QPoint(8, 13) : QPoint(38, 13)), track);
    }
};

OX_REGISTER_QTEST(TestZRichList);
#include "tst_zrichlist.moc"
