#pragma once
// The system cursor's position in virtual-desktop pixels (the primary monitor's top-left corner is
// 0, 0; monitors left of or above it have negative coordinates).

// False, leaving x and y alone, when the position cannot be read.
bool systemCursorPosition(int &x, int &y);

#ifndef _WIN32
// Linux stand-in: the position that systemCursorPosition reports (0, 0 at start).
void setStandInCursorPosition(int x, int y);
#endif
