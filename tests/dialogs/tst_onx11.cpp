// On an X server (Xvfb) with the xcb platform, where users saw what the offscreen platform does not
// show: the hotkey options dialog's body with the hotkey page as its parent, as the program builds
// it, and the middle-button paste of the selection into the shortcut capture edit.

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QScrollArea>
#include <QTest>

#include "config/resourcecatalogue.h"
#include "dialogs/zhotkeyoptiondlg.h"
#include "pages/zhotkeypanel.h"
#include "tests/common/qtestregistry.h"
#include "tests/common/tempdatahome.h"
#include "widgets/zhotkeycaptureedit.h"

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
};

OX_REGISTER_QTEST(TestOnX11);
#include "tst_onx11.moc"
