// On an X server (Xvfb) with the xcb platform, where users saw what the offscreen platform does not
// show: the hotkey options dialog's body with the hotkey page as its parent, as the program builds
// it, the middle-button paste of the selection into the shortcut capture edit, and the action
// editor's typed text while the focus goes to another window or to the context menu and back.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTextEdit>

#include "config/resourcecatalogue.h"
#include "config/tabletkeyboardaction.h"
#include "dialogs/zactionselectdlg.h"
#include "dialogs/zhotkeyoptiondlg.h"
#include "pages/zhotkeypanel.h"
#include "tests/common/hangguard.h"
#include "tests/common/qtestregistry.h"
#include "tests/common/tempdatahome.h"
#include "widgets/zhotkeycaptureedit.h"

namespace {

// Counts the focus-out events a widget gets.
class FocusOutCount : public QObject
{
public:
    explicit FocusOutCount(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut)
            ++count;
        return false;
    }
};

} // namespace

class TestOnX11 : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempDataHome> home;

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        home = std::make_unique<TempDataHome>();
        QVERIFY(loadResources());
    }
    void cleanupTestCase() { home.reset(); }

    // The rows lie on the dialog's white body: the scroll area around them shows no band of its own.
    void hotkeyOptionsOnWhite()
    {
        ZHotkeyPanel page;
        HotkeyOptions options;
        options.featureKey = 1;
        options.featureDial = 1;
        options.touchAvailable = 0;
        ZHotkeyOptionDlg dialog(options, &page);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QImage picture = dialog.grab().toImage();
        const QWidget *viewport = dialog.findChild<QScrollArea *>(QStringLiteral("hoScrollArea"))->viewport();
        const QRect area(viewport->mapTo(&dialog, QPoint(0, 0)), viewport->size());
        // The list's margins: 16 pixels at the left and at the top of the scrolled container.
        const auto white = [&picture](int x, int y) { return picture.pixelColor(x, y) == QColor(Qt::white); };
        for (int y = area.top(); y <= area.bottom(); ++y)
            QVERIFY2(white(area.left() + 8, y), qPrintable(QStringLiteral("left margin, y %1").arg(y)));
        for (int x = area.left() + 2; x < area.left() + 16; ++x) // inside the body frame's border
            QVERIFY2(white(x, area.top() + 8), qPrintable(QStringLiteral("top margin, x %1").arg(x)));
    }

    // The middle button pastes the selection into a plain line edit; the capture edit takes only keys.
    void noSelectionPaste()
    {
        QApplication::clipboard()->setText(QStringLiteral("not a key;Ctrl+Y"), QClipboard::Selection);
        for (const int mode : {int(ZHotkeyCaptureEdit::CaptureMode), int(ZHotkeyCaptureEdit::PlainMode)}) {
            ZHotkeyCaptureEdit edit;
            edit.setPlainMode(mode);
            edit.show();
            QVERIFY(QTest::qWaitForWindowExposed(&edit));
            QTest::mouseClick(&edit, Qt::MiddleButton);
            QCOMPARE(edit.text(),
                     mode == ZHotkeyCaptureEdit::PlainMode ? QStringLiteral("not a key;Ctrl+Y") : QString());
        }
    }

    // The typed text is the user's while the user can type in it: the focus going to another
    // window or to the text's context menu and back changes neither the text nor the cursor, so
    // typing goes on where it stopped. OK keeps the text without its outer white space.
    void typingGoesOnAfterTheFocusCameBack_data()
    {
        QTest::addColumn<bool>("contextMenu"); // else another window
        QTest::newRow("another window and back") << false;
        QTest::newRow("context menu opened and closed") << true;
    }
    void typingGoesOnAfterTheFocusCameBack()
    {
        QFETCH(bool, contextMenu);
        ZActionSelectDlg dialog(ActionSelectData{});
        dialog.show();
        dialog.activateWindow(); // no window manager activates it here
        QVERIFY(QTest::qWaitForWindowActive(&dialog, kHangGuardMs));
        auto *menu = dialog.findChild<QListWidget *>(QStringLiteral("asdMenu"));
        menu->setCurrentRow(0);
        dialog.findChild<QCheckBox *>(QStringLiteral("checkTextMode"))->setChecked(true);
        auto *edit = dialog.findChild<QTextEdit *>(QStringLiteral("asdTextEdit"));
        edit->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(edit->hasFocus(), kHangGuardMs);
        QTest::keyClicks(edit, "Hello ");
        QCOMPARE(edit->toPlainText(), QStringLiteral("Hello "));
        const FocusOutCount focusOut(edit);

        if (contextMenu) {
            const QPoint at = edit->viewport()->rect().center();
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, edit->viewport()->mapToGlobal(at));
            QApplication::sendEvent(edit->viewport(), &event);
            QTRY_VERIFY_WITH_TIMEOUT(QApplication::activePopupWidget(), kHangGuardMs);
            QCOMPARE(focusOut.count, 1);
            QCOMPARE(edit->toPlainText(), QStringLiteral("Hello "));
            QApplication::activePopupWidget()->close();
        } else {
            QWidget other;
            other.resize(200, 100);
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other, kHangGuardMs));
            QTRY_COMPARE_WITH_TIMEOUT(focusOut.count, 1, kHangGuardMs);
            QCOMPARE(edit->toPlainText(), QStringLiteral("Hello "));
            dialog.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&dialog, kHangGuardMs));
        }
        QTRY_VERIFY_WITH_TIMEOUT(edit->hasFocus(), kHangGuardMs);
        QTest::keyClicks(edit, "World");
        QCOMPARE(edit->toPlainText(), QStringLiteral("Hello World"));
        QCOMPARE(edit->textCursor().position(), 11);

        QTest::keyClicks(edit, " ");
        dialog.findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
        QCOMPARE(dialog.QDialog::result(), int(QDialog::Accepted));
        const auto typed = std::dynamic_pointer_cast<TabletKeyboardAction>(dialog.result().action);
        QVERIFY(typed);
        QCOMPARE(typed->keys, QStringLiteral("Hello World"));
        QCOMPARE(typed->mode, int(KeyboardText));
    }
};

OX_REGISTER_QTEST(TestOnX11);
#include "tst_onx11.moc"
