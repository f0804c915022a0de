/*
 * Takes the interface paths from the shared simulated HID bus.
 */
#include "service/hid/hidenumeration.h"

#include "service/simulation/simulatedhidbus.h"

std::vector<std::string> listHidInterfacePaths()
{
    return SimulatedHidBus::instance().interfacePaths();
}
