/*
 * Defines the data that separate processes must agree on: the checksummed block, the hashed key
 * that names block and server, and the frames sent over the socket. The sender builds a length
 * frame and an init message with a pinned stream version, and the matching readers reject bad
 * input before they set their output arguments. A block's checksum must be renewed after a change
 * to the fields before it.
 */
#include "app/singleinstanceprotocol.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>
#include <algorithm>
#include <cstring>

#include "app/processinfo.h"

namespace {

constexpr int kStreamVersion = QDataStream::Qt_5_6; // stream format 17
constexpr uint kChecksummedBytes = offsetof(SingleInstanceBlock, checksum);

} // namespace

quint16 blockChecksum(const SingleInstanceBlock &block)
{
    return qChecksum(reinterpret_cast<const char *>(&block), kChecksummedBytes);
}

bool blockConsistent(const SingleInstanceBlock &block)
{
    return block.checksum == blockChecksum(block);
}

void setBlockUser(SingleInstanceBlock &block, const QString &user)
{
    const QByteArray utf8 = user.toUtf8();
    // 126 ASCII bytes followed by a two-byte character make 128: length starts at 127, which is
    // inside the character, and backs up to 126.
    int length = std::min<int>(utf8.size(), int(sizeof(block.primaryUser)) - 1);
    // Never cut inside a character: back up over continuation bytes.
    if (length < utf8.size()) {
        while (length > 0 && (uchar(utf8.at(length)) & 0xC0) == 0x80)
            --length;
    }
    // The whole field enters the checksum, and the zeros also supply the terminator.
    std::memset(block.primaryUser, 0, sizeof(block.primaryUser));
    std::memcpy(block.primaryUser, utf8.constData(), std::size_t(length));
}

InstanceIdentity currentInstanceIdentity(const QStringList &userData)
{
    InstanceIdentity identity;
    identity.applicationName = QCoreApplication::applicationName();
    identity.organizationName = QCoreApplication::organizationName();
    identity.organizationDomain = QCoreApplication::organizationDomain();
    identity.userData = userData;
    identity.applicationVersion = QCoreApplication::applicationVersion();
    identity.executablePath = QCoreApplication::applicationFilePath();
    identity.userName = currentUserName();
    return identity;
}

// Processes meet only if identity and options match: an option that drops or adds a field gives
// another key. The path is lowercased, so spellings that differ in case count as one.
QString makeServerName(const InstanceIdentity &identity, SingleApplicationOptions options)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData("SingleApplication", 17);
    hash.addData(identity.applicationName.toUtf8());
    hash.addData(identity.organizationName.toUtf8());
    hash.addData(identity.organizationDomain.toUtf8());
    if (!identity.userData.isEmpty())
        hash.addData(identity.userData.join(QString()).toUtf8());
    if (!options.testFlag(SingleApplicationOption::ExcludeAppVersion))
        hash.addData(identity.applicationVersion.toUtf8());
    if (!options.testFlag(SingleApplicationOption::ExcludeAppPath))
        hash.addData(identity.executablePath.toLower().toUtf8());
    if (options.testFlag(SingleApplicationOption::User))
        hash.addData(identity.userName.toUtf8());
    // The 32 hash bytes give 44 characters; a slash would read as a directory separator in a Unix
    // socket path.
    return QString::fromLatin1(hash.result().toBase64().replace('/', '_'));
}

QByteArray lengthFrame(qint64 length)
{
    // A length of 19 becomes seven zero bytes and 0x13.
    QByteArray frame;
    QDataStream out(&frame, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << length;
    return frame;
}

bool readLengthFrame(const QByteArray &frame, qint64 &length)
{
    if (frame.size() != kLengthFrameSize)
        return false;
    QDataStream in(frame);
    in.setVersion(kStreamVersion);
    qint64 value = 0;
    in >> value;
    // A length of 65536 is still accepted, 65537 is not.
    if (in.status() != QDataStream::Ok || value < 0 || value > kMaximumFrameLength)
        return false;
    length = value;
    return true;
}

QByteArray initMessage(const QString &serverName, ConnectionKind kind, quint32 instanceId)
{
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << serverName.toLatin1();
    out << qint8(kind);
    out << instanceId;
    // The checksum covers what was written so far: for a 44-character name 4 + 44 + 1 + 4 = 53
    // bytes, in a message of 55.
    out << qChecksum(message.constData(), uint(message.size()));
    return message;
}

bool parseInitMessage(const QByteArray &body, const QString &serverName, ConnectionKind &kind, quint32 &instanceId)
{
    if (body.size() < 2)
        return false;
    QDataStream in(body);
    in.setVersion(kStreamVersion);
    QByteArray name;
    qint8 kindByte = 0;
    quint32 id = 0;
    quint16 checksum = 0;
    in >> name >> kindByte >> id >> checksum;
    if (in.status() != QDataStream::Ok)
        return false;
    const int terminator = name.indexOf('\0');
    if (terminator >= 0)
        name.truncate(terminator);
    if (QString::fromLatin1(name) != serverName)
        return false;
    // The last two bytes are the checksum itself; the size test at the top keeps this length from
    // going negative.
    if (checksum != qChecksum(body.constData(), uint(body.size() - 2)))
        return false;
    if (kindByte < qint8(ConnectionKind::NewInstance) || kindByte > qint8(ConnectionKind::Reconnect))
        return false;
    kind = ConnectionKind(kindByte);
    instanceId = id;
    return true;
}
