/*
 * Gives pages their common helpers: the current device's information, the application combo,
 * styled painting and pressure display. Device information comes from a replaceable source or,
 * when none is set, from the main window's input core. The pressure gate keeps state between
 * samples, so one gate should follow one stream.
 */
#include "pages/pageutils.h"

#include <QComboBox>
#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "config/tabletappconfigure.h"
#include "service/applogic.h"
#include "service/hid/tabletdevice_win32.h"
#include "widgets/mainwindowlink.h"

namespace {
std::function<std::optional<TabletDeviceInfo>()> &deviceInfoSource()
{
    static std::function<std::optional<TabletDeviceInfo>()> source;
    return source;
}
} // namespace

std::optional<TabletDeviceInfo> currentDeviceInfo()
{
    // A source that is set has the last word: when it returns nothing, the main window is not
    // asked.
    if (deviceInfoSource())
        return deviceInfoSource()();
    MainWindowLink *link = mainWindowLink();
    if (!link)
        return std::nullopt;
    const std::shared_ptr<TabletDevice_Win32> device = link->inputCore().currentDevice();
    if (!device)
        return std::nullopt;
    return device->info();
}

void setCurrentDeviceInfoSource(std::function<std::optional<TabletDeviceInfo>()> source)
{
    deviceInfoSource() = std::move(source);
}

void fillAppCombo(QComboBox *combo, const QString &allApplications, const QString &editOptions)
{
    combo->clear();
    combo->setIconSize(QSize(16, 16));
    combo->addItem(QIcon(QStringLiteral(":/res/image/comm/32x32/application_32x32.png")), allApplications);
    // Profiles follow item 0 in list order, so profile i stands at combo index i + 1.
    for (const TabletAppConfigure &profile : appConfigures())
        combo->addItem(profile.icon, profile.name);
    combo->addItem(editOptions);
    combo->setCurrentIndex(0);
}

void retranslateAppCombo(QComboBox *combo, const QString &allApplications, const QString &editOptions)
{
    if (combo->count() < 2)
        return;
    combo->setItemText(0, allApplications);
    combo->setItemText(combo->count() - 1, editOptions);
}

bool isComboWheel(QObject *watched, QEvent *event)
{
    return event->type() == QEvent::Wheel && watched->inherits("QComboBox");
}

void paintStyledBackground(QWidget *widget)
{
    QStyleOption option;
    option.initFrom(widget);
    // A painter on a widget works only during its paint event, so call this from paintEvent.
    QPainter painter(widget);
    widget->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, widget);
}

int displayedPressure(int processed, int maximumPressure)
{
    // Odd values gain 1 so that 8191 reaches the full 16383; 100 gives 200 and 101 gives 203.
    if (processed != 0 && maximumPressure == 16383)
        return std::min(2 * processed + (processed & 1), 16383);
    return processed;
}

int pressurePercent(int pressure, int maximumPressure)
{
    if (maximumPressure <= 0)
        return 0;
    // Truncation keeps 100 for full pressure: 16382 of 16383 gives 99.
    return int(std::trunc(double(pressure) / double(maximumPressure) * 100.0));
}

bool LivePressureGate::accept(int pressure, qint64 nowMs)
{
    // The change to 0 is due at once, so a release does not wait for the interval.
    const bool due = !refreshed || nowMs - lastRefreshMs >= refreshIntervalMs || (lastValue != 0 && pressure == 0);
    if (due) {
        lastRefreshMs = nowMs;
        refreshed = true;
    }
    if (lastValue == 0 && pressure == 0)
        return false;
    // Stored even when the sample is not due, so a release is noticed after a value that was held
    // back.
    lastValue = pressure;
    return due;
}
