// The diagnosis's check of the installed Stylink libraries in a WoW64 system: this 32-bit test
// places a different file as the 64-bit library (System32, reached through "Sysnative") and as the
// 32-bit one (what System32 shows a 32-bit process: SysWOW64), and each is recognised by its own
// digest only.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTest>
#include <windows.h>

#include "dialogs/stylinkcheck.h"
#include "tests/common/qtestregistry.h"

namespace {

QString systemFolder()
{
    wchar_t buffer[MAX_PATH + 1];
    const UINT length = GetSystemDirectoryW(buffer, MAX_PATH + 1);
    return QString::fromWCharArray(buffer, int(length));
}

QString windowsFolder()
{
    wchar_t buffer[MAX_PATH + 1];
    const UINT length = GetWindowsDirectoryW(buffer, MAX_PATH + 1);
    return QString::fromWCharArray(buffer, int(length));
}

QString digestOf(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return sha256Hex(buffer);
}

bool writeWhole(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

class TestWindowsStylinkCheck : public QObject
{
    Q_OBJECT

    // What a 32-bit process of a 64-bit system calls System32 is SysWOW64; Sysnative is the real one.
    const QString x64Path = windowsFolder() + QStringLiteral("\\Sysnative\\Stylink.dll");
    const QString x86Path = systemFolder() + QStringLiteral("\\Stylink.dll");
    const QByteArray x64Bytes = QByteArrayLiteral("MZ the 64-bit build of the library");
    const QByteArray x86Bytes = QByteArrayLiteral("MZ the 32-bit build of the library");

private slots:
    void initTestCase()
    {
        BOOL wow64 = FALSE;
        QVERIFY(IsWow64Process(GetCurrentProcess(), &wow64));
        QVERIFY2(wow64, "the test runs as a 32-bit process of a 64-bit (WoW64) system");
    }

    void cleanup()
    {
        QFile::remove(x64Path);
        QFile::remove(x86Path);
    }

    void eachWidthReadsItsOwnFile()
    {
        QVERIFY(writeWhole(x64Path, x64Bytes));
        QVERIFY(writeWhole(x86Path, x86Bytes));
        const LibraryDigestTable table{{digestOf(x64Bytes), QStringLiteral("3.5.9.13 x64")},
                                       {digestOf(x86Bytes), QStringLiteral("3.5.9.13 x86")}};
        QString version;
        QVERIFY(installedStylinkVersion(true, table, version));
        QCOMPARE(version, QStringLiteral("3.5.9.13 x64"));
        QVERIFY(installedStylinkVersion(false, table, version));
        QCOMPARE(version, QStringLiteral("3.5.9.13 x86"));

        // The redirection is on again after the 64-bit read: System32 is SysWOW64 for this thread.
        QFile redirected(x86Path);
        QVERIFY(redirected.open(QIODevice::ReadOnly));
        QCOMPARE(redirected.readAll(), x86Bytes);
    }

    void unknownOrMissingBuildIsNotRecognised()
    {
        QVERIFY(writeWhole(x86Path, x86Bytes));
        const LibraryDigestTable table{{digestOf(x64Bytes), QStringLiteral("3.5.9.13 x64")}};
        QString version;
        QVERIFY(!installedStylinkVersion(true, table, version)); // no 64-bit library installed
        QVERIFY(openInstalledStylink(true) == nullptr);
        QVERIFY(!installedStylinkVersion(false, table, version)); // a build the table does not know
        QVERIFY(openInstalledStylink(false) != nullptr);
    }
};

OX_REGISTER_QTEST(TestWindowsStylinkCheck);
#include "tst_winstylink.moc"
