/*
 * Names both packet snapshots to Qt's meta-type system, needed before queued delivery.
 */
#include "service/pen/tabletpacketwrapper.h"

void registerTabletPacketMetaTypes()
{
    qRegisterMetaType<TabletPenPacketWrapper>("TabletPenPacketWrapper");
    qRegisterMetaType<TabletComponentPacketWrapper>("TabletComponentPacketWrapper");
}
