#include "service/hidenumeration.h"

#include "service/simulatedhidbus.h"

std::vector<std::string> listHidInterfacePaths()
{
    return SimulatedHidBus::instance().interfacePaths();
}
