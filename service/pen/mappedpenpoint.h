#pragma once

// The desktop points of one pen packet, zero-initialised by the worker for every packet.
struct MappedPenPoint
{
    int x = 0;        // mapped desktop point, 0..32767
    int y = 0;
    int eventX = 0;   // coordinates of the pointer event that was built
    int eventY = 0;
    int wintabX = 0;  // point handed to the Wintab server
    int wintabY = 0;
};
