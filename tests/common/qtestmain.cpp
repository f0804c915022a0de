#include <QApplication>
#include <QTest>
#include <cstdio>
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

// Arguments are handed to every class; "-class Name" runs one class only, and fails when no class
// has that name (a misspelt name would otherwise pass without running anything).
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QStringList arguments = application.arguments();
    QString only;
    const int classIndex = arguments.indexOf(QStringLiteral("-class"));
    if (classIndex > 0) {
        if (classIndex + 1 >= arguments.size()) {
            std::fprintf(stderr, "-class needs the name of a test class\n");
            return 1;
        }
        only = arguments.at(classIndex + 1);
        arguments.erase(arguments.begin() + classIndex, arguments.begin() + classIndex + 2);
    }
    int failures = 0;
    int run = 0;
    for (const Registered &test : registry()) {
        if (!only.isEmpty() && only != QLatin1String(test.name))
            continue;
        ++run;
        std::unique_ptr<QObject> object(test.factory());
        failures += QTest::qExec(object.get(), arguments);
    }
    if (!only.isEmpty() && run == 0) {
        QStringList names;
        for (const Registered &test : registry())
            names << QLatin1String(test.name);
        std::fprintf(stderr, "no test class is named %s; the classes are: %s\n", qUtf8Printable(only),
                     qUtf8Printable(names.join(QStringLiteral(", "))));
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
