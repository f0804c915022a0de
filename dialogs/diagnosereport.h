#pragma once
// The texts of the diagnosis window, built from plain values so that they test without a window,
// a device or a display. The report is HTML: every string that comes from a device or a monitor
// is escaped, the markup around it is the report's own. The report stays in English whatever the
// interface language: it is read by support.

#include <QString>
#include <QStringList>
#include <vector>

struct MonitorRecord;
struct TabletDeviceInfo;
struct TabletComponentPacketWrapper;
struct TabletPenPacketWrapper;

// "<type> <version> <kernel>  <architecture>": the product type with its first letter upper-cased
// ("Osx" becomes "macOS"); product version "10" with a kernel of three parts whose third is at
// least 22000 is Windows "11".
QString osDescriptionText(const QString &productType, const QString &productVersion, const QString &kernelVersion,
                          const QString &architecture);

// What the check of an installed Stylink library found: its version when its digest is known.
struct StylinkFound
{
    bool found = false;
    QString version;
};

// "Driver Status: ..." from AppLogic::driverStatus (1 pointer, 2 keyboard, 4 a Wintab client
// connected), the operating-system line and the two library checks; failures in red.
QString driverStatusText(int status, const QString &osLine, const StylinkFound &x86, const StylinkFound &x64);

// "Device: <model>, 0x<product id>, [ver]{<indexed string 23>}, [size]{<max x> x <max y>}".
QString deviceText(const TabletDeviceInfo &device);

// "Screen: [desktop] {x,y,wxh}" and one line per monitor; none for an empty list.
QStringList screenTexts(const std::vector<MonitorRecord> &monitors);

// The report's lines joined with "<br>".
QString diagnosticReportHtml(const QStringList &lines);

// The live text of a pen packet; false for a pen out of range (status 0xC0), which leaves the
// previous text.
bool penPacketText(const TabletPenPacketWrapper &packet, QString &text);

// The live text of a key, dial or touch packet; empty for any other.
QString componentPacketText(const TabletComponentPacketWrapper &packet);
