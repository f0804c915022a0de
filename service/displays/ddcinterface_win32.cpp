/*
 * Controls one monitor's picture by checking each request, then passing it to the ddc functions of
 * the platform layer. A successful open fills the list of physical monitors; later operations ask
 * physicalMonitor for the first handle and give up when it is null, so open has to come first.
 * Brightness, contrast, factory colour and save go through setAndSettle, while the colour preset
 * and the gains have paths of their own. The pause function is shared by all interfaces and
 * guarded by a lock; the monitor list belongs to its interface and has no lock.
 */
#include "service/displays/ddcinterface_win32.h"

#include <algorithm>
#include <climits>
#include <mutex>
#include <utility>

#include "service/base/delay.h"

namespace {

// The three flags make 0xE, so a reported 0x1F reaches the caller as 0xE.
constexpr int kCapabilityMask = DDCCapsBrightness | DDCCapsContrast | DDCCapsColorTemperature;

struct PresetEntry
{
    unsigned code;
    unsigned vcpValue;
};

// Preset codes and their VCP 0x14 values (MCCS: 1 sRGB, 4 5000 K, 5 6500 K, 6 7500 K, 8 9300 K,
// 11 user 1). 4000 K has no entry: it is set through the colour temperature.
constexpr PresetEntry kPresets[] = {
    {DDCPresetSRGB, 1},  {DDCPreset5000K, 4}, {DDCPreset6500K, 5},
    {DDCPreset7500K, 6}, {DDCPreset9300K, 8}, {DDCPresetUser1, 11},
};

// A function-local static is built on first use, so setDDCPause also works while other static
// objects are still being initialised.
std::mutex &pauseLock()
{
    static std::mutex lock;
    return lock;
}

DDCPauseFunction &pauseFunction()
{
    static DDCPauseFunction function;
    return function;
}

void settle()
{
    DDCPauseFunction pause;
    {
        // The function is copied under the lock and called after it is released. A pause that
        // blocks therefore does not hold up setDDCPause or other interfaces, and a pause may
        // itself call setDDCPause without deadlock.
        std::lock_guard<std::mutex> guard(pauseLock());
        pause = pauseFunction();
    }
    if (pause)
        pause(ddcSettleMs);
    else
        delayMs(ddcSettleMs);
}

// A monitor's 32-bit answer as an int for the dialog's sliders.
int toInt(unsigned value)
{
    // A plain cast would turn 0xFFFFFFFF into -1; here it becomes INT_MAX.
    return int(std::min<unsigned>(value, unsigned(INT_MAX)));
}

using RangeRead = bool (*)(void *, unsigned &, unsigned &, unsigned &);

// One (min, current, max) read; the outputs are written only on success.
bool readRange(void *monitor, RangeRead read, unsigned *min, unsigned *current, unsigned *max)
{
    // Reading into locals first keeps a failed read from leaving partial values in the caller's
    // outputs.
    unsigned values[3] = {};
    if (!monitor || !read(monitor, values[0], values[1], values[2]))
        return false;
    unsigned *outputs[3] = {min, current, max};
    for (int i = 0; i < 3; ++i) {
        if (outputs[i])
            *outputs[i] = values[i];
    }
    return true;
}

} // namespace

unsigned colorPresetVcpValue(unsigned code)
{
    for (const PresetEntry &entry : kPresets) {
        if (entry.code == code)
            return entry.vcpValue;
    }
    return 0;
}

// The reverse lookup: VCP value 5 gives code 8 (6500 K), while 3 is not in the table and gives 0.
int colorPresetCode(unsigned vcpValue)
{
    for (const PresetEntry &entry : kPresets) {
        if (entry.vcpValue == vcpValue)
            return int(entry.code);
    }
    return 0;
}

void setDDCPause(DDCPauseFunction pause)
{
    std::lock_guard<std::mutex> guard(pauseLock());
    pauseFunction() = std::move(pause);
}

DDCInterfacePtr makeDDCInterface()
{
    return std::make_shared<DDCInterface_Win32>();
}

DDCInterface_Win32::~DDCInterface_Win32()
{
    releasePhysicalMonitors();
}

void *DDCInterface_Win32::physicalMonitor() const
{
    return m_physicalMonitors.empty() ? nullptr : m_physicalMonitors.front().handle;
}

void DDCInterface_Win32::releasePhysicalMonitors()
{
    // Clearing the list after the destroy keeps the next open or the destructor from destroying
    // the same handles twice.
    if (!m_physicalMonitors.empty())
        ddcDestroyPhysicalMonitors(m_physicalMonitors);
    m_physicalMonitors.clear();
}

