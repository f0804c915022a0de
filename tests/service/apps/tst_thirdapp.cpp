/*
 * Tests the way from a program's name and path to the shortcuts for its pen and eraser tools.
 * appFamilyCode turns name and path into a code, thirdAppFamily reduces that to the family,
 * toolProfile picks the profile matching the code's variant, and thirdAppToolActions delivers the
 * two actions. The remaining tests cover the data this rests on: the table of codes and the
 * catalogue parsed from JSON. The builtInCatalogue test calls loadThirdAppCatalogue itself, the
 * toolActions test does not.
 */
#include <QTest>

#include "config/tabletkeyboardaction.h"
#include "service/apps/thirdapp.h"
#include "service/apps/thirdappcatalogue.h"
#include "tests/common/qtestregistry.h"

class TestThirdApp : public QObject
{
    Q_OBJECT

private slots:
    // A code up to 255 is the family itself. A larger one holds the family in the high byte and
    // the variant in the low byte: 258 is 0x102, so family 1, variant 2. The rows give both the
    // code and the family expected from it.
    void familyCodes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("family");

        const QString adobe = QStringLiteral("C:\\Program Files\\Adobe\\Adobe %1\\Photoshop.exe");
        QTest::newRow("sai2") << "SAI2"
                              << "C:\\SAI2\\sai2.exe" << 258 << 1;
        // The path is empty, so the name alone has to be enough, in either case.
        QTest::newRow("sai2 lower case") << "sai2"
                                         << "" << 258 << 1;
        QTest::newRow("PaintTool SAI") << "PaintToolSAI"
                                       << "" << 1 << 1;
        // The name contains both "sai" and "krita", which fixes the order of the checks: SAI has
        // to be tried first.
        QTest::newRow("sai before krita") << "sai-krita"
                                          << "" << 1 << 1;
        QTest::newRow("krita") << "KRITA"
                               << "C:\\Apps\\krita.exe" << 2 << 2;
        // The year comes from the path, since the name is the same as in the next row: 2015 gives
        // variant 15, or 0x0F.
        QTest::newRow("SketchBook Pro 2015")
            << "SketchBookPro"
            << "C:\\Program Files\\Autodesk\\Autodesk SketchBook Pro 2015\\SketchBookPro.exe" << 0x30F << 3;
        QTest::newRow("SketchBook Pro") << "SketchBookPro"
                                        << "C:\\Apps\\SketchBookPro.exe" << 3 << 3;
        QTest::newRow("MediBang") << "MediBangPaintPro"
                                  << "" << 4 << 4;
        // The variant is 6 for CS6. For the years below it is the year's last two digits: 2018
        // gives 18, which is 0x12, so the code is 0x612.
        QTest::newRow("Photoshop CS6") << "PHOTOSHOP" << adobe.arg("Photoshop CS6 (64 Bit)") << 0x606 << 6;
        QTest::newRow("Photoshop CC 2018") << "Photoshop" << adobe.arg("Photoshop CC 2018") << 0x612 << 6;
        QTest::newRow("Photoshop CC 2019") << "Photoshop" << adobe.arg("Photoshop CC 2019") << 0x613 << 6;
        QTest::newRow("Photoshop 2020") << "Photoshop" << adobe.arg("Photoshop 2020") << 0x614 << 6;
        QTest::newRow("Photoshop 2021") << "Photoshop" << adobe.arg("Photoshop 2021") << 0x615 << 6;
        QTest::newRow("Photoshop 2025") << "Photoshop" << adobe.arg("Photoshop 2025") << 0x619 << 6;
        // No variant is derived from this year, so the plain family code 6 remains.
        QTest::newRow("Photoshop 2026") << "Photoshop" << adobe.arg("Photoshop 2026") << 6 << 6;
        QTest::newRow("Photoshop, no year") << "Photoshop"
                                            << "C:\\Apps\\Photoshop\\Photoshop.exe" << 6 << 6;
        // The folder differs from the 2021 row just by its small p. The family is still found from
        // the name, but the variant is lost.
        QTest::newRow("path compared with case") << "Photoshop" << adobe.arg("photoshop 2021") << 6 << 6;
        QTest::newRow("Illustrator") << "Illustrator"
                                     << "" << 14 << 14;
        // The variant is the minor version: 10 is 0x0A. Version 2.8 in the next row gets no
        // variant.
        QTest::newRow("GIMP 2.10") << "gimp-2.10"
                                   << "" << 0x70A << 7;
        QTest::newRow("GIMP 2.8") << "gimp-2.8"
                                  << "" << 7 << 7;
        QTest::newRow("Painter 2021") << "Painter 2021"
                                      << "C:\\Program Files\\Corel\\Painter 2021\\Painter 2021.exe" << 0x915 << 9;
        // The folder is right, but 2019 gives no variant, in contrast to 2021 above with 21, or
        // 0x15.
        QTest::newRow("Painter 2019") << "Painter 2019"
                                      << "C:\\Program Files\\Corel\\Painter 2019\\Painter 2019.exe" << 9 << 9;
        // Name and year match, yet without the Corel folder in the path the program counts as
        // unknown.
        QTest::newRow("Painter outside Corel") << "Painter 2021"
                                               << "C:\\Apps\\Painter 2021.exe" << 0xFFFF << 255;
        QTest::newRow("CLIP Studio Paint") << "CLIPStudioPaint"
                                           << "" << 11 << 11;
        // Family 0x12 is 18, so this code and the plain 18 of "AzPainter" below lead to the same
        // family.
        QTest::newRow("AzPainter3") << "AzPainter3"
                                    << "" << 0x1203 << 0x12;
        QTest::newRow("AzPainter2") << "AzPainter2"
                                    << "" << 0x1202 << 0x12;
        QTest::newRow("AzPainter") << "AzPainter"
                                   << "" << 18 << 18;
        QTest::newRow("UDM Paint") << "UDMPaintPRO"
                                   << "" << 25 << 25;
        // A large number but still below 256, hence a family of its own without a variant.
        QTest::newRow("OneNote") << "ONENOTE"
                                 << "" << 193 << 193;
        QTest::newRow("Blender") << "blender"
                                 << "" << 42 << 42;
        // The code for an unknown program follows the same rule: the high byte of 0xFFFF is 255.
        QTest::newRow("unknown") << "notepad"
                                 << "C:\\Windows\\notepad.exe" << 0xFFFF << 255;
        QTest::newRow("empty") << ""
                               << "" << 0xFFFF << 255;
    }

    void familyCodes()
    {
        QFETCH(QString, name);
        QFETCH(QString, path);
        QFETCH(int, code);
        QFETCH(int, family);
        const ThirdAppCode found = appFamilyCode({name, path, QIcon()});
        QCOMPARE(found, code);
        QCOMPARE(thirdAppFamily(found), family);
    }

    void codeTable()
    {
        const QMap<QString, ThirdAppCode> &codes = thirdAppCodes();
        QCOMPARE(codes.size(), 42);
        // Two names may share one code: "PS" and "Photoshop" both stand for family 6.
        QCOMPARE(codes.value("PS"), 6);
        QCOMPARE(codes.value("Photoshop"), 6);
        QCOMPARE(codes.value("SAI2"), 258);
        QCOMPARE(codes.value("InkScape"), 128);
        QCOMPARE(codes.value("IEXPLORE"), 209);
    }

    // The built-in files: every one loads, under its application's code, template objects skipped.
    void builtInCatalogue()
    {
        loadThirdAppCatalogue();
        const QMap<ThirdAppCode, ThirdAppProfileList> catalogue = thirdAppProfiles();
        QCOMPARE(thirdAppCatalogueNames().size(), 35);
        // As many codes as names: no two catalogue names share a code, or one list would have
        // replaced or swallowed the other.
        QCOMPARE(catalogue.size(), 35);
        for (const QString &name : thirdAppCatalogueNames()) {
            const ThirdAppCode code = thirdAppCodes().value(name, NoThirdApp);
            QVERIFY2(catalogue.contains(code), qPrintable(name));
            for (const ThirdAppProfile &profile : catalogue.value(code)) {
                QCOMPARE(profile.name, name);
                QCOMPARE(profile.code, code);
                // A bit test, because a profile may name further platforms and protocols besides
                // these two.
                QVERIFY(profile.platforms & ThirdAppWindows);
                QVERIFY(profile.protocols & ThirdAppWintab);
            }
        }

        // Collects the versions in catalogue order, so the comparisons below also fix the order of
        // the profiles.
        const auto versions = [&catalogue](ThirdAppCode code) {
            QList<int> found;
            for (const ThirdAppProfile &profile : catalogue.value(code))
                found << profile.version;
            return found;
        };
        // Versions use the numbering of a code's low byte: 21 belongs to 0x615. The 0 in front is
        // the profile without a variant.
        QCOMPARE(versions(6), QList<int>({0, 18, 19, 20, 21, 22, 23, 24, 25, 26}));
        QCOMPARE(versions(1), QList<int>({0, 1, 2}));
        QCOMPARE(versions(7), QList<int>({0, 10}));
        QCOMPARE(versions(3), QList<int>({0, 15}));

        const ThirdAppProfileList sai = catalogue.value(1);
        // Joining two enumerators with | gives an int, while a single one keeps its enum type.
        // QCOMPARE wants the same type on both sides, hence the casts in the lines below.
        QCOMPARE(sai[0].protocols, ThirdAppWintab | ThirdAppInk);
        QCOMPARE(sai[1].protocols, int(ThirdAppWintab));
        QCOMPARE(sai[1].platforms, int(ThirdAppWindows));
        QCOMPARE(sai[1].penHotkey, QString("V"));
        QCOMPARE(catalogue.value(6).first().platforms, ThirdAppWindows | ThirdAppMacOS);
        QCOMPARE(catalogue.value(2).first().platforms, ThirdAppWindows | ThirdAppMacOS | ThirdAppLinux);
        QCOMPARE(catalogue.value(128).first().penHotkey, QString("Ctrl+F6"));
        // The shortcut is kept as the file spells it, capitals included.
        QCOMPARE(catalogue.value(23).first().eraserHotkey, QString("ALT+E"));
        // A null QString equals an empty one, so this holds whether the shortcut is absent or
        // empty.
        QCOMPARE(catalogue.value(42).first().penHotkey, QString());
    }

    void parsing()
    {
        // The top level has to be an array; a single object gives no profiles. Neither does the
        // array in the next line, which is cut short.
        QVERIFY(parseThirdAppCatalogue("{\"name\": \"Krita\"}").isEmpty());
        QVERIFY(parseThirdAppCatalogue("[{\"name\": \"Krita\"").isEmpty());

        // Of five elements three remain. The template has "#name" in place of "name" and the
        // string is no object, so both are skipped.
        const ThirdAppProfileList profiles = parseThirdAppCatalogue(
            "[{\"#name\": \"template\", \"#version\": 0},"
            " \"not an object\","
            " {\"name\": \"Krita\", \"version\": 4, \"platform\": \"windows,Linux\","
            "  \"protocol\": \"wintab,ink\", \"hotkey\": {\"pen\": \"B\", \"eraser\": \"E\"}},"
            " {\"name\": \"Someone\", \"version\": \"7\", \"protocol\": \"Ink\", \"hotkey\": {}},"
            " {\"name\": \"Other\", \"version\": 2.5}]");
        QCOMPARE(profiles.size(), 3);
        QCOMPARE(profiles[0].code, 2);
        QCOMPARE(profiles[0].version, 4);
        // "windows" in small letters is not recognised, so Linux alone remains. Protocols are more
        // lenient: "wintab", "ink" and "Ink" are all accepted here.
        QCOMPARE(profiles[0].platforms, int(ThirdAppLinux));
        QCOMPARE(profiles[0].protocols, ThirdAppWintab | ThirdAppInk);
        QCOMPARE(profiles[0].penHotkey, QString("B"));
        QCOMPARE(profiles[0].eraserHotkey, QString("E"));
        // A name without a code does not drop the profile; it stays under NoThirdApp.
        QCOMPARE(profiles[1].code, NoThirdApp);
        // The version is the string "7", not a number, and falls back to 0.
        QCOMPARE(profiles[1].version, 0);
        QCOMPARE(profiles[1].protocols, int(ThirdAppInk));
        QCOMPARE(profiles[1].penHotkey, QString());
        // A fractional version such as 2.5 falls back to 0 as well.
        QCOMPARE(profiles[2].version, 0);
    }

    void toolProfileOfVariant()
    {
        ThirdAppProfileList profiles;
        for (int version : {0, 10, 21, 10}) {
            ThirdAppProfile profile;
            profile.version = version;
            // Uses the position in the list as the hotkey, "0" to "3", so that the hotkey tells
            // which profile was chosen, even between the two with version 10.
            profile.penHotkey = QString::number(profiles.size());
            profiles << profile;
        }
        // A plain family code carries no variant and gets the profile of version 0.
        QCOMPARE(toolProfile(profiles, 7)->penHotkey, QString("0"));
        // The low byte 0x0A is 10. Two profiles have that version and the earlier one wins.
        QCOMPARE(toolProfile(profiles, 0x70A)->penHotkey, QString("1"));
        QCOMPARE(toolProfile(profiles, 0x615)->penHotkey, QString("2"));
        // Variant 6 is not in the list, so the choice falls back to version 0 instead of failing.
        QCOMPARE(toolProfile(profiles, 0x606)->penHotkey, QString("0"));
        // With no profiles at all there is nothing to fall back to, and the result is empty.
        QVERIFY(!toolProfile({}, 7));
    }

    void toolActions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("pen");
        QTest::addColumn<QString>("eraser");

        QTest::newRow("GIMP 2.10") << "GIMP-2.10"
                                   << "" << true << "P"
                                   << "Shift+E";
        // The code is 0x606, but the catalogue has no version 6 for Photoshop, so these are the
        // shortcuts of the version 0 profile.
        QTest::newRow("Photoshop CS6") << "PHOTOSHOP"
                                       << "C:\\Program Files\\Adobe\\Adobe Photoshop CS6\\Photoshop.exe" << true << "B"
                                       << "E";
        QTest::newRow("SAI2") << "SAI2"
                              << "" << true << "V"
                              << "E";
        QTest::newRow("Corel Painter 2021") << "PAINTER 2021"
                                            << "C:\\Program Files\\Corel\\Painter 2021\\Painter 2021.exe" << true << "B"
                                            << "N";
        QTest::newRow("Harmony") << "HarmonyPremium"
                                 << "" << true << "ALT+B"
                                 << "ALT+E";
        // Being found does not depend on having shortcuts: the call succeeds and both actions get
        // empty keys.
        QTest::newRow("Blender, no shortcuts") << "BLENDER"
                                               << "" << true << ""
                                               << "";
        QTest::newRow("no catalogue file") << "ARTWEAVER"
                                           << "" << false << ""
                                           << "";
        QTest::newRow("not a drawing program") << "NOTEPAD"
                                               << "" << false << ""
                                               << "";
    }

    void toolActions()
    {
        QFETCH(QString, name);
        QFETCH(QString, path);
        QFETCH(bool, found);
        QFETCH(QString, pen);
        QFETCH(QString, eraser);

        // One recognisable action fills both places, so it can be told afterwards whether a place
        // was replaced or left alone.
        const auto untouched = std::make_shared<TabletKeyboardAction>("Pen", "X", KeyboardHotkey);
        std::pair<TabletActionPtr, TabletActionPtr> actions{untouched, untouched};
        QCOMPARE(thirdAppToolActions({name, path, QIcon()}, actions), found);
        if (!found) {
            // Compares the pointers, not their contents: on failure the caller's own actions must
            // still be in place.
            QCOMPARE(actions.first, TabletActionPtr(untouched));
            QCOMPARE(actions.second, TabletActionPtr(untouched));
            return;
        }
        const auto penAction = std::dynamic_pointer_cast<TabletKeyboardAction>(actions.first);
        const auto eraserAction = std::dynamic_pointer_cast<TabletKeyboardAction>(actions.second);
        // The casts give null for an action of another kind, so this has to come before the
        // members are read.
        QVERIFY(penAction && eraserAction);
        QCOMPARE(penAction->keys, pen);
        QCOMPARE(eraserAction->keys, eraser);
        QCOMPARE(penAction->tip, QString("Pen"));
        QCOMPARE(eraserAction->tip, QString("Eraser"));
        QCOMPARE(penAction->mode, int(KeyboardHotkey));
        QCOMPARE(eraserAction->type, int(ActionKeyboard));
    }
};

OX_REGISTER_QTEST(TestThirdApp);

#include "tst_thirdapp.moc"
