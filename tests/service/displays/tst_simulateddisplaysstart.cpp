// The simulated displays named by OX_SIMULATED_DISPLAYS are the displays the program starts with:
// their first load is no display change. A process of its own, so that nothing has read the
// displays before the test.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "service/displays/monitors.h"
#include "service/simulation/displaysimulation.h"
#include "tests/common/qtestregistry.h"
#include "tests/service/simulation/simulatedmonitor.h"

class TestSimulatedDisplaysStart : public QObject
{
    Q_OBJECT

private slots:
    void firstLoadIsNoChange()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("monitors.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"([{"pnpId": "DEL4321", "width": 1920, "height": 1080, "primary": true},
                       {"pnpId": "OXL1234", "x": 1920, "width": 1920, "height": 1080, "orientation": 2}])");
        file.close();
        qputenv(kSimulatedDisplaysVariable, path.toLocal8Bit());

        int announced = 0;
        setSimulatedDisplayListener([&announced] { ++announced; });
        const std::vector<MonitorRecord> monitors = enumerateMonitors(false);
        QCOMPARE(monitors.size(), std::size_t(2));
        QCOMPARE(monitors[1].orientation, 2);
        QCOMPARE(announced, 0);

        // A later change is announced.
        setSimulatedMonitors({monitor("DEL4321", QRect(0, 0, 1920, 1080), true)});
        QCOMPARE(announced, 1);
        setSimulatedDisplayListener({});
    }
};

OX_REGISTER_QTEST(TestSimulatedDisplaysStart);
#include "tst_simulateddisplaysstart.moc"
