/*
 * Checks that runModal() runs a dialog through exec() unless a ScopedModalRunner is alive, whose
 * callable then supplies the result instead. Runners stack: the innermost live one answers, and
 * leaving its scope brings back the one before, down to exec() itself.
 */
#include <QDialog>
#include <QTest>
#include <QTimer>

#include "tests/common/qtestregistry.h"
#include "widgets/modalrunner.h"

class TestModalRunner : public QObject
{
    Q_OBJECT

private slots:
    void withoutRunnerExecRuns()
    {
        QDialog dialog;
        // Queued before runModal() blocks, so it fires inside the dialog's own event loop; without
        // done() that loop would not end.
        QTimer::singleShot(0, &dialog, [&] {
            QVERIFY(dialog.isVisible());
            QCOMPARE(QApplication::activeModalWidget(), &dialog);
            dialog.done(7);
        });
        QCOMPARE(runModal(dialog), 7);
        QVERIFY(!dialog.isVisible());
    }

    void runnerTakesThePlaceOfExec()
    {
        QDialog dialog;
        // Starts as Accepted, so a Rejected result must have been written by runModal().
        dialog.setResult(QDialog::Accepted);
        QList<QDialog *> seen;
        {
            ScopedModalRunner runner([&](QDialog &run) {
                seen << &run;
                return int(QDialog::Rejected);
            });
            QCOMPARE(runModal(dialog), int(QDialog::Rejected));
            // The dialog's result is what exec() would have left.
            QCOMPARE(dialog.result(), int(QDialog::Rejected));

            // A nested runner (a dialog run from inside another) ends with its scope.
            {
                ScopedModalRunner inner([](QDialog &) { return 5; });
                QCOMPARE(runModal(dialog), 5);
            }
            QCOMPARE(runModal(dialog), int(QDialog::Rejected));
        }
        // Two entries for three calls: the inner runner answered the middle one.
        QCOMPARE(seen, (QList<QDialog *>{&dialog, &dialog}));
        QVERIFY(!dialog.isVisible());

        // Removed: exec() runs again.
        QTimer::singleShot(0, &dialog, &QDialog::accept);
        QCOMPARE(runModal(dialog), int(QDialog::Accepted));
        QCOMPARE(seen.size(), 2);
    }
};

OX_REGISTER_QTEST(TestModalRunner);
#include "tst_modalrunner.moc"
