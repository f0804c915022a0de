#pragma once
// What the program sets up before anything else on a system where parts of Windows are simulated.
// Linux: one simulated tablet (a TM09) is plugged when OX_SIMULATED_TABLETS does not say which
// tablets to plug ("none" for none), so a person running the program sees a device. Windows:
// nothing.
void prepareStandIns();
