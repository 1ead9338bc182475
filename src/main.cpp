#include "cli/CommandLine.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/DisplayCheck.h"
#include "gui/platform/RuntimeFolder.h"
#include "gui/platform/Termination.h"
#include "gui/startup/DeferredIconStyle.h"
#include "gui/startup/Translations.h"
#include "gui/widgets/FixedWindowsOnWayland.h"
#include "gui/widgets/ScreenChangeWatch.h"

#include <QApplication>
#include <cstdio>
#include <memory>

int main(int argc, char* argv[]) {
    // Before any display check: --check runs without a display, with the
    // core of the toolkit alone for the user's language.
    if (const Arguments arguments(argv, static_cast<std::size_t>(argc));
        WantsCommandLine(arguments)) {
        QCoreApplication core(argc, argv);
        InstallTranslations(&core);
        return RunCommandLine(arguments, stdout, stderr);
    }
    if (const std::string problem = NoDisplayMessage(); !problem.empty()) {
        std::fputs(problem.c_str(), stderr);
        return 1;
    }
    if (const std::string note = PrepareSessionBus(); !note.empty()) {
        std::fputs(note.c_str(), stderr);
    }
    const PrivateRuntimeFolder runtimeFolder;
    auto guard = std::make_unique<PlatformStartGuard>();
    QApplication app(argc, argv);
    guard.reset();
    InstallTranslations(&app);
    InstallDeferredIconStyle();
    LetFixedWindowsTakeAnySizeOnWayland(&app);
    KeepWindowsOnScreens(&app);
    MainWindow window;
    CloseOnTerminationSignals(&window);
    window.StartUp();
    return QApplication::exec();
}
