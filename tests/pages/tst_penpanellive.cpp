// The pen page's live pressure paints with the page's next coalesced paint, never at once: a
// pressure that arrives 40 times a second costs one small paint each, not a synchronous repaint.

#include <QLabel>
#include <QProgressBar>
#include <QTest>

#include "pages/zpenpanel.h"
#include "service/pen/tabletpacketwrapper.h"
#include "tests/common/qtestregistry.h"

namespace {

struct PaintCounter : QObject
{
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

class TestPenPanelLive : public QObject
{
    Q_OBJECT

private slots:
    void livePressurePaintsLater()
    {
        registerTabletPacketMetaTypes();
        ZPenPanel page;
        page.resize(778, 632);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto *bar = page.findChild<QProgressBar *>(QStringLiteral("progressPressure"));
        auto *value = page.findChild<QLabel *>(QStringLiteral("labelPressureValue"));
        QVERIFY(bar && value);
        PaintCounter counter;
        bar->installEventFilter(&counter);
        QCoreApplication::processEvents();
        counter.paints = 0;

        TabletPenPacketWrapper packet;
        packet.valid = 1;
        packet.processed.pressure = 4096;
        page.showLivePressure(QVariant::fromValue(packet));
        QCOMPARE(counter.paints, 0);
        QCOMPARE(value->text(), QStringLiteral("4096"));
        QTRY_COMPARE(counter.paints, 1);
        QCOMPARE(bar->value(), 50);
    }
};

OX_REGISTER_QTEST(TestPenPanelLive);
#include "tst_penpanellive.moc"
