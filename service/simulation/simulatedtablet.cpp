/*
 * Plays a tablet on the simulated bus: the constructor makes three endpoints from the model and
 * the options, and only the last of them, the vendor interface, has handlers that come back into
 * the tablet for strings and output reports. Input goes the other way, as 13-byte reports handed
 * to that endpoint by a caller, a script or the generator. Script and generator share one thread
 * and one stop flag, so starting either first ends what was running. The lock guards the recorded
 * output reports, the flag and the thread object, and is released while a report is delivered.
 */
#include "service/simulation/simulatedtablet.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "service/hid/hidstrings.h"
#include "service/simulation/simulatedhidbus.h"

namespace {

// Filled once and never resized, so the references and pointers handed out below stay valid until
// the process ends.
const std::vector<SimulatedTabletModel> models(std::begin(builtinModels), std::end(builtinModels));

constexpr uint16_t descriptorWord = 5080; // lines per inch of the sensors
constexpr uint8_t descriptorByte = 2;
constexpr const char *hidInterfaceClass = "{4d1e55b2-f16f-11cf-88cb-001111000030}";

// Widens each char with a zero high byte, low byte first, and ends with a zero unit: "AB" gives 41
// 00 42 00 00 00. That is right for ASCII; multi-byte text is not decoded.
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

// Appends the lowest bytes first and drops what exceeds the width: 0x012345 with width 2 gives 45
// 23. The width may be at most 4, the bytes of the value.
void putLittleEndian(std::vector<uint8_t> &bytes, uint32_t value, unsigned width)
{
    for (unsigned i = 0; i < width; ++i)
        bytes.push_back(uint8_t(value >> (8 * i)));
}

// Brings a report to exactly 13 bytes, filling with zeros; a longer one would be cut.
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
    // Only the name asked for is folded, so a model is found only when its own name in the table
    // is in upper case.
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
    // The vendor interface must stay last: path() and sendReport() take the last endpoint.
    const InterfaceKind kinds[] = {{"00", 0x0D, 0x02, true}, {"01", 0x01, 0x06, true}, {"02", 0xFF0A, 0x01, false}};
    for (const InterfaceKind &kind : kinds) {
        char path[160];
        // The three paths share product id and instance and differ in the mi_ number. The id is
        // written as four hex digits, so 0x12 becomes pid_0012.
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
            // Both handlers keep a bare this pointer, so the destructor has to remove the
            // endpoints, which drops the handlers.
            strings = [this](unsigned index, uint8_t *buffer, size_t size) {
                std::vector<uint8_t> answer;
                if (!indexedString(index, answer))
                    return false;
                // A short answer leaves zeros behind it; a long one is cut at the buffer's size,
                // possibly without its terminator.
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
    // The input thread sends through the endpoints, so it is joined before they are removed.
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
    // Only a report of exactly the configured length is accepted. The options are const, so this
    // check needs no lock.
    if (m_options.refusesOutputReports || size != m_options.outputReportLength)
        return false;
    std::lock_guard<std::mutex> guard(m_lock);
    m_outputReports.emplace_back(report, report + size);
    return true;
}

bool SimulatedTablet::indexedString(unsigned index, std::vector<uint8_t> &answer) const
{
    // This list comes first, so it can silence even a string that the switch below knows.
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
    // Two coordinates of the model's width, two 2-byte values and five single bytes: 13 bytes in
    // all for width 2, 15 for width 3. The caller's vector is cleared first because
    // putLittleEndian only appends.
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
        // The third byte tells the coordinate width: 1 for three bytes, 0 for any other.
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

// The coordinates start at byte 3 and the pressure follows them. With width 3 the pressure ends at
// byte 10, just before the tilt; with width 2 it ends at byte 8 and bytes 9 and 10 stay zero. A
// wider coordinate would run into the tilt bytes.
std::vector<uint8_t> SimulatedTablet::penReport(unsigned coordinateWidth, uint8_t status, int x, int y, int pressure,
                                                int tiltX, int tiltY)
{
    std::vector<uint8_t> report = {0x09, 0x41, status};
    putLittleEndian(report, uint32_t(x), coordinateWidth);
    putLittleEndian(report, uint32_t(y), coordinateWidth);
    putLittleEndian(report, uint32_t(pressure), 2);
    report = padded(std::move(report));
    // Tilt is a signed byte in two's complement: -20 is sent as 0xEC.
    report[11] = uint8_t(int8_t(tiltX));
    report[12] = uint8_t(int8_t(tiltY));
    return report;
}

// The mask takes bytes 4 to 7, low byte first: bit 9 alone (0x200) gives 00 02 00 00.
std::vector<uint8_t> SimulatedTablet::keyReport(bool pressed, uint32_t mask)
{
    std::vector<uint8_t> report = {0x09, 0x42, 0x01, uint8_t(pressed ? 1 : 0)};
    putLittleEndian(report, mask, 4);
    return padded(std::move(report));
}

// Laid out like keyReport but with 2 in byte 2; the 16-bit mask is widened to four bytes, so the
// last two are zero.
std::vector<uint8_t> SimulatedTablet::virtualKeyReport(bool pressed, uint16_t mask)
{
    std::vector<uint8_t> report = {0x09, 0x42, 0x02, uint8_t(pressed ? 1 : 0)};
    putLittleEndian(report, mask, 4);
    return padded(std::move(report));
}

std::vector<uint8_t> SimulatedTablet::dialReport(unsigned dial, unsigned direction)
{
    // Dials count from 1 and have two step numbers each: dial 1 sends 1 or 2, dial 2 sends 3 or 4.
    // Any direction other than 1 counts as the second.
    const unsigned step = direction == 1 ? 2 * dial - 1 : 2 * dial;
    return padded({0x09, 0x42, 0x03, 0x01, uint8_t(step)});
}

std::vector<uint8_t> SimulatedTablet::touchReport(unsigned event)
{
    // Events count from 1, one bit each: event 4 gives 0x08, and event 9 wraps round to the bit of
    // event 1.
    return padded({0x09, 0x43, 0x01, uint8_t(1u << ((event - 1) & 7))});
}

std::vector<std::vector<uint8_t>> SimulatedTablet::generatedReports(unsigned kinds, uint64_t tick) const
{
    std::vector<std::vector<uint8_t>> reports;
    // The pen: a stroke every 120 ticks, hovering in, drawing a circle with rising and falling
    // pressure, hovering out and leaving the range.
    if (kinds & SimulatedPen) {
        const uint64_t phase = tick % 120;
        // A full turn takes 100 ticks, hovering included. The factors keep the circle between 20%
        // and 80% of each axis: at phase 25, x is in the middle and y at 80%.
        const double angle = 2 * 3.14159265358979 * double(phase) / 100.0;
        const int x = int(m_model.maximumX * (0.5 + 0.3 * std::cos(angle)));
        const int y = int(m_model.maximumY * (0.5 + 0.3 * std::sin(angle)));
        const int tiltX = int(20 * std::cos(angle)), tiltY = int(20 * std::sin(angle));
        const unsigned width = m_model.coordinateWidth;
        // Phases 0 to 9 and 100 to 109 hover, 10 to 99 draw, 110 leaves the range once and 111 to
        // 119 send nothing. The pressure is a half sine, zero at phase 10 and full at 55.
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
    // Kinds the model lacks are left out, which also keeps the divisors below from being zero.
    if ((kinds & SimulatedKeys) && (m_model.keyCount || m_model.virtualKeyCount))
        others.push_back(SimulatedKeys);
    if ((kinds & SimulatedDials) && m_model.dialCount)
        others.push_back(SimulatedDials);
    if ((kinds & SimulatedTouch) && m_model.touchCount)
        others.push_back(SimulatedTouch);
    if (others.empty())
        return reports;
    // With all three kinds, tick 270 is round 4, step 30: the kind is dials and the turn 1. On a
    // model with two dials that steps dial 2 in direction 1.
    const uint64_t round = tick / 60, step = tick % 60;
    const unsigned kind = others[round % others.size()];
    const uint64_t turn = round / others.size();
    if (kind == SimulatedKeys) {
        // Press and release fall in the same round, five ticks apart; the release carries an empty
        // mask. Virtual keys are pressed only on a model without ordinary keys.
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
    // Called before locking, because it takes the same lock and joins the old thread. It also
    // leaves m_input empty, as assigning over a joinable thread would end the process.
    stopInput();
    std::lock_guard<std::mutex> guard(m_lock);
    m_stopInput = false;
    // The rate of 0 makes runInput play the script. The new thread waits for the lock until this
    // assignment is done.
    m_input = std::thread(&SimulatedTablet::runInput, this, std::move(steps), repeat, 0u, 0u);
}

void SimulatedTablet::startGenerator(unsigned kinds, unsigned reportsPerSecond)
{
    stopInput();
    std::lock_guard<std::mutex> guard(m_lock);
    m_stopInput = false;
    // The rate is raised to at least 1, since 0 would select the script branch, here with no
    // steps.
    m_input = std::thread(&SimulatedTablet::runInput, this, std::vector<ScriptStep>(), false, kinds,
                          std::max(1u, reportsPerSecond));
}

void SimulatedTablet::stopInput()
{
    // The thread is taken out under the lock but joined outside it, as runInput needs the lock to
    // see the flag and finish. The input thread itself must not call this: it would be joining
    // itself.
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
            // Delivery runs unlocked, so outputReports() and stopInput() need not wait for it;
            // generatedReports() reads only const members.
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
    // An empty script ends after one pass even when it is to repeat, or this loop would spin
    // without ever waiting.
    do {
        for (const ScriptStep &step : steps) {
            // Each delay counts from the previous due time, not from the end of sending: delays of
            // 10 and 20 ms fall due 10 and 30 ms after the start. Unlike the generator, a late
            // script sends its overdue reports at once.
            next += std::chrono::milliseconds(step.delayMs);
            if (m_wake.wait_until(guard, next, [this] { return m_stopInput; }))
                return;
            guard.unlock();
            sendReport(step.report);
            guard.lock();
        }
    } while (repeat && !steps.empty() && !m_stopInput);
}
