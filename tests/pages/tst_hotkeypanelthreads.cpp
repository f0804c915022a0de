// The hotkey page edits a per-application profile while the input core's worker copies it and
// reads its actions: a new description and the dial's mode switch never change an object the
// worker may hold. Runs under ThreadSanitizer too.

#include <QComboBox>
#include <QElapsedTimer>
#include <QTest>
#include <atomic>
#include <thread>

#include "config/tabletappconfigure.h"
#include "config/tabletconfigure.h"
#include "config/tabletlayout.h"
#include "pages/zhotkeylayoutpanel.h"
#include "pages/zhotkeypanel.h"
#include "service/configureloader.h"
#include "service/simulation/foregroundstandin.h"
#include "tests/common/qtestregistry.h"
#include "tests/common/tempdatahome.h"
#include "widgets/zrichbutton.h"

namespace {

const QString kritaPath = QStringLiteral("C:\\Apps\\krita.exe");

// What a worker reads of a profile: every action's name.
int readTips(const TabletAppConfigure &profile)
{
    int length = 0;
    for (const TabletActionPtr &action : profile.keys)
        length += action ? action->tip.size() : 0;
    for (const TabletDialBinding &dial : profile.dials) {
        length += dial.index;
        for (const ActionPair &pair : dial.pairs)
            length += (pair.first ? pair.first->tip.size() : 0) + (pair.second ? pair.second->tip.size() : 0);
    }
    return length;
}

} // namespace

class TestHotkeyPanelThreads : public QObject
{
    Q_OBJECT

private slots:
    void renameAndSwitchWhileTheWorkerReads()
    {
        TempDataHome home;
        TabletConfigurePtr configure = loadConfigure(QStringLiteral("TM28"), true);
        configure->hotkey.app = true;
        setCurrentConfigure(configure);
        const TabletConfigurePtr defaults = loadConfigure(QStringLiteral("TM28"), true);
        TabletAppConfigure profile;
        profile.name = QStringLiteral("Krita");
        profile.path = kritaPath;
        profile.keys = defaults->hotkey.keys;
        profile.dials = defaults->hotkey.dials;
        setAppConfigures({profile});
        setStandInForegroundPath(kritaPath);

        ZHotkeyPanel page;
        page.reloadFromConfiguration();
        page.refreshAppList();
        // The layout without the catalogue's pictures, whose loading runs on Qt's own threads.
        auto *view = page.findChild<ZHotkeyLayoutPanel *>(QStringLiteral("widgetHotkeyLayout"));
        view->setTabletLayout(*readLayout(QStringLiteral(":/res/layout/TM28.xml")));
        QCOMPARE(view->selectedComponent()->type, int(LayoutKey));
        page.comboSpecApp()->setCurrentIndex(1);
        auto *row = page.findChild<ZRichButton *>(QStringLiteral("hpHotkeyButton"));

        std::atomic<bool> stop{false};
        std::atomic<int> copies{0};
        std::thread worker([&] {
            while (!stop.load(std::memory_order_relaxed)) {
                TabletAppConfigure copy;
                if (copyAppConfigure([](const TabletAppConfigureList &list) { return list.isEmpty() ? -1 : 0; },
                                     copy)) {
                    readTips(copy);
                    copies.fetch_add(1, std::memory_order_relaxed); // relaxed: no ordering beyond the list's mutex
                }
            }
        });
        QTRY_VERIFY_WITH_TIMEOUT(copies.load(std::memory_order_relaxed) > 0, 60000);
        for (int i = 0; i < 300; ++i) {
            emit row->titleTextFinished(QStringLiteral("name %1").arg(i));
            page.cycleDialAction(1);
            // Let the worker copy and read between the edits.
            const int seen = copies.load(std::memory_order_relaxed);
            QElapsedTimer guard;
            guard.start();
            while (copies.load(std::memory_order_relaxed) == seen && guard.elapsed() < 60000)
                std::this_thread::yield();
        }
        stop = true;
        worker.join();

        QCOMPARE(appConfigures().at(0).keys.value(1)->tip, QStringLiteral("name 299"));
        QCOMPARE(appConfigures().at(0).dials.value(1).index, quint16(0)); // 300 switches of two modes
        QCOMPARE(defaults->hotkey.keys.value(1)->tip, QStringLiteral("Brush"));
        clearStandInForeground();
        setAppConfigures({});
    }
};

OX_REGISTER_QTEST(TestHotkeyPanelThreads);
#include "tst_hotkeypanelthreads.moc"
