// Linux stand-in for the display configuration: Qt's screens, or the simulation of displaysimulation.h.

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QtGlobal>
#include <algorithm>
#include <map>
#include <mutex>

#include "service/displays/displaydevices.h"
#include "service/simulation/displaysimulation.h"
#include "service/simulation/displaysimulationstate.h"

namespace {

// Begins with the backslash that ends the PnP id, which is where pnpIdFromDeviceId cuts the id off
// again.
const char *const kMonitorClassSuffix = "\\{4d36e96e-e325-11ce-bfc1-08002be10318}\\0000";

// Positions count from zero and the names from one, so position 0 gives \\.\DISPLAY1.
std::string adapterName(int position)
{
    return "\\\\.\\DISPLAY" + std::to_string(position + 1);
}

// Builds an id in the Windows shape, so the shared parsing works on it unchanged. OXL1234 gives
// MONITOR\OXL1234 followed by the suffix; an empty PnP id becomes Default_Monitor, so the middle
// part is not blank.
std::string monitorDeviceId(const std::string &pnpId)
{
    return "MONITOR\\" + (pnpId.empty() ? std::string("Default_Monitor") : pnpId) + kMonitorClassSuffix;
}

// Copies the listener under the lock and calls it after the lock is released. The mutex is not
// recursive, so a listener that reads the simulated displays would deadlock if it ran inside the
// lock. For the same reason a caller must have let go of the lock first.
void announceChange()
{
    std::function<void()> listener;
    {
        std::lock_guard<std::mutex> lock(simulation().mutex);
        listener = simulation().listener;
    }
    if (listener)
        listener();
}

bool readSimulatedMonitorsFile(const QString &path, std::vector<SimulatedMonitor> &monitors);
void storeSimulatedMonitors(const std::vector<SimulatedMonitor> &monitors);

// The displays the program starts with: not a change of them, so nothing is announced.
void loadFromEnvironmentOnce()
{
    // The variable is looked at once per process, on the first snapshot read; a file that could
    // not be read is not tried again.
    static std::once_flag once;
    std::call_once(once, [] {
        const QString path = qEnvironmentVariable(kSimulatedDisplaysVariable);
        if (path.isEmpty())
            return;
        std::vector<SimulatedMonitor> monitors;
        if (readSimulatedMonitorsFile(path, monitors))
            storeSimulatedMonitors(monitors);
        else
            qWarning("Cannot read the simulated displays from %s", qUtf8Printable(path));
    });
}

// Qt's screens and QPixmap need a QGuiApplication. With no application object, or a plain
// QCoreApplication, the cast yields null and the callers give up early.
bool haveGuiApplication()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

// Maps Qt's orientation to 0..3 with the odd numbers for portrait, the parity writeDisplayMode
// relies on. Landscape and whatever else Qt reports become 0.
int orientationOf(const QScreen *screen)
{
    switch (screen->orientation()) {
    case Qt::PortraitOrientation:
        return 1;
    case Qt::InvertedLandscapeOrientation:
        return 2;
    case Qt::InvertedPortraitOrientation:
        return 3;
    default:
        return 0;
    }
}

// Qt reads the manufacturer and model from the monitor's EDID; together they stand for the PnP id.
std::string pnpIdOf(const QScreen *screen)
{
    QString id = screen->manufacturer() + screen->model();
    // A screen without manufacturer and model is identified by its name instead.
    if (id.trimmed().isEmpty())
        id = screen->name();
    // A backslash inside the id would end it too early when pnpIdFromDeviceId cuts the device id
    // apart. Spaces go as well: ABC and X 12 become ABCX12.
    id.remove(QLatin1Char('\\'));
    id.remove(QLatin1Char(' '));
    return id.toStdString();
}

// Lists Qt's screens as adapters with one monitor each, named by their position in Qt's list.
// Without a GUI application the snapshot stays empty.
DisplaySnapshot snapshotOfScreens()
{
    DisplaySnapshot snapshot;
    if (!haveGuiApplication())
        return snapshot;
    const QScreen *primary = QGuiApplication::primaryScreen();
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (int i = 0; i < screens.size(); ++i) {
        const QScreen *screen = screens.at(i);
        const QRect geometry = screen->geometry();
        const qreal ratio = screen->devicePixelRatio();
        DisplayAdapter adapter;
        adapter.deviceName = adapterName(i);
        adapter.hasMode = true;
        // Qt's geometry is in device-independent pixels while a mode is in device pixels: a width
        // of 1280 at ratio 1.5 gives 1920. The monitor entry below keeps the unscaled geometry,
        // from which buildMonitorRecords gets the scale 1920 / 1280 = 1.5.
        adapter.mode.x = qRound(geometry.x() * ratio);
        adapter.mode.y = qRound(geometry.y() * ratio);
        adapter.mode.width = qRound(geometry.width() * ratio);
        adapter.mode.height = qRound(geometry.height() * ratio);
        adapter.mode.orientation = orientationOf(screen);
        adapter.mode.hasOrientation = true;
        adapter.monitorName = adapter.deviceName + "\\Monitor0";
        adapter.monitorDeviceId = monitorDeviceId(pnpIdOf(screen));
        snapshot.adapters.push_back(adapter);
        if (snapshot.monitors.size() < std::size_t(kMaxMonitorHandles))
            snapshot.monitors.push_back(DisplayMonitor{adapter.deviceName, geometry, screen == primary});
    }
    if (primary)
        snapshot.virtualScreen = primary->virtualGeometry();
    return snapshot;
}

// Uniting with a null QRect returns the other rectangle, so the first monitor sets the box and the
// origin is not pulled in. Monitors of 1920x1080 at x -1920 and 0 give a box at -1920, 3840 wide;
// an empty list gives a null rectangle.
QRect virtualScreenOf(const std::vector<DisplayMonitor> &monitors)
{
    QRect box;
    for (const DisplayMonitor &monitor : monitors)
        box |= monitor.monitorRect;
    return box;
}

// What a grab of the simulated desktop shows: the area and each adapter's mode with its colour.
struct SimulatedPicture
{
    QRect area;
    std::vector<std::pair<QRect, QRgb>> modes;
    // This is the test for reusing the last picture, so whatever influences the painting has to be
    // part of it. The order of the modes counts too, because later ones paint over earlier ones.
    bool operator==(const SimulatedPicture &other) const { return area == other.area && modes == other.modes; }
};

// Paints the simulated desktop area: each adapter's mode in its content colour, black elsewhere. A
// grab of a desktop that did not change since the last one shares that one's picture (a desktop of
// several monitors is a large picture, and the display manager grabs it on every tick).
bool paintSimulatedArea(const Simulation &state, QPixmap &out, int x, int y, int width, int height)
{
    if (!haveGuiApplication())
        return false;
    QRect desktop;
    for (const DisplayAdapter &adapter : state.snapshot.adapters) {
        if (adapter.hasMode)
            desktop |= QRect(adapter.mode.x, adapter.mode.y, adapter.mode.width, adapter.mode.height);
    }
    // QRect::right() is the last column inside, hence the + 1. On a desktop from 0 to 3840, x =
    // 1920 leaves a width of 1920; an x beyond the edge gives 0 and so an empty grab.
    if (width < 0)
        width = std::max(0, desktop.right() + 1 - x);
    if (height < 0)
        height = std::max(0, desktop.bottom() + 1 - y);
    if (width == 0 || height == 0)
        return true; // an empty grab, as a grab outside the screen gives
    SimulatedPicture picture{QRect(x, y, width, height), {}};
    for (const DisplayAdapter &adapter : state.snapshot.adapters) {
        if (!adapter.hasMode)
            continue;
        const auto found = state.content.find(adapter.deviceName);
        // Adapters without a stored colour show white, which is the case for those of
        // setSimulatedDisplays until setSimulatedContent names them.
        const QColor colour = found == state.content.end() ? QColor(Qt::white) : found->second;
        picture.modes.emplace_back(QRect(adapter.mode.x, adapter.mode.y, adapter.mode.width, adapter.mode.height),
                                   colour.rgba());
    }
    // Guarded by the simulation's lock, which the caller holds.
    static SimulatedPicture lastPicture;
    static QImage lastImage;
    if (lastImage.isNull() || !(picture == lastPicture)) {
        // Lets go of the old picture before the new one is allocated, so the cache does not hold
        // two large images at once. The null image also forces a repaint next time if the painting
        // does not get to its end.
        lastImage = QImage();
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        // Moves desktop coordinates into the image: with x = -1920 a monitor at -1920 lands in
        // column 0. The painter clips what lies outside the area.
        for (const auto &mode : picture.modes)
            painter.fillRect(mode.first.translated(-x, -y), QColor::fromRgba(mode.second));
        // The painter has to finish with the image before the image is moved into the cache.
        painter.end();
        lastPicture = picture;
        lastImage = std::move(image);
    }
    out = QPixmap::fromImage(lastImage);
    return true;
}

// Builds the snapshot, colours and DDC states in local variables and puts them in place under one
// lock, so a reader sees either the old displays or the new ones. It does not announce the change;
// setSimulatedMonitors does that afterwards.
void storeSimulatedMonitors(const std::vector<SimulatedMonitor> &monitors)
{
    DisplaySnapshot snapshot;
    std::map<std::string, QColor> content;
    std::map<std::string, SimulatedDdc> ddc;
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        const SimulatedMonitor &monitor = monitors[i];
        DisplayAdapter adapter;
        adapter.deviceName = monitor.adapterName.empty() ? adapterName(int(i)) : monitor.adapterName;
        adapter.hasMode = true;
        adapter.mode.x = monitor.mode.x();
        adapter.mode.y = monitor.mode.y();
        adapter.mode.width = monitor.mode.width();
        adapter.mode.height = monitor.mode.height();
        adapter.mode.orientation = monitor.orientation;
        adapter.mode.hasOrientation = monitor.rotatable;
        adapter.monitorName = adapter.deviceName + "\\Monitor0";
        adapter.monitorDeviceId = monitorDeviceId(monitor.pnpId);
        snapshot.adapters.push_back(adapter);
        // A monitor without its own rectangle takes that of its mode, which amounts to a scale of
        // 1.
        snapshot.monitors.push_back(DisplayMonitor{
            adapter.deviceName, monitor.monitorRect.isNull() ? monitor.mode : monitor.monitorRect, monitor.primary});
        content[adapter.deviceName] = monitor.content;
        if (monitor.ddc)
            ddc[adapter.deviceName] = *monitor.ddc;
    }
    snapshot.virtualScreen = virtualScreenOf(snapshot.monitors);
    {
        std::lock_guard<std::mutex> lock(simulation().mutex);
        simulation().active = true;
        simulation().snapshot = snapshot;
        simulation().content = content;
        simulation().modeChanges = 0;
        resetSimulatedDdc(simulation(), ddc);
    }
}

