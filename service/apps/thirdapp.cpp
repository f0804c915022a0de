/*
 * Assigns numeric codes to drawing and office programs, by a fixed table of names and by rules
 * that inspect a process's name and path. The rules run from top to bottom and the first hit
 * decides. Edition codes carry the plain code in the higher byte, as 0x1203 is 18 * 256 + 3, so
 * editions of one program stay related. The table and the rules are separate, so a new program may
 * need an entry in both.
 */
#include "service/apps/thirdapp.h"

const QMap<QString, ThirdAppCode> &thirdAppCodes()
{
    // Keys are case-sensitive. Codes are not unique, since "PS" and "Photoshop" both map to 6, so
    // a search from code to name can find more than one key. 258 is 0x102, an edition of code 1.
    static const QMap<QString, ThirdAppCode> codes = {
        {QStringLiteral("SAI"), 1},
        {QStringLiteral("SAI2"), 258},
        {QStringLiteral("Krita"), 2},
        {QStringLiteral("SketchBook"), 3},
        {QStringLiteral("MediBang"), 4},
        {QStringLiteral("CS_EX"), 5},
        {QStringLiteral("PS"), 6},
        {QStringLiteral("Photoshop"), 6},
        {QStringLiteral("GIMP"), 7},
        {QStringLiteral("FireAlpaca"), 8},
        {QStringLiteral("CorelPainter"), 9},
        {QStringLiteral("ArtRage"), 10},
        {QStringLiteral("CLIPStudioPaint"), 11},
        {QStringLiteral("MS_EXDemo"), 12},
        {QStringLiteral("Paintstorm"), 13},
        {QStringLiteral("Illustrator"), 14},
        {QStringLiteral("Animate"), 15},
        {QStringLiteral("AffinityPhoto"), 16},
        {QStringLiteral("Artweaver"), 17},
        {QStringLiteral("AzPainter"), 18},
        {QStringLiteral("BlackInk"), 19},
        {QStringLiteral("Mischief"), 20},
        {QStringLiteral("SpeedyPainter"), 21},
        {QStringLiteral("SmoothDraw"), 22},
        {QStringLiteral("HarmonyPremium"), 23},
        {QStringLiteral("IllustMaster"), 24},
        {QStringLiteral("UDMPaintPRO"), 25},
        {QStringLiteral("InkScape"), 128},
        {QStringLiteral("Blender"), 42},
        {QStringLiteral("OpenToonz"), 160},
        {QStringLiteral("Drawpile"), 161},
        {QStringLiteral("Vectornator"), 162},
        {QStringLiteral("FlipaClip"), 163},
        {QStringLiteral("NiBoard"), 164},
        {QStringLiteral("GoodNotes"), 165},
        {QStringLiteral("MyPaint"), 166},
        {QStringLiteral("Notability"), 167},
        {QStringLiteral("WPS"), 192},
        {QStringLiteral("OneNote"), 193},
        {QStringLiteral("WhiteBoard"), 194},
        {QStringLiteral("IStylePDF"), 208},
        {QStringLiteral("IEXPLORE"), 209},
    };
    return codes;
}

namespace {

// Photoshop editions told apart by the folder name in the path.
ThirdAppCode photoshopCode(const QString &path)
{
    if (path.contains(QLatin1String("Photoshop CS6")))
        return 0x606;
    if (path.contains(QLatin1String("Photoshop CC 2018")))
        return 0x612;
    if (path.contains(QLatin1String("Photoshop CC 2019")))
        return 0x613;
    // "Photoshop 2023" gives 2023 - 464 = 1559, which is 0x617: 6 in the higher byte and 23 in the
    // lower. A year outside the loop's range falls through to the plain 6.
    for (int year = 2020; year <= 2025; ++year) {
        if (path.contains(QStringLiteral("Photoshop %1").arg(year)))
            return year - 464; // 2020 -> 0x614
    }
    return 6;
}

// Plain families: a name fragment and its code, tested in this order after the special cases.
struct NameRule
{
    // Read as Latin-1 and upper-cased before the comparison, so its case is free.
    const char *fragment;
    ThirdAppCode code;
};

} // namespace

ThirdAppCode appFamilyCode(const ProcessEntry &process)
{
    const QString name = process.name.toUpper();
    const QString &path = process.path;
    // Name and fragment are both upper-cased, so name tests ignore case and match anywhere in the
    // name. The path tests below compare the text as it stands, case included.
    const auto has = [&name](const char *fragment) { return name.contains(QString::fromLatin1(fragment).toUpper()); };

    // Any name containing "SAI" ends here, but only the exact name "SAI2" gets 258; "SAI2 beta"
    // gets 1.
    if (has("sai"))
        return name == QLatin1String("SAI2") ? 258 : 1;
    if (has("krita"))
        return 2;
    if (has("SketchBookPro"))
        return path.contains(QLatin1String("Autodesk SketchBook Pro 2015")) ? 0x30F : 3;
    if (has("MediBangPaint"))
        return 4;
    if (has("CS_EX"))
        return 5;
    if (has("Photoshop"))
        return photoshopCode(path);
    if (has("Illustrator"))
        return 14;
    // The name "gimp-2.10" gives 0x70A, which is 7 * 256 + 10, while "gimp-2.8" gives the plain 7.
    if (has("GIMP"))
        return has("GIMP-2.10") ? 0x70A : 7;
    if (has("FireAlpaca"))
        return 8;
    // Here the path identifies the program and the name only selects the edition, so a renamed
    // executable in that folder is still recognised.
    if (path.contains(QLatin1String("Corel\\Painter")))
        return has("Painter 2021") ? 0x915 : 9;

    static const NameRule middle[] = {
        {"ArtRage", 10}, {"CLIPStudioPaint", 11}, {"MS_EXDemo", 12}, {"Paintstorm", 13}, {"Artweaver", 17},
    };
    for (const NameRule &rule : middle) {
        if (has(rule.fragment))
            return rule.code;
    }
    // "AzPainter" is part of both longer names, so the numbered editions are tested before the
    // plain 18 is returned.
    if (has("AzPainter")) {
        if (has("AzPainter3"))
            return 0x1203;
        return has("AzPainter2") ? 0x1202 : 18;
    }
    static const NameRule last[] = {
        {"BlackInk", 19},     {"Mischief", 20}, {"SpeedyPainter", 21}, {"SmoothDraw", 22},  {"HarmonyPremium", 23},
        {"IllustMaster", 24}, {"UDMPaint", 25}, {"OneNote", 193},      {"WhiteBoard", 194}, {"Blender", 42},
    };
    for (const NameRule &rule : last) {
        if (has(rule.fragment))
            return rule.code;
    }
    // Reached when no rule fits. Callers have to test for this value before they compare families.
    return NoThirdApp;
}
