// The diagnosis's check of the installed Stylink libraries in a 64-bit system: a different file is
// placed as the 64-bit library and as the 32-bit one, and each is recognised by its own digest only.
// Where they lie depends on the width of the process that looks: a 64-bit process finds the 64-bit
// library in System32 and the 32-bit one in SysWOW64; a 32-bit process (WoW64) is shown SysWOW64 in
// place of System32 and reaches the real one as "Sysnative" (or with the redirection switched off).
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

#ifdef _WIN64
QString wow64Folder()
{
    wchar_t buffer[MAX_PATH + 1];
    const UINT length = GetSystemWow64DirectoryW(buffer, MAX_PATH + 1);
    return QString::fromWCharArray(buffer, int(length));
}
#else
QString windowsFolder()
{
    wchar_t buffer[MAX_PATH + 1];
    const UINT length = GetWindowsDirectoryW(buffer, MAX_PATH + 1);
    return QString::fromWCharArray(buffer, int(length));
}
#endif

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

#ifdef _WIN64
    const QString x64Path = systemFolder() + QStringLiteral("\\Stylink.dll");
    const QString x86Path = wow64Folder() + QStringLiteral("\\Stylink.dll");
#else
    // What a 32-bit process of a 64-bit system calls System32 is SysWOW64; Sysnative is the real one.
    const QString x64Path = windowsFolder() + QStringLiteral("\\Sysnative\\Stylink.dll");
    const QString x86Path = systemFolder() + QStringLiteral("\\Stylink.dll");
#endif
    const QByteArray x64Bytes = QByteArrayLiteral("MZ the 64-bit build of the library");
    const QByteArray x86Bytes = QByteArrayLiteral("MZ the 32-bit build of the library");

private slots:
    void initTestCase()
    {
#ifdef _WIN64
        QVERIFY2(!wow64Folder().isEmpty(), "the system has a folder of 32-bit system files (SysWOW64)");
        QVERIFY(QFileInfo(x86Path).absolutePath().compare(QFileInfo(x64Path).absolutePath(), Qt::CaseInsensitive) != 0);
#else
        BOOL wow64 = FALSE;
        QVERIFY(IsWow64Process(GetCurrentProcess(), &wow64));
        QVERIFY2(wow64, "the test runs as a 32-bit process of a 64-bit (WoW64) system");
#endif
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

        // After the 64-bit read each folder shows its own file again (for a 32-bit process: the
        // redirection is on again, System32 is SysWOW64 for this thread).
        QFile x86File(x86Path);
        QVERIFY(x86File.open(QIODevice::ReadOnly));
        QCOMPARE(x86File.readAll(), x86Bytes);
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
