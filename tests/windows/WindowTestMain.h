// Every window test class lives in one program, which compiles the Qt headers
// a few times instead of once per class. Its first argument names the class
// to run; the rest go to Qt Test as they would to a program of its own.
#pragma once

#include <QObject>
#include <memory>

using WindowTestFactory = std::unique_ptr<QObject> (*)();

// Adds a class to the program under `name`; true, so that it can initialise
// a static.
bool RegisterWindowTest(const char* name, WindowTestFactory make);

// In place of QTEST_MAIN: the class, ready to be named on the command line.
#define PALLUX_WINDOW_TEST(TestClass)                                                              \
    namespace {                                                                                    \
    const bool registered##TestClass = RegisterWindowTest(                                         \
        #TestClass, []() -> std::unique_ptr<QObject> { return std::make_unique<TestClass>(); });   \
    }
