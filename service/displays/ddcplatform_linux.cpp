// Linux stand-in for DDC/CI: the monitors of the display simulation that were given a DDC state
// answer as a monitor would; other monitors and Qt's screens have a physical monitor that answers
// nothing. Every call takes the simulation's lock, so the colour dialog's worker may call from its
// own thread.

#include "service/displays/ddcinterface.h"
#include "service/displays/ddcplatform.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <utility>

#include "service/displays/displaydevices.h"
#include "service/simulation/displaysimulationstate.h"

namespace {

constexpr uint32_t kColorPresetMaximum = 0x0D; // MCCS: user 3
constexpr unsigned kMaxPhysicalMonitors = 64;  // what a file may claim
constexpr unsigned kMaxValue = 0xFFFF;         // VCP values are 16 bits

// Works for both handle maps, monitor and physical. An unknown handle, null included, gives an
// empty name, which the callers treat as not found.
std::string deviceNameOf(const std::map<std::uintptr_t, std::string> &handles, void *handle)
{
    const auto found = handles.find(reinterpret_cast<std::uintptr_t>(handle));
    return found == handles.end() ? std::string() : found->second;
}

// Runs an action on the DDC state of a physical monitor's monitor under the simulation's lock;
// false for an unknown handle or a monitor without DDC/CI.
template <typename Action> bool withDdc(void *physical, Action action)
{
    // The lock is held for the whole action, because the action gets a reference into the
    // simulation's map. An action must therefore not call anything that takes this mutex again,
    // since std::mutex is not recursive; record is usable there because it does not lock.
    Simulation &state = simulation();
    std::lock_guard<std::mutex> lock(state.mutex);
    // The lookup takes two steps, from handle to device name and from name to DDC state. A
    // physical monitor that was destroyed fails the first step, a monitor without a DDC state the
    // second.
    const std::string name = deviceNameOf(state.physicalMonitors, physical);
    const auto monitor = state.ddc.find(name);
    if (name.empty() || monitor == state.ddc.end())
        return false;
    return action(name, monitor->second);
}

// Maps a VCP code to the range that holds its value and to the bit that makes its read fail. For a
// code without a range it returns null and leaves failBit alone. The pointer leads into ddc, so it
// may only be used while the lock is held.
SimulatedDdcRange *rangeOf(SimulatedDdc &ddc, uint8_t code, unsigned &failBit)
{
    switch (code) {
    case kVcpLuminance:
        failBit = DdcReadBrightness;
        return &ddc.brightness;
    case kVcpContrast:
        failBit = DdcReadContrast;
        return &ddc.contrast;
    case kVcpRedGain:
        failBit = DdcReadRed;
        return &ddc.red;
    case kVcpGreenGain:
        failBit = DdcReadGreen;
        return &ddc.green;
    case kVcpBlueGain:
        failBit = DdcReadBlue;
        return &ddc.blue;
    default:
        return nullptr;
    }
}

bool readRange(void *physical, uint8_t code, unsigned &min, unsigned &current, unsigned &max)
{
    return withDdc(physical, [&](const std::string &, SimulatedDdcMonitor &monitor) {
        unsigned failBit = 0;
        const SimulatedDdcRange *range = rangeOf(monitor.state, code, failBit);
        // The range test comes first, as failBit means something only when a range was found.
        if (!range || (monitor.state.failingReads & failBit))
            return false;
        min = range->min;
        current = range->current;
        max = range->max;
        return true;
    });
}

// The caller must hold the simulation's lock. The thread id lets a test tell which thread sent the
// command.
void record(Simulation &state, const std::string &name, uint8_t code, uint32_t value, bool colorTemperature)
{
    state.ddcCommands.push_back({name, code, value, colorTemperature, std::this_thread::get_id()});
}

// A colorPresetAfterWrite of 0 or more replaces whatever is written, which imitates a monitor that
// settles on another preset: with 11 there, writing 5 leaves 11. A negative one lets the written
// value through.
void writeColorPreset(SimulatedDdc &ddc, uint32_t value)
{
    ddc.colorPreset = ddc.colorPresetAfterWrite >= 0 ? unsigned(ddc.colorPresetAfterWrite) : value;
}

// Expects exactly three elements (min, current, max); a missing value, another type or another
// length gives the fallback. Each number is clamped to 0..65535, so [-5, 50, 70000] becomes 0, 50,
// 65535, and an element that is not a whole number becomes 0. The order of the three is not
// checked.
SimulatedDdcRange readRangeValue(const QJsonValue &value, const SimulatedDdcRange &fallback)
{
    const QJsonArray array = value.toArray();
    if (array.size() != 3)
        return fallback;
    auto number = [&array](int i) { return unsigned(std::clamp(array.at(i).toInt(), 0, int(kMaxValue))); };
    return SimulatedDdcRange{number(0), number(1), number(2)};
}

} // namespace

