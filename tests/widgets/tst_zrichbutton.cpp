// The action row: ending the description's editing, the order of its signals, and the layout
// without the icon button.

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "tests/common/qtestregistry.h"
#include "widgets/zrichbutton.h"

namespace {

// A row in a shown dialog, its description being edited.
struct EditingRow
{
    EditingRow()
    {
        dialog.resize(340, 84);
        row = new ZRichButton(&dialog);
        row->move(10, 10);
        row->setTexts(QStringLiteral("K1"), QStringLiteral("Brush"), QStringLiteral("Ctrl+B"));
        edit = row->findChild<QLineEdit *>(QStringLiteral("editTitle"));
        QObject::connect(row, &ZRichButton::titleTextFinished, row,
                         [this](const QString &text) { events << QStringLiteral("finished:") + text; });
        QObject::connect(row, &ZRichButton::clickButton, row, [this] { events << QStringLiteral("clickButton"); });
        QObject::connect(row, &ZRichButton::clickIcon, row, [this] { events << QStringLiteral("clickIcon"); });
    }

    bool startEditing()
    {
        dialog.show();
        dialog.activateWindow();
        if (!QTest::qWaitForWindowActive(&dialog))
            return false;
        QTest::mouseClick(edit, Qt::LeftButton); // takes the focus only by click
        QTest::keyClicks(edit, QStringLiteral(" tip"));
        return edit->hasFocus();
    }

    QDialog dialog;
    ZRichButton *row = nullptr;
    QLineEdit *edit = nullptr;
    QStringList events;
};

} // namespace

class TestZRichButton : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        ZRichButton row;
        QCOMPARE(row.size(), QSize(320, 64));
        auto *edit = row.findChild<QLineEdit *>(QStringLiteral("editTitle"));
        QCOMPARE(edit->placeholderText(), QStringLiteral("Custom description content"));
        QCOMPARE(edit->focusPolicy(), Qt::ClickFocus);
        row.setTexts(QStringLiteral("Tip"), QStringLiteral("Pressure"), QStringLiteral("Left Click"));
        auto *content = row.findChild<QPushButton *>(QStringLiteral("btnContent"));
        QCOMPARE(content->text(), QStringLiteral("Left Click"));
        QCOMPARE(content->toolTip(), QStringLiteral("Left Click"));
        QCOMPARE(row.findChild<QLabel *>(QStringLiteral("labelTitle"))->text(), QStringLiteral("Tip"));
        QCOMPARE(edit->text(), QStringLiteral("Pressure"));
        QVERIFY(!row.styleSheet().isEmpty());
    }

    void escapeEndsEditing()
    {
        EditingRow host;
        QVERIFY(host.startEditing());
        QTest::keyClick(host.edit, Qt::Key_Escape);
        QVERIFY(!host.edit->hasFocus());
        QCOMPARE(host.edit->text(), QStringLiteral("Brush tip"));
        QCOMPARE(host.events, QStringList{QStringLiteral("finished:Brush tip")});
        // Escape ended the editing only: the dialog around the row stays open.
        QVERIFY(host.dialog.isVisible());
    }

    void buttonClickEndsEditingFirst_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("signal");
        QTest::newRow("content") << QStringLiteral("btnContent") << QStringLiteral("clickButton");
        QTest::newRow("icon") << QStringLiteral("btnIcon") << QStringLiteral("clickIcon");
    }

    void buttonClickEndsEditingFirst()
    {
        QFETCH(QString, button);
        QFETCH(QString, signal);
        EditingRow host;
        QVERIFY(host.startEditing());
        QTest::mouseClick(host.row->findChild<QPushButton *>(button), Qt::LeftButton);
        QVERIFY(!host.edit->hasFocus());
        QCOMPARE(host.events, (QStringList{QStringLiteral("finished:Brush tip"), signal}));

        // Without editing, the click alone.
        host.events.clear();
        QTest::mouseClick(host.row->findChild<QPushButton *>(button), Qt::LeftButton);
        QCOMPARE(host.events, QStringList{signal});
    }

    void hideIconButton()
    {
        ZRichButton row;
        row.hideIconButton();
        auto *content = row.findChild<QPushButton *>(QStringLiteral("btnContent"));
        QCOMPARE(content->geometry().left(), 1);
        QCOMPARE(content->geometry().right(), row.width() - 2);
        QCOMPARE(content->geometry().top(), 25);
        QVERIFY(content->styleSheet().contains(QLatin1String("border-bottom-left-radius: 12px;")));
        QVERIFY(!content->styleSheet().contains(QLatin1String("border-bottom-left-radius: 0px;")));
        auto *edit = row.findChild<QLineEdit *>(QStringLiteral("editTitle"));
        QCOMPARE(edit->geometry(), QRect(59, 1, 260, 23));
        QCOMPARE(row.findChild<QLabel *>(QStringLiteral("labelTitle"))->pos(), QPoint(5, 1));
        QVERIFY(row.findChild<QFrame *>(QStringLiteral("frameLine1"))->isHidden());
        QCOMPARE(row.findChild<QFrame *>(QStringLiteral("frameLine2"))->geometry(), QRect(1, 24, 318, 1));
        QVERIFY(row.findChild<QPushButton *>(QStringLiteral("btnIcon"))->isHidden());
    }
};

OX_REGISTER_QTEST(TestZRichButton);
#include "tst_zrichbutton.moc"
