/*
 * Checks how the general settings record is read from and written to its XML file, inside a
 * temporary data home made anew for each case. The reading cases put a small document at
 * generalConfigPath, read it into a record and compare that record, turned into text lines, with
 * the defaults plus the expected changes. Cases that must fail start from a changed record, to
 * show that a failed read leaves it alone. The writing case saves twice to the same path, looks at
 * the file through XPath and then reads it back.
 */
#include <QDir>
#include <QFile>
#include <QTest>
#include <memory>

#include "config/configfolders.h"
#include "config/generalconfigurefile.h"
#include "config/tabletlanguage.h"
#include "tests/common/qtestregistry.h"
#include "tests/common/tempdatahome.h"
#include "tests/config/xpath.h"

namespace {

// One "field value" line per setting, so that a failed comparison shows the setting by name and
// defaultsWith can find a line by its first word.
QStringList generalText(const TabletGeneralConfigure &general)
{
    auto flag = [](bool value) { return value ? QString("on") : QString("off"); };
    return {"language " + QString::number(general.language), "tilt " + flag(general.tilt),
            "noPressure " + flag(general.noPressure),        "noClick " + flag(general.noClick),
            "orientation " + flag(general.orientation),      "message " + flag(general.message),
            "hotkeySync " + flag(general.hotkeySync),        "log " + flag(general.log)};
}

// The defaults with some lines replaced.
QStringList defaultsWith(const QStringList &changes)
{
    QStringList lines = generalText(TabletGeneralConfigure());
    for (const QString &change : changes) {
        // The first word is the key: "tilt off" replaces the line "tilt on". A change whose first
        // word matches no line has no effect on the result.
        const QString field = change.section(' ', 0, 0);
        for (QString &line : lines) {
            if (line.section(' ', 0, 0) == field)
                line = change;
        }
    }
    return lines;
}

} // namespace

class TestGeneralConfigureFile : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempDataHome> home;

private slots:
    void init()
    {
        // QTest calls init before each data row as well, and the "no file" row depends on finding
        // nothing left by an earlier row.
        home = std::make_unique<TempDataHome>();
        QVERIFY(home->isValid());
    }
    void cleanup() { home.reset(); }

    void read_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QStringList>("general");

        const QString system = "language " + QString::number(systemLanguage());
        auto row = [](const char *name, const QByteArray &body, const QStringList &changes) {
            QTest::newRow(name) << QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Genercal>" + body +
                                              "</Genercal>")
                                << true << defaultsWith(changes);
        };
        row("empty root keeps the defaults", "", {});
        row("language 10", R"(<Language id="10"/>)", {"language 10"});
        row("language 0", R"(<Language id="0"/>)", {"language 0"});
        // 10 is kept as it stands, but 11 is already replaced. 255 is also what a save writes for
        // LanguageNotSet, so an unset language comes back as the system's.
        row("language 11 is the system language", R"(<Language id="11"/>)", {system});
        row("language 255 is the system language", R"(<Language id="255"/>)", {system});
        row("language not a number", R"(<Language id="fr"/>)", {"language 0"});
        row("language without id", R"(<Language/>)", {});
        // The file holds pressure and click the other way round from the record: pressure="false"
        // gives noPressure on.
        row("all switches inverted",
            R"(<Pen tilt="false" pressure="false" click="false"/><Tablet orientation="false"/>)"
            R"(<Application message="false" hotkeySync="true" log="true"/>)",
            {"tilt off", "noPressure on", "noClick on", "orientation off", "message off", "hotkeySync on", "log on"});
        row("pressure TRUE", R"(<Pen pressure="TRUE"/>)", {});
        // "no" counts as false, while " True " is still true despite its capital and spaces, so
        // noClick keeps its default, off.
        row("pressure no", R"(<Pen pressure="no" click=" True "/>)", {"noPressure on"});
        row("orientation with spaces", R"(<Tablet orientation=" true "/><Application message="yes"/>)",
            {"message off"});
        row("repeated elements, the last counts", R"(<Language id="3"/><Pen tilt="false"/><Language id="4"/>)",
            {"language 4", "tilt off"});
        // Both attributes say false, yet the defaults stand: General is no known element here, and
        // a Tablet nested in Pen is not taken.
        row("unknown elements ignored", R"(<General tilt="false"/><Pen><Tablet orientation="false"/></Pen>)", {});

        // Must agree with the values read() puts into the record before a read that should fail.
        const QStringList untouched = defaultsWith({"language 7", "log on"});
        QTest::newRow("root General is foreign")
            << QByteArray(R"(<General><Language id="3"/></General>)") << false << untouched;
        // The Language element stands before the point where the document breaks off, so a reader
        // that filled the record as it went would leave 3 here instead of 7.
        QTest::newRow("not XML") << QByteArray("<Genercal><Language id=\"3\">") << false << untouched;
        QTest::newRow("no file") << QByteArray() << false << untouched;
    }

    void read()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, read);
        QFETCH(QStringList, general);

        // A null array, as in the "no file" row, means that no file is written at all.
        if (!content.isNull())
            QVERIFY(writeFile(generalConfigPath(), content));
        TabletGeneralConfigure record;
        if (!read) {
            record.language = 7;
            record.log = true;
        }
        QCOMPARE(readGeneralConfigure(record), read);
        QCOMPARE(generalText(record), general);
    }

    void writeEverySwitchOff()
    {
        TabletGeneralConfigure general;
        general.language = 5;
        general.tilt = false;
        general.orientation = false;
        general.message = false;
        QVERIFY(saveGeneralConfigure(general));

        const QString file = generalConfigPath();
        QCOMPARE(xpath(file, "name(/*)"), QString("Genercal"));
        QCOMPARE(xpath(file, "concat(name(/*/*[1]),',',name(/*/*[2]),',',name(/*/*[3]),',',name(/*/*[4]))"),
                 QString("Language,Pen,Tablet,Application"));
        QCOMPARE(xpath(file, "concat(/*/Language/@id,' ',/*/Pen/@tilt,' ',/*/Pen/@pressure,' ',/*/Pen/@click)"),
                 QString("5 false true true"));
        QCOMPARE(xpath(file, "concat(/*/Tablet/@orientation,' ',/*/Application/@message,' ',"
                             "/*/Application/@hotkeySync,' ',/*/Application/@log)"),
                 QString("false false false false"));

        // The second save goes over the first. The unset language is written as 255, and the two
        // "no" switches become "false" in pressure and click.
        general.language = TabletGeneralConfigure::LanguageNotSet;
        general.noPressure = true;
        general.noClick = true;
        QVERIFY(saveGeneralConfigure(general));
        QCOMPARE(xpath(file, "concat(/*/Language/@id,' ',/*/Pen/@pressure,' ',/*/Pen/@click)"),
                 QString("255 false false"));

        TabletGeneralConfigure back;
        QVERIFY(readGeneralConfigure(back));
        // The 255 in the file is read as the system language, so the expected record takes that
        // value before the comparison.
        general.language = systemLanguage();
        QCOMPARE(generalText(back), generalText(general));
    }
};

OX_REGISTER_QTEST(TestGeneralConfigureFile);

#include "tst_generalconfigurefile.moc"
