// The side list following a scrolled column of sections, side clicks scrolling to a section, and
// dragging the page to scroll.

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "pages/scrollsync.h"
#include "tests/common/qtestregistry.h"

namespace {

// A page as the settings and help pages build it: a side list at the left, a scroll area at the
// right whose content is a column of sections of the given heights, 8 pixels apart.
struct Page
{
    explicit Page(const QVector<int> &heights)
    {
        page.resize(600, 400);
        side = new QListWidget(&page);
        side->setGeometry(0, 0, 150, 300);
        area = new QScrollArea(&page);
        area->setGeometry(200, 0, 300, 300);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto *content = new QWidget;
        auto *layout = new QVBoxLayout(content);
        layout->setContentsMargins(4, 0, 0, 0);
        layout->setSpacing(8);
        int total = 0;
        for (int i = 0; i < heights.size(); ++i) {
            side->addItem(QStringLiteral("section %1").arg(i));
            auto *section = new QWidget;
            section->setFixedSize(260, heights[i]);
            layout->addWidget(section);
            sections << section;
            total += heights[i] + 8;
        }
        content->setFixedSize(276, total);
        area->setWidget(content);
        sync = new ScrollSync(&page, side, area);
        sync->setSections(sections);
        page.show();
        bar()->setValue(0);
        side->setCurrentRow(0);
    }

    QScrollBar *bar() const { return area->verticalScrollBar(); }
    QList<int> selectedRows() const
    {
        QList<int> rows;
        for (QListWidgetItem *item : side->selectedItems())
            rows << side->row(item);
        return rows;
    }
    void mouse(QEvent::Type type, int y)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(170, y), page.mapToGlobal(QPoint(170, y)), button, held, Qt::NoModifier);
        QApplication::sendEvent(&page, &event);
    }

    QWidget page;
    QListWidget *side = nullptr;
    QScrollArea *area = nullptr;
    QVector<QWidget *> sections;
    ScrollSync *sync = nullptr;
};

} // namespace

class TestScrollSync : public QObject
{
    Q_OBJECT

private slots:
    void firstVisibleSection_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("first");
        // Sections at 0..99, 108..207, 216..515 (rectangles in the content).
        QTest::newRow("top") << 0 << 300 << 0;
        QTest::newRow("last row of the first") << 99 << 300 << 0;
        QTest::newRow("in the gap") << 100 << 300 << 1;
        QTest::newRow("gap only") << 100 << 8 << -1;
        QTest::newRow("third") << 208 << 300 << 2;
        QTest::newRow("below everything") << 600 << 300 << -1;
        QTest::newRow("no viewport") << 0 << 0 << -1;
    }
    void firstVisibleSection()
    {
        QFETCH(int, top);
        QFETCH(int, height);
        QFETCH(int, first);
        const QVector<QRect> sections{QRect(0, 0, 10, 100), QRect(0, 108, 10, 100), QRect(0, 216, 10, 300)};
        QCOMPARE(::firstVisibleSection(sections, top, height), first);
    }

    void scrollingSelectsTheFirstVisibleSection()
    {
        Page page({200, 200, 200, 200});
        const int firstBottom = page.sections[0]->geometry().bottom();
        const int third = page.sections[2]->y();
        QVERIFY(firstBottom >= 199 && third > firstBottom + 200 && third < page.bar()->maximum());
        // One row past the first section's last one, the second section is the first in sight.
        page.bar()->setValue(firstBottom);
        QCOMPARE(page.selectedRows(), QList<int>{0});
        page.bar()->setValue(firstBottom + 1);
        QCOMPARE(page.selectedRows(), QList<int>{1});
        page.bar()->setValue(third);
        QCOMPARE(page.selectedRows(), QList<int>{2});
        page.bar()->setValue(0);
        QCOMPARE(page.selectedRows(), QList<int>{0});
    }

    void sideClickScrollsToItsSection()
    {
        Page page({200, 200, 200, 200});
        // The last section's top lies beyond the bar's maximum: the page goes as far as it can, and
        // the click's own selection stays although the third section is the first one seen.
        page.side->setCurrentRow(3);
        emit page.side->itemClicked(page.side->item(3));
        QCOMPARE(page.bar()->value(), page.bar()->maximum());
        QCOMPARE(page.selectedRows(), QList<int>{3});

        emit page.side->itemClicked(page.side->item(1));
        QCOMPARE(page.bar()->value(), page.sections[1]->y());
        page.side->setCurrentRow(2);
        // A click that does not move the page leaves the next scroll followed.
        emit page.side->itemClicked(page.side->item(1));
        QCOMPARE(page.bar()->value(), page.sections[1]->y());
        page.bar()->setValue(0);
        QCOMPARE(page.selectedRows(), QList<int>{0});
    }

    void dragScrollsTheOtherWay()
    {
        Page page({200, 200, 200, 200});
        page.bar()->setValue(300);
        page.mouse(QEvent::MouseButtonPress, 100);
        QVERIFY(page.sync->isDragging());
        QCOMPARE(page.page.cursor().shape(), Qt::BlankCursor);

        page.mouse(QEvent::MouseMove, 101); // 1 pixel: nothing
        QCOMPARE(page.bar()->value(), 300);
        page.mouse(QEvent::MouseMove, 98); // 2 pixels up from the press: the content follows the pointer
        QCOMPARE(page.bar()->value(), 302);
        page.mouse(QEvent::MouseMove, 128); // 30 pixels down
        QCOMPARE(page.bar()->value(), 272);
        page.mouse(QEvent::MouseMove, 600); // far down: stops at the top
        QCOMPARE(page.bar()->value(), 0);

        page.mouse(QEvent::MouseButtonRelease, 600);
        QVERIFY(!page.sync->isDragging());
        QCOMPARE(page.page.cursor().shape(), Qt::ArrowCursor);
        page.mouse(QEvent::MouseMove, 100); // no button held: no drag
        QCOMPARE(page.bar()->value(), 0);
    }

    void dragStepsStayWithinTheBar_data()
    {
        QTest::addColumn<int>("lastY");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("value");
        QTest::newRow("1 pixel down") << 50 << 51 << 100;
        QTest::newRow("1 pixel up") << 50 << 49 << 100;
        QTest::newRow("2 pixels down") << 50 << 52 << 98;
        QTest::newRow("past the top") << 0 << 500 << 0;
        QTest::newRow("past the bottom") << 500 << 0 << 200;
    }
    void dragStepsStayWithinTheBar()
    {
        QFETCH(int, lastY);
        QFETCH(int, y);
        QFETCH(int, value);
        QCOMPARE(draggedScrollValue(100, 0, 200, lastY, y), value);
    }
};

OX_REGISTER_QTEST(TestScrollSync);
#include "tst_scrollsync.moc"