// Takes no lock itself. Handles given out earlier stay in their maps and lead by device name to
// the new state.
void resetSimulatedDdc(Simulation &state, const std::map<std::string, SimulatedDdc> &ddc)
{
    state.ddc.clear();
    // Each monitor gets two copies of the same values: the state, which writes change, and the
    // factory values, which restoring the factory colour reads.
    for (const auto &entry : ddc)
        state.ddc[entry.first] = SimulatedDdcMonitor{entry.second, entry.second};
    state.ddcCommands.clear();
}

SimulatedDdc readSimulatedDdc(const QJsonObject &object)
{
    // The defaults of SimulatedDdc are the fallbacks below, so a key that is missing or of the
    // wrong type keeps its default.
    SimulatedDdc ddc;
    ddc.physicalMonitors =
        unsigned(std::clamp(object.value(QStringLiteral("physicalMonitors")).toInt(int(ddc.physicalMonitors)), 0,
                            int(kMaxPhysicalMonitors)));
    ddc.capabilities = unsigned(
        std::clamp(object.value(QStringLiteral("capabilities")).toInt(int(ddc.capabilities)), 0, int(kMaxValue)));
    // The current member value serves as the fallback of its own key, which is why each pointer is
    // both read and written in the loop.
    const std::pair<const char *, SimulatedDdcRange *> ranges[] = {{"brightness", &ddc.brightness},
                                                                   {"contrast", &ddc.contrast},
                                                                   {"red", &ddc.red},
                                                                   {"green", &ddc.green},
                                                                   {"blue", &ddc.blue}};
    for (const auto &range : ranges)
        *range.second = readRangeValue(object.value(QLatin1String(range.first)), *range.second);
    ddc.colorPreset = unsigned(
        std::clamp(object.value(QStringLiteral("colorPreset")).toInt(int(ddc.colorPreset)), 0, int(kMaxValue)));
    const std::pair<const char *, unsigned> reads[] = {{"capabilities", DdcReadCapabilities},
                                                       {"brightness", DdcReadBrightness},
                                                       {"contrast", DdcReadContrast},
                                                       {"red", DdcReadRed},
                                                       {"green", DdcReadGreen},
                                                       {"blue", DdcReadBlue},
                                                       {"colorPreset", DdcReadColorPreset}};
    ddc.refusesWrites = object.value(QStringLiteral("refusesWrites")).toBool(false);
    // Every listed name adds its bit, so repeats change nothing and unknown names are ignored.
    // Without the key the array is empty and no bit is added.
    for (const QJsonValue &name : object.value(QStringLiteral("failingReads")).toArray()) {
        for (const auto &read : reads) {
            if (name.toString() == QLatin1String(read.first))
                ddc.failingReads |= read.second;
        }
    }
    return ddc;
}

// Hands out a copy made under the lock, so the caller can examine it while other threads go on
// sending commands. For an unknown device, state is left as it was.
bool simulatedDdc(const std::string &deviceName, SimulatedDdc &state)
{
    std::lock_guard<std::mutex> lock(simulation().mutex);
    const auto found = simulation().ddc.find(deviceName);
    if (found == simulation().ddc.end())
        return false;
    state = found->second.state;
    return true;
}

