// The diagnosis: the lines of its report, the installed Stylink builds recognised by their digests,
// and the live packet texts, which it shows only while it is visible.

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include "config/monitorrecord.h"
#include "dialogs/diagnosereport.h"
#include "dialogs/stylinkcheck.h"
#include "dialogs/zdiagnosedlg.h"
#include "service/hid/tabletdeviceinfo.h"
#include "service/pen/tabletpacketwrapper.h"
#include "tests/common/qtestregistry.h"
#include "tests/common/tempdatahome.h"

namespace {

// The status tests compare whole lines, so this markup must match the report's failure markup
// character for character.
QString red(const QString &text)
{
    return "<label style='color:red;'>" + text + "</label>";
}

// A SHA-256 digest is 32 bytes, so this returns 64 lower-case hex digits. The tables given to
// setDigestTables() are keyed by it, which lets a short byte string play the part of a library
// build.
QString digestOf(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Points one of the stand-in's variables at a file for the lifetime of the object.
class InstalledLibrary
{
public:
    // Only the pointer is kept, so the variable name must outlive the object; the callers pass
    // string literals.
    InstalledLibrary(const char *variable, const QString &path) : variable(variable)
    {
        qputenv(variable, path.toUtf8());
    }
    // The variable is removed, not set back to an earlier value. This also clears a value that a
    // test has written over the same variable in the meantime, as installedLibrariesByDigest()
    // does.
    ~InstalledLibrary() { qunsetenv(variable); }
    // A copy would unset the variable as soon as it was destroyed, while the original still counts
    // on it.
    InstalledLibrary(const InstalledLibrary &) = delete;
    InstalledLibrary &operator=(const InstalledLibrary &) = delete;

private:
    const char *variable;
};

// Only status, x and the lower button vary. y 200 and pressure 300 are fixed, and
// livePacketsWhileShown() expects them in its texts.
QVariant penPacket(int status, int x, uint8_t lowerButton = 0)
{
    TabletPenPacketWrapper wrapper(TabletPenPacket(status, x, 200, 300, 0, 0, 0, lowerButton, 0), TabletPenPacket());
    // Six different values, so a swapped pair would show up in the "ix iy ex ey wx wy" line.
    wrapper.mapped = {1, 2, 3, 4, 5, 6};
    return QVariant::fromValue(wrapper);
}

QVariant keyPacket(uint16_t key, uint8_t pressed)
{
    return QVariant::fromValue(TabletComponentPacketWrapper(TabletKeyPacket(key, pressed, 0)));
}

} // namespace

class TestZDiagnoseDlg : public QObject
{
    Q_OBJECT

private slots:
    // "Windows 11" needs three things at once: version "10", a kernel of exactly three parts, and
    // a numeric third part that is high enough. 22000 passes and 19045 does not; the rows after
    // them break one condition each.
    void osLine_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("kernel");
        QTest::addColumn<QString>("line");
        QTest::newRow("Windows 11") << "windows"
                                    << "10"
                                    << "10.0.22631"
                                    << "Windows 11 10.0.22631  x86_64";
        QTest::newRow("first build of 11") << "windows"
                                           << "10"
                                           << "10.0.22000"
                                           << "Windows 11 10.0.22000  x86_64";
        QTest::newRow("Windows 10") << "windows"
                                    << "10"
                                    << "10.0.19045"
                                    << "Windows 10 10.0.19045  x86_64";
        // The build 22631 would be high enough, but the fourth part keeps the name at Windows 10.
        QTest::newRow("four parts") << "windows"
                                    << "10"
                                    << "10.0.22631.2861"
                                    << "Windows 10 10.0.22631.2861  x86_64";
        // A build that is not a number falls back to the plain version and is still printed as it
        // came.
        QTest::newRow("not a number") << "windows"
                                      << "10"
                                      << "10.0.x22631"
                                      << "Windows 10 10.0.x22631  x86_64";
        // The high build alone is not enough: with version 8.1 the name follows the version.
        QTest::newRow("other version") << "windows"
                                       << "8.1"
                                       << "6.3.22631"
                                       << "Windows 8.1 6.3.22631  x86_64";
        QTest::newRow("macOS") << "osx"
                               << "14.2"
                               << "23.2.0"
                               << "macOS 14.2 23.2.0  x86_64";
        // An empty type keeps the blank that follows it, so the line starts with a space.
        QTest::newRow("no type") << ""
                                 << "12"
                                 << "6.1.0"
                                 << " 12 6.1.0  x86_64";
    }
    void osLine()
    {
        QFETCH(QString, type);
        QFETCH(QString, version);
        QFETCH(QString, kernel);
        QFETCH(QString, line);
        // The architecture is passed in, so the expected lines do not depend on the machine that
        // runs the test. It is set off by two blanks.
        QCOMPARE(osDescriptionText(type, version, kernel, "x86_64"), line);
    }

