/*
 * Holds the decisions behind the bound actions, apart from the code that sends keys or moves the
 * pointer. Callers pass in the button states, the time, the monitors and the cursor, so results
 * depend on the arguments alone. The exception is the dial filter, which remembers its last
 * accepted step between calls.
 */
#include "service/actions/actionrules.h"

#include <cmath>
#include <cstdlib>

#include "service/injection/keyboardevent.h"

std::vector<PenButtonEdge> penButtonEdges(bool lastLower, bool lastUpper, bool lower, bool upper)
{
    std::vector<PenButtonEdge> edges;
    // The pass for false comes first: lower held, then a packet with lower up and upper down,
    // gives {1, false}, {2, true}.
    for (const bool pressed : {false, true}) {
        if (lastLower != lower && lower == pressed)
            edges.push_back({1, pressed});
        if (lastUpper != upper && upper == pressed)
            edges.push_back({2, pressed});
    }
    return edges;
}

bool DialStepFilter::accept(int value, int64_t nowMs)
{
    // A dropped step leaves the stored time alone, so a long turn still runs: steps of one
    // direction at 1000, 1040 and 1100 ms run at 1000 and 1100. A change of direction passes at
    // once.
    if (value == m_lastValue && nowMs < m_lastTimeMs + intervalMs)
        return false;
    m_lastValue = value;
    m_lastTimeMs = nowMs;
    return true;
}

bool mediaKeyOf(int event, MediaKey &key)
{
    static const MediaKey keys[] = {
        {"LEFT", KeyModifier::Alt, true}, {"RIGHT", KeyModifier::Alt, true}, {"F5", 0, true},
        {"HOME", KeyModifier::Alt, true}, {"PrevTrack", 0, false},           {"NextTrack", 0, false},
        {"PlayPause", 0, false},          {"VolumeMute", 0, false},          {"VolumeDown", 0, false},
        {"VolumeUp", 0, false},
    };
    // Events count from 1 and the table from 0; on failure the caller's key stays unchanged.
    if (event < 1 || event > int(sizeof keys / sizeof keys[0]))
        return false;
    key = keys[event - 1];
    return true;
}

bool penEraserKeysSuppressed(ThirdAppCode code, bool ink)
{
    switch (code) {
    case 2:     // Krita
    case 3:     // SketchBook
    case 7:     // GIMP
    case 42:    // Blender
    case 0xC0:  // WPS
    case 0xC1:  // OneNote
    case 0xC2:  // WhiteBoard
    case 0x102: // SAI2
    case 0x30F: // SketchBook Pro 2015
    case 0x708:
    case 0x70A: // GIMP 2.10
        return true;
    case NoThirdApp:
        return ink;
    default:
        // The Photoshop versions, except CS6.
        return code >= 0x600 && code <= 0x6FF && code != 0x606;
    }
}

QPoint cursorToTabletPoint(const std::vector<MonitorRecord> &monitors, int cursorX, int cursorY)
{
    if (monitors.empty())
        return QPoint(-1, -1);
    const MonitorRecord &first = monitors.front();
    const QRect box = first.desktopBox;
    // The width and height are divisors in the scaling below.
    if (box.width() <= 0 || box.height() <= 0)
        return QPoint(-1, -1);
    // The monitor rectangles are moved by the absolute values of the virtual screen's origin.
    const QPoint cursor(cursorX + std::abs(first.virtualScreen.x()), cursorY + std::abs(first.virtualScreen.y()));
    for (const MonitorRecord &record : monitors) {
        const QRect monitor = record.shiftedMonitorRect;
        // Skipping empty rectangles also keeps the monitor size from being a zero divisor.
        if (monitor.isEmpty() || !monitor.contains(cursor))
            continue;
        const QRect mode = record.modeRect;
        const auto axis = [](int position, int monitorStart, int monitorSize, int modeStart, int modeSize,
                             int boxSize) {
            // Scales the offset within the monitor to the mode's pixels, then to 0..32767, plus
            // about half a pixel's span. With monitor, mode and box all 1920 wide from 0, position
            // 960 gives 16383.5 + 9, cut to 16392.
            const double desktop = double(position - monitorStart) / monitorSize * modeSize + modeStart;
            return int(std::trunc(desktop / (boxSize / 32767.0) + std::trunc(32767.0 / boxSize * 0.5 + 0.5)));
        };
        return QPoint(axis(cursor.x(), monitor.left(), monitor.width(), mode.left(), mode.width(), box.width()),
                      axis(cursor.y(), monitor.top(), monitor.height(), mode.top(), mode.height(), box.height()));
    }
    return QPoint(0, 0);
}
