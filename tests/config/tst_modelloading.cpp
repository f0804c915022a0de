/*
 * Checks which screen, screen part, rotation and desktop size loadConfigure gives a tablet model
 * for a given set of monitors. Each test describes monitors in short form, records() turns them
 * into the records the loader takes, and mappingText() flattens the resulting mapping into one
 * line to compare. Built-in defaults are tested without a user file; the user-file tests first
 * write a model file and a general file into the temporary data home that init makes. The
 * remaining tests cover names that yield no configuration and the folders made on the way.
 */
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>
#include <memory>

#include "config/configfolders.h"
#include "config/modelloading.h"
#include "tests/common/qtestregistry.h"
#include "tests/common/tempdatahome.h"

namespace {

// Only the mode rectangle has to be given; a monitor written as {FullHd} is neither primary nor a
// pen display and has orientation 0.
struct Monitor
{
    QRect mode; // in desktop device pixels
    bool primary = false;
    bool penDisplay = false;
    int orientation = 0;
};

// Records as the enumeration gives them: indexes in order, mode rectangles moved so that the
// desktop box starts at 0, 0, the same box in every record.
std::vector<MonitorRecord> records(const std::vector<Monitor> &monitors)
{
    // The null starting rectangle adds nothing to the union. With monitors at 0,0 1920x1080 and
    // -1280,0 1280x800 the box is -1280,0 3200x1080, so each mode rectangle moves right by 1280
    // and the primary ends at 1280,0.
    QRect box;
    for (const Monitor &m : monitors)
        box = box.united(m.mode);
    std::vector<MonitorRecord> list;
    for (const Monitor &m : monitors) {
        MonitorRecord r;
        // Taken before the push, so the index is the record's position in the list. The mapping's
        // screen number is compared against it.
        r.index = int(list.size());
        r.modeRect = m.mode.translated(-box.topLeft());
        // Unlike modeRect, this one keeps its place relative to the original origin and may have
        // negative coordinates.
        r.monitorRect = m.mode;
        r.desktopBox = box.translated(-box.topLeft());
        r.primary = m.primary;
        r.penDisplay = m.penDisplay;
        r.orientation = m.orientation;
        list.push_back(r);
    }
    return list;
}

QString mappingText(const TabletMappingConfigure &m)
{
    return QStringLiteral("screen %1 part %2,%3 %4x%5 rotation %6 desktop %7x%8")
        .arg(m.screenIndex)
        .arg(m.screenPart.x())
        .arg(m.screenPart.y())
        .arg(m.screenPart.width())
        .arg(m.screenPart.height())
        .arg(m.rotation)
        .arg(m.desktopSize.width())
        .arg(m.desktopSize.height());
}

const QRect FullHd(0, 0, 1920, 1080);

} // namespace

// Lets QTest carry the monitor list in a data column and QFETCH take it out. The macro specialises
// a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(std::vector<Monitor>)

class TestModelLoading : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempDataHome> home;

    // A user model file of TM01 with a mapping part, and a general file whose language is French.
    void writeUserFile(const QString &screen)
    {
        // The caller's Screen element goes in as raw XML, so it must be well formed. Rotation 2
        // differs from the orientation of every monitor used with this file, which shows where the
        // loaded rotation came from.
        QVERIFY(writeFile(userConfigPath("TM01"), "<Configure version=\"3\"><Tablet model=\"TM01\" pid=\"0x0004\">"
                                                  "<Mapping>" +
                                                      screen.toUtf8() +
                                                      "<Work rotation=\"2\"/></Mapping></Tablet></Configure>"));
        QVERIFY(writeFile(generalConfigPath(), "<Genercal><Language id=\"3\"/></Genercal>"));
    }

