/*
 * Runs short scripts of operations against the DDC interface of a simulated pen display. ddcCases
 * supplies the scripts with what they should bring about, run carries out one line and turns its
 * result into text, and the operations test compares the answers, the writes that reached the
 * monitor and the pauses. The simulated displays and the pause hook are global, so cleanup resets
 * both after each test. A second test reads the same DDC state from a display file.
 */
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "service/displays/ddcinterface.h"
#include "service/simulation/displaysimulation.h"
#include "tests/common/qtestregistry.h"
#include "tests/service/simulation/simulatedmonitor.h"

namespace {

// The name the second simulated monitor gets. The pen display therefore has to stay second in the
// list, which also makes it index 1 for open.
const std::string kPenDisplay = "\\\\.\\DISPLAY2";

// One case: the pen display's DDC state, a script of operations on an interface and what each
// answered, the writes that reached the monitor ("18=50", a colour temperature as "t14=3") and the
// pauses taken.
struct DdcCase
{
    const char *name;
    // Changes a default state before the monitors are set; later changes go through the
    // "monitorPreset" operation.
    std::function<void(SimulatedDdc &)> setUp;
    QStringList script;
    // Has to hold one entry per script line, in the same order; operations without a result answer
    // "-".
    QStringList answers;
    // Codes are hexadecimal and values decimal: "10=70" writes 70 to code 0x10.
    QString writes;
    int pauses;
};

// Writes minimum, current and maximum as "0/50/100". at() throws if fewer than three values are
// there, so a reader that leaves its vectors short does not go unnoticed.
QString range(const std::vector<int> &values)
{
    return QStringLiteral("%1/%2/%3").arg(values.at(0)).arg(values.at(1)).arg(values.at(2));
}

QString answer(bool result)
{
    return result ? QStringLiteral("true") : QStringLiteral("false");
}

// Runs one operation of a script.
QString run(DDCInterfacePtr &ddc, const QString &line)
{
    const QStringList words = line.split(QLatin1Char(' '));
    // A missing word or one that is no number counts as 0. Numbers in scripts are read as decimal.
    auto arg = [&words](int i) { return words.value(i).toInt(); };
    const QString &op = words.first();
    if (op == QLatin1String("open"))
        return answer(ddc->open(arg(1)));
    // Answers in hexadecimal without a prefix, so "e" stands for 0xe.
    if (op == QLatin1String("capabilities"))
        return QString::number(ddc->capabilities(), 16);
    if (op == QLatin1String("brightness") || op == QLatin1String("contrast")) {
        unsigned min = 0, current = 0, max = 0;
        const bool read = op == QLatin1String("brightness") ? ddc->getBrightness(&min, &current, &max)
                                                            : ddc->getContrast(&min, &current, &max);
        return read ? range({int(min), int(current), int(max)}) : answer(false);
    }
    if (op == QLatin1String("gains")) {
        std::vector<int> red, green, blue;
        const bool read = ddc->getRGBGain(red, green, blue);
        // The ranges are written even when the read failed, which shows what it left in them: a
        // channel that could not be read appears as 0/0/0.
        return answer(read) + QLatin1Char(' ') + range(red) + QLatin1Char(' ') + range(green) + QLatin1Char(' ') +
               range(blue);
    }
    if (op == QLatin1String("preset"))
        return QString::number(ddc->getColorPreset());
    if (op == QLatin1String("setBrightness"))
        return answer(ddc->setBrightness(arg(1)));
    if (op == QLatin1String("setContrast"))
        return answer(ddc->setContrast(arg(1)));
    if (op == QLatin1String("setPreset"))
        return answer(ddc->setColorPreset(unsigned(arg(1))));
    if (op == QLatin1String("setGains"))
        return answer(ddc->setRGBGain(arg(1), arg(2), arg(3)));
    if (op == QLatin1String("factory"))
        return answer(ddc->restoreFactoryColor());
    if (op == QLatin1String("save"))
        return answer(ddc->saveSettings());
    // Asks the simulation and not the interface, so it still works after "release".
    if (op == QLatin1String("handles")) // physical monitors held open
        return QString::number(simulatedPhysicalMonitorsOpen());
    // The pointer is a reference to the caller's, which is empty afterwards. In a script just
    // "handles", "stores" and "monitorPreset" may follow, since the others would call through a
    // null pointer.
    if (op == QLatin1String("release")) {
        ddc.reset();
        return QStringLiteral("-");
    }
    if (op == QLatin1String("monitorPreset")) { // the monitor's VCP 0x14 changes by itself
        SimulatedDdc state;
        // Fetches the present state first, so that writing it back changes the preset and leaves
        // earlier writes as they are.
        simulatedDdc(kPenDisplay, state);
        state.colorPreset = unsigned(arg(1));
        setSimulatedDdc(kPenDisplay, state);
        return QStringLiteral("-");
    }
    if (op == QLatin1String("stores")) {
        SimulatedDdc state;
        simulatedDdc(kPenDisplay, state);
        return QString::number(state.stores);
    }
    // Ends the whole program, so a misspelt operation cannot pass for an answer. The return below
    // is not reached.
    qFatal("unknown operation %s", qPrintable(op));
    return {};
}

QString writesText(const std::vector<SimulatedDdcCommand> &commands)
{
    QStringList texts;
    for (const SimulatedDdcCommand &command : commands) {
        // The code is padded to two hexadecimal digits: code 8 with value 1 becomes "08=1".
        texts << QStringLiteral("%1%2=%3")
                     .arg(command.colorTemperature ? QStringLiteral("t") : QString())
                     .arg(command.code, 2, 16, QLatin1Char('0'))
                     .arg(command.value);
    }
    return texts.join(QLatin1Char(' '));
}

// The operations tried after an open that failed. Entry by entry they belong to the answers in the
// next list, so both have to be changed together.
const QStringList kEverythingRefused = {
    "capabilities",   "brightness",  "contrast",       "gains",   "preset", "setBrightness 10",
    "setContrast 10", "setPreset 8", "setGains 1 1 1", "factory", "save"};
// Even here the gains answer needs three values per channel, so a refused read has to fill its
// vectors with zeros.
const QStringList kEverythingRefusedAnswers = {
    "0", "false", "false", "false 0/0/0 0/0/0 0/0/0", "0", "false", "false", "false", "false", "false", "false"};

// Puts one line in front of a shared list, as in "open 5" + kEverythingRefused.
QStringList operator+(const char *first, const QStringList &rest)
{
    return QStringList{QString::fromLatin1(first)} + rest;
}

std::vector<DdcCase> ddcCases()
{
    // For cases that use the default state of the simulated monitor unchanged.
    auto same = [](SimulatedDdc &) {};
    // Some expected values need working out. Capabilities 0x417 answer 6, because just the bits 2,
    // 4 and 8 pass. Code 0x14 maps 5 to preset 8, 11 to 240 and 1 to 1, and 2 gives 0. Writes of
    // brightness, contrast, gains, factory colour and store take a pause even if the monitor
    // refuses them, while presets take none. Without an open monitor nothing waits. Setting the
    // gains to 0 0 0 writes nothing and fails, but still counts as one of that case's three
    // pauses.
    return {
        {"a monitor number outside the handles opens nothing", same, "open 5" + kEverythingRefused,
         "false" + kEverythingRefusedAnswers, "", 0},
        {"no physical monitor", [](SimulatedDdc &d) { d.physicalMonitors = 0; }, "open 1" + kEverythingRefused,
         "false" + kEverythingRefusedAnswers, "", 0},
        {"sixteen physical monitors", [](SimulatedDdc &d) { d.physicalMonitors = 16; }, "open 1" + kEverythingRefused,
         "false" + kEverythingRefusedAnswers, "", 0},
        {"the physical monitors cannot be fetched", [](SimulatedDdc &d) { d.fetchFails = true; },
         "open 1" + kEverythingRefused, "false" + kEverythingRefusedAnswers, "", 0},
        {"a failed open lets the earlier monitor go",
         same,
         {"open 1", "handles", "open 5", "handles", "brightness", "setBrightness 10"},
         {"true", "1", "false", "0", "false", "false"},
         "",
         0},
        {"open twice releases the first set",
         [](SimulatedDdc &d) { d.physicalMonitors = 2; },
         {"open 1", "handles", "open 1", "handles", "release", "handles"},
         {"true", "2", "true", "2", "-", "0"},
         "",
         0},
        {"a monitor without DDC/CI answers nothing",
         same,
         {"open 0", "capabilities", "brightness", "preset", "setBrightness 10"},
         {"true", "0", "false", "0", "false"},
         "",
         1},
        {"capabilities keep brightness, contrast and colour temperature",
         [](SimulatedDdc &d) { d.capabilities = 0x417; },
         {"open 1", "capabilities"},
         {"true", "6"},
         "",
         0},
        {"reads",
         [](SimulatedDdc &d) {
             // The values of the three gain channels differ throughout, so mixing up two channels
             // or two ends of a range would show in the answer.
             d.brightness = {10, 40, 90};
             d.contrast = {0, 75, 100};
             d.red = {1, 2, 3};
             d.green = {4, 5, 6};
             d.blue = {7, 8, 9};
         },
         {"open 1", "capabilities", "brightness", "contrast", "gains"},
         {"true", "e", "10/40/90", "0/75/100", "true 1/2/3 4/5/6 7/8/9"},
         "",
         0},
        {"the gains fail when one channel cannot be read",
         [](SimulatedDdc &d) { d.failingReads = DdcReadGreen; },
         {"open 1", "gains"},
         {"true", "false 0/50/100 0/0/0 0/50/100"},
         "",
         0},
        {"VCP 0x14 as preset codes",
         [](SimulatedDdc &d) { d.colorPreset = 5; },
         {"open 1", "preset", "monitorPreset 2", "preset", "monitorPreset 11", "preset", "monitorPreset 1", "preset"},
         {"true", "8", "-", "0", "-", "240", "-", "1"},
         "",
         0},
        {"presets write VCP 0x14 and wait for nothing",
         same,
         {"open 1", "setPreset 8", "preset", "setPreset 240", "setPreset 3", "setPreset 0"},
         {"true", "true", "8", "true", "false", "false"},
         "14=5 14=11",
         0},
        {"4000 K goes through the colour temperature",
         same,
         {"open 1", "setPreset 2", "preset"},
         {"true", "true", "0"},
         "t14=3",
         0},
        {"4000 K on a monitor without colour temperature fails",
         [](SimulatedDdc &d) { d.capabilities = 0x6; },
         {"open 1", "setPreset 2"},
         {"true", "false"},
         "t14=3",
         0},
        {"gains: only the channels above 0, one pause per call",
         same,
         {"open 1", "setGains 0 50 0", "setGains 0 0 0", "setGains 10 20 30", "gains"},
         {"true", "true", "false", "true", "true 0/10/100 0/20/100 0/30/100"},
         "18=50 16=10 18=20 1a=30",
         3},
        {"brightness, contrast, factory colour and store each wait",
         [](SimulatedDdc &d) {
             // These starting values are what the factory reset brings back: red goes from 80 to
             // 20 and returns to 80, and the preset reads 240 for code 11. Brightness 70 and
             // contrast 0 survive the reset.
             d.colorPreset = 11;
             d.red = {0, 80, 100};
         },
         {"open 1", "setBrightness 70", "setContrast 0", "setGains 20 0 0", "factory", "save", "brightness", "contrast",
          "preset", "gains", "stores"},
         {"true", "true", "true", "true", "true", "true", "0/70/100", "0/0/100", "240",
          "true 0/80/100 0/50/100 0/50/100", "1"},
         "10=70 12=0 16=20 08=1 b0=1",
         5},
        {"a value above the maximum is refused and still waited for",
         same,
         {"open 1", "setBrightness 101", "brightness"},
         {"true", "false", "0/50/100"},
         "10=101",
         1},
    };
}

} // namespace

