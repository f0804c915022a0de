#pragma once
// The interface language: eleven built-in translations at ":/res/lang/<file>.qm", the current
// language, and the translated built-in action names ("Zoom In", "Pen/Eraser", ...) that
// translateTip hands to any thread. One process-wide instance, `tabletLanguage`.

#include <QLocale>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>

class QTranslator;

class TabletLanguage : public QObject
{
    Q_OBJECT

public:
    // Fixed underlying type: ids outside the table (setLanguage falls back to English) stay valid values.
    enum LanguageType : int {
        English = 0,
        SimplifiedChinese = 1,
        TraditionalChinese = 2,
        French = 3,
        German = 4,
        Italian = 5,
        Japanese = 6,
        Korean = 7,
        Russian = 8,
        Spanish = 9,
        Portuguese = 10,
    };
    Q_ENUM(LanguageType)

    explicit TabletLanguage(QObject *parent = nullptr);
    ~TabletLanguage() override;

    // Installs the translation of `type` (an id outside the table falls back to English) and
    // announces it; false, with the previous translation still installed, when it cannot be
    // loaded. GUI thread.
    bool setLanguage(LanguageType type);

    // Refills the translated built-in action names from the installed translation. GUI thread.
    void retranslateNames();

    // The translation of a built-in action name, else `text` itself. Any thread.
    QString translateTip(const QString &text) const;

    // The id last given to setLanguage whose translation file exists. GUI thread.
    int currentLanguage = English;

signals:
    void languageChanged(TabletLanguage::LanguageType type);

private:
    QTranslator *translator = nullptr; // owned by the application object
    QMap<QString, QString> names;
    mutable QMutex namesMutex;
};

extern TabletLanguage tabletLanguage;

// The translation file of a language id ("fr.qm"); empty for an id outside the table.
QString languageFileName(int type);

// The language that matches a locale: Chinese of China is Simplified Chinese, other Chinese is
// Traditional Chinese; French, German, Italian, Japanese, Korean, Russian and Spanish have their
// own; everything else is English.
TabletLanguage::LanguageType languageForLocale(const QLocale &locale);

// languageForLocale of the system locale.
TabletLanguage::LanguageType systemLanguage();
