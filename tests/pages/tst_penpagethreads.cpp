// The pen page edits a profile while AppLogic's worker copies it: the worker's copy keeps action
// objects that nobody changes any more. Also runs under ThreadSanitizer.

#include <QLineEdit>
#include <atomic>
#include <thread>

#include "config/tabletmouseaction.h"
#include "tests/common/qtestregistry.h"
#include "tests/pages/penpagefixture.h"
#include "widgets/modalrunner.h"

// Runs a second thread that keeps copying the one profile and reading its actions, while the main
// thread makes 100 rounds of two edits through the page's own widgets. Both sides meet only in the
// shared profile list and the action objects it points to. The worker is joined before the final
// profile is checked.
class TestPenPageThreads : public QObject
{
    Q_OBJECT

private slots:
    void workerCopiesWhileThePageEdits()
    {
        TabletAppConfigure krita;
        krita.name = QStringLiteral("Krita");
        krita.buttons.insert(ZPenPanel::lowerButton,
                             std::make_shared<TabletMouseAction>(QStringLiteral("Right Click"), MouseRightClick));
        krita.buttons.insert(ZPenPanel::upperButton,
                             std::make_shared<TabletMouseAction>(QStringLiteral("Middle Click"), MouseMiddleClick));
        setAppConfigures({krita});
        PenPageFixture f;
        f.pen().app = true;
        f.page->refreshAppList();
        f.page->reloadFromConfiguration();
        f.child<QComboBox>("comboSpecApp")->setCurrentIndex(1);

        // The worker's side: copy the profile, keep the copy while reading its actions' texts.
        std::atomic<bool> stop{false};
        std::atomic<int> copies{0};
        std::thread worker([&] {
            // Keeps the previous copy alive until the next one has been read, so action objects
            // the page has since replaced stay referenced here.
            TabletAppConfigure held;
            while (!stop.load()) {
                TabletAppConfigure copy;
                copyAppConfigure([](const TabletAppConfigureList &) { return 0; }, copy);
                int length = 0;
                for (const TabletActionPtr &action : qAsConst(copy.buttons))
                    length += action ? action->tip.size() + action->displayText().size() : 0;
                held = copy;
                copies.fetch_add(length > 0 ? 1 : 0);
            }
        });
        // Editing starts only once the worker has read a profile, so the two really overlap.
        QTRY_VERIFY_WITH_TIMEOUT(copies.load() > 0, 60000);

        int mouseEvent = 0;
        // Answers the modal editor that a row click opens; it reads mouseEvent by reference, so
        // each round sets the choice before clicking.
        ScopedModalRunner runner(
            [&](QDialog &dialog) { return chooseInEditor(dialog, editorMouseRow, "comboMouse", mouseEvent); });
        ZRichButton *upper = f.row(ZPenPanel::upperButton);
        constexpr int rounds = 100;
        for (int i = 0; i < rounds; ++i) {
            mouseEvent = i % 3;
            f.clickRow(ZPenPanel::lowerButton);
            emit upper->titleTextFinished(QStringLiteral("Pan %1").arg(i));
        }
        const int before = copies.load();
        QTRY_VERIFY_WITH_TIMEOUT(copies.load() > before, 60000);
        stop = true;
        // Joined before the list is read by reference below, and before the atomics the worker
        // captured go away.
        worker.join();

        const TabletActionMap &buttons = appConfigures().at(0).buttons;
        QCOMPARE(buttons.value(ZPenPanel::upperButton)->tip, QStringLiteral("Pan %1").arg(rounds - 1));
        const auto lower = std::dynamic_pointer_cast<TabletMouseAction>(buttons.value(ZPenPanel::lowerButton));
        QVERIFY(lower);
        // The last round is i = 99, which picks row 99 % 3 = 0, and row 0 stands for event 1.
        QCOMPARE(lower->event, (rounds - 1) % 3 + 1);
        // Each edit commits once: 100 rounds of two make 200.
        QCOMPARE(PenPageFixture::commits(), 2 * rounds);
    }
};

OX_REGISTER_QTEST(TestPenPageThreads);
#include "tst_penpagethreads.moc"
