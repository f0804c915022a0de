#include "config/appconfigurefile.h"

#include <QDir>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>

#include "config/actionelement.h"
#include "config/configfolders.h"
#include "config/configurefile.h"
#include "config/safefilename.h"
#include "config/settingsxml.h"
#include "config/xmlfile.h"

namespace {

const QString AttrId = QStringLiteral("id");
const QString AttrName = QStringLiteral("name");
const QString AttrPath = QStringLiteral("path");
const QString Suffix = QStringLiteral(".xml");

// Windows compares file names without regard to letter case; so does the check of the files in use there.
#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity FileNameCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity FileNameCase = Qt::CaseSensitive;
#endif

const QString Fallback = QStringLiteral("Profile");
// QSaveFile writes "<file>.XXXXXX" beside the file before it replaces the file.
const QString TemporarySuffix = QStringLiteral(".XXXXXX");

QString fileNameKey(const QString &fileName)
{
    return FileNameCase == Qt::CaseInsensitive ? fileName.toCaseFolded() : fileName;
}

// Per profile folder, the names of the files that hold a profile this process read or wrote: a
// save deletes only those of them that no profile of the list uses any more (the profiles the
// user removed). Files it never read (unreadable ones, ones added while it runs) stay.
QHash<QString, QSet<QString>> &filesInUse()
{
    static QHash<QString, QSet<QString>> files;
    return files;
}

// The length that a profile file's name without ".xml" may have in `folder`, so that the
// temporary file of the atomic write fits both the file system's name limit and, with the
// folder, the platform's path limit.
int baseNameBudget(const QString &folder)
{
    const int tail = fileNameLength(Suffix + TemporarySuffix);
    int budget = MaxFileNameLength - tail;
    if (!folder.isEmpty())
        budget = std::min(budget, MaxPathLength - fileNameLength(folder + QLatin1Char('/')) - tail);
    // A folder that leaves less has no room for a sensible name; the write will likely fail and say so.
    return std::max(budget, Fallback.size());
}

// A safe file name of at most `limit` (fileNameLength) and `bytes` (UTF-8) made from the safe name
// `base`.
QString shortened(const QString &base, int limit, int bytes)
{
    const QString name = truncatedFileName(truncatedUtf8FileName(base, bytes), limit);
    return isSafeFileName(name) ? name : truncatedFileName(Fallback, std::max(limit, 1));
}

int utf8Length(const QString &text)
{
    return text.toUtf8().size();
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

bool appConfigureFromDocument(const QDomDocument &document, TabletAppConfigure &profile)
{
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

} // namespace

bool readAppConfigure(const QString &path, TabletAppConfigure &profile)
{
    QDomDocument document;
    return loadSettingsXml(path, document) && appConfigureFromDocument(document, profile);
}

bool appConfigureFromXml(const QByteArray &bytes, TabletAppConfigure &profile)
{
    QDomDocument document;
    return parseSettingsXml(bytes, document) && appConfigureFromDocument(document, profile);
}

TabletAppConfigureList loadAppConfigures()
{
    TabletAppConfigureList list;
    QFileIconProvider icons;
    const QString folder = appConfigDirectory();
    QSet<QString> &inUse = filesInUse()[folder];
    for (const QFileInfo &file : profileFiles(folder)) {
        TabletAppConfigure profile;
        // A file that does not read is noted: it is kept aside before anything replaces it, and
        // the user is told (config/xmlfile.h).
        const QString path = folder + QLatin1Char('/') + file.fileName();
        const bool read = readAppConfigure(path, profile);
        noteSettingsFileRead(path, read);
        if (!read)
            continue;
        // A program that is missing now may be on a drive not yet connected or in the middle of
        // an update: its profile stays, without an icon.
        const QFileInfo program(profile.path);
        if (!profile.path.isEmpty() && program.exists())
            profile.icon = icons.icon(program);
        inUse.insert(file.fileName());
        list.append(std::move(profile));
    }
    return list;
}

QByteArray appConfigureFileBytes(const TabletAppConfigure &profile)
{
    return profileDocument(profile).toByteArray(4);
}

QStringList appConfigureFileNames(const TabletAppConfigureList &list, const QString &folder)
{
    const int budget = baseNameBudget(folder);
    const int byteBudget = MaxProfileFileNameBytes - utf8Length(Suffix);
    QStringList names;
    QSet<QString> taken; // case-folded: names that differ only in case are one file on Windows
    for (const TabletAppConfigure &profile : list) {
        const QString base = makeSafeFileName(profile.name, Fallback);
        QString candidate = shortened(base, budget, byteBudget);
        for (int n = 2; taken.contains(candidate.toCaseFolded()); ++n) {
            const QString number = QStringLiteral(" (%1)").arg(n);
            candidate = shortened(base, budget - fileNameLength(number), byteBudget - utf8Length(number)) + number;
        }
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
    const QStringList names = appConfigureFileNames(list, folder);

    // Every profile first, so that a failure never costs a file that was there before. A file this
    // process never read (one put there while it runs) is looked at first: one that does not read
    // is kept aside before it is replaced, as at loading.
    QSet<QString> &inUse = filesInUse()[folder];
    bool written = true;
    for (int i = 0; i < list.size(); ++i) {
        const QString path = folder + QLatin1Char('/') + names.at(i);
        const QFileInfo present(path);
        if (!inUse.contains(names.at(i)) && present.isFile()) {
            TabletAppConfigure profile;
            noteSettingsFileRead(path, readAppConfigure(path, profile));
        }
        if (!saveXmlDocument(profileDocument(list.at(i)), path))
            written = false;
    }

    // Only when every profile is on disk do the files of removed profiles go: after a failure a
    // file may still hold a profile whose new file could not be written.
    if (!written) {
        inUse += QSet<QString>(names.cbegin(), names.cend());
        return false;
    }
    QSet<QString> kept;
    for (const QString &name : names)
        kept.insert(fileNameKey(name));
    for (const QString &name : qAsConst(inUse)) {
        if (!kept.contains(fileNameKey(name)))
            QFile::remove(folder + QLatin1Char('/') + name);
    }
    inUse = QSet<QString>(names.cbegin(), names.cend());

    // The files that did not read and that no profile replaced are set aside too: kept as a copy,
    // then taken out of the folder.
    const QString prefix = folder + QLatin1Char('/');
    for (const QString &path : unreadableSettingsFiles()) {
        if (!path.startsWith(prefix) || path.indexOf(QLatin1Char('/'), prefix.size()) >= 0)
            continue;
        const bool wasFile = QFileInfo(path).isFile();
        if (setAsideUnreadableFile(path) && wasFile)
            QFile::remove(path);
    }
    return true;
}
