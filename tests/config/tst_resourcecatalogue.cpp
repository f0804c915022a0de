/*
 * Checks the catalogue of tablet pictures and layouts built from the program's resources.
 * initTestCase loads it once, and the later tests read that shared state, so none of them works
 * without it. They compare the catalogue's keys with the model list and the resource folders, try
 * lookups by model name in various spellings, and load a second time to see that picture pointers
 * survive.
 */
#include <QDir>
#include <QTest>

#include "config/appconfigurefile.h"
#include "config/configfolders.h"
#include "config/resourcecatalogue.h"
#include "config/tabletlanguage.h"
#include "tests/common/qtestregistry.h"
#include "tests/common/tempdatahome.h"

class TestResourceCatalogue : public QObject
{
    Q_OBJECT

private slots:
    // Start-up also sets the system language and installs the profiles of the profile folder.
    void initTestCase()
    {
        TempDataHome home;
        QVERIFY(home.isValid());
        // Written before the profile that names it, so that the profile's path leads to an
        // existing file when loadResources reads it.
        QVERIFY(writeFile(home.path() + "/program.exe", "MZ"));
        QVERIFY(writeFile(appConfigDirectory() + "/Paint.xml", "<Application name=\"Paint\" path=\"" +
                                                                   home.path().toUtf8() +
                                                                   "/program.exe\"><Hotkey/></Application>"));
        // Emptied first, so that the one profile counted below can only come from loadResources.
        setAppConfigures({});
        QVERIFY(loadResources());
        QCOMPARE(appConfigures().size(), 1);
        QCOMPARE(appConfigures().at(0).name, QString("Paint"));
        QCOMPARE(tabletLanguage.currentLanguage, int(systemLanguage()));
        // The profile's file goes away with the local data home, so the list is emptied again for
        // whatever runs next.
        setAppConfigures({});
    }

    void everyPictureAndLayout()
    {
        QStringList models;
        // The number is padded to two digits: 7 gives "TM07".
        for (int i = 1; i <= 31; ++i)
            models << QStringLiteral("TM%1").arg(i, 2, 10, QLatin1Char('0'));
        QStringList pictures{"NA.PNG", "NB.PNG", "NC.PNG", "ND.PNG", "NE.PNG", "NF.PNG"};
        QStringList layouts;
        for (const QString &model : models) {
            pictures << model + ".PNG";
            layouts << model + ".XML";
        }
        pictures.sort();
        // Keys are upper case with their suffix and are compared as an ordered list. The six extra
        // pictures have no layout, so there are 37 pictures and 31 layouts.
        QCOMPARE(pictureCatalogue().keys(), pictures);
        QCOMPARE(layoutCatalogue().keys(), layouts);
        for (const QString &model : models) {
            QCOMPARE(layoutForModel(model)->body.model, model);
            QCOMPARE(resourcePixmap(model)->size(), QSize(620, 350));
        }
        QCOMPARE(resourcePixmap("nf")->size(), QSize(100, 340));
    }

    // The catalogue loads the models of the data file in the product's order, and the resources hold a
    // layout and a picture for each of them and for no other model.
    void modelListMatchesResources()
    {
        // The order matters and is not numeric: TM21 comes between TM26 and TM27.
        const QStringList order{"TM01", "TM02", "TM03", "TM04", "TM05", "TM06", "TM07", "TM08", "TM09", "TM10", "TM11",
                                "TM12", "TM13", "TM14", "TM15", "TM16", "TM17", "TM18", "TM19", "TM20", "TM22", "TM23",
                                "TM24", "TM25", "TM26", "TM21", "TM27", "TM28", "TM29", "TM30", "TM31"};
        QCOMPARE(builtinTabletModels(), order);

        QStringList models = builtinTabletModels();
        models.sort();
        // Gives the bare model names in a resource folder, "TM01.xml" as "TM01". template.xml is
        // skipped because it belongs to no model. An extra file would fail the comparison just as
        // a missing one would.
        const auto present = [](const QString &folder, const QString &suffix) {
            QStringList names;
            for (const QString &file : QDir(folder).entryList({"*" + suffix}, QDir::Files, QDir::Name)) {
                if (file != QLatin1String("template.xml"))
                    names << file.chopped(suffix.size());
            }
            return names;
        };
        QCOMPARE(present(":/res/layout", ".xml"), models);
        QCOMPARE(present(":/res/image/tablet", ".png"), models);
    }

    void lookupsIgnoreCase()
    {
        const QPixmap *tm01 = pictureCatalogue().value("TM01.PNG");
        QVERIFY(tm01);
        // Pointers are compared, not images: every spelling has to lead to the one stored picture.
        QCOMPARE(resourcePixmap("TM01"), tm01);
        QCOMPARE(resourcePixmap("tm01"), tm01);
        QCOMPARE(resourcePixmap("Tm01"), tm01);
        QCOMPARE(resourcePixmap("na"), pictureCatalogue().value("NA.PNG"));
        QCOMPARE(resourcePixmap("NA"), pictureCatalogue().value("NA.PNG"));

        const TabletLayoutPtr tm05 = layoutForModel("TM05");
        QVERIFY(tm05);
        QCOMPARE(layoutForModel("tm05").get(), tm05.get());
        QCOMPARE(layoutForModel("TM05").get(), tm05.get());
    }

    void unknownNames()
    {
        // Lookups take a model name without suffix, so even "TM01.PNG", which is a key of the
        // catalogue, finds nothing. "template" is refused although the layout folder has a file of
        // that name.
        for (const QString &name : {QStringLiteral("TM99"), QStringLiteral("TM01.png"), QStringLiteral("TM01.PNG"),
                                    QStringLiteral(""), QStringLiteral("template")}) {
            QVERIFY2(!resourcePixmap(name), qPrintable(name));
            QVERIFY2(!layoutForModel(name), qPrintable(name));
        }
        QVERIFY(!layoutForModel("TM01.xml"));
        // "na" has a picture but no layout.
        QVERIFY(!layoutForModel("na"));
    }

    // A pointer handed out stays valid when the resources are loaded again.
    void reloadingKeepsPicturePointers()
    {
        const QPixmap *before = resourcePixmap("TM07");
        // loadResources also installs profiles from the data folder, so a temporary data home is
        // set up before the second load.
        TempDataHome home;
        QVERIFY(loadResources());
        QCOMPARE(resourcePixmap("TM07"), before);
        QCOMPARE(before->size(), QSize(620, 350));
        // The same totals as after one load, 6 + 31 pictures and 31 layouts: loading again adds no
        // duplicates.
        QCOMPARE(pictureCatalogue().size(), 37);
        QCOMPARE(layoutCatalogue().size(), 31);
    }
};

OX_REGISTER_QTEST(TestResourceCatalogue);
#include "tst_resourcecatalogue.moc"
