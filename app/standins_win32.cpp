#include "app/standins.h"

// Windows has the real devices.
void prepareStandIns() {}
