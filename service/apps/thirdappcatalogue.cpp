/*
 * Turns the JSON resources of the listed applications into profiles, keeps them in one
 * process-wide map, and makes a pen and an eraser hotkey action from the profile that fits a
 * running process. thirdAppToolActions drives this: it fills the map if needed, finds the
 * process's code, looks up the list of its family and lets toolProfile choose within that list.
 * Loading and copying both take catalogueMutex, and the choice is then made on a copy, outside the
 * lock.
 */
#include "service/apps/thirdappcatalogue.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QMutex>
#include <QMutexLocker>

#include "config/tabletkeyboardaction.h"
#include "service/apps/thirdapp.h"

namespace {

QMutex catalogueMutex;
QMap<ThirdAppCode, ThirdAppProfileList> catalogue; // guarded by catalogueMutex

ThirdAppProfile profileFromObject(const QJsonObject &object)
{
    ThirdAppProfile profile;
    profile.name = object.value(QLatin1String("name")).toString();
    // A name missing from the table gets NoThirdApp (0xFFFF). As a map key that is out of reach of
    // thirdAppToolActions, which looks up families, at most 0xFF.
    profile.code = thirdAppCodes().value(profile.name, NoThirdApp);
    profile.version = object.value(QLatin1String("version")).toInt(0);

    // Substring tests let one text name several platforms: "Windows, macOS" gives 1 | 2 = 3. A
    // missing or non-string value reads as empty and sets no bit.
    const QString platform = object.value(QLatin1String("platform")).toString();
    if (platform.contains(QLatin1String("Windows")))
        profile.platforms |= ThirdAppWindows;
    if (platform.contains(QLatin1String("macOS")))
        profile.platforms |= ThirdAppMacOS;
    if (platform.contains(QLatin1String("Linux")))
        profile.platforms |= ThirdAppLinux;

    // Upper-casing makes the protocol match ignore case, unlike the platform names above.
    const QString protocol = object.value(QLatin1String("protocol")).toString().toUpper();
    if (protocol.contains(QLatin1String("WINTAB")))
        profile.protocols |= ThirdAppWintab;
    if (protocol.contains(QLatin1String("INK")))
        profile.protocols |= ThirdAppInk;

    const QJsonObject hotkey = object.value(QLatin1String("hotkey")).toObject();
    if (!hotkey.isEmpty()) {
        profile.penHotkey = hotkey.value(QLatin1String("pen")).toString();
        profile.eraserHotkey = hotkey.value(QLatin1String("eraser")).toString();
    }
    return profile;
}

TabletActionPtr toolAction(const char *tip, const QString &keys)
{
    // The tip is translated once, here, so the action keeps the language of this moment. Callers
    // mark the literal with QT_TRANSLATE_NOOP because the translation tools cannot see it through
    // the variable.
    return std::make_shared<TabletKeyboardAction>(QCoreApplication::translate("AppLogic", tip), keys, KeyboardHotkey);
}

} // namespace

const QStringList &thirdAppCatalogueNames()
{
    static const QStringList names = {
        QStringLiteral("AffinityPhoto"), QStringLiteral("Animate"),        QStringLiteral("ArtRage"),
        QStringLiteral("AzPainter"),     QStringLiteral("BlackInk"),       QStringLiteral("CLIPStudioPaint"),
        QStringLiteral("CorelPainter"),  QStringLiteral("CS_EX"),          QStringLiteral("Drawpile"),
        QStringLiteral("FireAlpaca"),    QStringLiteral("FlipaClip"),      QStringLiteral("GIMP"),
        QStringLiteral("GoodNotes"),     QStringLiteral("HarmonyPremium"), QStringLiteral("IllustMaster"),
        QStringLiteral("Illustrator"),   QStringLiteral("InkScape"),       QStringLiteral("Krita"),
        QStringLiteral("MediBang"),      QStringLiteral("Mischief"),       QStringLiteral("MS_EXDemo"),
        QStringLiteral("MyPaint"),       QStringLiteral("NiBoard"),        QStringLiteral("Notability"),
        QStringLiteral("OpenToonz"),     QStringLiteral("Paintstorm"),     QStringLiteral("Photoshop"),
        QStringLiteral("SAI"),           QStringLiteral("SketchBook"),     QStringLiteral("SmoothDraw"),
        QStringLiteral("SpeedyPainter"), QStringLiteral("UDMPaintPRO"),    QStringLiteral("Vectornator"),
        QStringLiteral("WhiteBoard"),    QStringLiteral("Blender"),
    };
    return names;
}

ThirdAppProfileList parseThirdAppCatalogue(const QByteArray &json)
{
    ThirdAppProfileList profiles;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return profiles;
    const QJsonArray entries = document.array();
    for (const QJsonValue &entry : entries) {
        const QJsonObject object = entry.toObject();
        // toObject() on a non-object value gives an empty object, so calling it before the type
        // test is harmless.
        if (entry.isObject() && object.contains(QLatin1String("name")))
            profiles.append(profileFromObject(object));
    }
    return profiles;
}

void loadThirdAppCatalogue()
{
    QMutexLocker locker(&catalogueMutex);
    // A filled map is the only sign of an earlier load. The lock stays held while the files are
    // read, so a second thread waits and then returns here; if no file gave a profile, the next
    // call tries again.
    if (!catalogue.isEmpty())
        return;
    for (const QString &name : thirdAppCatalogueNames()) {
        QFile file(QStringLiteral(":/res/third/%1.json").arg(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const ThirdAppProfileList profiles = parseThirdAppCatalogue(file.readAll());
        // The first profile's code becomes the key for the whole file, and insert() replaces: of
        // two files with the same first code, the later in the name list wins.
        if (!profiles.isEmpty())
            catalogue.insert(profiles.first().code, profiles);
    }
}

QMap<ThirdAppCode, ThirdAppProfileList> thirdAppProfiles()
{
    QMutexLocker locker(&catalogueMutex);
    return catalogue;
}

// The result points into the caller's list, so it is valid only while that list lives unchanged.
const ThirdAppProfile *toolProfile(const ThirdAppProfileList &profiles, ThirdAppCode code)
{
    if (profiles.isEmpty())
        return nullptr;
    if (isThirdAppVariant(code)) {
        for (const ThirdAppProfile &profile : profiles) {
            // Code 0x0503 is variant 3 of family 5, so it takes the first profile with version 3,
            // or the list's first profile if there is none.
            if (profile.version == (code & 0xFF))
                return &profile;
        }
    }
    return &profiles.first();
}

bool thirdAppToolActions(const ProcessEntry &process, std::pair<TabletActionPtr, TabletActionPtr> &actions)
{
    loadThirdAppCatalogue();
    const ThirdAppCode code = appFamilyCode(process);
    if (code == NoThirdApp)
        return false;
    // This local copy must outlive `chosen`, which points into it.
    const ThirdAppProfileList profiles = thirdAppProfiles().value(thirdAppFamily(code));
    if (profiles.isEmpty())
        return false;

    const ThirdAppProfile *chosen = toolProfile(profiles, code);
    actions.first = toolAction(QT_TRANSLATE_NOOP("AppLogic", "Pen"), chosen->penHotkey);
    actions.second = toolAction(QT_TRANSLATE_NOOP("AppLogic", "Eraser"), chosen->eraserHotkey);
    return true;
}
