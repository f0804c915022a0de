#include <QPushButton>
#include <QTest>

#include "dialogs/zmsgboxdlg.h"
#include "tests/common/hangguard.h"
#include "tests/common/qtestregistry.h"

class TestZMsgboxDlg : public QObject
{
    Q_OBJECT

private slots:
    void styledWithAndWithoutParent()
    {
        QWidget parent;
        ZMsgboxDlg withParent(&parent);
        ZMsgboxDlg alone;
        QCOMPARE(withParent.parentWidget(), &parent);
        QVERIFY(!alone.parentWidget());
        QVERIFY(withParent.styleSheet().contains(QStringLiteral("QMessageBox")));
        QCOMPARE(alone.styleSheet(), withParent.styleSheet());
    }

    // The box sizes itself when it is shown; a child box does the same arithmetic without a
    // platform window of its own.
    void sizes()
    {
        QWidget host;
        host.resize(800, 600);
        ZMsgboxDlg box(&host);
        box.setWindowFlags(Qt::Widget);
        box.setText(QStringLiteral("Done."));
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("Y"));
        host.show();
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host, kHangGuardMs));
        QVERIFY2(box.width() >= 360 && box.height() >= 160,
                 qPrintable(QStringLiteral("%1 x %2").arg(box.width()).arg(box.height())));
        for (QAbstractButton *button : box.buttons()) {
            QVERIFY(button->width() >= 96);
            QVERIFY(button->height() >= 24);
        }
    }
};

OX_REGISTER_QTEST(TestZMsgboxDlg);
#include "tst_zmsgboxdlg.moc"