// Replaces only the current state; the factory copy stays, so restoring the factory colour still
// goes back to the values of the last reset. An unknown device name is ignored, not added.
void setSimulatedDdc(const std::string &deviceName, const SimulatedDdc &state)
{
    std::lock_guard<std::mutex> lock(simulation().mutex);
    const auto found = simulation().ddc.find(deviceName);
    if (found != simulation().ddc.end())
        found->second.state = state;
}

std::vector<SimulatedDdcCommand> takeSimulatedDdcCommands()
{
    std::lock_guard<std::mutex> lock(simulation().mutex);
    // Takes the log and leaves an empty one under the same lock, so each command is returned once
    // and none is lost between reading and clearing.
    return std::exchange(simulation().ddcCommands, {});
}

// Counts physical handles, not monitors: one fetch of a monitor with three physical monitors adds
// 3, and destroying them takes 3 away. A test can use it to see that an interface released what it
// took.
int simulatedPhysicalMonitorsOpen()
{
    std::lock_guard<std::mutex> lock(simulation().mutex);
    return int(simulation().physicalMonitors.size());
}

void *monitorHandleAt(int n)
{
    const DisplaySnapshot snapshot = readDisplaySnapshot();
    // The negative test has to precede the cast, which would turn -1 into a huge index.
    if (n < 0 || std::size_t(n) >= snapshot.monitors.size() || n >= kMaxMonitorHandles)
        return nullptr;
    const std::string &name = snapshot.monitors[std::size_t(n)].deviceName;
    Simulation &state = simulation();
    std::lock_guard<std::mutex> lock(state.mutex);
    // A device keeps the handle it got first, so asking again gives the same value even if its
    // place in the enumeration has changed.
    for (const auto &handle : state.monitorHandles) {
        if (handle.second == name)
            return reinterpret_cast<void *>(handle.first);
    }
    // Physical monitors draw from the same counter, so a value is not handed out both as a monitor
    // handle and as a physical one.
    const std::uintptr_t handle = state.nextHandle++;
    state.monitorHandles[handle] = name;
    return reinterpret_cast<void *>(handle);
}

bool ddcPhysicalMonitorCount(void *monitor, unsigned &count)
{
    Simulation &state = simulation();
    std::lock_guard<std::mutex> lock(state.mutex);
    const std::string name = deviceNameOf(state.monitorHandles, monitor);
    if (name.empty())
        return false;
    const auto ddc = state.ddc.find(name);
    // A monitor without a DDC state still reports one physical monitor, so open succeeds on it and
    // the reads and sets fail afterwards. A simulated state may report 0 or up to 64, which
    // exercises the limits in open.
    count = ddc == state.ddc.end() ? 1 : ddc->second.state.physicalMonitors;
    return true;
}

bool ddcPhysicalMonitors(void *monitor, unsigned count, std::vector<PhysicalMonitor> &out)
{
    Simulation &state = simulation();
    std::lock_guard<std::mutex> lock(state.mutex);
    const std::string name = deviceNameOf(state.monitorHandles, monitor);
    if (name.empty() || count == 0)
        return false;
    const auto ddc = state.ddc.find(name);
    const unsigned available = ddc == state.ddc.end() ? 1 : ddc->second.state.physicalMonitors;
    // The count must equal the one ddcPhysicalMonitorCount reports. fetchFails lets the count
    // succeed and the fetch fail, which tests the second exit of open.
    if (count != available || (ddc != state.ddc.end() && ddc->second.state.fetchFails))
        return false;
    out.clear();
    // Each fetch makes new handles, even for the same monitor. All of them lead to one device name
    // and so share one state: with nextHandle at 7 and a count of 2, handles 7 and 8 answer alike.
    for (unsigned i = 0; i < count; ++i) {
        const std::uintptr_t handle = state.nextHandle++;
        state.physicalMonitors[handle] = name;
        out.push_back(PhysicalMonitor{reinterpret_cast<void *>(handle), u"Generic PnP Monitor"});
    }
    return true;
}

void ddcDestroyPhysicalMonitors(const std::vector<PhysicalMonitor> &monitors)
{
    std::lock_guard<std::mutex> lock(simulation().mutex);
    // Erasing a handle that is not in the map does nothing, so a repeated destroy is harmless
    // here.
    for (const PhysicalMonitor &monitor : monitors)
        simulation().physicalMonitors.erase(reinterpret_cast<std::uintptr_t>(monitor.handle));
}

