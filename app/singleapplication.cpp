#include "app/singleapplication.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QSharedMemory>
#include <QtGlobal>
#include <cstdlib>

#include "app/processinfo.h"
#include "app/singleapplicationprivate.h"

namespace {
constexpr qint64 kInconsistentBlockTimeout = 5000; // ms until a half-written block counts as abandoned
constexpr int kCreateAttempts = 5;                  // creates of the block before a start gives up
}

SingleApplication::SingleApplication(int &argc, char *argv[], bool allowSecondary, SingleApplicationOptions options,
                                     int timeout, const QString &userData)
    : QApplication(argc, argv), d(new SingleApplicationPrivate(this))
{
    d->options = options;
    if (!userData.isEmpty())
        d->appData << userData;
    d->blockServerName = makeServerName(currentInstanceIdentity(d->appData), options);
    SingleApplicationPrivate::randomSleep();

    d->memory = new QSharedMemory(d->blockServerName);
    // Instances started in the same moment race inside Qt for the block's lock key: a create can fail
    // with neither success nor "already exists" while another one sets up the same key. Such a create is
    // tried again after a random wait; only one that keeps failing ends the start.
    bool created = d->memory->create(int(sizeof(SingleInstanceBlock)));
    for (int attempt = 1; !created && attempt < kCreateAttempts && d->memory->error() != QSharedMemory::AlreadyExists;
         ++attempt) {
        SingleApplicationPrivate::randomSleep();
        created = d->memory->create(int(sizeof(SingleInstanceBlock)));
    }
    if (created) {
        if (!d->memory->lock()) {
            qCritical("SingleApplication: Unable to lock memory block after create.");
            d->abortWithError();
        }
        d->initBlock();
    } else if (d->memory->error() == QSharedMemory::AlreadyExists) {
        if (!d->memory->attach() || d->memory->size() < int(sizeof(SingleInstanceBlock))) {
            qCritical("SingleApplication: Unable to attach to shared memory block.");
            d->abortWithError();
        }
        if (!d->memory->lock()) {
            qCritical("SingleApplication: Unable to lock memory block after attach.");
            d->abortWithError();
        }
    } else {
        qCritical("SingleApplication: Unable to create block.");
        d->abortWithError();
    }

    // A block whose checksum is wrong is being written by another process, or its writer died.
    QElapsedTimer inconsistent;
    inconsistent.start();
    while (!blockConsistent(*d->block())) {
        if (inconsistent.elapsed() > kInconsistentBlockTimeout) {
            qWarning("SingleApplication: Shared memory block has been in an inconsistent state from more than 5s. "
                     "Assuming primary instance failure.");
            d->initBlock();
        }
        if (!d->memory->unlock())
            qDebug() << "SingleApplication: Unable to unlock memory for random wait." << d->memory->errorString();
        SingleApplicationPrivate::randomSleep();
        if (!d->memory->lock()) {
            qCritical("SingleApplication: Unable to lock memory after random wait.");
            d->abortWithError();
        }
    }

    // A primary that is no longer running (it crashed or was killed) is taken over.
    if (!d->block()->primary || !d->primaryAlive()) {
        d->startPrimary();
        if (!d->memory->unlock())
            qDebug() << "SingleApplication: Unable to unlock memory after primary start." << d->memory->errorString();
        return;
    }

    if (allowSecondary) {
        d->startSecondary();
        if (options.testFlag(SingleApplicationOption::SecondaryNotification))
            d->connectToPrimary(timeout, ConnectionKind::SecondaryInstance);
        if (!d->memory->unlock())
            qDebug() << "SingleApplication: Unable to unlock memory after secondary start." << d->memory->errorString();
        return;
    }

    if (!d->memory->unlock())
        qDebug() << "SingleApplication: Unable to unlock memory at end of execution." << d->memory->errorString();
    d->connectToPrimary(timeout, ConnectionKind::NewInstance);
    delete d;
    d = nullptr;
    ::exit(EXIT_SUCCESS);
}

SingleApplication::~SingleApplication()
{
    delete d;
}

bool SingleApplication::isPrimary() const
{
    return d->server != nullptr;
}

bool SingleApplication::isSecondary() const
{
    return !isPrimary();
}

quint32 SingleApplication::instanceId() const
{
    return d->instanceNumber;
}

qint64 SingleApplication::primaryPid() const
{
    return d->primaryPid();
}

QString SingleApplication::primaryUser() const
{
    return d->primaryUser();
}

QString SingleApplication::currentUser() const
{
    return currentUserName();
}

QStringList SingleApplication::userData() const
{
    return d->appData;
}

bool SingleApplication::sendMessage(const QByteArray &message, int timeout)
{
    if (isPrimary())
        return false;
    if (!d->connectToPrimary(timeout, ConnectionKind::Reconnect))
        return false;
    return d->writeConfirmedMessage(timeout, message);
}

// Its own meta-object code, not the library's shared file: a program that needs only the guard (the
// single-instance tests' helper) does not pull in the main window and every page with it.
#include "moc_singleapplication.cpp"
