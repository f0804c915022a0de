#include "service/simulation/simulatedtablet.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "service/hid/hidstrings.h"
#include "service/simulation/simulatedhidbus.h"

namespace {

// The built-in models. Counts follow the layouts (keys include the dials' centre keys); the sizes and
// pressure levels are those of the models' sensors.
const std::vector<SimulatedTabletModel> models = {
    // name   string   pid     L  maximum x maximum y pressure keys virtual touch dials
    {"TM01", "TM01", 0x0004, 2, 50800, 31750, 8191, 12, 0, 0, 0},
    {"TM02", "TM02", 0x0006, 2, 50800, 31750, 8191, 13, 0, 0, 1},
    {"TM03", "TM03", 0x000C, 2, 32512, 20320, 8191, 0, 0, 0, 0},
    {"TM04", "TM04", 0x0002, 2, 30480, 20320, 8191, 4, 0, 4, 0},
    {"TM05", "TM05", 0x0003, 2, 40640, 25400, 8191, 8, 0, 5, 0},
    {"TM06", "TM06", 0x0007, 2, 55880, 34925, 8191, 8, 0, 0, 2},
    {"TM07", "TM07", 0x1005, 3, 118872, 66865, 16383, 6, 0, 0, 0},
    {"TM08", "TM08", 0x0005, 2, 30480, 20320, 8191, 6, 0, 0, 0},
    {"TM09", "TM09", 0x0008, 2, 50800, 31750, 8191, 8, 0, 0, 0},
    {"TM10", "TM09", 0x000B, 2, 40640, 25400, 8191, 5, 0, 0, 1},
    {"TM11", "TM11", 0x1005, 3, 118872, 66865, 16383, 6, 4, 0, 0},
    {"TM12", "TM12", 0x1008, 2, 34420, 19360, 8191, 6, 0, 0, 1},
    {"TM13", "TM13", 0x1006, 3, 95250, 53580, 16383, 10, 0, 0, 2},
    {"TM14", "TM14", 0x0001, 2, 15240, 9525, 8191, 0, 0, 0, 0},
    {"TM15", "TM15", 0x1008, 2, 34420, 19360, 8191, 6, 0, 0, 1},
    {"TM16", "TM16", 0x0001, 2, 15240, 9525, 8191, 0, 5, 0, 0},
    {"TM17", "TM17", 0x0004, 2, 50800, 31750, 8191, 12, 0, 0, 0},
    {"TM18", "TM18", 0x0002, 2, 30480, 20320, 8191, 4, 0, 4, 0},
    {"TM19", "TM19", 0x0003, 2, 40640, 25400, 8191, 8, 4, 5, 0},
    {"TM20", "TM20", 0x0006, 2, 50800, 31750, 8191, 13, 0, 0, 1},
    {"TM21", "TM21", 0x1006, 3, 95250, 53580, 16383, 6, 0, 0, 0},
    {"TM22", "TM22", 0x0008, 2, 50800, 31750, 8191, 8, 0, 0, 0},
    {"TM23", "TM23", 0x0007, 2, 55880, 34925, 8191, 8, 0, 0, 2},
    {"TM24", "TM24", 0x1005, 3, 118872, 66865, 16383, 6, 4, 0, 0},
    {"TM25", "TM25", 0x1001, 2, 59670, 33570, 8191, 8, 0, 0, 1},
    {"TM26", "TM26", 0x1004, 3, 68580, 38580, 16383, 8, 0, 0, 1},
    {"TM27", "TM27", 0x1002, 2, 47660, 26810, 8191, 6, 0, 0, 0},
    {"TM28", "TM28", 0x1006, 3, 95250, 53580, 16383, 10, 0, 0, 2},
    {"TM29", "TM29", 0x0009, 2, 25400, 15875, 8191, 4, 0, 0, 0},
    {"TM30", "TM30", 0x0005, 2, 30480, 20320, 8191, 6, 0, 0, 0},
    {"TM31", "TM31", 0x000B, 2, 40640, 25400, 8191, 5, 0, 0, 1},
};

constexpr uint16_t descriptorWord = 5080; // lines per inch of the sensors
constexpr uint8_t descriptorByte = 2;
constexpr const char *hidInterfaceClass = "{4d1e55b2-f16f-11cf-88cb-001111000030}";

std::vector<uint8_t> utf16(const std::string &text)
{
    std::vector<uint8_t> bytes;
    for (char c : text) {
        bytes.push_back(uint8_t(c));
        bytes.push_back(0);
    }
    bytes.push_back(0);
    bytes.push_back(0);
    return bytes;
}

void putLittleEndian(std::vector<uint8_t> &bytes, uint32_t value, unsigned width)
{
    for (unsigned i = 0; i < width; ++i)
        bytes.push_back(uint8_t(value >> (8 * i)));
}

std::vector<uint8_t> padded(std::vector<uint8_t> bytes)
{
    bytes.resize(SimulatedTablet::reportSize, 0);
    return bytes;
}

} // namespace