    void statusLine_data()
    {
        // The status is a set of bits: 1 for the pointer, 2 for the keyboard, 4 for the Wintab
        // client. 7 is all three, 3 lacks the client, and 6 = 2 + 4 lacks the pointer.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("os");
        QTest::addColumn<bool>("x86");
        QTest::addColumn<bool>("x64");
        QTest::addColumn<QString>("line");
        const QString x64Os = "Windows 11 10.0.22631  x86_64";
        const QString x86Os = "Windows 10 10.0.19045  i386";
        const QString ok = "Driver Status: Pointer OK, Keyboard OK";
        // A library that is found leaves a blank after its version, before the comma and at the
        // end of the line; one that is not found has no such blank.
        const QString libraries = ", Stylink.dll x86 1.2.6.4 , Stylink.dll x64 1.2.6.5 ";
        QTest::newRow("all well") << 7 << x64Os << true << true << ok + ", Wintab OK" + libraries;
        // The client bit is set, yet Wintab counts as failed, because the system text names x86_64
        // and the x64 library is missing.
        QTest::newRow("no x64 library on x64") << 7 << x64Os << true << false
                                               << ok + ", " + red("Wintab x64 failure") +
                                                      ", Stylink.dll x86 1.2.6.4 , " + red("Stylink.dll x64 not found");
        // The same input on an i386 system: Wintab is fine without the x64 library, which is still
        // listed as not found.
        QTest::newRow("no x64 library on x86")
            << 7 << x86Os << true << false
            << ok + ", Wintab OK, Stylink.dll x86 1.2.6.4 , " + red("Stylink.dll x64 not found");
        // Without bit 4 the x86 failure is reported even though both libraries are there.
        QTest::newRow("no client") << 3 << x64Os << true << true << ok + ", " + red("Wintab x86 failure") + libraries;
        // The client bit and the x64 library are both missing here, but only the x86 failure is
        // named, so the client bit is decided first.
        QTest::newRow("nothing") << 0 << x64Os << false << false
                                 << "Driver Status: " + red("Pointer failure") + ", " + red("Keyboard failure") + ", " +
                                        red("Wintab x86 failure") + ", " + red("Stylink.dll x86 not found") + ", " +
                                        red("Stylink.dll x64 not found");
        // The system text is just the architecture, which is enough to be taken for x64. The
        // missing x86 library does not turn Wintab into a failure.
        QTest::newRow("keyboard only, client")
            << 6 << "x86_64" << false << true
            << "Driver Status: " + red("Pointer failure") + ", Keyboard OK, Wintab OK, " +
                   red("Stylink.dll x86 not found") + ", Stylink.dll x64 1.2.6.5 ";
    }
    void statusLine()
    {
        QFETCH(int, status);
        QFETCH(QString, os);
        QFETCH(bool, x86);
        QFETCH(bool, x64);
        QFETCH(QString, line);
        // Both versions are passed in every row, so the rows with false also prove that a version
        // is not printed for a library that was not found.
        QCOMPARE(driverStatusText(status, os, {x86, "1.2.6.4"}, {x64, "1.2.6.5"}), line);
    }

