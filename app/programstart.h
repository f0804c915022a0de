#pragma once
// The steps of the program's start that concern the main window, shared by main and its tests.

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QSize>

class MainWindow;

// What a second start of the program sends to the running one.
inline constexpr char kActivationMessage[] = "ORLIX Tablet Driver";

// The top-left corner that centres a window of the given size on the screen: the screen's centre
// minus half the window's width and height, each half rounded towards zero.
QPoint centredTopLeft(const QRect &screen, const QSize &window);

// Whether the program runs on a headless platform ("offscreen" or "minimal", as its tests and tools
// choose), which has no tray and no stacking order of windows: the main window's options follow it.
bool runsOnHeadlessPlatform();

// Unless silent: shows the window centred on the primary screen, then lets it choose between
// itself and the not-detected notice. A silent start shows neither (only the tray icon).
void presentMainWindow(MainWindow &window, bool silent);

// A message from a second start: the activation message brings the window (or, without a tablet,
// the notice) to the front; any other message is ignored.
void handleInstanceMessage(MainWindow &window, const QByteArray &message);
