#include "app/standins.h"

#include <QByteArray>
#include <QtGlobal>

void prepareStandIns()
{
    // Read by the simulated HID bus when it starts, which is later: when the input core starts.
    if (!qEnvironmentVariableIsSet("OX_SIMULATED_TABLETS"))
        qputenv("OX_SIMULATED_TABLETS", QByteArray("TM09"));
}
