/*
 * Tests the helpers that read and apply style sheets, restyle a combo box's popup and put a drop
 * shadow behind a frame. The style sheet tests use both temporary files and the built-in
 * resources, so the resources must be linked into the test program. The shadow test renders two
 * equal windows, one with Qt's live effect and one with the cached WindowShadow, compares them
 * pixel by pixel, and then follows the cached picture through repaints, resizing, hiding,
 * replacement and deletion.
 */
#include <QAbstractItemView>
#include <QComboBox>
#include <QDirIterator>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>

#include "tests/common/qtestregistry.h"
#include "widgets/uihelpers.h"
#include "widgets/windowshadow.h"

class TestUiHelpers : public QObject
{
    Q_OBJECT

private slots:
    void readTextFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // The byte literal is split before the "e" because a hex escape takes in every hex digit
        // that follows, and "e" is one.
        QTest::newRow("utf-8 and crlf kept") << QByteArray("Gr\xc3\xb6\xc3\x9f"
                                                           "e\r\n\xe5\xad\x97\n")
                                             << QStringLiteral("Gr\u00f6\u00dfe\r\n\u5b57\n");
        QTest::newRow("empty file") << QByteArray() << QString();
    }

    void readTextFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("sheet.qss"));
        QFile file(path);
        // Opened without QIODevice::Text, so the line ends reach the disk as given on every
        // platform.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing flushes the bytes, which the read below depends on.
        file.close();
        // The leading colons are needed: the test slot has the same name and would hide the free
        // function.
        QCOMPARE(::readTextFile(path), text);
    }

    void readTextFileMissing()
    {
        // A missing file gives a null string both in the resources and on disk. The last check
        // reads a sheet that exists, so a null result cannot come from resources that are absent
        // altogether.
        QVERIFY(::readTextFile(QStringLiteral(":/res/qss/normal/qss-NoSuchWidget.qss")).isNull());
        QVERIFY(::readTextFile(QStringLiteral("/nonexistent/sheet.qss")).isNull());
        QVERIFY(::readTextFile(QStringLiteral(":/res/qss/normal/qss-ZTitleBar.qss")).startsWith("ZTitleBar"));
    }

    void applyStyleSheetFileKeepsSheetWhenEmpty()
    {
        QWidget widget;
        widget.setStyleSheet(QStringLiteral("QWidget { color: red; }"));
        // False means that nothing was applied, and the old sheet stays rather than being replaced
        // by an empty one.
        QVERIFY(!applyStyleSheetFile(&widget, QStringLiteral(":/res/qss/normal/qss-NoSuchWidget.qss")));
        QCOMPARE(widget.styleSheet(), QStringLiteral("QWidget { color: red; }"));
        QVERIFY(applyStyleSheetFile(&widget, QStringLiteral(":/res/qss/normal/qss-ZTitleBar.qss")));
        QVERIFY(widget.styleSheet().startsWith("ZTitleBar"));
    }

    // Every picture a built-in style sheet names exists among the resources.
    void styleSheetPicturesExist()
    {
        // Captures what stands between the parentheses of url(...), which must be a bare path
        // without quotes to be found below.
        const QRegularExpression url(QStringLiteral("url\\(([^)]+)\\)"));
        int sheets = 0;
        int pictures = 0;
        QDirIterator it(QStringLiteral(":/res/qss"), QStringList{QStringLiteral("*.qss")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            ++sheets;
            auto matches = url.globalMatch(::readTextFile(path));
            while (matches.hasNext()) {
                const QString picture = matches.next().captured(1).trimmed();
                QVERIFY2(QFile::exists(picture), qPrintable(path + ": " + picture));
                // Existing is not enough: the picture must also decode, which fails for a damaged
                // file or a format that Qt cannot read here.
                QVERIFY2(!QImage(picture).isNull(), qPrintable(path + ": " + picture));
                ++pictures;
            }
        }
        // Without these counts a wrong resource path or pattern would find nothing and the test
        // would pass without a check.
        QVERIFY(sheets >= 3);
        QVERIFY(pictures > 0);
    }

    void styleComboPopup()
    {
        QComboBox combo;
        combo.addItems({QStringLiteral("one"), QStringLiteral("two")});
        ::styleComboPopup(&combo);

        // The list view sits in a top-level window of its own, and the flags have to be set on
        // that one.
        const QWidget *popup = combo.view()->window();
        QVERIFY(popup != &combo);
        const Qt::WindowFlags flags = popup->windowFlags();
        // Compares the whole window type, because Qt::Popup is made of several bits, one of them
        // shared with Qt::Window.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Popup);
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QVERIFY(flags.testFlag(Qt::NoDropShadowWindowHint));
        QVERIFY(popup->testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(QByteArray(combo.itemDelegate()->metaObject()->className()), QByteArray("QStyledItemDelegate"));
        // The combo box owns the delegate, since setting a delegate on a view or combo box does
        // not pass ownership.
        QCOMPARE(combo.itemDelegate()->parent(), &combo);
    }

    // The shadow is the picture the live drop shadow effect drew, to the pixel, but it is rendered
    // once: a child's repaint leaves it alone, a new size of the frame renders it again.
    void dropShadowIsDrawnOnce()
    {
        // Builds the same window twice, so that the way the shadow is made is the only difference
        // between the pictures. The frame and label belong to the window through their parents and
        // go with it.
        struct Window
        {
            QWidget window;
            QFrame *frame = new QFrame(&window);
            QLabel *label = new QLabel(QStringLiteral("Pressure"), frame);

            explicit Window(bool live)
            {
                // Leaves the background transparent, so the shadow's alpha survives in the grabbed
                // picture and can be compared.
                window.setAttribute(Qt::WA_TranslucentBackground);
                window.resize(260, 180);
                frame->setObjectName(QStringLiteral("body"));
                frame->setStyleSheet(QStringLiteral("#body { background-color: white; border: 1px solid "
                                                    "rgb(235, 235, 235); border-radius: 8px; }"));
                frame->setGeometry(10, 10, 240, 160);
                label->move(20, 20);
                if (live) {
                    auto *effect = new QGraphicsDropShadowEffect(frame);
                    effect->setOffset(0, 0);
                    effect->setColor(windowShadowColour());
                    effect->setBlurRadius(windowShadowBlurRadius);
                    frame->setGraphicsEffect(effect);
                } else {
                    ::setDropShadow(frame, windowShadowColour(), windowShadowBlurRadius);
                }
            }
            // Renders the window without showing it; one fixed format lets the pixels of both
            // pictures be compared directly.
            QImage picture() { return window.grab().toImage().convertToFormat(QImage::Format_ARGB32); }
        };

        Window live(true);
        Window cached(false);
        QVERIFY(!cached.frame->graphicsEffect());
        WindowShadow *shadow = WindowShadow::of(cached.frame);
        QVERIFY(shadow);
        QCOMPARE(shadow->colour(), QColor(100, 100, 108, 100));
        QCOMPARE(shadow->blurRadius(), 10.0);
        // The frame's rectangle grown by the blur radius on each side: (10, 10, 240, 160) with 10
        // gives (0, 0, 260, 180).
        QCOMPARE(shadow->geometry(), QRect(0, 0, 260, 180));
        // The shadow reaches beyond the frame and must let clicks through to what lies there.
        QVERIFY(shadow->testAttribute(Qt::WA_TransparentForMouseEvents));

        const QImage expected = live.picture();
        QImage actual = cached.picture();
        QCOMPARE(actual.size(), expected.size());
        // The shadow around the frame is the same to the bit; on the frame, only the rounding of its
        // anti-aliased corners differs (the effect drew the frame through a picture of its own).
        int largest = 0;
        int outsideTheFrame = 0;
        for (int y = 0; y < actual.height(); ++y)
            for (int x = 0; x < actual.width(); ++x) {
                const QRgb a = actual.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                // Keeps the largest difference of a single channel over the whole picture, so one
                // bad pixel is enough to fail the limit below.
                largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
                if (a != b && !cached.frame->geometry().contains(x, y))
                    ++outsideTheFrame;
            }
        QCOMPARE(outsideTheFrame, 0);
        QVERIFY2(largest <= 3, QByteArray::number(largest).constData());
        // At x = 5 the point lies outside the frame, which starts at 10. This rules out that the
        // pictures agree only because neither has a shadow.
        QVERIFY(qAlpha(actual.pixel(5, 90)) > 0); // the shadow left of the frame

        // The cache key changes when a pixmap is painted anew, so an equal key shows that the same
        // picture was used again.
        const qint64 rendered = shadow->picture().cacheKey();
        cached.label->setText(QStringLiteral("Pressure 4000"));
        cached.picture();
        QCOMPARE(shadow->picture().cacheKey(), rendered);

        cached.frame->setGeometry(20, 20, 200, 120);
        cached.picture(); // a window not shown hands out the frame's move and resize here
        // Again grown by 10 on each side: (20, 20, 200, 120) becomes (10, 10, 220, 140).
        QCOMPARE(shadow->geometry(), QRect(10, 10, 220, 140));
        QVERIFY(shadow->picture().cacheKey() != rendered);
        QCOMPARE(shadow->picture().size(), QSize(220, 140));

        cached.frame->hide();
        // Asks isHidden(), as isVisible() would be false throughout for a window that is not
        // shown.
        QVERIFY(shadow->isHidden());
        cached.frame->show();
        QVERIFY(!shadow->isHidden());

        // A second call replaces the shadow; the frame takes its shadow with it.
        ::setDropShadow(cached.frame, windowShadowColour(), 4);
        // Counting the children shows that the old shadow is gone and not just covered by the new
        // one.
        QCOMPARE(cached.window.findChildren<WindowShadow *>().size(), 1);
        QCOMPARE(WindowShadow::of(cached.frame)->blurRadius(), 4.0);
        delete cached.frame;
        // Tries again while events are handled, so the shadow may also be removed a little after
        // the frame.
        QTRY_VERIFY(cached.window.findChildren<WindowShadow *>().isEmpty());
    }
};

OX_REGISTER_QTEST(TestUiHelpers);
#include "tst_uihelpers.moc"
