// The worker copies the foreground program's profile while the interface replaces and edits the
// profile list. Also runs under ThreadSanitizer. The icons are made and released on the test's own
// (GUI) thread only; the worker must never receive one.

#include <QElapsedTimer>
#include <QPixmap>
#include <QTest>
#include <atomic>
#include <mutex>
#include <thread>

#include "config/tabletkeyboardaction.h"
#include "config/tabletmiscaction.h"
#include "service/apps/foregroundapp.h"
#include "service/simulation/foregroundstandin.h"
#include "tests/common/hangguard.h"
#include "tests/common/qtestregistry.h"

namespace {

const QString KritaPath = QStringLiteral("C:\\Apps\\krita.exe");

TabletActionPtr named(const QString &tip)
{
    return std::make_shared<TabletKeyboardAction>(tip, QStringLiteral("B"), KeyboardHotkey);
}

// Generation `generation` of the list. The matching profile's name is repeated as the tip of its
// key 1 and virtual key 1, so a copy mixed from two generations shows.
TabletAppConfigureList generationList(int generation, const QIcon &icon, const std::shared_ptr<TabletMiscAction> &tools)
{
    TabletAppConfigure other;
    other.name = QStringLiteral("Editor");
    other.path = QStringLiteral("C:\\Apps\\editor.exe");
    other.icon = icon;

    TabletAppConfigure krita;
    krita.name = QStringLiteral("Krita %1").arg(generation);
    krita.path = KritaPath;
    krita.icon = icon;
    krita.keys.insert(1, named(krita.name));
    krita.virtualKeys.insert(1, named(krita.name));
    krita.dials.insert(1, TabletDialBinding{{{tools, named(krita.name)}}, 0});
    return {other, krita};
}

} // namespace

class TestProfileThreads : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        clearStandInForeground();
        setAppConfigures({});
    }

    void workerCopiesWhileTheListIsReplaced()
    {
        auto tools = std::make_shared<TabletMiscAction>(QStringLiteral("Tools"), MiscCustomTool);
        tools->tools = {QStringLiteral("B"), QStringLiteral("E"), QStringLiteral("G")};
        QPixmap picture(16, 16);
        picture.fill(Qt::blue);
        setAppConfigures(generationList(0, QIcon(picture), tools));
        setStandInForegroundPath(QStringLiteral("D:\\Krita\\bin\\krita.exe"));

        std::atomic<bool> stop{false};
        std::atomic<int> copies{0};
        std::atomic<bool> faulted{false};
        std::mutex faultMutex;
        QStringList faults;
        std::thread worker([&] {
            TabletAppConfigure out;
            while (!stop.load()) {
                QString fault;
                if (!matchForegroundApp(out))
                    fault = QStringLiteral("no match");
                else if (out.path != KritaPath || !out.icon.isNull())
                    fault = QStringLiteral("path or icon");
                else if (!out.keys.value(1) || out.keys.value(1)->tip != out.name || !out.virtualKeys.value(1) ||
                         out.virtualKeys.value(1)->tip != out.name)
                    fault = QStringLiteral("mixed copy of ") + out.name;
                else if (auto misc =
                             std::dynamic_pointer_cast<TabletMiscAction>(out.dials.value(1).pairs.value(0).first))
                    misc->nextTool(); // the one action field the worker changes
                if (!fault.isEmpty()) {
                    std::lock_guard<std::mutex> lock(faultMutex);
                    faults << fault;
                    faulted = true;
                    return;
                }
                ++copies;
            }
        });

        // The interface: replaces the list, lists it while a dialog holds a copy of it, edits the
        // matching profile in place, reads a shared action; at least 400 times, and on until the worker
        // has made 400 copies and changed the tool.
        QElapsedTimer timer;
        timer.start();
        int toolsSeen = 0;
        int listed = 0;
        int edited = 0;
        int generation = 1;
        const auto enough = [&] { return generation > 400 && copies.load() >= 400 && toolsSeen > 0; };
        for (; !enough() && !faulted.load() && timer.elapsed() < kHangGuardMs; ++generation) {
            setAppConfigures(generationList(generation, QIcon(picture), tools));
            {
                const TabletAppConfigureList held = appConfigures();
                for (const TabletAppConfigure &profile : appConfigures())
                    listed += profile.name.isEmpty() ? 0 : 1;
            }
            if (editAppConfigure(1, [generation](TabletAppConfigure &krita) {
                    krita.name = QStringLiteral("Krita %1 edited").arg(generation);
                    krita.keys.insert(1, named(krita.name));
                    krita.virtualKeys[1] = named(krita.name);
                }))
                ++edited;
            if (!tools->currentTool().isEmpty())
                ++toolsSeen;
        }
        stop = true;
        worker.join();

        QCOMPARE(faults, QStringList());
        QVERIFY(enough());
        QCOMPARE(edited, generation - 1);
        QCOMPARE(listed, 2 * edited);
        QVERIFY(tools->toolIndex.load() >= 0 && tools->toolIndex.load() < 3);
    }
};

OX_REGISTER_QTEST(TestProfileThreads);
#include "tst_profilethreads.moc"
