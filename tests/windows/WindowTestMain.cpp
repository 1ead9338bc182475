// The window tests' one main: what QTEST_MAIN does for a program of one class,
// for the class named first on the command line.
#include "WindowTestMain.h"

#include "TestSupport.h"

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Filled while statics initialise, so it must exist before the first of them.
std::map<std::string, WindowTestFactory>& Registry() {
    static std::map<std::string, WindowTestFactory> registry;
    return registry;
}

} // namespace

bool RegisterWindowTest(const char* name, WindowTestFactory make) {
    Registry().emplace(name, make);
    return true;
}

int main(int argc, char* argv[]) {
    const auto found = argc < 2 ? Registry().end() : Registry().find(argv[1]);
    if (found == Registry().end()) {
        std::fprintf(stderr, "usage: %s TEST-CLASS [Qt Test arguments]\nclasses:\n", argv[0]);
        for (const auto& [name, make] : Registry()) {
            std::fprintf(stderr, "  %s\n", name.c_str());
        }
        return 2;
    }
    // Qt Test reads the arguments after the class's name, as its own.
    std::vector<char*> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    int count = static_cast<int>(arguments.size());
    // The test's own settings folder, given as on Linux; on Windows this
    // points %APPDATA% there too, which Wine sets to its own.
    if (const QString settings = qEnvironmentVariable("XDG_CONFIG_HOME"); !settings.isEmpty()) {
        PointSettingsAt(settings);
    }
    // Qt's messages, Qt Test's results among them, on stderr: on Windows a
    // program without a console window would send them to the debugger.
    // Set here, since Wine hands no QT_* variable to the program.
    qputenv("QT_FORCE_STDERR_LOGGING", "1");
    QApplication app(count, arguments.data());
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    const std::unique_ptr<QObject> test = found->second();
    return QTest::qExec(test.get(), count, arguments.data());
}