// Expects a JSON array with one object per monitor. An unreadable file, a parse error or another
// top-level value returns false before anything is added to the list.
bool readSimulatedMonitorsFile(const QString &path, std::vector<SimulatedMonitor> &monitors)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return false;
    for (const QJsonValue &value : document.array()) {
        // An entry that is not an object turns into an empty one, and so into a white, rotatable
        // 1920x1080 monitor at 0,0.
        const QJsonObject object = value.toObject();
        SimulatedMonitor monitor;
        monitor.pnpId = object.value(QStringLiteral("pnpId")).toString().toStdString();
        monitor.adapterName = object.value(QStringLiteral("adapter")).toString().toStdString();
        monitor.mode = QRect(object.value(QStringLiteral("x")).toInt(), object.value(QStringLiteral("y")).toInt(),
                             object.value(QStringLiteral("width")).toInt(1920),
                             object.value(QStringLiteral("height")).toInt(1080));
        // Keeps the orientation within the range writeDisplayMode accepts; a 7 in the file becomes
        // 3.
        monitor.orientation = std::clamp(object.value(QStringLiteral("orientation")).toInt(), 0, 3);
        monitor.primary = object.value(QStringLiteral("primary")).toBool();
        monitor.rotatable = object.value(QStringLiteral("rotatable")).toBool(true);
        const QColor content(object.value(QStringLiteral("content")).toString(QStringLiteral("white")));
        monitor.content = content.isValid() ? content : QColor(Qt::white);
        const QJsonValue ddc = object.value(QStringLiteral("ddc"));
        if (ddc.isObject())
            monitor.ddc = readSimulatedDdc(ddc.toObject());
        monitors.push_back(monitor);
    }
    return true;
}

} // namespace

