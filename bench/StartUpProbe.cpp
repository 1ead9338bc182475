// A child process for the start-up benchmarks: starts the toolkit, builds
// either our main window or a bare one with as many plain widgets, shows it,
// and writes one line to stdout at its first paint, then exits at once, or
// stays open when asked to (for bench/peers.sh, which watches the map event).
//
//   pallux_startup_probe main|bare WIDGETS [stay]
//   pallux_startup_probe count          (how many widgets our window holds)
#include "gui/mainwindow/MainWindow.h"
#include "gui/startup/DeferredIconStyle.h"
#include "gui/startup/Translations.h"
#include "gui/widgets/FixedWindowsOnWayland.h"
#include "gui/widgets/ScreenChangeWatch.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

class FirstPaintSignal : public QObject {
public:
    explicit FirstPaintSignal(bool stay) : stay_(stay) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !reported_) {
            reported_ = true;
            std::fputs("painted\n", stdout);
            std::fflush(stdout);
            if (!stay_) {
                std::_Exit(0); // the parent measured what it wanted; skip teardown
            }
        }
        return false;
    }

private:
    bool stay_;
    bool reported_ = false;
};

} // namespace

int main(int argc, char* argv[]) {
    const bool bare = argc > 2 && std::strcmp(argv[1], "bare") == 0;
    const bool stay = argc > 3 && std::strcmp(argv[3], "stay") == 0;
    QApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "count") == 0) {
        MainWindow window;
        std::printf("%lld\n", static_cast<long long>(window.findChildren<QWidget*>().size()));
        return 0;
    }
    FirstPaintSignal signal(stay);
    if (bare) {
        auto* window = new QMainWindow;
        window->setWindowTitle("Bare window");
        auto* client = new QWidget(window);
        window->setCentralWidget(client);
        const int widgets = std::atoi(argv[2]);
        for (int i = 0; i < widgets; ++i) {
            auto* label = new QLabel(QString::number(i), client);
            label->move((i % 10) * 40, (i / 10) * 20);
        }
        client->installEventFilter(&signal);
        window->resize(488, 354);
        window->show();
        // As the main window's start-up does: paint before anything else.
        QApplication::processEvents();
    } else {
        // As the program's main() does.
        InstallTranslations(&app);
        InstallDeferredIconStyle();
        LetFixedWindowsTakeAnySizeOnWayland(&app);
        KeepWindowsOnScreens(&app);
        auto* window = new MainWindow;
        window->centralWidget()->installEventFilter(&signal);
        window->StartUp();
    }
    return QApplication::exec();
}