const std::vector<SimulatedTabletModel> &simulatedTabletModels()
{
    return models;
}

const SimulatedTabletModel *findSimulatedTabletModel(const std::string &name)
{
    const std::string upper = toUpperAscii(name);
    for (const SimulatedTabletModel &model : models)
        if (upper == model.name)
            return &model;
    return nullptr;
}

SimulatedTablet::SimulatedTablet(const SimulatedTabletModel &model, const SimulatedTabletOptions &options,
                                 unsigned instance)
    : m_model(model), m_options(options),
      m_productId(options.productId >= 0 ? uint16_t(options.productId) : model.productId)
{
    // MI_00 carries the pen as a digitizer and MI_01 a keyboard; the system holds both.
    struct InterfaceKind
    {
        const char *number;
        uint16_t usagePage;
        uint16_t usage;
        bool heldBySystem;
    };
    const InterfaceKind kinds[] = {{"00", 0x0D, 0x02, true}, {"01", 0x01, 0x06, true}, {"02", 0xFF0A, 0x01, false}};
    for (const InterfaceKind &kind : kinds) {
        char path[160];
        std::snprintf(path, sizeof path, "\\\\?\\hid#vid_7a3c&pid_%04x&mi_%s#8&%x&0&0000#%s", m_productId, kind.number,
                      instance, hidInterfaceClass);
        SimulatedHidEndpoint::Description description;
        description.path = options.upperCasePath ? toUpperAscii(path) : std::string(path);
        description.info.vendorId = 0x7A3C;
        description.info.productId = m_productId;
        description.usagePage = kind.usagePage;
        description.usage = kind.usage;
        description.heldBySystem = kind.heldBySystem;
        SimulatedHidEndpoint::StringHandler strings;
        SimulatedHidEndpoint::WriteHandler write;
        if (!kind.heldBySystem) {
            description.info.inputReportLength = options.inputReportLength;
            description.info.outputReportLength = options.outputReportLength;
            strings = [this](unsigned index, uint8_t *buffer, size_t size) {
                std::vector<uint8_t> answer;
                if (!indexedString(index, answer))
                    return false;
                std::memset(buffer, 0, size);
                std::memcpy(buffer, answer.data(), std::min(size, answer.size()));
                return true;
            };
            write = [this](const uint8_t *report, size_t size) { return acceptOutputReport(report, size); };
        } else {
            description.info.inputReportLength = 9;
        }
        m_endpoints.push_back(
            std::make_shared<SimulatedHidEndpoint>(std::move(description), std::move(strings), std::move(write)));
    }
}

SimulatedTablet::~SimulatedTablet()
{
    stopInput();
    // Handles may outlive the tablet; its interfaces answer nothing from now on.
    for (const std::shared_ptr<SimulatedHidEndpoint> &endpoint : m_endpoints)
        endpoint->remove();
}

const std::string &SimulatedTablet::path() const
{
    return m_endpoints.back()->description().path;
}

std::vector<std::vector<uint8_t>> SimulatedTablet::outputReports() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_outputReports;
}

bool SimulatedTablet::acceptOutputReport(const uint8_t *report, size_t size)
{
    if (m_options.refusesOutputReports || size != m_options.outputReportLength)
        return false;
    std::lock_guard<std::mutex> guard(m_lock);
    m_outputReports.emplace_back(report, report + size);
    return true;
}

