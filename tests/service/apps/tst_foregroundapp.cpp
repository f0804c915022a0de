#include <QPixmap>
#include <QTest>

#include "config/tabletkeyboardaction.h"
#include "service/apps/foregroundapp.h"
#include "service/apps/foregroundprocess.h"
#include "service/configureloader.h"
#include "service/simulation/displaysimulation.h"
#include "service/simulation/foregroundstandin.h"
#include "tests/common/qtestregistry.h"
#include "tests/service/simulation/simulatedmonitor.h"

namespace {

struct ProfileEntry
{
    const char *name;
    const char *path;
};

// Only name and path are filled in, so a match in the table below can rest on nothing else in a
// profile.
TabletAppConfigureList profiles(const std::vector<ProfileEntry> &entries)
{
    TabletAppConfigureList list;
    for (const ProfileEntry &entry : entries) {
        TabletAppConfigure profile;
        profile.name = QString::fromUtf8(entry.name);
        profile.path = QString::fromUtf8(entry.path);
        list << profile;
    }
    return list;
}

// The name is derived from the path by the same function the service code offers, so the two can't
// disagree in a case.
ProcessEntry foregroundAt(const QString &path)
{
    return {processNameFromPath(path), path, QIcon()};
}

} // namespace

class TestForegroundApp : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // All three are global to the process; a leftover foreground path or profile list would
        // let the next test match by accident.
        clearStandInForeground();
        clearSimulatedDisplays();
        setAppConfigures({});
    }

    void matchingRule()
    {
        const struct
        {
            const char *name;
            std::vector<ProfileEntry> list;
            const char *foreground;
            // Index of the expected profile in list, or -1 for no match. A recognised family
            // matches across paths and versions, as sai.exe does with sai2.exe, while an
            // unrecognised program needs the identical path, letter case included.
            int match;
        } cases[] = {
            {"same family at another path", {{"krita", "C:\\Apps\\krita.exe"}}, "D:\\Krita (x64)\\bin\\krita.exe", 0},
            {"family from the profile's name alone", {{"Krita", ""}}, "D:\\Krita\\krita.exe", 0},
            {"variant of the same family", {{"SAI", "C:\\SAI\\sai.exe"}}, "C:\\SAI2\\sai2.exe", 0},
            {"two editions of one program",
             {{"Photoshop", "C:\\Program Files\\Adobe\\Adobe Photoshop CS6\\Photoshop.exe"}},
             "C:\\Program Files\\Adobe\\Adobe Photoshop 2021\\Photoshop.exe",
             0},
            {"variants of one family", {{"AzPainter2", "C:\\Az\\AzPainter2.exe"}}, "C:\\Az\\AzPainter3.exe", 0},
            {"other family", {{"krita", "C:\\Apps\\krita.exe"}}, "C:\\GIMP 2\\bin\\gimp-2.10.exe", -1},
            {"unrecognised program by exact path", {{"Editor", "C:\\Apps\\editor.exe"}}, "C:\\Apps\\editor.exe", 0},
            {"unrecognised program at another path", {{"Editor", "C:\\Apps\\editor.exe"}}, "D:\\editor.exe", -1},
            {"path compared exactly", {{"Editor", "C:\\Apps\\editor.exe"}}, "C:\\APPS\\editor.exe", -1},
            {"two unrecognised programs", {{"Editor", "C:\\Apps\\editor.exe"}}, "C:\\Apps\\viewer.exe", -1},
            {"first match wins",
             {{"Krita A", "C:\\A\\krita.exe"}, {"Krita B", "C:\\B\\krita.exe"}},
             "C:\\B\\krita.exe",
             0},
            {"exact path after a miss",
             {{"Editor", "C:\\Apps\\editor.exe"}, {"Viewer", "C:\\Apps\\viewer.exe"}},
             "C:\\Apps\\viewer.exe",
             1},
            {"empty list", {}, "C:\\Apps\\krita.exe", -1},
        };
        // The case name is the failure message, as a bare QVERIFY in a loop would not tell which
        // row broke.
        for (const auto &c : cases)
            QVERIFY2(matchingAppConfigure(profiles(c.list), foregroundAt(c.foreground)) == c.match, c.name);
    }

    // The worker's copy: the matching profile's strings and bindings, sharing the actions, never the icon.
    void matchForegroundAppCopiesTheBindings()
    {
        // Krita is second on purpose: a lookup that always took the first entry would fail the
        // checks below.
        TabletAppConfigureList list = profiles({{"Editor", "C:\\Apps\\editor.exe"}, {"Krita", "C:\\Apps\\krita.exe"}});
        QPixmap picture(16, 16);
        picture.fill(Qt::red);
        // Every profile gets a real icon, so the null icon expected in the copy shows that it was
        // left out and not merely absent from the source.
        for (TabletAppConfigure &profile : list)
            profile.icon = QIcon(picture);
        const auto undo = std::make_shared<TabletKeyboardAction>("Undo", "Ctrl+Z", KeyboardHotkey);
        list[1].keys.insert(1, undo);
        list[1].dials.insert(1, TabletDialBinding{{{undo, nullptr}}, 0});
        setAppConfigures(list);

        TabletAppConfigure out;
        QVERIFY(!matchForegroundApp(out)); // no foreground program
        QVERIFY(!findForegroundApp());

        setStandInForegroundPath("D:\\Krita\\bin\\krita.exe");
        QVERIFY(matchForegroundApp(out));
        QCOMPARE(out.name, QString("Krita"));
        QCOMPARE(out.path, QString("C:\\Apps\\krita.exe"));
        // Compares pointers, not contents: the copy must hold the very same action object as the
        // list, for the key here and the dial's first pair below.
        QCOMPARE(out.keys.value(1).get(), undo.get());
        QCOMPARE(out.dials.value(1).pairs.value(0).first.get(), undo.get());
        QVERIFY(out.icon.isNull());
        // The result points into the stored list itself, unlike the copy in out, so it is tied to
        // the lifetime of that list's entries.
        QCOMPARE(findForegroundApp(), &appConfigures()[1]);

        setStandInForegroundPath("C:\\Apps\\notepad.exe");
        QVERIFY(!matchForegroundApp(out));
        QVERIFY(!findForegroundApp());
    }

    // Loading with the monitors of the moment: the pen display is found among the simulated monitors.
    void loadConfigureEnumeratesTheMonitors()
    {
        // The second monitor stands upright to the right of the first, so the desktop spans 1920 +
        // 1080 = 3000 across and the taller 1920 down.
        setSimulatedMonitors({monitor("GSM5B7F", QRect(0, 0, 1920, 1080), true),
                              monitor("OXL1234", QRect(1920, 0, 1080, 1920), false, 1)});
        const TabletConfigurePtr display = loadConfigure("TM07", true);
        QVERIFY(display);
        QCOMPARE(display->mapping.screenIndex, 1);
        // The part is relative to its own screen: it starts at 0,0 although the monitor sits at x
        // = 1920 on the desktop.
        QCOMPARE(display->mapping.screenPart, QRect(0, 0, 1080, 1920));
        QCOMPARE(display->mapping.rotation, 1);
        QCOMPARE(display->mapping.desktopSize, QSize(3000, 1920));

        const TabletConfigurePtr tablet = loadConfigure("TM01", true);
        QVERIFY(tablet);
        // With the same two monitors, this model is mapped to the whole of screen 0 instead of the
        // OXL one.
        QCOMPARE(tablet->mapping.screenIndex, 0);
        QCOMPARE(tablet->mapping.screenPart, QRect(0, 0, 1920, 1080));

        QVERIFY(!loadConfigure("TM99", true));
    }
};

OX_REGISTER_QTEST(TestForegroundApp);
#include "tst_foregroundapp.moc"
