// The help page: the addresses its link rows open by language, its texts after a language change,
// and its side menu and dragging wired to the scrolled sections.

#include <QDesktopServices>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "config/tabletlanguage.h"
#include "pages/helpsettings.h"
#include "pages/zhelppanel.h"
#include "tests/common/markingtranslator.h"
#include "tests/common/qtestregistry.h"
#include "widgets/zrichitem.h"
#include "widgets/zrichlist.h"

namespace {

// Receives the addresses that QDesktopServices::openUrl hands to the "https" handler.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Kept in the order of arrival, since the test compares it with the expected addresses
    // position by position.
    QList<QUrl> opened;

public slots:
    // QDesktopServices finds this by the name "open" given to setUrlHandler, so it must remain a
    // slot with a single QUrl argument; renaming it breaks the link without a compile error.
    void open(const QUrl &url) { opened << url; }
};

QString mainSite(const char *pathAndMore)
{
    // Both values go into one arg() call, which fills the markers in a single pass, so a percent
    // sign in the path cannot be taken for a marker.
    return QStringLiteral("https://%1%2").arg(QLatin1String(kHelpMainHost), QLatin1String(pathAndMore));
}

QString secondSite(const char *pathAndMore)
{
    return QStringLiteral("https://%1%2").arg(QLatin1String(kHelpSecondHost), QLatin1String(pathAndMore));
}

} // namespace

class TestZHelpPanel : public QObject
{
    Q_OBJECT

    static QList<ZRichItem *> rows(ZHelpPanel &page) { return page.findChildren<ZRichItem *>(); }
    // Matches the text shown at the moment, so after a retranslation the new title must be given.
    // The first match wins and null means no such row, which callers check before they rely on it.
    static ZRichItem *rowTitled(ZHelpPanel &page, const QString &title)
    {
        for (ZRichItem *row : rows(page))
            if (row->title() == title)
                return row;
        return nullptr;
    }
    static QListWidget *sideMenu(ZHelpPanel &page)
    {
        return page.findChild<QListWidget *>(QStringLiteral("hpSubMenuHelp"));
    }
    static QScrollBar *bar(ZHelpPanel &page)
    {
        return page.findChild<QScrollArea *>(QStringLiteral("hpScrollArea"))->verticalScrollBar();
    }
    // Reads the selection and not the current row, as the two are separate in a list widget and
    // the scrolling test is about what is highlighted.
    static QList<int> selectedSideRows(ZHelpPanel &page)
    {
        QList<int> selected;
        for (QListWidgetItem *item : sideMenu(page)->selectedItems())
            selected << sideMenu(page)->row(item);
        return selected;
    }
    // Only y varies, because dragging scrolls vertically. The button values follow Qt's rules:
    // none changed on a move, none held on a release.
    static void mouse(ZHelpPanel &page, QEvent::Type type, int y)
    {
        // Between the side menu and the scroll area: the page itself takes the event.
        const QPoint at(205, y);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, page.mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(&page, &event);
    }

private slots:
    // Runs after each test function, also after a failed one. The language is shared by the whole
    // process, so a test that stops halfway would otherwise hand its language to the next, which
    // looks rows up by English titles.
    void cleanup() { QVERIFY(tabletLanguage.setLanguage(TabletLanguage::English)); }

    void content()
    {
        ZHelpPanel page;
        QCOMPARE(page.size(), QSize(778, 632));
        QListWidget *side = sideMenu(page);
        QCOMPARE(side->count(), 3);
        QCOMPARE(side->item(2)->text(), QStringLiteral("Contact Us"));
        QCOMPARE(side->item(0)->sizeHint(), QSize(140, 42));
        QCOMPARE(side->currentRow(), 0);
        QCOMPARE(side->focusPolicy(), Qt::NoFocus);

        const QList<ZRichList *> sections = page.findChildren<ZRichList *>();
        QCOMPARE(sections.size(), 3);
        ZRichItem *version = rowTitled(page, QStringLiteral("Get the New Version"));
        QVERIFY(version);
        QCOMPARE(version->caption(), QStringLiteral("Version 3.5.9.13"));
        ZRichItem *brand = rowTitled(page, QString::fromUtf8(kBrandName));
        QVERIFY(brand);
        QCOMPARE(brand->type(), ZRichItem::Plain);
        QCOMPARE(brand->caption(), QString::fromUtf8(kLegalNotice));
        // Six link rows, the ones linksOpenTheirAddresses goes through, and the plain brand row.
        QCOMPARE(rows(page).size(), 7);
        QCOMPARE(bar(page)->maximumWidth(), 10);
    }