    // Device and monitor strings are escaped; a "%1" in them stays text.
    void deviceAndScreenLines()
    {
        TabletDeviceInfo device;
        device.model = "TM09";
        // Small ids are padded to two hex digits, 0x04, while the longer 0x1005 below is printed
        // in full.
        device.productId = 0x04;
        device.extraText = "V1.2";
        device.maximumX = 50800;
        device.maximumY = 31750;
        QCOMPARE(deviceText(device), "Device: TM09, 0x04, [ver]{V1.2}, [size]{50800 x 31750}");
        device.productId = 0x1005;
        device.model = "<b>T&M</b>";
        // Chained arg() calls would take this "%1" for a place marker and put a later value there,
        // so the text has to come through unchanged.
        device.extraText = "%1 <img src=x>";
        QCOMPARE(deviceText(device),
                 "Device: &lt;b&gt;T&amp;M&lt;/b&gt;, 0x1005, [ver]{%1 &lt;img src=x&gt;}, [size]{50800 x 31750}");

        // Without monitors there is no desktop line either.
        QVERIFY(screenTexts({}).isEmpty());
        MonitorRecord first;
        first.index = 0;
        first.adapterName = "\\\\.\\DISPLAY1";
        first.pnpId = "DEL4321";
        first.monitorRect = QRect(0, 0, 1920, 1080);
        // The desktop line shows this field as stored and does not work it out from the screens:
        // their union would also be 3200x1080, but would start at -1280.
        first.desktopBox = QRect(0, 0, 3200, 1080);
        first.primary = true;
        MonitorRecord second = first;
        // Indexes count from 0 and the report counts from 1, so index 1 becomes "screen-2".
        second.index = 1;
        second.adapterName = "<script>%2";
        second.pnpId = "OXL1&5";
        second.monitorRect = QRect(-1280, 56, 1280, 1024);
        // A screen that is not primary keeps the blank before the missing "{primary}", so its line
        // ends in a space.
        second.primary = false;
        QCOMPARE(screenTexts({first, second}),
                 QStringList({"Screen: [desktop] {0,0,3200x1080}",
                              "&nbsp;&nbsp;&nbsp;&nbsp;screen-1 [name] {\\\\.\\DISPLAY1} [code] {DEL4321} [rect] "
                              "{0,0,1920x1080} {primary}",
                              "&nbsp;&nbsp;&nbsp;&nbsp;screen-2 [name] {&lt;script&gt;%2} [code] {OXL1&amp;5} [rect] "
                              "{-1280,56,1280x1024} "}));
        // Each line is followed by a break, the last one included.
        QCOMPARE(diagnosticReportHtml({"a", "b"}), "a<br>b<br>");
    }

    // The built-in table holds the library this build made, under the version of its resource.
    void builtInTableKnowsThisBuild()
    {
#ifdef OX_STYLINK_LIBRARY
        QFile library(QStringLiteral(OX_STYLINK_LIBRARY));
        QVERIFY(library.open(QIODevice::ReadOnly));
        const QString digest = sha256Hex(library);
        QCOMPARE(digest.size(), 64);
        // The whole table is compared, so a changed library, a changed version or an additional
        // entry fails here. The table has to be brought up to date together with the library.
        QCOMPARE(libraryDigestsX64(), (LibraryDigestTable{{digest, "1.2.6.5"}}));
#endif
        // This stands outside the #ifdef: the x86 table is expected to be empty even where no
        // library was built.
        QVERIFY(libraryDigestsX86().isEmpty());
    }

    // Known: its version; unknown or missing: "not found".
    void installedLibrariesByDigest()
    {
        QTemporaryDir folder;
        const QByteArray x64Bytes("64-bit library");
        const QByteArray x86Bytes("32-bit library");
        QVERIFY(writeFile(folder.path() + "/x64.dll", x64Bytes));
        QVERIFY(writeFile(folder.path() + "/x86.dll", x86Bytes));
        const InstalledLibrary x64("OX_INSTALLED_STYLINK_X64", folder.path() + "/x64.dll");
        // This file is never written. The x86 table below does know a digest, so "not found" comes
        // from the missing file and not from an empty table.
        const InstalledLibrary x86("OX_INSTALLED_STYLINK_X86", folder.path() + "/missing.dll");

        ZDiagnoseDlg dialog;
        auto *info = dialog.findChild<QTextEdit *>("editInfo");
        // The x64 table comes first, then the x86 one. The tables must be set before the report is
        // built, as they decide which version it names.
        dialog.setDigestTables({{digestOf(x64Bytes), "9.8.7.6"}}, {{digestOf(x86Bytes), "1.1.1.1"}});
        dialog.buildDiagnosticReport();
        // The plain text turns the breaks into newlines and drops the red markup, so the checks
        // below look for bare words.
        QString report = info->toPlainText();
        // HTML shows the two blanks before the architecture as one.
        QVERIFY2(report.startsWith("OS: " + ZDiagnoseDlg::osDescription().simplified() + "\nDriver Status:"),
                 qPrintable(report));
        QVERIFY2(report.contains("Stylink.dll x86 not found, Stylink.dll x64 9.8.7.6"), qPrintable(report));

        // The same file under a digest the table does not know.
        qputenv("OX_INSTALLED_STYLINK_X86", QFile::encodeName(folder.path() + "/x86.dll"));
        // The x64 file is still in place, but its table now holds only the digest of other bytes,
        // so it must become "not found". The x86 variable now points to a real file with a known
        // digest.
        dialog.setDigestTables({{digestOf("another build"), "9.8.7.6"}}, {{digestOf(x86Bytes), "1.1.1.1"}});
        // The report has to be built again, since the text in the window is still that of the
        // earlier tables.
        dialog.buildDiagnosticReport();
        report = info->toPlainText();
        QVERIFY2(report.contains("Stylink.dll x86 1.1.1.1 , Stylink.dll x64 not found"), qPrintable(report));
    }