class TestDDCInterface : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every row, also after a failed one. The hook has to go because it refers to a
    // local counter of the finished test.
    void cleanup()
    {
        setDDCPause({});
        clearSimulatedDisplays();
    }

    // A row carries just the index of its case; the test builds the table again and picks the case
    // by that number. This works because ddcCases returns the same order at each call.
    void operations_data()
    {
        QTest::addColumn<int>("index");
        const std::vector<DdcCase> cases = ddcCases();
        for (std::size_t i = 0; i < cases.size(); ++i)
            QTest::newRow(cases[i].name) << int(i);
    }

    void operations()
    {
        QFETCH(int, index);
        const DdcCase c = ddcCases().at(std::size_t(index));
        // The plain monitor comes first, at index 0, and gets no DDC state. The case that opens 0
        // uses it as the monitor without DDC/CI.
        SimulatedMonitor plain = monitor("DEL4321", QRect(0, 0, 1920, 1080), true);
        SimulatedMonitor pen = monitor("OXL1234", QRect(1920, 0, 1920, 1080));
        SimulatedDdc ddc;
        c.setUp(ddc);
        pen.ddc = ddc;
        setSimulatedMonitors({plain, pen});
        int pauses = 0;
        // Stands in for the real wait, so the cases run without delay, and checks the length of
        // each pause while counting it.
        setDDCPause([&pauses](unsigned milliseconds) {
            QCOMPARE(milliseconds, 300u);
            ++pauses;
        });

        DDCInterfacePtr interface = makeDDCInterface();
        QStringList answers;
        for (const QString &line : c.script)
            answers << run(interface, line);
        QCOMPARE(answers, c.answers);
        QCOMPARE(writesText(takeSimulatedDdcCommands()), c.writes);
        QCOMPARE(pauses, c.pauses);
        // Most scripts end with the monitor still open. Dropping the interface must give the
        // handles back; after "release" the pointer is already empty and this does nothing.
        interface.reset();
        QCOMPARE(simulatedPhysicalMonitorsOpen(), 0);
    }

    // The display file a person hands the program: the "ddc" object of a monitor.
    void ddcFromDisplayFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("displays.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The first monitor has no "ddc" object, and the second leaves out fields such as
        // "contrast" and "y".
        file.write(R"([{"pnpId": "DEL4321", "primary": true},
            {"pnpId": "OXL1234", "x": 1920, "ddc": {"physicalMonitors": 1, "capabilities": 6,
             "brightness": [5, 60, 80], "red": [1, 120, 255], "colorPreset": 11,
             "failingReads": ["contrast", "nonsense"]}}])");
        // Closing writes out what is still buffered; the loader opens the file by its path and has
        // to find it complete.
        file.close();
        QVERIFY(loadSimulatedMonitors(path));

        SimulatedDdc state;
        QVERIFY(!simulatedDdc("\\\\.\\DISPLAY1", state));
        QVERIFY(simulatedDdc(kPenDisplay, state));
        QCOMPARE(state.capabilities, 6u);
        QCOMPARE(state.brightness.current, 60u);
        QCOMPARE(state.red.max, 255u);
        QCOMPARE(state.colorPreset, 11u);
        // The unknown word "nonsense" is passed over and adds no bit.
        QCOMPARE(state.failingReads, unsigned(DdcReadContrast));

        DDCInterfacePtr ddc = makeDDCInterface();
        QVERIFY(ddc->open(1));
        unsigned min = 0, current = 0, max = 0;
        QVERIFY(ddc->getBrightness(&min, &current, &max));
        QCOMPARE(current, 60u);
        // The failing read from the file takes effect in the interface, while the brightness of
        // the same monitor could be read just before.
        QVERIFY(!ddc->getContrast(&min, &current, &max));
        // The file gives the monitor's own value 11, which the interface reports as preset 240.
        QCOMPARE(ddc->getColorPreset(), 240);
    }
};

OX_REGISTER_QTEST(TestDDCInterface);
#include "tst_ddcinterface.moc"