bool SimulatedTablet::indexedString(unsigned index, std::vector<uint8_t> &answer) const
{
    if (std::find(m_options.unansweredStrings.begin(), m_options.unansweredStrings.end(), index) !=
        m_options.unansweredStrings.end())
        return false;
    const unsigned width = m_model.coordinateWidth;
    switch (index) {
    case 2:
        answer = utf16(m_options.modelString.empty() ? m_model.modelString : m_options.modelString);
        return true;
    case 3:
        answer = utf16(std::string("OXT-") + m_model.name + "-V1.05");
        return true;
    case 20:
        answer.clear();
        putLittleEndian(answer, uint32_t(m_model.maximumX), width);
        putLittleEndian(answer, uint32_t(m_model.maximumY), width);
        putLittleEndian(answer, m_model.maximumPressure, 2);
        putLittleEndian(answer, descriptorWord, 2);
        answer.push_back(descriptorByte);
        answer.push_back(uint8_t(m_model.keyCount));
        answer.push_back(uint8_t(m_model.touchCount));
        answer.push_back(uint8_t(m_model.dialCount));
        answer.push_back(uint8_t(m_model.virtualKeyCount));
        return true;
    case 22:
        answer = {0x08, 0x03, uint8_t(width == 3 ? 1 : 0), 0x00};
        return true;
    case 23:
        answer = utf16(m_options.extraText);
        return true;
    default:
        return false;
    }
}

void SimulatedTablet::sendReport(const std::vector<uint8_t> &report)
{
    m_endpoints.back()->deliver(report); // the vendor interface is the last one
}

std::vector<uint8_t> SimulatedTablet::penReport(unsigned coordinateWidth, uint8_t status, int x, int y, int pressure,
                                                int tiltX, int tiltY)
{
    std::vector<uint8_t> report = {0x09, 0x41, status};
    putLittleEndian(report, uint32_t(x), coordinateWidth);
    putLittleEndian(report, uint32_t(y), coordinateWidth);
    putLittleEndian(report, uint32_t(pressure), 2);
    report = padded(std::move(report));
    report[11] = uint8_t(int8_t(tiltX));
    report[12] = uint8_t(int8_t(tiltY));
    return report;
}

std::vector<uint8_t> SimulatedTablet::keyReport(bool pressed, uint32_t mask)
{
    std::vector<uint8_t> report = {0x09, 0x42, 0x01, uint8_t(pressed ? 1 : 0)};
    putLittleEndian(report, mask, 4);
    return padded(std::move(report));
}

std::vector<uint8_t> SimulatedTablet::virtualKeyReport(bool pressed, uint16_t mask)
{
    std::vector<uint8_t> report = {0x09, 0x42, 0x02, uint8_t(pressed ? 1 : 0)};
    putLittleEndian(report, mask, 4);
    return padded(std::move(report));
}

std::vector<uint8_t> SimulatedTablet::dialReport(unsigned dial, unsigned direction)
{
    const unsigned step = direction == 1 ? 2 * dial - 1 : 2 * dial;
    return padded({0x09, 0x42, 0x03, 0x01, uint8_t(step)});
}

std::vector<uint8_t> SimulatedTablet::touchReport(unsigned event)
{
    return padded({0x09, 0x43, 0x01, uint8_t(1u << ((event - 1) & 7))});
}

