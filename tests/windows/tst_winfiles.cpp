// A file operation that Windows refuses names Windows' reason: the calls report through
// GetLastError, not errno, so the message is the one FormatMessageW gives for the error.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <windows.h>

#include "config/fileplatform.h"
#include "config/xmlfile.h"
#include "tests/common/qtestregistry.h"

namespace {

// Windows' own words for the error, as the helper should give them.
QString windowsMessage(DWORD code)
{
    wchar_t *buffer = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, code, 0, reinterpret_cast<wchar_t *>(&buffer), 0, nullptr);
    const QString text = length ? QString::fromWCharArray(buffer, int(length)).trimmed() : QString();
    LocalFree(buffer);
    return text;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Opens the file or folder as another program may: reading, with no share of deletion, so that
// no rename may take it away meanwhile.
HANDLE holdOpen(const QString &path)
{
    return CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()), GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
                       nullptr);
}

} // namespace

class TestWindowsFiles : public QObject
{
    Q_OBJECT

private slots:
    // The rename refused: both names stay as they were, and the reason is Windows' message for
    // the refusal, never the C library's reading of an errno that the call did not set.
    void refusedRenameNamesWindowsReason_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<int>("code"); // the error Windows gives
        QTest::newRow("the file is missing") << "missing" << int(ERROR_FILE_NOT_FOUND);
        QTest::newRow("the target is a folder") << "folder" << int(ERROR_ACCESS_DENIED);
        QTest::newRow("the target is held open") << "held" << int(ERROR_ACCESS_DENIED);
    }
    void refusedRenameNamesWindowsReason()
    {
        QFETCH(QString, obstacle);
        QFETCH(int, code);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString from = folder.filePath("comm.xml.new");
        const QString to = folder.filePath("comm.xml");
        if (obstacle != "missing")
            QVERIFY(writeFile(from, "new"));
        HANDLE held = INVALID_HANDLE_VALUE;
        if (obstacle == "folder") {
            QVERIFY(QDir().mkpath(to));
        } else {
            QVERIFY(writeFile(to, "old"));
            if (obstacle == "held") {
                held = holdOpen(to);
                QVERIFY(held != INVALID_HANDLE_VALUE);
            }
        }
        errno = 0; // what the C library would read as "No error"
        QString error;
        const bool moved = replaceFile(from, to, &error);
        if (held != INVALID_HANDLE_VALUE)
            CloseHandle(held);
        QVERIFY(!moved);
        QCOMPARE(error, windowsMessage(DWORD(code)));
        QVERIFY(!error.isEmpty());
        QCOMPARE(QFileInfo::exists(from), obstacle != "missing");
        if (obstacle == "held") {
            QFile old(to);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), QByteArray("old"));
        }
    }

    // The same reason reaches the user: a settings "file" that is a folder held open by another
    // program cannot be moved aside, and the save's failure names Windows' reason.
    void failedSaveNamesWindowsReason()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath("comm.xml");
        QVERIFY(QDir().mkpath(path));
        HANDLE held = holdOpen(path);
        QVERIFY(held != INVALID_HANDLE_VALUE);
        takeFailedSaves();
        noteSettingsFileRead(path, false);
        errno = 0;
        const bool kept = keepUnreadableCopy(path);
        CloseHandle(held);
        QVERIFY(!kept);
        const QList<FailedSave> failed = takeFailedSaves();
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0).reason, SaveFailure::NotWritten);
        QCOMPARE(failed.at(0).detail, windowsMessage(ERROR_SHARING_VIOLATION));
        QVERIFY(QFileInfo(path).isDir());
        noteSettingsFileRead(path, true);
    }
};

OX_REGISTER_QTEST(TestWindowsFiles);
#include "tst_winfiles.moc"
