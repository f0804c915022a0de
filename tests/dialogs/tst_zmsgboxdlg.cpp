/*
 * Checks a styled message box: its parent and style sheet, its smallest sizes, and that its text
 * fits. The two size tests put the box inside an 800 by 600 host, set text and buttons, show both
 * and wait until the host is exposed before they read any geometry. The pixel widths in the data
 * function drive the text test, which measures with the label's own font and compares the result
 * with the room the label got.
 */
#include <QLabel>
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
        // The parent is declared before the box, so the box is destroyed first and the parent
        // never deletes an object on the stack.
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
        // Qt::Widget replaces the dialog's window type, which makes the box an ordinary child that
        // becomes visible along with its host.
        box.setWindowFlags(Qt::Widget);
        box.setText(QStringLiteral("Done."));
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // A one-letter caption needs far less than 96 pixels, so the width checked below cannot
        // come from the text.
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

    // The text shows whole in the styled font: on one line when the box can be that wide, else
    // wrapped. Texts of about 0, 350 and 900 pixels.
    void textShowsWhole_data()
    {
        QTest::addColumn<int>("pixels");
        // With 0 pixels the loop below never runs and the text stays "Reset".
        QTest::newRow("short") << 0;
        QTest::newRow("wider than the minimum") << 350;
        QTest::newRow("wraps") << 900;
    }
    void textShowsWhole()
    {
        QFETCH(int, pixels);
        QWidget host;
        host.resize(800, 600);
        ZMsgboxDlg box(&host);
        box.setWindowFlags(Qt::Widget);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.ensurePolished();
        auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        // Polishing applies the style sheet's font; metrics taken earlier could measure a
        // different font from the one drawn.
        label->ensurePolished();
        const QFontMetrics metrics(label->font());
        QString text = QStringLiteral("Reset");
        while (metrics.horizontalAdvance(text) < pixels)
            text += QStringLiteral(" settings");
        box.setText(text);
        host.show();
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host, kHangGuardMs));
        const QRect room = label->contentsRect();
        // Wrapped text is measured at the label's real width with a practically unlimited height
        // (1 << 20), so only the width forces line breaks.
        const QSize need = label->wordWrap()
                               ? metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, text).size()
                               : metrics.size(0, text);
        QVERIFY2(need.width() <= room.width() && need.height() <= room.height(),
                 qPrintable(QStringLiteral("%1 x %2 in %3 x %4")
                                .arg(need.width())
                                .arg(need.height())
                                .arg(room.width())
                                .arg(room.height())));
        // The label's corner is mapped to box coordinates first, as its own position is relative
        // to its direct parent.
        QVERIFY(QRect(QPoint(), box.size()).contains(QRect(label->mapTo(&box, QPoint()), label->size())));
        QVERIFY(box.width() >= 360 && box.height() >= 160);
    }
};

OX_REGISTER_QTEST(TestZMsgboxDlg);
#include "tst_zmsgboxdlg.moc"
