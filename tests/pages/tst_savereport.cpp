// What the user is told about the settings files: at start, which files did not read and where
// they are kept; after a save that failed, why.

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTest>
#include <memory>

#include "config/appconfigurefile.h"
#include "config/configfolders.h"
#include "config/configurefile.h"
#include "config/generalconfigurefile.h"
#include "config/tabletkeyboardaction.h"
#include "config/xmlfile.h"
#include "pages/savereport.h"
#include "tests/common/qtestregistry.h"
#include "tests/common/tempdatahome.h"
#include "widgets/modalrunner.h"

namespace {

// "title: text" of each message box shown while it lives.
struct Messages
{
    QStringList shown;
    ScopedModalRunner runner{[this](QDialog &dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(&dialog))
            shown << box->windowTitle() + ": " + box->text();
        return int(QDialog::Accepted);
    }};
};

// Reads the settings as the program's start does.
void readAtStart()
{
    readConfigure(userConfigPath("TM09"), generalConfigPath());
    TabletGeneralConfigure general;
    readGeneralConfigure(general);
    setAppConfigures(loadAppConfigures());
}

unsigned saveAll()
{
    auto configure = std::make_shared<TabletConfigure>();
    configure->model = "TM09";
    setCurrentConfigure(configure);
    return saveConfigureFiles() | (saveAppConfigures() ? 0u : unsigned(UnsavedProfiles));
}

} // namespace

class TestSaveReport : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempDataHome> home;

private slots:
    void init()
    {
        home = std::make_unique<TempDataHome>();
        QVERIFY(home->isValid());
        setAppConfigures({});
        setCurrentConfigure(std::make_shared<TabletConfigure>());
        takeSetAsideFiles();
        takeFailedSaves();
    }
    void cleanup()
    {
        setAppConfigures({});
        home.reset();
    }

    // A settings file that is there and does not read is said at start, with the copy kept of it,
    // not at the first save; the save then replaces it without a second copy or a second word. A
    // damaged file whose copy is there already (a save stopped before it replaced the file) is said
    // with that copy.
    void damagedFilesAreSaidAtStart_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("copiedBefore");
        QTest::newRow("model file") << "usr/TM09.xml" << false;
        QTest::newRow("comm.xml") << "comm.xml" << false;
        QTest::newRow("profile") << "app/Krita.xml" << false;
        QTest::newRow("copy made, file not yet replaced") << "usr/TM09.xml" << true;
    }

    void damagedFilesAreSaidAtStart()
    {
        QFETCH(QString, file);
        QFETCH(bool, copiedBefore);
        const QString path = configDirectory() + "/" + file;
        const QString name = QFileInfo(path).fileName();
        userConfigDirectory();
        appConfigDirectory();
        QVERIFY(writeFile(path, "<Damaged"));
        if (copiedBefore)
            QVERIFY(writeFile(path + ".unreadable", "<Damaged"));
        readAtStart();
        Messages messages;
        reportUnreadableSettingsAtStart(nullptr);
        QCOMPARE(messages.shown, QStringList{"Settings Files: " + name + " could not be read and was kept as " + name +
                                             ".unreadable."});
        QCOMPARE(readFile(path + ".unreadable"), QByteArray("<Damaged"));

        messages.shown.clear();
        QVERIFY(reportSave(nullptr, saveAll()));
        QCOMPARE(messages.shown, QStringList());
        QVERIFY(!QFileInfo::exists(path + ".unreadable.2"));
        QVERIFY(readFile(path) != QByteArray("<Damaged"));

        // Every file read: nothing to say.
        readAtStart();
        reportUnreadableSettingsAtStart(nullptr);
        QCOMPARE(messages.shown, QStringList());
    }

    // A save that fails says why: a typed text that makes the model file larger than the reader
    // takes, a file in the way of "comm.xml", no name left for another copy of a damaged file.
    void failedSavesSayWhy()
    {
        Messages messages;
        auto configure = std::make_shared<TabletConfigure>();
        configure->model = "TM09";
        configure->hotkey.keys.insert(1, std::make_shared<TabletKeyboardAction>("Text", QString(600000, QChar(0xE9)),
                                                                                KeyboardText));
        setCurrentConfigure(configure);
        QVERIFY(!reportSave(nullptr, saveConfigureFiles()));
        QCOMPARE(messages.shown, QStringList{"Save Settings: The tablet settings could not be saved.\n"
                                             "The general settings could not be saved.\n"
                                             "TM09.xml would be larger than 1 MiB, the largest settings file that "
                                             "can be read."});

        messages.shown.clear();
        for (int n = 1; n <= MaxUnreadableCopies; ++n)
            QVERIFY(writeFile(unreadableCopyPath(generalConfigPath(), n), "<Copy"));
        QVERIFY(writeFile(generalConfigPath(), "<Damaged"));
        TabletGeneralConfigure general;
        QVERIFY(!readGeneralConfigure(general));
        QVERIFY(!reportSave(nullptr, saveAll()));
        // The copies' folder is named, as the system writes it, so the user can move them away.
        QCOMPARE(messages.shown, QStringList{"Save Settings: The general settings could not be saved.\n"
                                             "comm.xml could not be read, and 5 copies of it are kept already in " +
                                             QDir::toNativeSeparators(configDirectory()) +
                                             ": move them elsewhere to save it again."});
        QCOMPARE(readFile(generalConfigPath()), QByteArray("<Damaged"));
    }
};

OX_REGISTER_QTEST(TestSaveReport);
#include "tst_savereport.moc"
