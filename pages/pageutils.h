#pragma once
// Pieces shared by the settings pages: the application combo, the wheel guard of their combos and
// the live pressure display's arithmetic.

#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

#include "service/hid/tabletdeviceinfo.h"

class QComboBox;
class QEvent;
class QObject;
class QWidget;

// Refills an application combo: "All Applications" with the application picture, one row per
// per-application profile (its icon and name, in list order), "Edit Options..." last; row 0 selected.
void fillAppCombo(QComboBox *combo, const QString &allApplications, const QString &editOptions);

// Re-sets the texts of the first and the last row of an application combo.
void retranslateAppCombo(QComboBox *combo, const QString &allApplications, const QString &editOptions);

// True for a wheel event on a combo box: the pages consume it, so scrolling never changes a combo.
bool isComboWheel(QObject *watched, QEvent *event);

// The description of the tablet the pages edit: by default the input core's current device (through
// the main window's link); none without a main window or without a device. GUI thread only.
std::optional<TabletDeviceInfo> currentDeviceInfo();
// Replaces where currentDeviceInfo() looks (tests run a page without a main window); an empty
// function restores the default.
void setCurrentDeviceInfoSource(std::function<std::optional<TabletDeviceInfo>()> source);

// Draws the style sheet's background of a plain widget (from its paint event).
void paintStyledBackground(QWidget *widget);

// The pressure the page shows for the pipeline's output on the device's scale: a device with
// 16383 levels shows the 0..8191 output doubled (its lowest bit kept), at most 16383.
int displayedPressure(int processed, int maximumPressure);
// The pressure in percent of the maximum, truncated; 0 for a maximum that is not positive.
int pressurePercent(int pressure, int maximumPressure);

// Decides which pressure values reach the live display: at most one refresh per 25 ms while the
// pen presses, the release (0 after a non-zero value) at once, nothing while the pen hovers.
class LivePressureGate
{
public:
    static constexpr qint64 refreshIntervalMs = 25;

    // True when the display shows `pressure` now (steady clock in milliseconds).
    bool accept(int pressure, qint64 nowMs);

private:
    int lastValue = 0;
    qint64 lastRefreshMs = 0;
    bool refreshed = false;
};
