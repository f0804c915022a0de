/*
 * Runs both ends of the single-instance conversation over a local socket and keeps the shared
 * block that names the primary. A client connects, sends its init message and then ordinary
 * messages, each as a length frame and a body that are acknowledged separately. The primary keeps
 * a stage per connection in connectionMap, and dispatch() advances it as bytes arrive. The methods
 * that start an instance or reset the block expect the caller to hold the memory lock, and renew
 * the checksum after their changes.
 */
#include "app/singleapplicationprivate.h"

#include <QDateTime>
#include <QDebug>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <QSharedMemory>
#include <QThread>
#include <cstdlib>
#include <cstring>

#include "app/processinfo.h"
#include "app/singleapplication.h"

SingleApplicationPrivate::SingleApplicationPrivate(SingleApplication *owner) : owner(owner) {}

// Takes the lock before closing the server, so a starting process that waits for it finds either a
// running primary or a block already reset.
SingleApplicationPrivate::~SingleApplicationPrivate()
{
    if (socket) {
        socket->close();
        delete socket;
        socket = nullptr;
    }
    if (!memory)
        return;
    const bool locked = memory->lock();
    if (server) {
        // The accepted sockets are children of the server and die with it; their signals must not
        // reach the map lambdas during that.
        for (QLocalSocket *peer : connectionMap.keys())
            disconnect(peer, nullptr, this, nullptr);
        connectionMap.clear();
        server->close();
        delete server;
        server = nullptr;
        // Reset the block only while it still names this process.
        SingleInstanceBlock *instance = block();
        if (locked && instance->primaryPid == QCoreApplication::applicationPid()) {
            instance->primary = 0;
            instance->primaryPid = -1;
            setBlockUser(*instance, QString());
            instance->checksum = blockChecksum(*instance);
        }
    }
    if (locked && !memory->unlock())
        qDebug() << "SingleApplication: Unable to unlock memory on exit." << memory->errorString();
    delete memory;
    memory = nullptr;
}

SingleInstanceBlock *SingleApplicationPrivate::block() const
{
    return static_cast<SingleInstanceBlock *>(memory->data());
}

void SingleApplicationPrivate::initBlock()
{
    SingleInstanceBlock *instance = block();
    instance->primary = 0;
    instance->secondary = 0;
    instance->primaryPid = -1;
    setBlockUser(*instance, QString());
    instance->checksum = blockChecksum(*instance);
}

bool SingleApplicationPrivate::primaryAlive() const
{
    const qint64 pid = block()->primaryPid;
    // An id of this very process can only be left by an ended primary whose id was reused.
    if (pid <= 0 || pid == QCoreApplication::applicationPid())
        return false;
    return isProcessAlive(pid);
}

// The secondary count is left alone, so ids go on rising after a takeover: with 3 in the block,
// the next secondary gets 4.
void SingleApplicationPrivate::startPrimary()
{
    SingleInstanceBlock *instance = block();
    instance->primary = 1;
    instance->primaryPid = QCoreApplication::applicationPid();
    setBlockUser(*instance, currentUserName());
    instance->checksum = blockChecksum(*instance);
    instanceNumber = 0;

    // On Unix a crashed primary leaves its socket file behind, and listen() would fail on the
    // existing name.
    QLocalServer::removeServer(blockServerName);
    server = new QLocalServer();
    server->setSocketOptions(options.testFlag(SingleApplicationOption::User) ? QLocalServer::UserAccessOption
                                                                             : QLocalServer::WorldAccessOption);
    server->listen(blockServerName);
    connect(server, &QLocalServer::newConnection, this, &SingleApplicationPrivate::slotConnectionEstablished);
}

void SingleApplicationPrivate::startSecondary()
{
    SingleInstanceBlock *instance = block();
    instance->secondary += 1;
    instance->checksum = blockChecksum(*instance);
    // Taken after the increment, so the first secondary is 1 and 0 stays with the primary.
    instanceNumber = instance->secondary;
}

void SingleApplicationPrivate::randomSleep()
{
    // The process id keeps processes that start in the same millisecond apart.
    const auto seed =
        quint32(QDateTime::currentMSecsSinceEpoch() % 4294967295LL) ^ quint32(QCoreApplication::applicationPid());
    QRandomGenerator generator(seed);
    // bounded(11u) yields 0 to 10, so the wait is 8 to 18 ms.
    QThread::msleep(8 + generator.bounded(11u));
}

