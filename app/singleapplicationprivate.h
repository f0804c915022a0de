#pragma once
// State of SingleApplication: the shared block, the server of the primary, the client socket of a
// secondary and the connections the primary has accepted.

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include "app/singleinstanceprotocol.h"

class QLocalServer;
class QLocalSocket;
class QSharedMemory;
class SingleApplication;

// One accepted connection of the primary.
struct InstanceConnection
{
    enum Stage : quint8 { InitHeader = 0, InitBody = 1, MessageHeader = 2, MessageBody = 3 };
    qint64 msgLen = 0;      // announced length of the frame being received
    quint32 instanceId = 0; // from the peer's init message
    quint8 stage = InitHeader;
};

class SingleApplicationPrivate : public QObject
{
    Q_OBJECT

public:
    explicit SingleApplicationPrivate(SingleApplication *owner);
    ~SingleApplicationPrivate() override;

    SingleInstanceBlock *block() const;
    void initBlock();
    // True when the block names a primary whose process still runs (read under the block's lock).
    bool primaryAlive() const;
    void startPrimary();
    void startSecondary();
    bool connectToPrimary(int msecs, ConnectionKind kind);
    bool writeConfirmedMessage(int msecs, const QByteArray &message);
    qint64 primaryPid() const;
    QString primaryUser() const;
    // Logs the shared memory's error, deletes the private part and ends the process with 1.
    [[noreturn]] void abortWithError();

    static void randomSleep();

    SingleApplication *owner;
    QSharedMemory *memory = nullptr;
    QLocalSocket *socket = nullptr;
    QLocalServer *server = nullptr;
    quint32 instanceNumber = 0;
    QString blockServerName;
    SingleApplicationOptions options;
    QHash<QLocalSocket *, InstanceConnection> connectionMap;
    QStringList appData;

public slots:
    void slotConnectionEstablished();
    void slotDataAvailable(QLocalSocket *dataSocket, quint32 instanceId);
    void slotClientConnectionClosed(QLocalSocket *closedSocket, quint32 instanceId);

private:
    // Runs the connection's stages as far as the received bytes allow.
    void dispatch(QLocalSocket *peer);
    bool readFrameHeader(QLocalSocket *peer, quint8 nextStage);
    bool readInitBody(QLocalSocket *peer);
    bool readMessageBody(QLocalSocket *peer);
    bool isFrameComplete(QLocalSocket *peer) const;
    void writeAck(QLocalSocket *peer);
    // Drops a peer that broke the protocol, without an answer.
    void refuse(QLocalSocket *peer);
    bool waitForAck(const QElapsedTimer &timer, int msecs);
};
