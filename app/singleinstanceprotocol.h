#pragma once
// The shared block and the wire format of the single-instance guard: the block that names the
// primary instance, the instance key, and the length-framed messages between the instances.

#include <QByteArray>
#include <QFlags>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

enum class SingleApplicationOption : quint32 {
    User = 1,                  // the user name is part of the key; the server admits only this user
    SecondaryNotification = 4, // secondaries connect at start and the primary announces them too
    ExcludeAppVersion = 8,     // the application version is left out of the key
    ExcludeAppPath = 16,       // the executable path is left out of the key
};
Q_DECLARE_FLAGS(SingleApplicationOptions, SingleApplicationOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(SingleApplicationOptions)

// The shared-memory block, in the machine's byte order.
struct SingleInstanceBlock
{
    uint8_t primary; // 1 while a primary instance exists
    uint8_t reserved[3];
    uint32_t secondary;    // secondary instances ever started
    int64_t primaryPid;    // -1 when there is no primary
    char primaryUser[128]; // UTF-8, zero-terminated
    uint16_t checksum;     // qChecksum over bytes 0..143
    uint8_t tail[6];
};
static_assert(sizeof(SingleInstanceBlock) == 152, "single-instance block size");
static_assert(offsetof(SingleInstanceBlock, secondary) == 4, "single-instance block layout");
static_assert(offsetof(SingleInstanceBlock, primaryPid) == 8, "single-instance block layout");
static_assert(offsetof(SingleInstanceBlock, primaryUser) == 16, "single-instance block layout");
static_assert(offsetof(SingleInstanceBlock, checksum) == 144, "single-instance block layout");

quint16 blockChecksum(const SingleInstanceBlock &block);
bool blockConsistent(const SingleInstanceBlock &block);
// Copies a user name into primaryUser: cut to 127 bytes at a character boundary, zero-filled.
void setBlockUser(SingleInstanceBlock &block, const QString &user);

// What a connecting instance tells the primary in its init message.
enum class ConnectionKind : qint8 {
    NewInstance = 1,       // a start that may not run as secondary
    SecondaryInstance = 2, // a secondary announcing itself
    Reconnect = 3,         // a secondary that sends a message
};

constexpr qint64 kMaximumFrameLength = 64 * 1024; // longer frames are refused
constexpr int kLengthFrameSize = 8;
constexpr char kAcknowledge = '\n';

// Everything the instance key is made of.
struct InstanceIdentity
{
    QString applicationName;
    QString organizationName;
    QString organizationDomain;
    QStringList userData;
    QString applicationVersion;
    QString executablePath;
    QString userName;
};

// The identity of this process (the application object's names, its executable, its user).
InstanceIdentity currentInstanceIdentity(const QStringList &userData);

// The key of the block and the name of the server: SHA-256 of the identity in base64, "/" as "_".
QString makeServerName(const InstanceIdentity &identity, SingleApplicationOptions options);

// A frame announcing the length of the next message: signed 64-bit, big-endian.
QByteArray lengthFrame(qint64 length);
// Reads a length frame; false when it is short or the length is negative or above the maximum.
bool readLengthFrame(const QByteArray &frame, qint64 &length);

QByteArray initMessage(const QString &serverName, ConnectionKind kind, quint32 instanceId);
// False for a body that is short, malformed, names another server, carries a wrong checksum or an
// unknown connection kind.
bool parseInitMessage(const QByteArray &body, const QString &serverName, ConnectionKind &kind, quint32 &instanceId);