// Connects within msecs and introduces this instance with the init message. A connection that is
// still open was introduced earlier and is used as it is. The time is checked at the end of a
// round, so even a time-out of 0 makes one attempt.
bool SingleApplicationPrivate::connectToPrimary(int msecs, ConnectionKind kind)
{
    QElapsedTimer timer;
    timer.start();
    if (!socket)
        socket = new QLocalSocket();
    if (socket->state() == QLocalSocket::ConnectedState)
        return true;

    for (;;) {
        randomSleep();
        if (socket->state() != QLocalSocket::ConnectingState)
            socket->connectToServer(blockServerName, QIODevice::ReadWrite);
        if (socket->state() == QLocalSocket::ConnectingState) {
            const qint64 remaining = msecs - timer.elapsed();
            if (remaining > 0)
                socket->waitForConnected(int(remaining));
        }
        if (socket->state() == QLocalSocket::ConnectedState)
            break;
        if (timer.elapsed() >= msecs)
            return false;
    }
    // The handshake gets what connecting has left: 300 of 1000 ms used leaves 700.
    return writeConfirmedMessage(int(msecs - timer.elapsed()), initMessage(blockServerName, kind, instanceNumber));
}

// The timer is the caller's, so two waits share one budget: with msecs at 100 and the first answer
// after 30 ms, the second has 70 ms. Takes one byte; a different byte counts as failure.
bool SingleApplicationPrivate::waitForAck(const QElapsedTimer &timer, int msecs)
{
    while (socket->bytesAvailable() < 1) {
        const qint64 remaining = msecs - timer.elapsed();
        if (remaining <= 0 || !socket->waitForReadyRead(int(remaining)))
            return false;
    }
    char ack = 0;
    return socket->getChar(&ack) && ack == kAcknowledge;
}

// The body goes out only after the length was accepted. For a 19-byte message, 8 bytes announcing
// 19 are sent, then after the acknowledgement the 19 bytes, then a second acknowledgement is
// awaited. A length above the maximum makes the primary drop the connection, so the result is
// false.
bool SingleApplicationPrivate::writeConfirmedMessage(int msecs, const QByteArray &message)
{
    QElapsedTimer timer;
    timer.start();
    if (!socket || socket->state() != QLocalSocket::ConnectedState)
        return false;
    socket->write(lengthFrame(message.size()));
    socket->flush();
    bool confirmed = waitForAck(timer, msecs);
    if (confirmed) {
        socket->write(message);
        socket->flush();
        confirmed = waitForAck(timer, msecs);
    }
    // After a lost exchange the primary's view of the stream is unknown: start over next time.
    if (!confirmed)
        socket->abort();
    return confirmed;
}

qint64 SingleApplicationPrivate::primaryPid() const
{
    const bool locked = memory->lock();
    const qint64 pid = block()->primaryPid;
    if (locked)
        memory->unlock();
    return pid;
}

QString SingleApplicationPrivate::primaryUser() const
{
    const bool locked = memory->lock();
    const SingleInstanceBlock *instance = block();
    const QString user =
        QString::fromUtf8(instance->primaryUser, int(strnlen(instance->primaryUser, sizeof(instance->primaryUser))));
    if (locked)
        memory->unlock();
    return user;
}

void SingleApplicationPrivate::abortWithError()
{
    // The error must be read first, since deleting this object deletes the memory object too.
    qCritical("SingleApplication: %d %s", int(memory->error()), qUtf8Printable(memory->errorString()));
    owner->d = nullptr;
    delete this;
    ::exit(EXIT_FAILURE);
}

void SingleApplicationPrivate::slotConnectionEstablished()
{
    while (QLocalSocket *peer = server->nextPendingConnection()) {
        connectionMap.insert(peer, InstanceConnection());
        connect(peer, &QLocalSocket::aboutToClose, this, [this, peer] {
            const auto found = connectionMap.constFind(peer);
            if (found != connectionMap.constEnd())
                slotClientConnectionClosed(peer, found->instanceId);
        });
        connect(peer, &QLocalSocket::disconnected, peer, &QLocalSocket::deleteLater);
        connect(peer, &QLocalSocket::destroyed, this, [this, peer] { connectionMap.remove(peer); });
        connect(peer, &QLocalSocket::readyRead, this, [this, peer] { dispatch(peer); });
        // Bytes may have arrived before readyRead was connected, and no further signal would come
        // for them.
        dispatch(peer);
    }
}

void SingleApplicationPrivate::slotDataAvailable(QLocalSocket *dataSocket, quint32)
{
    const auto found = connectionMap.constFind(dataSocket);
    if (found == connectionMap.constEnd() || found->stage < InstanceConnection::MessageHeader)
        return;
    dispatch(dataSocket);
}