    // Every link row opens its address; a language change at run time changes the addresses.
    void linksOpenTheirAddresses()
    {
        UrlCatcher catcher;
        // Diverts https addresses to the catcher, so the clicks start no browser. The handler is
        // process-wide and is taken out again at the end.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        ZHelpPanel page;
        const QStringList titles{"Get the New Version", "No pressure sensitivity on the tablet?",
                                 "Other questions?",    "User Manual",
                                 "More Content",        "Contact Us"};
        // Rows are found once, while the titles are English, and the pointers are reused for the
        // other languages.
        QList<ZRichItem *> links;
        for (const QString &title : titles) {
            links << rowTitled(page, title);
            QVERIFY(links.last());
            QCOMPARE(links.last()->type(), ZRichItem::Link);
        }
        // Same order as the titles. The manual's address is a complete one of its own and must
        // also be https, or the catcher would not receive it.
        const QStringList main{mainSite("/route/v2/support/download"),
                               mainSite("/route/blog/category?blog_category_id=6"),
                               mainSite("/route/blog/home"),
                               QString::fromUtf8(kHelpManualFolder),
                               mainSite("/"),
                               mainSite("/route/v2/support/contact")};
        // Not a plain change of host: paths differ, and the manual row shares the download page
        // with the first row.
        const QStringList second{secondSite("/support/download.html"),
                                 secondSite("/support/faq.html#faq4"),
                                 secondSite("/support/faq.html"),
                                 secondSite("/support/download.html"),
                                 secondSite("/"),
                                 secondSite("/contactus/contactus.html")};
        // Both Chinese variants use the second site. Portuguese comes last to show that the
        // addresses also change back to the main site.
        const QList<QPair<TabletLanguage::LanguageType, QStringList>> languages{
            {TabletLanguage::English, main},
            {TabletLanguage::SimplifiedChinese, second},
            {TabletLanguage::TraditionalChinese, second},
            {TabletLanguage::Portuguese, main}};
        for (const auto &[language, expected] : languages) {
            QVERIFY(tabletLanguage.setLanguage(language));
            catcher.opened.clear();
            for (ZRichItem *link : links)
                link->findChild<QPushButton *>(QStringLiteral("riBtnMain"))->click();
            QStringList opened;
            for (const QUrl &url : catcher.opened)
                opened << url.toString();
            // Comparing whole lists also catches a click that opens nothing or opens two
            // addresses.
            QCOMPARE(opened, expected);
        }
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    void retranslateSetsEveryText()
    {
        ZHelpPanel page;
        // Fetched before the translation, while the English titles still match; the same row
        // objects must then carry the new texts.
        ZRichItem *manual = rowTitled(page, QStringLiteral("User Manual"));
        ZRichItem *version = rowTitled(page, QStringLiteral("Get the New Version"));
        MarkingTranslator translator("ZHelpPanel");
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // Must run while the translator is installed, as the widgets keep the strings they are
        // given here. The translator can then go before the checks, so a failing check does not
        // leave it active.
        page.retranslate();
        QCoreApplication::removeTranslator(&translator);

        QCOMPARE(manual->title(), QStringLiteral("[User Manual]"));
        QCOMPARE(manual->caption(), QStringLiteral("[Go to the Current Device's Instruction Manual Page]"));
        // The number stays outside the brackets: only the word is translated and the version is
        // added afterwards.
        QCOMPARE(version->caption(), QStringLiteral("[Version] 3.5.9.13"));
        QCOMPARE(rowTitled(page, QStringLiteral("[Contact Us]"))->caption(), QStringLiteral("[Go to Help Page]"));
        // The brand name is found unchanged, so it does not go through translation.
        QVERIFY(rowTitled(page, QString::fromUtf8(kBrandName)));
        QListWidgetItem *help = sideMenu(page)->item(1);
        QCOMPARE(help->text(), QStringLiteral("[Get Help]"));
        QCOMPARE(help->toolTip(), QStringLiteral("[Get Help]"));
        QStringList sectionTitles;
        for (ZRichList *section : page.findChildren<ZRichList *>())
            sectionTitles << section->findChild<QLabel *>(QStringLiteral("rlLabelTitle"))->text();
        QCOMPARE(sectionTitles, (QStringList{"[About]", "[Help List]", "[Contact Us]"}));
    }

    void sideMenuAndDragScroll()
    {
        ZHelpPanel page;
        page.show();
        // The scroll range and the item positions used below depend on the layout, which is
        // settled only once the window is shown.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QScrollBar *scroll = bar(page);
        // Leaves room for the 11-pixel drag below, which would otherwise be cut short at 0.
        QVERIFY(scroll->maximum() > 20);

        // "Contact Us": the third section's top lies below the end of the bar, so it goes as far as
        // it can, and the clicked item stays selected.
        QListWidget *side = sideMenu(page);
        QTest::mouseClick(side->viewport(), Qt::LeftButton, {}, side->visualItemRect(side->item(2)).center());
        const QList<ZRichList *> sections = page.findChildren<ZRichList *>();
        QCOMPARE(scroll->value(), std::min(sections[2]->y(), scroll->maximum()));
        QCOMPARE(selectedSideRows(page), QList<int>{2});

        // Scrolling selects the topmost visible section's item: the first section shows at every
        // value the short page can take.
        QVERIFY(sections[0]->y() + sections[0]->height() > scroll->maximum());
        // One less than the maximum, because the click left the bar at its end and setting an
        // unchanged value emits no valueChanged signal.
        scroll->setValue(scroll->maximum() - 1);
        QCOMPARE(selectedSideRows(page), QList<int>{0});

        // Dragging down by d >= 2 pixels lowers the value by d; a 1-pixel move does nothing.
        scroll->setValue(scroll->maximum());
        const int top = scroll->value();
        mouse(page, QEvent::MouseButtonPress, 300);
        QCOMPARE(page.cursor().shape(), Qt::BlankCursor);
        mouse(page, QEvent::MouseMove, 301);
        QCOMPARE(scroll->value(), top);
        // The distance is 11, from 300 and not from 301: the ignored 1-pixel move did not shift
        // the reference point, so slow movements add up instead of being lost.
        mouse(page, QEvent::MouseMove, 311);
        QCOMPARE(scroll->value(), top - 11);
        // A further 589 pixels is more than what remains, and the bar stops at its minimum.
        mouse(page, QEvent::MouseMove, 900);
        QCOMPARE(scroll->value(), 0);
        // The pointer is hidden only during the drag, so the release must bring the arrow back.
        mouse(page, QEvent::MouseButtonRelease, 900);
        QCOMPARE(page.cursor().shape(), Qt::ArrowCursor);
    }
};

OX_REGISTER_QTEST(TestZHelpPanel);
#include "tst_zhelppanel.moc"
