#pragma once
// A simulated tablet on the simulated HID bus (Linux): three HID interfaces, of which the vendor
// interface MI_02 answers the indexed strings that describe the model, records the output reports it
// receives and produces input reports on demand, from a script or from a generator.

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "builtinmodels.h"

class SimulatedHidEndpoint;

// What a tablet model tells about itself: one of the built-in models of tools/models.json.
using SimulatedTabletModel = BuiltinModel;

const std::vector<SimulatedTabletModel> &simulatedTabletModels();
// The model of that name (letter case ignored), or null.
const SimulatedTabletModel *findSimulatedTabletModel(const std::string &name);

struct SimulatedTabletOptions
{
    std::string model = "TM09";
    int productId = -1;      // the model's own when negative
    std::string modelString; // indexed string 2; the model's own when empty
    std::string extraText = "OX-SIMULATED";
    uint16_t inputReportLength = 13;
    uint16_t outputReportLength = 13;
    std::vector<unsigned> unansweredStrings; // indexed strings the tablet does not answer
    bool refusesOutputReports = false;
    bool upperCasePath = false; // the system reports the interface paths in upper case
};

// Kinds of generated input.
enum SimulatedInput : unsigned {
    SimulatedPen = 1,
    SimulatedKeys = 2,
    SimulatedDials = 4,
    SimulatedTouch = 8,
    SimulatedEverything = 15,
};

class SimulatedTablet
{
public:
    struct ScriptStep
    {
        unsigned delayMs; // before the report
        std::vector<uint8_t> report;
    };

    // Pen statuses of the report's byte 2.
    static constexpr uint8_t penOutOfRange = 0xC0;
    static constexpr uint8_t penHover = 0xA0;
    static constexpr uint8_t penTipDown = 0xA1;
    static constexpr size_t reportSize = 13;

    SimulatedTablet(const SimulatedTabletModel &model, const SimulatedTabletOptions &options, unsigned instance);
    ~SimulatedTablet();
    SimulatedTablet(const SimulatedTablet &) = delete;
    SimulatedTablet &operator=(const SimulatedTablet &) = delete;

    const SimulatedTabletModel &model() const { return m_model; }
    uint16_t productId() const { return m_productId; }
    // The vendor interface (MI_02) that the driver uses.
    const std::string &path() const;
    const std::vector<std::shared_ptr<SimulatedHidEndpoint>> &endpoints() const { return m_endpoints; }
    // The output reports the tablet accepted, oldest first.
    std::vector<std::vector<uint8_t>> outputReports() const;

    // The tablet sends one input report now.
    void sendReport(const std::vector<uint8_t> &report);
    // Sends the reports of a script on a thread of the tablet's own, once or over and over.
    void runScript(std::vector<ScriptStep> steps, bool repeat = false);
    // Generates input of the given kinds (those the model has) at the given number of reports a
    // second: pen strokes, key presses and releases, dial steps, touch events.
    void startGenerator(unsigned kinds, unsigned reportsPerSecond);
    // Ends the script or the generator.
    void stopInput();
    // The reports of the generator at one tick (pure; a tick may yield none, one or two).
    std::vector<std::vector<uint8_t>> generatedReports(unsigned kinds, uint64_t tick) const;

    // Input report 9 of the tablet, 13 bytes.
    static std::vector<uint8_t> penReport(unsigned coordinateWidth, uint8_t status, int x, int y, int pressure,
                                          int tiltX = 0, int tiltY = 0);
    static std::vector<uint8_t> keyReport(bool pressed, uint32_t mask);
    static std::vector<uint8_t> virtualKeyReport(bool pressed, uint16_t mask);
    // direction 1 or 2: the two turning directions
    static std::vector<uint8_t> dialReport(unsigned dial, unsigned direction);
    static std::vector<uint8_t> touchReport(unsigned event);

    // The raw answer to an indexed string (UTF-16 text, or the bytes of strings 20 and 22).
    bool indexedString(unsigned index, std::vector<uint8_t> &answer) const;

private:
    bool acceptOutputReport(const uint8_t *report, size_t size);
    void runInput(std::vector<ScriptStep> steps, bool repeat, unsigned kinds, unsigned reportsPerSecond);

    const SimulatedTabletModel m_model;
    const SimulatedTabletOptions m_options;
    const uint16_t m_productId;
    std::vector<std::shared_ptr<SimulatedHidEndpoint>> m_endpoints;

    mutable std::mutex m_lock; // guards the members below
    std::vector<std::vector<uint8_t>> m_outputReports;
    std::condition_variable m_wake;
    bool m_stopInput = false;
    std::thread m_input;
};