private slots:
    void init()
    {
        home = std::make_unique<TempDataHome>();
        QVERIFY(home->isValid());
    }
    void cleanup() { home.reset(); }

    // The built-in defaults of a pen display (TM07) and of a tablet (TM01) on various monitor sets.
    void builtInDefaultsFitTheMonitors_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<std::vector<Monitor>>("monitors");
        QTest::addColumn<QString>("mapping");

        const Monitor primary{FullHd, true};
        const Monitor penDisplay{QRect(1920, 0, 1280, 800), false, true, 1};
        QTest::newRow("pen display second") << "TM07" << std::vector<Monitor>{primary, penDisplay}
                                            << "screen 1 part 0,0 1280x800 rotation 1 desktop 3200x1080";
        // The screen number follows the order of the list, not the position on the desktop: the
        // pen display lies on the left but is still screen 1. The part starts at 0,0 because it is
        // relative to that screen.
        QTest::newRow("pen display left of the primary")
            << "TM07" << std::vector<Monitor>{primary, {QRect(-1280, 0, 1280, 800), false, true, 3}}
            << "screen 1 part 0,0 1280x800 rotation 3 desktop 3200x1080";
        // A pen display model falls back to the ordinary monitor here, but does not take over its
        // orientation 1: the rotation stays 0.
        QTest::newRow("pen display absent") << "TM07" << std::vector<Monitor>{{QRect(0, 0, 2560, 1440), true, false, 1}}
                                            << "screen 0 part 0,0 2560x1440 rotation 0 desktop 2560x1440";
        // A tablet model does take the orientation of the primary monitor, here 2. The desktop is
        // 1280 + 1920 wide and as high as the taller monitor, 1080.
        QTest::newRow("tablet, primary listed second")
            << "TM01" << std::vector<Monitor>{{QRect(-1280, 0, 1280, 1024)}, {FullHd, true, false, 2}}
            << "screen 1 part 0,0 1920x1080 rotation 2 desktop 3200x1080";
        QTest::newRow("tablet beside a pen display") << "TM01" << std::vector<Monitor>{penDisplay, primary}
                                                     << "screen 1 part 0,0 1920x1080 rotation 0 desktop 3200x1080";
        // With no primary monitor, the first record is used.
        QTest::newRow("no primary") << "TM01"
                                    << std::vector<Monitor>{{QRect(0, 0, 1280, 1024)}, {QRect(1280, 0, 1920, 1080)}}
                                    << "screen 0 part 0,0 1280x1024 rotation 0 desktop 3200x1080";
        // Nothing to fit to: the part stays a null rectangle, and -1x-1 is the size of a default
        // QSize.
        QTest::newRow("no monitors") << "TM01" << std::vector<Monitor>{}
                                     << "screen 0 part 0,0 0x0 rotation 0 desktop -1x-1";
    }

    void builtInDefaultsFitTheMonitors()
    {
        QFETCH(QString, model);
        QFETCH(std::vector<Monitor>, monitors);
        QFETCH(QString, mapping);
        const TabletConfigurePtr configure = loadConfigure(model, true, records(monitors));
        QVERIFY(configure);
        QCOMPARE(configure->model, model);
        QCOMPARE(mappingText(configure->mapping), mapping);
        QCOMPARE(configure->general.language, 255); // the general file is the caller's to merge
    }

    // A valid screen part of the user's file stays, whatever the monitors; only the desktop size follows them.
    void userFileKeepsItsScreenPart()
    {
        writeUserFile("<Screen index=\"1\" part=\"0,0,800,600\"/>");
        // The part 800x600 is smaller than the 1280x800 monitor and the rotation 2 differs from
        // its orientation 1; both stay as the file has them. The desktop size is worked out anew
        // as 1920 + 1280 by 1080.
        const auto monitors = records({{FullHd}, {QRect(1920, 0, 1280, 800), true, true, 1}});
        const TabletConfigurePtr configure = loadConfigure("TM01", false, monitors);
        QVERIFY(configure);
        QCOMPARE(mappingText(configure->mapping), QString("screen 1 part 0,0 800x600 rotation 2 desktop 3200x1080"));
        // Loading from the user's file brings in the language of the general file, while the
        // built-in defaults above leave it at 255.
        QCOMPARE(configure->general.language, 3);
    }

    void userFileWithoutScreenPartGetsTheFirstMonitor()
    {
        writeUserFile("<Screen index=\"1\"/>");
        // Index 1 from the file is kept, but the missing part is filled from the first record,
        // 1280x1024, and not from the 1920x1080 monitor at index 1.
        const TabletConfigurePtr configure =
            loadConfigure("TM01", false, records({{QRect(0, 0, 1280, 1024)}, {FullHd.translated(1280, 0), true}}));
        QVERIFY(configure);
        QCOMPARE(mappingText(configure->mapping), QString("screen 1 part 0,0 1280x1024 rotation 2 desktop 3200x1080"));
    }

    void missingFiles_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("fromResource");

        QTest::newRow("no user file") << "TM01" << false;
        QTest::newRow("model without defaults") << "TM99" << true;
        // A model has to be a plain name. One that climbs out of its folder yields nothing, for
        // built-in and user files alike.
        QTest::newRow("model not a file name") << "../conf/TM01" << true;
        QTest::newRow("user model not a file name") << "../usr/TM01" << false;
        QTest::newRow("empty model") << "" << true;
        // The built-in file is looked up with its exact case: "TM01" loads in the tests above,
        // "tm01" does not.
        QTest::newRow("case of the resource name") << "tm01" << true;
    }

    void missingFiles()
    {
        QFETCH(QString, model);
        QFETCH(bool, fromResource);
        QVERIFY(!loadConfigure(model, fromResource, records({{FullHd, true}})));
    }

    void noUserFileCreatesTheFolders()
    {
        const QString folder =
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/V3/conf/usr");
        // Has to be checked before the load, since the load is what makes the folder. Without it
        // the later check could pass on a folder that was there already.
        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(!loadConfigure("TM01", false, {}));
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(!QFileInfo::exists(folder + "/TM01.xml"));
    }
};

OX_REGISTER_QTEST(TestModelLoading);
#include "tst_modelloading.moc"