bool ddcCapabilities(void *physical, unsigned &capabilities, unsigned &temperatures)
{
    return withDdc(physical, [&](const std::string &, SimulatedDdcMonitor &monitor) {
        if (monitor.state.failingReads & DdcReadCapabilities)
            return false;
        capabilities = monitor.state.capabilities;
        temperatures = 0;
        return true;
    });
}

bool ddcBrightness(void *physical, unsigned &min, unsigned &current, unsigned &max)
{
    return readRange(physical, kVcpLuminance, min, current, max);
}

bool ddcContrast(void *physical, unsigned &min, unsigned &current, unsigned &max)
{
    return readRange(physical, kVcpContrast, min, current, max);
}

bool ddcGain(void *physical, DDCGain gain, unsigned &min, unsigned &current, unsigned &max)
{
    // Indexed by the enum value, so the order must stay that of DDCGain: Red 0, Green 1, Blue 2.
    const uint8_t codes[] = {kVcpRedGain, kVcpGreenGain, kVcpBlueGain};
    return readRange(physical, codes[int(gain)], min, current, max);
}

bool ddcSetColorTemperature(void *physical, DDCColorTemperature temperature)
{
    return withDdc(physical, [&](const std::string &name, SimulatedDdcMonitor &monitor) {
        // MCCS colour presets: 3 is 4000 K, then 5000, 6500, 7500, 8200, 9300, 10000, 11500 K.
        const uint32_t value = uint32_t(temperature) + 2;
        // Logged before the checks, so a refused command appears in the log too. The last argument
        // tells it apart from a direct write of VCP 0x14: 4000 K is logged as value 3 with true.
        record(simulation(), name, kVcpColorPreset, value, true);
        // Unlike a direct preset write, this one also needs the colour temperature capability
        // flag.
        if (monitor.state.refusesWrites || temperature == DDCColorTemperature::Unknown ||
            !(monitor.state.capabilities & unsigned(DDCCapsColorTemperature)))
            return false;
        writeColorPreset(monitor.state, value);
        return true;
    });
}

bool ddcSetVcpFeature(void *physical, uint8_t code, uint32_t value)
{
    return withDdc(physical, [&](const std::string &name, SimulatedDdcMonitor &monitor) {
        record(simulation(), name, code, value, false);
        SimulatedDdc &ddc = monitor.state;
        if (ddc.refusesWrites)
            return false;
        unsigned failBit = 0;
        // Brightness, contrast and the gains end here. A value outside the range is refused, not
        // clamped: with 0 to 100, writing 101 returns false and current stays.
        if (SimulatedDdcRange *range = rangeOf(ddc, code, failBit)) {
            if (value < range->min || value > range->max)
                return false;
            range->current = value;
            return true;
        }
        switch (code) {
        case kVcpColorPreset:
            writeColorPreset(ddc, value);
            return true;
        case kVcpRestoreFactoryColor:
            // Only the preset and the three gains go back; brightness and contrast keep their
            // current values.
            ddc.colorPreset = monitor.factory.colorPreset;
            ddc.red = monitor.factory.red;
            ddc.green = monitor.factory.green;
            ddc.blue = monitor.factory.blue;
            return true;
        case kVcpSaveSettings:
            // Nothing is copied: a save is only counted, and the factory values stay the same.
            ++ddc.stores;
            return true;
        default:
            return false;
        }
    });
}

bool ddcGetVcpFeature(void *physical, uint8_t code, uint32_t &current, uint32_t &maximum)
{
    // Codes with a range are answered from it without the minimum, which this call has no output
    // for. A code without one, such as 0xB0, fails in readRange.
    if (code != kVcpColorPreset) {
        unsigned min = 0;
        return readRange(physical, code, min, current, maximum);
    }
    return withDdc(physical, [&](const std::string &, SimulatedDdcMonitor &monitor) {
        if (monitor.state.failingReads & DdcReadColorPreset)
            return false;
        current = monitor.state.colorPreset;
        maximum = kColorPresetMaximum;
        return true;
    });
}
