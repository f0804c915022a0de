/*
 * Routes modal dialogs through one replaceable function, held in a function-local static. While it
 * is empty, dialogs run their own exec().
 */
#include "widgets/modalrunner.h"

#include <QCoreApplication>
#include <QThread>

namespace {

ModalRunner &installedRunner()
{
    static ModalRunner runner;
    return runner;
}

void assertGuiThread()
{
    // Passes when no application object exists, since there is no GUI thread to compare with.
    Q_ASSERT_X(!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread(),
               "runModal", "modal dialogs run on the GUI thread only");
}

} // namespace

int runModal(QDialog &dialog)
{
    assertGuiThread();
    if (!installedRunner())
        return dialog.exec();
    // A copy: the runner may install another one (a nested dialog's) while it runs.
    const ModalRunner runner = installedRunner();
    const int result = runner(dialog);
    // Overwrites whatever result the dialog set itself while the runner drove it.
    dialog.setResult(result);
    return result;
}

ModalRunner setModalRunner(ModalRunner runner)
{
    assertGuiThread();
    ModalRunner previous = std::move(installedRunner());
    installedRunner() = std::move(runner);
    return previous;
}
