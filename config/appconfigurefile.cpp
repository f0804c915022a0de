#include "config/appconfigurefile.h"

#include <QDir>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

#include "config/actionelement.h"
#include "config/configfolders.h"
#include "config/configurefile.h"
#include "config/safefilename.h"
#include "config/xmlfile.h"

namespace {

const QString AttrId = QStringLiteral("id");
const QString AttrName = QStringLiteral("name");
const QString AttrPath = QStringLiteral("path");
const QString Suffix = QStringLiteral(".xml");

// Windows compares file names without regard to letter case; so do the stale-file checks there.
#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity FileNameCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity FileNameCase = Qt::CaseSensitive;
#endif

QString fileNameKey(const QString &fileName)
{
    return FileNameCase == Qt::CaseInsensitive ? fileName.toCaseFolded() : fileName;
}

// The profile files present: regular, readable "*.xml" files (also those that Unix hides for their
// leading dot, as Windows does not), sorted by their names without ".xml".
QFileInfoList profileFiles(const QString &folder)
{
    QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*.xml")}, QDir::Files | QDir::Hidden | QDir::Readable, QDir::Name);
    const auto baseName = [](const QFileInfo &file) { return file.fileName().chopped(Suffix.size()); };
    std::stable_sort(files.begin(), files.end(),
                     [&](const QFileInfo &a, const QFileInfo &b) { return baseName(a) < baseName(b); });
    return files;
}

void readKeyElement(const QDomElement &key, TabletAppConfigure &profile)
{
    if (!key.hasAttribute(AttrId))
        return;
    bool isVirtual = false;
    readXmlBool(key, QStringLiteral("virtual"), isVirtual, XmlTrim::No);
    const QDomElement action = key.firstChildElement();
    if (!action.isNull())
        (isVirtual ? profile.virtualKeys : profile.keys).insert(key.attribute(AttrId).toUShort(), readAction(action));
}

QDomDocument profileDocument(const TabletAppConfigure &profile)
{
    QDomDocument document = newXmlDocument();
    QDomElement root = document.createElement(QStringLiteral("Application"));
    root.setAttribute(AttrName, profile.name);
    root.setAttribute(AttrPath, profile.path);
    document.appendChild(root);
    QDomElement hotkey = document.createElement(QStringLiteral("Hotkey"));
    root.appendChild(hotkey);
    writeButtonElements(document, hotkey, profile.buttons);
    writeBindingElements(document, hotkey, profile.keys, profile.virtualKeys, profile.dials, profile.touches);
    return document;
}

} // namespace

bool readAppConfigure(const QString &path, TabletAppConfigure &profile)
{
    QDomDocument document;
    if (!loadXmlDocument(path, document))
        return false;
    const QDomElement root = document.documentElement();
    if (root.hasAttribute(AttrName))
        profile.name = root.attribute(AttrName);
    if (root.hasAttribute(AttrPath))
        profile.path = root.attribute(AttrPath);
    const QDomElement bindings = root.firstChildElement();
    if (bindings.isNull())
        return false;

    for (QDomElement child = bindings.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString name = child.tagName();
        if (name == QLatin1String("Button"))
            readButtonElement(child, profile.buttons);
        else if (name == QLatin1String("Key"))
            readKeyElement(child, profile);
        else if (name == QLatin1String("Dial") && child.hasAttribute(AttrId))
            profile.dials.insert(child.attribute(AttrId).toUShort(), readDialElement(child));
        else if (name == QLatin1String("Touch"))
            readTouchElement(child, profile.touches);
    }
    return true;
}

TabletAppConfigureList loadAppConfigures()
{
    TabletAppConfigureList list;
    QFileIconProvider icons;
    for (const QFileInfo &file : profileFiles(appConfigDirectory())) {
        TabletAppConfigure profile;
        if (!readAppConfigure(file.absoluteFilePath(), profile))
            continue;
        const QFileInfo program(profile.path);
        if (!program.exists())
            continue;
        profile.icon = icons.icon(program);
        list.append(std::move(profile));
    }
    return list;
}

QStringList appConfigureFileNames(const TabletAppConfigureList &list)
{
    QStringList names;
    QSet<QString> taken; // case-folded: names that differ only in case are one file on Windows
    for (const TabletAppConfigure &profile : list) {
        const QString base = makeSafeFileName(profile.name, QStringLiteral("Profile"));
        QString candidate = base;
        for (int n = 2; taken.contains(candidate.toCaseFolded()); ++n)
            candidate = QStringLiteral("%1 (%2)").arg(base, QString::number(n));
        taken.insert(candidate.toCaseFolded());
        names << candidate + Suffix;
    }
    return names;
}

bool saveAppConfigures()
{
    // The GUI thread is the list's only writer, so it reads the list here without the mutex and
    // the worker is not held up by the file system.
    const QString folder = appConfigDirectory();
    const TabletAppConfigureList &list = appConfigures();
    const QStringList names = appConfigureFileNames(list);

    // Every profile first, so that a failure never costs a file that was there before.
    bool written = true;
    QSet<QString> kept;
    for (int i = 0; i < list.size(); ++i) {
        kept.insert(fileNameKey(names.at(i)));
        if (!saveXmlDocument(profileDocument(list.at(i)), folder + QLatin1Char('/') + names.at(i)))
            written = false;
    }

    for (const QFileInfo &file : profileFiles(folder)) {
        if (!kept.contains(fileNameKey(file.fileName())))
            QFile::remove(file.absoluteFilePath());
    }
    return written;
}