// The state is created on first use. That matters because the global display manager registers its
// listener here before main runs, when a global of this file might not be constructed yet.
Simulation &simulation()
{
    static Simulation state;
    return state;
}

void setSimulatedMonitors(const std::vector<SimulatedMonitor> &monitors)
{
    storeSimulatedMonitors(monitors);
    announceChange();
}

// Takes the snapshot as given, without filling in names or rectangles as storeSimulatedMonitors
// does. The lock ends with the inner block, before the announcement.
void setSimulatedDisplays(const DisplaySnapshot &snapshot, const std::map<std::string, SimulatedDdc> &ddc)
{
    {
        std::lock_guard<std::mutex> lock(simulation().mutex);
        simulation().active = true;
        simulation().snapshot = snapshot;
        simulation().content.clear();
        simulation().modeChanges = 0;
        resetSimulatedDdc(simulation(), ddc);
    }
    announceChange();
}

void setSimulatedContent(const std::string &adapterName, const QColor &content)
{
    std::lock_guard<std::mutex> lock(simulation().mutex);
    simulation().content[adapterName] = content;
}

// Goes back to Qt's real screens. The listener stays registered and is told of this change too.
void clearSimulatedDisplays()
{
    {
        std::lock_guard<std::mutex> lock(simulation().mutex);
        simulation().active = false;
        simulation().snapshot = DisplaySnapshot();
        simulation().content.clear();
        simulation().modeChanges = 0;
        resetSimulatedDdc(simulation(), {});
    }
    announceChange();
}

