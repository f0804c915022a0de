/*
 * Turns status bits, library checks, device and monitor records and pen or component packets into
 * display text. The report functions give single lines or a list of them, which
 * diagnosticReportHtml() joins into one HTML text. driverStatusText() also searches the
 * operating-system line for the architecture, so the wording of that line matters to it. The two
 * packet functions give live text instead and use none of the HTML helpers. Nothing is kept
 * between calls.
 */
#include "dialogs/diagnosereport.h"

#include <QRect>

#include "config/monitorrecord.h"
#include "service/hid/tabletdeviceinfo.h"
#include "service/pen/tabletpacketwrapper.h"

namespace {

constexpr unsigned FirstWindows11Build = 22000;

// The text goes in as markup, so a caller must escape anything that is not its own literal.
QString red(const QString &text)
{
    return QStringLiteral("<label style='color:red;'>%1</label>").arg(text);
}

// Decodes from the system's local encoding first and escapes afterwards. Passing the size keeps
// what follows an embedded zero byte.
QString escaped(const std::string &text)
{
    return QString::fromLocal8Bit(text.c_str(), int(text.size())).toHtmlEscaped();
}

QString rectText(const QRect &rect)
{
    return QStringLiteral("%1,%2,%3x%4").arg(rect.left()).arg(rect.top()).arg(rect.width()).arg(rect.height());
}

} // namespace

QString osDescriptionText(const QString &productType, const QString &productVersion, const QString &kernelVersion,
                          const QString &architecture)
{
    QString type = productType;
    // An empty product type has no first character to change.
    if (!type.isEmpty())
        type[0] = type.at(0).toUpper();
    if (type.toUpper() == QLatin1String("OSX"))
        type = QStringLiteral("macOS");

    QString version = productVersion;
    const QStringList kernel = kernelVersion.split(QLatin1Char('.'));
    bool isNumber = false;
    // "10.0.22631" has three parts and build 22631, so version "10" becomes "11"; "10.0.19045"
    // stays "10". A third part that is no plain number, such as "0-91", clears isNumber and leaves
    // the version alone.
    const unsigned build = kernel.size() == 3 ? kernel.at(2).toUInt(&isNumber) : 0;
    if (kernel.size() == 3 && version == QLatin1String("10") && isNumber && build >= FirstWindows11Build)
        version = QStringLiteral("11");
    return QStringLiteral("%1 %2 %3  %4").arg(type, version, kernelVersion, architecture);
}

// Each status bit is judged separately, so one text can show several failures. With bit 4 clear
// the Wintab x86 failure is reported whatever the system; with it set, a missing 64-bit library
// counts only on a 64-bit system.
QString driverStatusText(int status, const QString &osLine, const StylinkFound &x86, const StylinkFound &x64)
{
    QString text = QStringLiteral("Driver Status:");
    text += (status & 1) ? QStringLiteral(" Pointer OK") : QStringLiteral(" ") + red(QStringLiteral("Pointer failure"));
    text +=
        (status & 2) ? QStringLiteral(", Keyboard OK") : QStringLiteral(", ") + red(QStringLiteral("Keyboard failure"));
    if (status & 4) {
        // A 64-bit system needs the 64-bit library for the applications that use Wintab.
        const bool x64System = osLine.indexOf(QLatin1String("x86_64")) > 0;
        text += x64System && !x64.found ? QStringLiteral(", ") + red(QStringLiteral("Wintab x64 failure"))
                                        : QStringLiteral(", Wintab OK");
    } else {
        text += QStringLiteral(", ") + red(QStringLiteral("Wintab x86 failure"));
    }
    text += x86.found ? QStringLiteral(", Stylink.dll x86 %1 ").arg(x86.version.toHtmlEscaped())
                      : QStringLiteral(", ") + red(QStringLiteral("Stylink.dll x86 not found"));
    text += x64.found ? QStringLiteral(", Stylink.dll x64 %1 ").arg(x64.version.toHtmlEscaped())
                      : QStringLiteral(", ") + red(QStringLiteral("Stylink.dll x64 not found"));
    return text;
}

// Strings from the device and the monitors go in with one multi-argument arg() each line, so a
// "%1" inside them stays text.
QString deviceText(const TabletDeviceInfo &device)
{
    return QStringLiteral("Device: %1, 0x%2, [ver]{%3}, [size]{%4 x %5}")
        .arg(escaped(device.model), QStringLiteral("%1").arg(device.productId, 2, 16, QLatin1Char('0')),
             escaped(device.extraText), QString::number(device.maximumX), QString::number(device.maximumY));
}

QStringList screenTexts(const std::vector<MonitorRecord> &monitors)
{
    QStringList lines;
    if (monitors.empty())
        return lines;
    // The first record supplies the desktop box for the whole list, which is why an empty list
    // returns earlier.
    lines << QStringLiteral("Screen: [desktop] {%1}").arg(rectText(monitors.front().desktopBox));
    for (const MonitorRecord &monitor : monitors) {
        // The index counts from 0 and the label from 1, so index 0 is shown as screen-1.
        lines << QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;screen-%1 [name] {%2} [code] {%3} [rect] {%4} %5")
                     .arg(QString::number(monitor.index + 1), escaped(monitor.adapterName), escaped(monitor.pnpId),
                          rectText(monitor.monitorRect), monitor.primary ? QStringLiteral("{primary}") : QString());
    }
    return lines;
}

QString diagnosticReportHtml(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    // Replacing after the join also converts such line breaks inside a line. The last line gets a
    // trailing break as well.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
}

bool penPacketText(const TabletPenPacketWrapper &packet, QString &text)
{
    const TabletPenPacket &pen = packet.reported;
    if (pen.status == PenOutOfRange)
        return false;
    // The lower button wins when both are pressed: 1 is lower, 2 is upper, 0 is neither.
    const int button = pen.lowerButton ? 1 : pen.upperButton ? 2 : 0;
    const MappedPenPoint &point = packet.mapped;
    text =
        QStringLiteral("Pen x:%1 y:%2 p:%3 b:%4").arg(pen.x).arg(pen.y).arg(pen.pressure).arg(button) +
        QStringLiteral("\r") +
        QStringLiteral("Input ix:%1 iy:%2 ex:%3 ey:%4").arg(point.x).arg(point.y).arg(point.eventX).arg(point.eventY) +
        QStringLiteral(" wx:%1 wy:%2").arg(point.wintabX).arg(point.wintabY);
    return true;
}

QString componentPacketText(const TabletComponentPacketWrapper &packet)
{
    // The tag says which member of the packet is filled, and only that member is read.
    switch (packet.which) {
    case TabletComponentPacketWrapper::KeyFilled:
        return QStringLiteral("Key id:%1 %2")
            .arg(packet.key.key)
            .arg(packet.key.pressed ? QStringLiteral("pressed") : QStringLiteral("release"));
    case TabletComponentPacketWrapper::DialFilled: {
        // Any value other than 1 and 2 is shown as a switch.
        const QString direction = packet.dial.value == 1   ? QStringLiteral("left")
                                  : packet.dial.value == 2 ? QStringLiteral("right")
                                                           : QStringLiteral("switch");
        return QStringLiteral("Dial id:%1 %2").arg(packet.dial.dial).arg(direction);
    }
    case TabletComponentPacketWrapper::TouchFilled:
        return QStringLiteral("Touch gesture id:%1").arg(packet.touch.value);
    default:
        return QString();
    }
}
