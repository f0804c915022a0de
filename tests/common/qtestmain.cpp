#include <QApplication>
#include <QMetaMethod>
#include <QSet>
#include <QTest>
#include <cstdio>
#include <memory>
#include <vector>

#include "tests/common/heldscreens.h"
#include "tests/common/qtestregistry.h"
#include "tests/common/shard.h"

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

// The test functions of a class, as Qt Test finds them: its private slots without arguments, except
// the _data functions and the set-up and clean-up functions.
QStringList testFunctions(const QObject &object)
{
    static const QSet<QByteArray> hooks{"initTestCase", "initTestCase_data", "cleanupTestCase", "init", "cleanup"};
    QStringList names;
    const QMetaObject *meta = object.metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Slot || method.access() != QMetaMethod::Private ||
            method.parameterCount() != 0 || method.returnType() != QMetaType::Void)
            continue;
        const QByteArray name = method.name();
        if (!name.endsWith("_data") && !hooks.contains(name))
            names << QString::fromLatin1(name);
    }
    return names;
}

// OX_QTEST_SHARD="k/n" (1 <= k <= n): this run is shard k of n. The test functions of all classes are
// counted in order and the run takes every n-th one from the k-th on, so that the n shards together
// run every function once; a class none of whose functions falls to this shard does not run.
bool readShard(int &shard, int &shards)
{
    shard = 0;
    shards = 1;
    const QString value = qEnvironmentVariable("OX_QTEST_SHARD");
    if (value.isEmpty())
        return true;
    if (!parseShard(value, shard, shards)) {
        std::fprintf(stderr, "OX_QTEST_SHARD must be k/n with 1 <= k <= n, not %s\n", qUtf8Printable(value));
        return false;
    }
    return true;
}

} // namespace

int registerQTest(const char *name, QTestFactory factory)
{
    registry().push_back({name, factory});
    return int(registry().size());
}

// Arguments are handed to every class; "-class Name" runs one class only, and fails when no class
// has that name (a misspelt name would otherwise pass without running anything). OX_QTEST_SHARD
// (see readShard) runs a share of the functions, for test programs that ctest runs as several shards.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    holdOffscreenScreens();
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
    int shard = 0;
    int shards = 1;
    if (!readShard(shard, shards))
        return 1;
    int failures = 0;
    int run = 0;
    int counted = 0;
    for (const Registered &test : registry()) {
        if (!only.isEmpty() && only != QLatin1String(test.name))
            continue;
        ++run;
        std::unique_ptr<QObject> object(test.factory());
        QStringList classArguments = arguments;
        if (shards > 1) {
            QStringList mine;
            for (const QString &function : testFunctions(*object)) {
                if (counted++ % shards == shard)
                    mine << function;
            }
            if (mine.isEmpty())
                continue;
            classArguments << mine;
        }
        failures += QTest::qExec(object.get(), classArguments);
    }
    if (shards > 1 && counted <= shard) {
        std::fprintf(stderr, "shard %d of %d has no test function (there are %d)\n", shard + 1, shards, counted);
        return 1;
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
