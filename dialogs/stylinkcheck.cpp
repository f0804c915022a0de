/*
 * Identifies an installed library by looking up the SHA-256 digest of its file in a table of known
 * versions.
 */
#include "dialogs/stylinkcheck.h"

#include <QCryptographicHash>
#include <QDebug>

QString sha256Hex(QIODevice &device)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Reads from the device's current position to its end; a failure gives an empty string.
    if (!hash.addData(&device))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

bool installedStylinkVersion(bool x64, const LibraryDigestTable &table, QString &version)
{
    const std::unique_ptr<QFile> file = openInstalledStylink(x64);
    if (!file)
        return false;
    const QString digest = sha256Hex(*file);
    qDebug().noquote() << (x64 ? "Stylink_64 hash" : "Stylink_32 hash") << digest;
    const auto known = table.constFind(digest);
    // An empty digest means the file could not be read, so it is refused whatever the table holds.
    if (digest.isEmpty() || known == table.constEnd())
        return false;
    version = known.value();
    return true;
}
