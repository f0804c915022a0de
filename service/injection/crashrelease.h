#pragma once
// Letting go of the virtual device when the program dies with input held. The pointer and keyboard
// drivers register their open device and the points their last reports were written at; the crash
// handler writes every collection's all-up report through a registered device (the pen out of range
// where it was, both mice without buttons, the keyboard empty), with no allocation and no lock.

#include <cstdint>

class UsbDevice_Win32Private;

// A driver's device, registered once it is open and unregistered before it closes.
void registerCrashReleaseDevice(UsbDevice_Win32Private *device);
void unregisterCrashReleaseDevice(UsbDevice_Win32Private *device);
// Where the pen's and the absolute mouse's last reports were written (0..32767).
void noteCrashReleasePenPoint(int32_t x, int32_t y);
void noteCrashReleaseMousePoint(int32_t x, int32_t y);

// For the crash handler: writes the all-up reports through the first registered device. False when
// none is registered or a write failed.
bool releaseVirtualDeviceOnCrash();
