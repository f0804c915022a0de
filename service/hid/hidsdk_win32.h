#pragma once
// The Windows HID and SetupAPI declarations, for the _win32.cpp files of the device layer only.
// mingw-w64's HID headers carry no C++ linkage of their own.

#include <windows.h>

#include <setupapi.h>

extern "C" {
#include <hidsdi.h>

#include <hidpi.h>
}