std::vector<std::vector<uint8_t>> SimulatedTablet::generatedReports(unsigned kinds, uint64_t tick) const
{
    std::vector<std::vector<uint8_t>> reports;
    // The pen: a stroke every 120 ticks, hovering in, drawing a circle with rising and falling
    // pressure, hovering out and leaving the range.
    if (kinds & SimulatedPen) {
        const uint64_t phase = tick % 120;
        const double angle = 2 * 3.14159265358979 * double(phase) / 100.0;
        const int x = int(m_model.maximumX * (0.5 + 0.3 * std::cos(angle)));
        const int y = int(m_model.maximumY * (0.5 + 0.3 * std::sin(angle)));
        const int tiltX = int(20 * std::cos(angle)), tiltY = int(20 * std::sin(angle));
        const unsigned width = m_model.coordinateWidth;
        if (phase < 10 || (phase >= 100 && phase < 110))
            reports.push_back(penReport(width, penHover, x, y, 0, tiltX, tiltY));
        else if (phase < 100)
            reports.push_back(penReport(width, penTipDown, x, y,
                                        int(m_model.maximumPressure * std::sin(3.14159265358979 * (phase - 10) / 90.0)),
                                        tiltX, tiltY));
        else if (phase == 110)
            reports.push_back(penReport(width, penOutOfRange, 0, 0, 0));
    }
    // Every 60 ticks one event of the other kinds, in turn.
    std::vector<unsigned> others;
    if ((kinds & SimulatedKeys) && (m_model.keyCount || m_model.virtualKeyCount))
        others.push_back(SimulatedKeys);
    if ((kinds & SimulatedDials) && m_model.dialCount)
        others.push_back(SimulatedDials);
    if ((kinds & SimulatedTouch) && m_model.touchCount)
        others.push_back(SimulatedTouch);
    if (others.empty())
        return reports;
    const uint64_t round = tick / 60, step = tick % 60;
    const unsigned kind = others[round % others.size()];
    const uint64_t turn = round / others.size();
    if (kind == SimulatedKeys) {
        if (step == 30 || step == 35) {
            const bool pressed = step == 30;
            if (m_model.keyCount)
                reports.push_back(keyReport(pressed, pressed ? 1u << (turn % m_model.keyCount) : 0));
            else
                reports.push_back(
                    virtualKeyReport(pressed, uint16_t(pressed ? 1u << (turn % m_model.virtualKeyCount) : 0)));
        }
    } else if (kind == SimulatedDials) {
        if (step == 30)
            reports.push_back(
                dialReport(unsigned(turn % m_model.dialCount) + 1, unsigned(turn / m_model.dialCount % 2) + 1));
    } else if (step == 30) {
        reports.push_back(touchReport(unsigned(turn % m_model.touchCount) + 1));
    }
    return reports;
}

void SimulatedTablet::runScript(std::vector<ScriptStep> steps, bool repeat)
{
    stopInput();
    std::lock_guard<std::mutex> guard(m_lock);
    m_stopInput = false;
    m_input = std::thread(&SimulatedTablet::runInput, this, std::move(steps), repeat, 0u, 0u);
}

void SimulatedTablet::startGenerator(unsigned kinds, unsigned reportsPerSecond)
{
    stopInput();
    std::lock_guard<std::mutex> guard(m_lock);
    m_stopInput = false;
    m_input = std::thread(&SimulatedTablet::runInput, this, std::vector<ScriptStep>(), false, kinds,
                          std::max(1u, reportsPerSecond));
}

void SimulatedTablet::stopInput()
{
    std::thread input;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_stopInput = true;
        input.swap(m_input);
    }
    m_wake.notify_all();
    if (input.joinable())
        input.join();
}

void SimulatedTablet::runInput(std::vector<ScriptStep> steps, bool repeat, unsigned kinds, unsigned reportsPerSecond)
{
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    std::unique_lock<std::mutex> guard(m_lock);
    if (reportsPerSecond) {
        const auto period = std::chrono::nanoseconds(1000000000 / reportsPerSecond);
        for (uint64_t tick = 0; !m_stopInput; ++tick) {
            guard.unlock();
            for (const std::vector<uint8_t> &report : generatedReports(kinds, tick))
                sendReport(report);
            guard.lock();
            // A tablet reports at its own pace: when this thread was held up, it goes on from now
            // instead of sending the reports it missed at once.
            next = std::max(next + period, Clock::now() - period);
            m_wake.wait_until(guard, next, [this] { return m_stopInput; });
        }
        return;
    }
    do {
        for (const ScriptStep &step : steps) {
            next += std::chrono::milliseconds(step.delayMs);
            if (m_wake.wait_until(guard, next, [this] { return m_stopInput; }))
                return;
            guard.unlock();
            sendReport(step.report);
            guard.lock();
        }
    } while (repeat && !steps.empty() && !m_stopInput);
}