void SingleApplicationPrivate::slotClientConnectionClosed(QLocalSocket *closedSocket, quint32 instanceId)
{
    // Only a peer that completed the handshake may leave a message behind.
    if (closedSocket->bytesAvailable() > 0)
        slotDataAvailable(closedSocket, instanceId);
}

void SingleApplicationPrivate::dispatch(QLocalSocket *peer)
{
    for (;;) {
        // Looked up anew each round, because a step can remove the peer by refusing it or through
        // a slot run by its signal.
        const auto found = connectionMap.constFind(peer);
        if (found == connectionMap.constEnd())
            return;
        bool progressed = false;
        switch (found->stage) {
        case InstanceConnection::InitHeader:
            progressed = readFrameHeader(peer, InstanceConnection::InitBody);
            break;
        case InstanceConnection::InitBody:
            progressed = readInitBody(peer);
            break;
        case InstanceConnection::MessageHeader:
            progressed = readFrameHeader(peer, InstanceConnection::MessageBody);
            break;
        default:
            progressed = readMessageBody(peer);
            break;
        }
        if (!progressed)
            return;
    }
}

// Consumes nothing until all 8 bytes are there, so a partial header waits for the next readyRead.
bool SingleApplicationPrivate::readFrameHeader(QLocalSocket *peer, quint8 nextStage)
{
    const auto found = connectionMap.find(peer);
    if (found == connectionMap.end() || peer->bytesAvailable() < kLengthFrameSize)
        return false;
    qint64 length = 0;
    if (!readLengthFrame(peer->read(kLengthFrameSize), length)) {
        refuse(peer);
        return false;
    }
    found->msgLen = length;
    found->stage = nextStage;
    writeAck(peer);
    return true;
}

// A length of 0 is complete at once, so an empty message is delivered without further bytes.
bool SingleApplicationPrivate::isFrameComplete(QLocalSocket *peer) const
{
    const auto found = connectionMap.constFind(peer);
    return found != connectionMap.constEnd() && peer->bytesAvailable() >= found->msgLen;
}

bool SingleApplicationPrivate::readInitBody(QLocalSocket *peer)
{
    if (!isFrameComplete(peer))
        return false;
    const auto found = connectionMap.find(peer);
    const QByteArray body = peer->read(found->msgLen);
    ConnectionKind kind = ConnectionKind::NewInstance;
    quint32 instanceId = 0;
    if (!parseInitMessage(body, blockServerName, kind, instanceId)) {
        refuse(peer);
        return false;
    }
    found->instanceId = instanceId;
    // Set before the signal: a slot that runs an event loop can bring dispatch() back here, and
    // the next bytes must be read as a message header.
    found->stage = InstanceConnection::MessageHeader;
    if (kind == ConnectionKind::NewInstance ||
        (kind == ConnectionKind::SecondaryInstance && options.testFlag(SingleApplicationOption::SecondaryNotification)))
        emit owner->instanceStarted();
    // During the signal the peer may have gone, which also makes found unusable; hence the fresh
    // lookup.
    if (!connectionMap.contains(peer))
        return false;
    writeAck(peer);
    return true;
}

bool SingleApplicationPrivate::readMessageBody(QLocalSocket *peer)
{
    if (!isFrameComplete(peer))
        return false;
    const auto found = connectionMap.find(peer);
    const QByteArray message = peer->read(found->msgLen);
    const quint32 instanceId = found->instanceId;
    found->stage = InstanceConnection::MessageHeader;
    emit owner->receivedMessage(instanceId, message);
    if (!connectionMap.contains(peer))
        return false;
    // Acknowledged after directly connected slots have run, so a slow slot uses up the sender's
    // time-out.
    writeAck(peer);
    return true;
}

void SingleApplicationPrivate::writeAck(QLocalSocket *peer)
{
    peer->putChar(kAcknowledge);
    peer->flush();
}

void SingleApplicationPrivate::refuse(QLocalSocket *peer)
{
    // Removing the entry and the connections first keeps abort() from calling back into the close
    // handler. Deletion is deferred because this can run inside the peer's own readyRead.
    connectionMap.remove(peer);
    disconnect(peer, nullptr, this, nullptr);
    peer->abort();
    peer->deleteLater();
}

// Its own meta-object code, not the library's shared file (see singleapplication.cpp).
#include "moc_singleapplicationprivate.cpp"