bool DDCInterface_Win32::open(int n)
{
    // The release comes before anything that can fail, so a failed open leaves no monitor held and
    // later operations answer at once.
    releasePhysicalMonitors();
    m_monitor = monitorHandleAt(n);
    if (!m_monitor)
        return false;
    unsigned count = 0;
    // The count is checked before the fetch because it becomes the size of the request: 0 or 16
    // stops here.
    if (!ddcPhysicalMonitorCount(m_monitor, count) || count < 1 || count > maxPhysicalMonitors)
        return false;
    std::vector<PhysicalMonitor> monitors;
    if (!ddcPhysicalMonitors(m_monitor, count, monitors) || monitors.empty())
        return false;
    m_physicalMonitors = std::move(monitors);
    return true;
}

int DDCInterface_Win32::capabilities()
{
    void *monitor = physicalMonitor();
    unsigned flags = 0;
    unsigned temperatures = 0;
    if (!monitor || !ddcCapabilities(monitor, flags, temperatures))
        return 0;
    return int(flags) & kCapabilityMask;
}

bool DDCInterface_Win32::getBrightness(unsigned *min, unsigned *current, unsigned *max)
{
    return readRange(physicalMonitor(), ddcBrightness, min, current, max);
}

bool DDCInterface_Win32::getContrast(unsigned *min, unsigned *current, unsigned *max)
{
    return readRange(physicalMonitor(), ddcContrast, min, current, max);
}

bool DDCInterface_Win32::getRGBGain(std::vector<int> &red, std::vector<int> &green, std::vector<int> &blue)
{
    // Filled before the monitor is looked up, so that the caller finds three elements per channel
    // even when this returns false.
    red.assign(3, 0);
    green.assign(3, 0);
    blue.assign(3, 0);
    void *monitor = physicalMonitor();
    if (!monitor)
        return false;
    const std::pair<DDCGain, std::vector<int> *> channels[] = {
        {DDCGain::Red, &red}, {DDCGain::Green, &green}, {DDCGain::Blue, &blue}};
    bool all = true;
    for (const auto &channel : channels) {
        unsigned low = 0, now = 0, high = 0;
        const bool read = ddcGain(monitor, channel.first, low, now, high);
        if (read)
            *channel.second = {toInt(low), toInt(now), toInt(high)};
        // The read has already been made at this point, so a failed red does not keep green and
        // blue from being read.
        all = all && read;
    }
    return all;
}

int DDCInterface_Win32::getColorPreset()
{
    void *monitor = physicalMonitor();
    uint32_t current = 0, maximum = 0;
    if (!monitor || !ddcGetVcpFeature(monitor, kVcpColorPreset, current, maximum))
        return 0;
    return colorPresetCode(current);
}

bool DDCInterface_Win32::setAndSettle(uint8_t code, int value)
{
    void *monitor = physicalMonitor();
    if (!monitor)
        return false;
    // Negative values are sent as 0; without the clamp, -5 would wrap to 4294967291.
    const bool result = ddcSetVcpFeature(monitor, code, uint32_t(std::max(value, 0)));
    // The pause is taken after a refused set too, so the call lasts as long either way.
    settle();
    return result;
}

bool DDCInterface_Win32::setBrightness(int value)
{
    return setAndSettle(kVcpLuminance, value);
}

bool DDCInterface_Win32::setContrast(int value)
{
    return setAndSettle(kVcpContrast, value);
}

bool DDCInterface_Win32::setColorPreset(unsigned code)
{
    void *monitor = physicalMonitor();
    if (!monitor)
        return false;
    // 4000 K has to be caught before the table lookup, which would give 0 for it and end in false.
    if (code == DDCPreset4000K)
        return ddcSetColorTemperature(monitor, DDCColorTemperature::K4000);
    const unsigned value = colorPresetVcpValue(code);
    return value != 0 && ddcSetVcpFeature(monitor, kVcpColorPreset, value);
}

bool DDCInterface_Win32::setRGBGain(int red, int green, int blue)
{
    void *monitor = physicalMonitor();
    if (!monitor)
        return false;
    const std::pair<uint8_t, int> gains[] = {{kVcpRedGain, red}, {kVcpGreenGain, green}, {kVcpBlueGain, blue}};
    bool result = false;
    for (const auto &gain : gains) {
        if (gain.second > 0)
            result = ddcSetVcpFeature(monitor, gain.first, uint32_t(gain.second));
    }
    // One pause covers up to three sets, and it is taken even when every gain was 0 and nothing
    // was sent.
    settle();
    return result;
}

bool DDCInterface_Win32::restoreFactoryColor()
{
    return setAndSettle(kVcpRestoreFactoryColor, 1);
}

bool DDCInterface_Win32::saveSettings()
{
    return setAndSettle(kVcpSaveSettings, 1);
}
