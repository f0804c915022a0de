// The relay that brings signals of other threads to the GUI thread: the calls run there, in the
// order of their signals, with their arguments; none runs once the relay is gone. Also runs under
// ThreadSanitizer.

#include <QCoreApplication>
#include <QObject>
#include <QTest>
#include <QThread>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "tests/common/hangguard.h"
#include "tests/common/qtestregistry.h"
#include "widgets/guirelay.h"

class RelaySender : public QObject
{
    Q_OBJECT

signals:
    void number(int value);
    void text(const QString &value);
};

class TestGuiRelay : public QObject
{
    Q_OBJECT

private slots:
    void callsRunOnTheRelaysThreadInOrder()
    {
        RelaySender sender;
        GuiRelay relay;
        QStringList seen;
        std::vector<QThread *> threads;
        relay.forward(&sender, &RelaySender::number, [&](int value) {
            seen << QString::number(value);
            threads.push_back(QThread::currentThread());
        });
        relay.forward(&sender, &RelaySender::text, [&](const QString &value) {
            seen << value;
            threads.push_back(QThread::currentThread());
        });

        std::thread worker([&] {
            for (int i = 0; i < 100; ++i) {
                emit sender.number(i);
                emit sender.text(QStringLiteral("t%1").arg(i));
            }
        });
        worker.join();
        QVERIFY(seen.isEmpty()); // queued, also when the emitter is gone
        QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 200, kHangGuardMs);
        for (int i = 0; i < 100; ++i) {
            QCOMPARE(seen.at(2 * i), QString::number(i));
            QCOMPARE(seen.at(2 * i + 1), QStringLiteral("t%1").arg(i));
        }
        for (QThread *thread : threads)
            QCOMPARE(thread, QThread::currentThread());

        // Emitted on the relay's own thread: queued as well, unless the forward asked for at once.
        emit sender.number(7);
        QCOMPARE(seen.size(), 200);
        QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 201, kHangGuardMs);
        relay.forward(
            &sender, &RelaySender::text, [&](const QString &value) { seen << QStringLiteral("direct ") + value; },
            Qt::AutoConnection);
        emit sender.text(QStringLiteral("x"));
        QCOMPARE(seen.last(), QStringLiteral("direct x"));
    }

    // A relay destroyed with calls still queued runs none of them, and a signal emitted on another
    // thread after it went reaches nothing.
    void nothingRunsOnceTheRelayIsGone()
    {
        RelaySender sender;
        auto ran = std::make_shared<std::atomic<int>>(0);
        auto relay = std::make_unique<GuiRelay>();
        relay->forward(&sender, &RelaySender::number, [ran](int) { ++*ran; });
        emit sender.number(1);
        std::thread([&] { emit sender.number(2); }).join();
        relay.reset();
        std::thread([&] { emit sender.number(3); }).join();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(ran->load(), 0);
    }

    // A call that destroys its relay (a window closing itself) ends the round: the calls behind it
    // do not run.
    void aCallMayDestroyItsRelay()
    {
        RelaySender sender;
        auto relay = std::make_unique<GuiRelay>();
        QList<int> seen;
        relay->forward(&sender, &RelaySender::number, [&](int value) {
            seen << value;
            if (value == 2)
                relay.reset();
        });
        for (int value : {1, 2, 3})
            emit sender.number(value);
        QTRY_VERIFY_WITH_TIMEOUT(!relay, kHangGuardMs);
        QCoreApplication::processEvents();
        QCOMPARE(seen, (QList<int>{1, 2}));
    }
};

OX_REGISTER_QTEST(TestGuiRelay);
#include "tst_guirelay.moc"