    void componentTexts_data()
    {
        QTest::addColumn<QVariant>("packet");
        QTest::addColumn<QString>("text");
        QTest::newRow("key pressed") << keyPacket(3, 1) << "Key id:3 pressed";
        QTest::newRow("key released") << keyPacket(3, 0) << "Key id:3 release";
        // The second value of a dial packet selects the word: 1 is left, 2 is right and 0 is the
        // dial's own key, shown as "switch".
        QTest::newRow("dial left") << QVariant::fromValue(TabletComponentPacketWrapper(TabletDialPacket(1, 1)))
                                   << "Dial id:1 left";
        QTest::newRow("dial right") << QVariant::fromValue(TabletComponentPacketWrapper(TabletDialPacket(2, 2)))
                                    << "Dial id:2 right";
        QTest::newRow("dial key") << QVariant::fromValue(TabletComponentPacketWrapper(TabletDialPacket(1, 0)))
                                  << "Dial id:1 switch";
        QTest::newRow("touch") << QVariant::fromValue(TabletComponentPacketWrapper(TabletTouchPacket(1, 5)))
                               << "Touch gesture id:5";
        // A wrapper made without a packet yields an empty text, not a placeholder.
        QTest::newRow("none") << QVariant::fromValue(TabletComponentPacketWrapper()) << "";
    }
    void componentTexts()
    {
        QFETCH(QVariant, packet);
        QFETCH(QString, text);
        QCOMPARE(componentPacketText(packet.value<TabletComponentPacketWrapper>()), text);
    }

    // Hidden, packets are dropped; shown, a pen out of range keeps the text, and key and pen texts
    // replace each other.
    void livePacketsWhileShown()
    {
        ZDiagnoseDlg dialog;
        auto *data = dialog.findChild<QTextEdit *>("editData");
        // Both packets arrive before show(). The empty text after it proves that they are dropped
        // and not kept for later.
        dialog.showPenData(penPacket(PenTipDown, 100));
        dialog.showComponentData(keyPacket(1, 1));
        dialog.show();
        QCOMPARE(data->toPlainText(), QString());

        dialog.showPenData(penPacket(PenTipDown, 100, 1));
        // The first line comes from the packet itself, the second from the six mapped values that
        // penPacket() fills in.
        const QString pen = "Pen x:100 y:200 p:300 b:1\nInput ix:1 iy:2 ex:3 ey:4 wx:5 wy:6";
        QCOMPARE(data->toPlainText(), pen);
        // The x of 7 would be visible if this packet were used, so an unchanged text proves it was
        // ignored.
        dialog.showPenData(penPacket(PenOutOfRange, 7));
        QCOMPARE(data->toPlainText(), pen);
        dialog.showComponentData(keyPacket(2, 0));
        QCOMPARE(data->toPlainText(), QString("Key id:2 release"));
        // Hovering is still in range, so it replaces the key text; b is 0 because the lower button
        // was left at its default.
        dialog.showPenData(penPacket(PenHover, 9));
        QCOMPARE(data->toPlainText(), QString("Pen x:9 y:200 p:300 b:0\nInput ix:1 iy:2 ex:3 ey:4 wx:5 wy:6"));

        dialog.hide();
        // Key 4 must leave no trace. The pen text from before hide() is still there, so neither
        // hiding nor showing clears the window.
        dialog.showComponentData(keyPacket(4, 1));
        dialog.show();
        QVERIFY(data->toPlainText().startsWith("Pen x:9 "));
    }
};

// The class with Q_OBJECT is defined in this .cpp file, so the .moc included below is needed to
// build its meta-object, through which QTest finds the slots.
OX_REGISTER_QTEST(TestZDiagnoseDlg);
#include "tst_zdiagnosedlg.moc"
