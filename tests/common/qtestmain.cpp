#include <QApplication>
#include <QTest>
#include <memory>
#include <vector>

#include "tests/common/qtestregistry.h"

namespace {

struct Registered
{
    const char *name;
    QTestFactory factory;
};

std::vector<Registered> &registry()
{
    static std::vector<Registered> tests;
    return tests;
}

} // namespace

int registerQTest(const char *name, QTestFactory factory)
{
    registry().push_back({name, factory});
    return int(registry().size());
}

// Arguments are handed to every class; "-class Name" runs one class only.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QStringList arguments = application.arguments();
    QString only;
    const int classIndex = arguments.indexOf(QStringLiteral("-class"));
    if (classIndex > 0 && classIndex + 1 < arguments.size()) {
        only = arguments.at(classIndex + 1);
        arguments.erase(arguments.begin() + classIndex, arguments.begin() + classIndex + 2);
    }
    int failures = 0;
    for (const Registered &test : registry()) {
        if (!only.isEmpty() && only != QLatin1String(test.name))
            continue;
        std::unique_ptr<QObject> object(test.factory());
        failures += QTest::qExec(object.get(), arguments);
    }
    return failures == 0 ? 0 : 1;
}
