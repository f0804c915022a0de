#include "service/tabletpacketwrapper.h"

void registerTabletPacketMetaTypes()
{
    qRegisterMetaType<TabletPenPacketWrapper>("TabletPenPacketWrapper");
    qRegisterMetaType<TabletComponentPacketWrapper>("TabletComponentPacketWrapper");
}
