/*
 * Checks two packet wrappers: first the values a default-built one holds and the tag each kind of
 * component packet brings, then the trip through QVariant. The metatypes must be registered before
 * they are looked up by name, and the trip has to bring back the reported, processed and mapped
 * data as they went in.
 */
#include <QTest>
#include <QVariant>

#include "service/pen/tabletpacketwrapper.h"
#include "tests/common/qtestregistry.h"

class TestTabletPacketWrapper : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        TabletPenPacketWrapper pen;
        QCOMPARE(pen.reported.status, int(PenOutOfRange));
        QCOMPARE(pen.processed.status, int(PenOutOfRange));
        QCOMPARE(pen.reported.kind, int(TabletPacket::None));
        QCOMPARE(pen.mapped.wintabY, 0);
        QCOMPARE(pen.valid, uint8_t(0));
        QCOMPARE(pen.maximumPressure, int16_t(8191));

        TabletComponentPacketWrapper component;
        // No component is held yet: 255 lies outside the tags 1, 2 and 3 that construction from a
        // key, dial or touch packet gives below.
        QCOMPARE(component.which, 255);
        QCOMPARE(component.key.kind, int(TabletPacket::None));
        QCOMPARE(component.dial.kind, int(TabletPacket::None));
        QCOMPARE(component.touch.kind, int(TabletPacket::None));
        QCOMPARE(TabletComponentPacketWrapper(TabletKeyPacket(3, 1, 0)).which, 1);
        QCOMPARE(TabletComponentPacketWrapper(TabletDialPacket(1, 2)).which, 2);
        QCOMPARE(TabletComponentPacketWrapper(TabletTouchPacket(1, 8)).which, 3);
    }

    void travelsByNameThroughQVariant()
    {
        registerTabletPacketMetaTypes();
        QVERIFY(QMetaType::type("TabletPenPacketWrapper") != QMetaType::UnknownType);
        QVERIFY(QMetaType::type("TabletComponentPacketWrapper") != QMetaType::UnknownType);

        // The two packets differ only in pressure and tilt, so a swap of reported and processed
        // would show as 150 against 300. The tilt of -4 shows that the sign survives.
        TabletPenPacketWrapper pen(TabletPenPacket(PenTipDown, 10, 20, 300, -4, 5, 0, 1, 0),
                                   TabletPenPacket(PenTipDown, 10, 20, 150, 0, 0, 0, 1, 0));
        pen.valid = 1;
        pen.mapped.x = 1234;
        const QVariant variant = QVariant::fromValue(pen);
        const auto back = variant.value<TabletPenPacketWrapper>();
        QCOMPARE(back.reported.pressure, uint16_t(300));
        QCOMPARE(back.reported.tiltX, int8_t(-4));
        QCOMPARE(back.processed.pressure, uint16_t(150));
        QCOMPARE(back.reported.kind, int(TabletPacket::Pen));
        QCOMPARE(back.mapped.x, 1234);
        QCOMPARE(back.valid, uint8_t(1));
        // Not set by this test, so the default has to come through the copy.
        QCOMPARE(back.maximumPressure, int16_t(8191));

        const QVariant component = QVariant::fromValue(TabletComponentPacketWrapper(TabletDialPacket(2, 1)));
        QCOMPARE(component.value<TabletComponentPacketWrapper>().dial.dial, uint16_t(2));
    }
};

OX_REGISTER_QTEST(TestTabletPacketWrapper);

#include "tst_tabletpacketwrapper.moc"
