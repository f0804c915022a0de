/*
 * Switches the interface language and keeps translated copies of the built-in action names.
 * setLanguage turns the id into a file, loads a new translator, swaps it for the old one, refills
 * the names and only then emits languageChanged, so slots already find the new names. The names
 * are shared between threads under namesMutex; the translator and the current id are not guarded
 * by it.
 */
#include "config/tabletlanguage.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutexLocker>
#include <QTranslator>

TabletLanguage tabletLanguage;

namespace {

// The names that the built-in defaults give their actions, translated in the context "QObject".
const char *const builtInNames[] = {
    QT_TRANSLATE_NOOP("QObject", "Zoom In"),    QT_TRANSLATE_NOOP("QObject", "Zoom Out"),
    QT_TRANSLATE_NOOP("QObject", "Undo"),       QT_TRANSLATE_NOOP("QObject", "Redo"),
    QT_TRANSLATE_NOOP("QObject", "Brush"),      QT_TRANSLATE_NOOP("QObject", "Eraser"),
    QT_TRANSLATE_NOOP("QObject", "Hand Tool"),  QT_TRANSLATE_NOOP("QObject", "Pen"),
    QT_TRANSLATE_NOOP("QObject", "Wheel Up"),   QT_TRANSLATE_NOOP("QObject", "Wheel Down"),
    QT_TRANSLATE_NOOP("QObject", "Pen/Eraser"), QT_TRANSLATE_NOOP("QObject", "Right Click"),
    QT_TRANSLATE_NOOP("QObject", "Keyboard"),   QT_TRANSLATE_NOOP("QObject", "Mouse"),
    QT_TRANSLATE_NOOP("QObject", "Device"),     QT_TRANSLATE_NOOP("QObject", "Application"),
    QT_TRANSLATE_NOOP("QObject", "Media"),
};

} // namespace

TabletLanguage::TabletLanguage(QObject *parent) : QObject(parent)
{
    // The signal's argument may also travel through queued connections.
    qRegisterMetaType<TabletLanguage::LanguageType>();
}

// The translator belongs to the application object, which deletes it.
TabletLanguage::~TabletLanguage() = default;

QString languageFileName(int type)
{
    switch (type) {
    case TabletLanguage::English:
        return QStringLiteral("en.qm");
    case TabletLanguage::SimplifiedChinese:
        return QStringLiteral("zh_CN.qm");
    case TabletLanguage::TraditionalChinese:
        return QStringLiteral("zh_TW.qm");
    case TabletLanguage::French:
        return QStringLiteral("fr.qm");
    case TabletLanguage::German:
        return QStringLiteral("de.qm");
    case TabletLanguage::Italian:
        return QStringLiteral("it.qm");
    case TabletLanguage::Japanese:
        return QStringLiteral("ja.qm");
    case TabletLanguage::Korean:
        return QStringLiteral("ko.qm");
    case TabletLanguage::Russian:
        return QStringLiteral("ru.qm");
    case TabletLanguage::Spanish:
        return QStringLiteral("es.qm");
    case TabletLanguage::Portuguese:
        return QStringLiteral("pt.qm");
    // The empty name is what makes setLanguage fall back to the English file.
    default:
        return QString();
    }
}

bool TabletLanguage::setLanguage(LanguageType type)
{
    QString fileName = languageFileName(type);
    if (fileName.isEmpty())
        fileName = QStringLiteral("en.qm");
    const QString path = QStringLiteral(":/res/lang/") + fileName;
    if (!QFile::exists(path))
        return false;
    // Records the id as given, not the fallback: 42 loads en.qm but is stored, and later
    // announced, as 42. An absent file has already returned, so it leaves the old id in place.
    currentLanguage = type;

    // Loaded before the old translator is touched, so a file that fails to load leaves the
    // interface as it was.
    auto *next = new QTranslator(QCoreApplication::instance());
    if (!next->load(path)) {
        delete next;
        return false;
    }
    // Installed translators are searched in turn. If the old one stayed, a text lacking in the new
    // file would appear in the previous language instead of its source text.
    if (translator)
        QCoreApplication::removeTranslator(translator);
    if (!QCoreApplication::installTranslator(next)) {
        translator = nullptr;
        delete next;
        return false;
    }
    translator = next;
    // Has to follow the installation, since the lookup goes through the installed translators.
    retranslateNames();
    emit languageChanged(type);
    return true;
}

void TabletLanguage::retranslateNames()
{
    // The lookups are done into a local map without the mutex, so threads in translateTip wait
    // only for the short insert loop below. The keys are the same source texts on every call, so
    // each insert replaces the previous language's entry.
    QMap<QString, QString> translated;
    for (const char *name : builtInNames)
        translated.insert(QString::fromLatin1(name), QCoreApplication::translate("QObject", name));

    QMutexLocker locker(&namesMutex);
    for (auto it = translated.cbegin(); it != translated.cend(); ++it)
        names.insert(it.key(), it.value());
}

QString TabletLanguage::translateTip(const QString &text) const
{
    QMutexLocker locker(&namesMutex);
    // The match is on the exact source text: "Undo" gives its translation, while a name the user
    // typed comes back unchanged. While the map is still empty, every text comes back as it is.
    return names.value(text, text);
}

TabletLanguage::LanguageType languageForLocale(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::Chinese:
        // The country decides, not the script: zh_CN gives Simplified Chinese, zh_TW and zh_HK
        // give Traditional Chinese.
        return locale.country() == QLocale::China ? TabletLanguage::SimplifiedChinese
                                                  : TabletLanguage::TraditionalChinese;
    case QLocale::French:
        return TabletLanguage::French;
    case QLocale::German:
        return TabletLanguage::German;
    case QLocale::Italian:
        return TabletLanguage::Italian;
    case QLocale::Japanese:
        return TabletLanguage::Japanese;
    case QLocale::Korean:
        return TabletLanguage::Korean;
    case QLocale::Russian:
        return TabletLanguage::Russian;
    case QLocale::Spanish:
        return TabletLanguage::Spanish;
    default:
        return TabletLanguage::English;
    }
}

TabletLanguage::LanguageType systemLanguage()
{
    return languageForLocale(QLocale::system());
}
