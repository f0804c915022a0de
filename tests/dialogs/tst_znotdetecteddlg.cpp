/*
 * Checks the notice shown when no device is found: its fixed layout, its close button and its
 * change of language. Child widgets are looked up by object name, so renaming one in the dialog
 * breaks these tests. Each test builds its own notice on the stack, and only the close test shows
 * it, since the others read properties that are set without showing.
 */
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "dialogs/znotdetecteddlg.h"
#include "tests/common/hangguard.h"
#include "tests/common/markingtranslator.h"
#include "tests/common/qtestregistry.h"
#include "widgets/windowshadow.h"
#include "widgets/ztitlebar.h"

class TestZNotDetectedDlg : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        ZNotDetectedDlg notice;
        // The whole flag value is compared, so an additional window flag fails the test as well as
        // a missing one.
        QCOMPARE(int(notice.windowFlags()), 0x901);
        QVERIFY(notice.testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(notice.size(), QSize(720, 380));
        QVERIFY(notice.styleSheet().contains(QStringLiteral("diconnected_500x230.png")));
        QCOMPARE(notice.windowTitle(), QStringLiteral("ORLIX Pen Tablet"));

        auto *frame = notice.findChild<QFrame *>(QStringLiteral("nddFrame"));
        QVERIFY(frame);
        // The frame leaves 10 pixels free on each side (720 - 2 * 10 = 700, 380 - 2 * 10 = 360),
        // as much as the shadow's blur radius below.
        QCOMPARE(frame->geometry(), QRect(10, 10, 700, 360));
        WindowShadow *shadow = WindowShadow::of(frame);
        QVERIFY(shadow);
        QCOMPARE(shadow->colour(), QColor(100, 100, 108, 100));
        QCOMPARE(shadow->blurRadius(), 10.0);

        auto *bar = notice.findChild<ZTitleBar *>(QStringLiteral("nddWidgetTitle"));
        QVERIFY(bar);
        // The bar lies 1 pixel inside the frame on the left, right and top: 700 - 2 = 698.
        QCOMPARE(bar->geometry(), QRect(1, 1, 698, 32));
        QCOMPARE(bar->buttons(), int(ZTitleBar::CloseButton));
        QCOMPARE(bar->attachedWindow(), &notice);
        QCOMPARE(bar->findChild<QPushButton *>(QStringLiteral("close"))->pos(), QPoint(698 - 36, 4));

        auto *message = notice.findChild<QLabel *>(QStringLiteral("labelMsg"));
        QCOMPARE(message->text(), QStringLiteral("No available device detected, please check if the device USB "
                                                 "cable is connected."));
        // A QImage that fails to load has size 0 x 0, so this also proves that the picture is
        // built into the resources.
        QCOMPARE(QImage(QStringLiteral(":/res/image/comm/diconnected_500x230.png")).size(), QSize(500, 230));
    }

    void closeButtonClosesNotice()
    {
        ZNotDetectedDlg notice;
        notice.show();
        QVERIFY(QTest::qWaitForWindowExposed(&notice, kHangGuardMs));
        auto *bar = notice.findChild<ZTitleBar *>();
        QTest::mouseClick(bar->findChild<QPushButton *>(QStringLiteral("close")), Qt::LeftButton);
        QVERIFY(!notice.isVisible());
        // Closing must only hide the notice: it lives on the stack here and has to be showable
        // again.
        notice.show();
        QVERIFY(notice.isVisible());
    }

    void retranslate()
    {
        ZNotDetectedDlg notice;
        MarkingTranslator translator("ZNotDetectedDlg");
        QVERIFY(QCoreApplication::installTranslator(&translator));
        notice.retranslate();
        QCoreApplication::removeTranslator(&translator);
        // The marked texts outlast the translator, because they were set by retranslate() and
        // change only when it runs again below.
        QCOMPARE(notice.windowTitle(), QStringLiteral("[ORLIX Pen Tablet]"));
        QVERIFY(notice.findChild<QLabel *>(QStringLiteral("labelMsg"))->text().startsWith("[No available device"));
        notice.retranslate();
        QCOMPARE(notice.windowTitle(), QStringLiteral("ORLIX Pen Tablet"));
    }
};

OX_REGISTER_QTEST(TestZNotDetectedDlg);
#include "tst_znotdetecteddlg.moc"
