#pragma once
// Several Qt Test classes in one executable: each test file registers its class and the
// shared main runs them all under one QApplication.

#include <QObject>

using QTestFactory = QObject *(*)();
int registerQTest(const char *name, QTestFactory factory);

#define OX_REGISTER_QTEST(Class)                                                                                       \
    static const int oxRegistered##Class = registerQTest(#Class, []() -> QObject * { return new Class; })
