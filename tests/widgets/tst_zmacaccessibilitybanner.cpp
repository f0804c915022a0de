/*
 * Checks the banner's fixed layout and which instruction picture it shows as its buttons are
 * clicked and the language changes. The picture is set through a style sheet on "imgFrame", so the
 * tests compare that style sheet's text with one built by instruction() rather than looking at
 * pixels. The banner is driven through its own buttons and retranslate(), found by object name.
 * The language is held in the global tabletLanguage, which outlives each banner, so it is put back
 * after every test.
 */
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "config/tabletlanguage.h"
#include "tests/common/qtestregistry.h"
#include "widgets/zmacaccessibilitybanner.h"

namespace {

// Builds the exact style sheet expected on the frame: "screen" and "cn" give the rule with
// privacy_screen_cn.png. It is compared as a whole string, so even a change of spacing in the
// widget's rule has to be made here too.
QString instruction(const char *picture, const char *variant)
{
    return QStringLiteral("#imgFrame {image:url(:/res/image/comm/macOS/privacy_%1_%2.png);}")
        .arg(QLatin1String(picture), QLatin1String(variant));
}

} // namespace

class TestZMacAccessibilityBanner : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, so a row that fails halfway
    // still leaves English for the next one.
    void cleanup() { QVERIFY(tabletLanguage.setLanguage(TabletLanguage::English)); }

    void form()
    {
        ZMacAccessibilityBanner banner;
        QCOMPARE(banner.size(), QSize(760, 480));
        QVERIFY(banner.styleSheet().contains(QStringLiteral("#bannerFrame")));
        auto *frame = banner.findChild<QFrame *>(QStringLiteral("imgFrame"));
        QCOMPARE(frame->parentWidget()->objectName(), QStringLiteral("optFrame"));
        QCOMPARE(frame->geometry(), QRect(230, 20, 520, 386));
        QCOMPARE(banner.findChild<QPushButton *>(QStringLiteral("btnScreenRecording"))->geometry(),
                 QRect(10, 100, 200, 48));
        // The warning picture fills its label.
        const QPixmap warning = banner.findChild<QLabel *>(QStringLiteral("labExclaim"))->pixmap(Qt::ReturnByValue);
        QCOMPARE(warning.size(), QSize(32, 32));
        // A picture missing from the resources loads as a null image of size 0 x 0, so this also
        // proves that all four files exist.
        for (const char *picture : {"accessibility", "screen"})
            for (const char *variant : {"en", "cn"})
                QCOMPARE(QImage(QStringLiteral(":/res/image/comm/macOS/privacy_%1_%2.png")
                                    .arg(QLatin1String(picture), QLatin1String(variant)))
                             .size(),
                         frame->size());
    }

    // Simplified Chinese shows the "_cn" pictures, every other language the "_en" ones.
    void picturesFollowTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("variant");
        QTest::newRow("English") << int(TabletLanguage::English) << "en";
        QTest::newRow("Simplified Chinese") << int(TabletLanguage::SimplifiedChinese) << "cn";
        QTest::newRow("Traditional Chinese") << int(TabletLanguage::TraditionalChinese) << "en";
        QTest::newRow("Japanese") << int(TabletLanguage::Japanese) << "en";
    }
    void picturesFollowTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, variant);
        const QByteArray suffix = variant.toLatin1();
        ZMacAccessibilityBanner banner;
        auto *frame = banner.findChild<QFrame *>(QStringLiteral("imgFrame"));
        // Taken before the language changes: a new banner starts with the accessibility picture.
        QCOMPARE(frame->styleSheet(), instruction("accessibility", "en"));

        // The banner is not told of the change. The clicks below must look up the current language
        // themselves.
        QVERIFY(tabletLanguage.setLanguage(TabletLanguage::LanguageType(language)));
        banner.findChild<QPushButton *>(QStringLiteral("btnScreenRecording"))->click();
        QCOMPARE(frame->styleSheet(), instruction("screen", suffix.constData()));
        banner.findChild<QPushButton *>(QStringLiteral("btnAccessibility"))->click();
        QCOMPARE(frame->styleSheet(), instruction("accessibility", suffix.constData()));

        // Retranslating shows the accessibility picture again, in the current language.
        banner.findChild<QPushButton *>(QStringLiteral("btnScreenRecording"))->click();
        // The screen picture is showing at this point, so the accessibility one can only come from
        // retranslate().
        banner.retranslate();
        QCOMPARE(frame->styleSheet(), instruction("accessibility", suffix.constData()));
        QCOMPARE(banner.findChild<QPushButton *>(QStringLiteral("btnAccessibility"))->text(),
                 QCoreApplication::translate("ZMacAccessibilityBanner", "Accessibility"));
    }
};

OX_REGISTER_QTEST(TestZMacAccessibilityBanner);
#include "tst_zmacaccessibilitybanner.moc"