bool simulatedDisplaysActive()
{
    std::lock_guard<std::mutex> lock(simulation().mutex);
    return simulation().active;
}

DisplaySnapshot simulatedDisplays()
{
    std::lock_guard<std::mutex> lock(simulation().mutex);
    return simulation().snapshot;
}

int simulatedModeChanges()
{
    std::lock_guard<std::mutex> lock(simulation().mutex);
    return simulation().modeChanges;
}

void setSimulatedDisplayListener(std::function<void()> listener)
{
    std::lock_guard<std::mutex> lock(simulation().mutex);
    simulation().listener = std::move(listener);
}

// When the file cannot be read, the current displays stay as they are and nothing is announced.
bool loadSimulatedMonitors(const QString &path)
{
    std::vector<SimulatedMonitor> monitors;
    if (!readSimulatedMonitorsFile(path, monitors))
        return false;
    setSimulatedMonitors(monitors);
    return true;
}

DisplaySnapshot readDisplaySnapshot()
{
    // Has to come before the lock below, because storing the displays takes the same mutex.
    loadFromEnvironmentOnce();
    {
        std::lock_guard<std::mutex> lock(simulation().mutex);
        if (simulation().active)
            return simulation().snapshot;
    }
    return snapshotOfScreens();
}

int monitorHandleNumber(const std::string &adapterName)
{
    const DisplaySnapshot snapshot = readDisplaySnapshot();
    for (std::size_t i = 0; i < snapshot.monitors.size() && i < std::size_t(kMaxMonitorHandles); ++i) {
        if (snapshot.monitors[i].deviceName == adapterName)
            return int(i);
    }
    return -1;
}

bool readDisplayMode(const std::string &adapterName, DisplayMode &mode)
{
    const DisplaySnapshot snapshot = readDisplaySnapshot();
    for (const DisplayAdapter &adapter : snapshot.adapters) {
        // An adapter without a current mode counts as not found, and the caller's mode is left
        // untouched.
        if (adapter.deviceName == adapterName && adapter.hasMode) {
            mode = adapter.mode;
            return true;
        }
    }
    return false;
}

// Only the simulation's modes change; Qt offers no way to set a real screen's mode.
bool writeDisplayMode(const std::string &adapterName, const DisplayMode &mode)
{
    if (mode.width <= 0 || mode.height <= 0 || mode.orientation < 0 || mode.orientation > 3)
        return false;
    {
        std::lock_guard<std::mutex> lock(simulation().mutex);
        Simulation &state = simulation();
        if (!state.active)
            return false;
        auto adapter = std::find_if(state.snapshot.adapters.begin(), state.snapshot.adapters.end(),
                                    [&adapterName](const DisplayAdapter &a) { return a.deviceName == adapterName; });
        // An adapter whose mode carries no orientation refuses the whole write, even one that
        // would just move it.
        if (adapter == state.snapshot.adapters.end() || !adapter->hasMode || !adapter->mode.hasOrientation)
            return false;
        // A change between even and odd orientations swaps width and height: 0 to 1 is a turn, 0
        // to 2 is not.
        const bool turned = (adapter->mode.orientation % 2) != (mode.orientation % 2);
        adapter->mode.x = mode.x;
        adapter->mode.y = mode.y;
        adapter->mode.width = mode.width;
        adapter->mode.height = mode.height;
        adapter->mode.orientation = mode.orientation;
        for (DisplayMonitor &monitor : state.snapshot.monitors) {
            // The monitor's rectangle keeps its position and swaps its sides, 1920x1080 becoming
            // 1080x1920. It is not taken from the mode, since the two may differ in scale.
            if (monitor.deviceName == adapterName && turned)
                monitor.monitorRect.setSize(monitor.monitorRect.size().transposed());
        }
        state.snapshot.virtualScreen = virtualScreenOf(state.snapshot.monitors);
        ++state.modeChanges;
    }
    // Announced after the block has released the lock, and not reached by a refused write.
    announceChange();
    return true;
}

bool grabDesktopArea(QPixmap &out, int x, int y, int width, int height)
{
    {
        // Held throughout the painting, because the lock also guards the cached picture in
        // paintSimulatedArea.
        std::lock_guard<std::mutex> lock(simulation().mutex);
        if (simulation().active)
            return paintSimulatedArea(simulation(), out, x, y, width, height);
    }
    if (!haveGuiApplication())
        return false;
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    out = screen->grabWindow(0, x, y, width, height);
    return true;
}
