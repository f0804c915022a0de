#pragma once
// The one way the program runs a dialog modally. runModal runs the dialog's exec(), unless a
// test has installed a runner: then the runner gets the dialog, drives it (fills fields, clicks
// buttons, accepts or rejects) and returns what exec() would have returned. GUI thread only.

#include <QDialog>
#include <functional>

using ModalRunner = std::function<int(QDialog &dialog)>;

// Runs the dialog modally and returns its result code. With a runner installed, the dialog's
// result() is the runner's return value afterwards, as it would be after exec().
int runModal(QDialog &dialog);

// Installs a runner (an empty one restores exec()) and returns the one it replaces.
ModalRunner setModalRunner(ModalRunner runner);

// Installs a runner for its lifetime and restores the previous one afterwards.
class ScopedModalRunner
{
public:
    explicit ScopedModalRunner(ModalRunner runner) : previous(setModalRunner(std::move(runner))) {}
    ~ScopedModalRunner() { setModalRunner(std::move(previous)); }
    ScopedModalRunner(const ScopedModalRunner &) = delete;
    ScopedModalRunner &operator=(const ScopedModalRunner &) = delete;

private:
    ModalRunner previous;
};
