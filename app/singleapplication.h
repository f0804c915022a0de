#pragma once
// The program's application object. While it is constructed it decides whether this process is
// the primary instance (it owns the shared block and a local server) or a secondary one (it may
// send messages to the primary). A start that may not run as secondary hands over to the primary
// and ends the process.

#include <QApplication>
#include <QByteArray>
#include <QStringList>

#include "app/singleinstanceprotocol.h"

class SingleApplicationPrivate;

class SingleApplication : public QApplication
{
    Q_OBJECT

public:
    SingleApplication(int &argc, char *argv[], bool allowSecondary = false,
                      SingleApplicationOptions options = SingleApplicationOption::User, int timeout = 1000,
                      const QString &userData = QString());
    ~SingleApplication() override;

    bool isPrimary() const;
    bool isSecondary() const;
    quint32 instanceId() const;
    qint64 primaryPid() const;
    QString primaryUser() const;
    QString currentUser() const;
    QStringList userData() const;

    // Sends a message to the primary; true when it was delivered and acknowledged within the
    // time-out. Always false in the primary.
    bool sendMessage(const QByteArray &message, int timeout = 100);

signals:
    void instanceStarted();
    void receivedMessage(quint32 instanceId, QByteArray message);

private:
    friend class SingleApplicationPrivate;
    SingleApplicationPrivate *d;
};
