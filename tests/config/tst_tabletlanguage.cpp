/*
 * Checks how a locale is mapped to a language number and how switching to a number changes the
 * texts the program shows. The numbers are the link: the first table maps locale names to them,
 * the second feeds them to setLanguage() and compares the resulting texts. Translations are read
 * in two ways, through translateTip() on the switcher and through the display text of a separate
 * mouse action, which shows that a switch reaches beyond the object that made it. Tests that
 * switch therefore go back to English as their last step.
 */
#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include "config/tabletlanguage.h"
#include "config/tabletmouseaction.h"
#include "tests/common/qtestregistry.h"

// Qt Test runs the private slots in the order they are declared, and calls a slot once per row of
// the _data() slot that shares its name.
class TestTabletLanguage : public QObject
{
    Q_OBJECT

private slots:
    void languageForLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("language");

        QTest::newRow("Chinese (China)") << "zh_CN" << 1;
        QTest::newRow("Chinese (Taiwan)") << "zh_TW" << 2;
        // Hong Kong shares number 2 with Taiwan, so the territory matters for Chinese and not just
        // the language code.
        QTest::newRow("Chinese (Hong Kong)") << "zh_HK" << 2;
        QTest::newRow("French (Canada)") << "fr_CA" << 3;
        QTest::newRow("German (Austria)") << "de_AT" << 4;
        QTest::newRow("Italian") << "it_IT" << 5;
        QTest::newRow("Japanese") << "ja_JP" << 6;
        QTest::newRow("Korean") << "ko_KR" << 7;
        QTest::newRow("Russian") << "ru_RU" << 8;
        QTest::newRow("Spanish (Mexico)") << "es_MX" << 9;
        // Both Portuguese locales give 0, the number of English, while the Portuguese texts have
        // number 10 in the table further down. They are reached through setLanguage(), not through
        // the locale.
        QTest::newRow("Portuguese (Brazil)") << "pt_BR" << 0;
        QTest::newRow("Portuguese (Portugal)") << "pt_PT" << 0;
        QTest::newRow("English (US)") << "en_US" << 0;
        QTest::newRow("Dutch") << "nl_NL" << 0;
        QTest::newRow("C") << "C" << 0;
    }

    void languageForLocale()
    {
        QFETCH(QString, locale);
        QFETCH(int, language);
        // The leading :: is required: inside the class the plain name finds this slot, which hides
        // the free function. The cast to int matches the column type, as QCOMPARE needs both sides
        // to have one type.
        QCOMPARE(int(::languageForLocale(QLocale(locale))), language);
    }

    // The result depends on the machine running the test, so it is compared with the mapping of
    // the same system locale and not with a fixed number.
    void systemLanguageFollowsTheLocale() { QCOMPARE(systemLanguage(), ::languageForLocale(QLocale::system())); }

    void everyTranslationIsBuiltIn_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("penEraser");
        QTest::addColumn<QString>("rightClick");

        QTest::newRow("en") << 0 << "Pen/Eraser"
                            << "Right Click";
        QTest::newRow("zh_CN") << 1 << QString::fromUtf8("笔/橡皮擦") << QString::fromUtf8("右键单击");
        QTest::newRow("zh_TW") << 2 << QString::fromUtf8("筆/橡皮擦") << QString::fromUtf8("右鍵按一下");
        QTest::newRow("fr") << 3 << "Stylet/Gomme"
                            << "Clic droit";
        QTest::newRow("de") << 4 << "Stift/Radierer"
                            << "Rechtsklick";
        QTest::newRow("it") << 5 << "Penna/Gomma"
                            << "Clic destro";
        QTest::newRow("ja") << 6 << QString::fromUtf8("ペン/消しゴム") << QString::fromUtf8("右クリック");
        QTest::newRow("ko") << 7 << QString::fromUtf8("펜/지우개") << QString::fromUtf8("오른쪽 클릭");
        QTest::newRow("ru") << 8 << QString::fromUtf8("Перо/Ластик") << QString::fromUtf8("Щелчок правой кнопкой");
        QTest::newRow("es") << 9 << QString::fromUtf8("Lápiz/Borrador") << "Clic derecho";
        QTest::newRow("pt") << 10 << "Caneta/Borracha"
                            << "Clique direito";
    }

    // Each language switches the names of translateTip and the texts of the translation system.
    void everyTranslationIsBuiltIn()
    {
        QFETCH(int, language);
        QFETCH(QString, penEraser);
        QFETCH(QString, rightClick);

        // The ":/" prefix looks in the Qt resources built into the program, so a translation left
        // out of them fails here, before the texts are compared.
        QVERIFY(QFile::exists(":/res/lang/" + languageFileName(language)));
        TabletLanguage switcher;
        // The spy must exist before setLanguage() is called, since it records just the signals
        // sent after its creation.
        QSignalSpy changed(&switcher, &TabletLanguage::languageChanged);
        QVERIFY(switcher.setLanguage(TabletLanguage::LanguageType(language)));
        QCOMPARE(switcher.currentLanguage, language);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<TabletLanguage::LanguageType>(), TabletLanguage::LanguageType(language));
        QCOMPARE(switcher.translateTip("Pen/Eraser"), penEraser);
        // The action is given no reference to the switcher, so its text can only follow through
        // translation state shared by the process.
        QCOMPARE(TabletMouseAction("t", MouseRightClick).displayText(), rightClick);
        // Back to English, so that this shared state does not leak into later tests. It comes
        // after the signal count, which this switch would raise.
        QVERIFY(switcher.setLanguage(TabletLanguage::English));
    }

    void switchingAndFallback()
    {
        TabletLanguage switcher;
        QSignalSpy changed(&switcher, &TabletLanguage::languageChanged);

        // Before the first switch the names are not known yet.
        QCOMPARE(switcher.translateTip("Zoom In"), QString("Zoom In"));
        QCOMPARE(switcher.currentLanguage, 0);

        QVERIFY(switcher.setLanguage(TabletLanguage::French));
        QCOMPARE(switcher.translateTip("Pen/Eraser"), QString("Stylet/Gomme"));
        QCOMPARE(switcher.translateTip("Zoom In"), QString("Zoom avant"));
        // Shortcuts, the empty string and a user's own names have no translation and come back
        // unchanged.
        QCOMPARE(switcher.translateTip("Ctrl+Z"), QString("Ctrl+Z"));
        QCOMPARE(switcher.translateTip(""), QString(""));
        QCOMPARE(switcher.translateTip("My brush"), QString("My brush"));

        // An id outside the table falls back to English, and is remembered as given.
        QVERIFY(switcher.setLanguage(TabletLanguage::LanguageType(42)));
        QCOMPARE(switcher.currentLanguage, 42);
        QCOMPARE(switcher.translateTip("Pen/Eraser"), QString("Pen/Eraser"));
        QCOMPARE(TabletMouseAction("t", MouseRightClick).displayText(), QString("Right Click"));

        QVERIFY(switcher.setLanguage(TabletLanguage::Portuguese));
        QCOMPARE(switcher.translateTip("Pen/Eraser"), QString("Caneta/Borracha"));

        // One signal per switch so far: French, 42 and Portuguese. The fallback also sends one,
        // and it carries the 42 that was asked for, not the 0 of the language shown.
        QCOMPARE(changed.count(), 3);
        QCOMPARE(changed.at(0).at(0).value<TabletLanguage::LanguageType>(), TabletLanguage::French);
        QCOMPARE(int(changed.at(1).at(0).value<TabletLanguage::LanguageType>()), 42);
        QCOMPARE(changed.at(2).at(0).value<TabletLanguage::LanguageType>(), TabletLanguage::Portuguese);
        QVERIFY(switcher.setLanguage(TabletLanguage::English));
    }

    void processWideInstance()
    {
        // The switches above were made on local objects, so the global one still reports language
        // 0.
        QCOMPARE(tabletLanguage.translateTip("Hand Tool"), QString("Hand Tool"));
        QCOMPARE(tabletLanguage.currentLanguage, 0);
    }
};

OX_REGISTER_QTEST(TestTabletLanguage);

#include "tst_tabletlanguage.moc"
