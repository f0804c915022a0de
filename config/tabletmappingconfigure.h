#pragma once
#include <QRect>
#include <QSize>
#include <array>

// Plain data, copied as a block. Rectangles are inclusive; QRect() is the null rectangle.
struct TabletMappingConfigure
{
    qint32 screenIndex = 0;
    QRect absrect;                 // target monitor in device pixels on the desktop
    QRect screenPart;              // mapped part, relative to the target's top-left corner
    QSize desktopSize{-1, -1};
    QRect dpiRect;                 // target in scaled coordinates, desktop starting at 0, 0
    QRect dpiDesktopRect;          // the virtual desktop in scaled coordinates
    double kx = 1.0;               // pen-display calibration factors; 1.0 = no correction
    double ky = 1.0;
    double kcx = 1.0;
    double kcy = 1.0;
    quint32 identifyFlag = 0;
    std::array<quint8, 7> identifyCode{}; // first seven characters of the monitor's identifier, or "ALL7A3C"
    quint32 identifyId = 0;
    qint32 rotation = 0;           // quarter turns, 0..3
    QRect workPart{0, 0, 100, 100}; // used part of the active area, in percent
};
