// Start-up: the main window built and shown until its first paint, beside a
// bare main window holding as many plain widgets, measured the same way.
//
// Cold: a fresh process each time, as a user starts the program (toolkit
// start, fonts, window, first paint). Warm: the window alone, built again and
// again in this process, which isolates our own construction and painting.
#include "gui/mainwindow/MainWindow.h"
#include "gui/startup/Translations.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QSettings>
#include <QTranslator>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <sched.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

int WidgetCountOfMainWindow() {
    MainWindow window;
    return static_cast<int>(window.findChildren<QWidget*>().size());
}

// Runs the probe until it reports its first paint (it exits right there) and
// returns the CPU time it used, in milliseconds, or a negative number when it
// did not paint.
double RunProbeToFirstPaint(const std::string& mode, int widgets, char** environment) {
    int out[2];
    if (pipe(out) != 0) {
        return -1.0;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string probe = PALLUX_STARTUP_PROBE;
    const std::string count = std::to_string(widgets);
    char* argv[] = {const_cast<char*>(probe.c_str()), const_cast<char*>(mode.c_str()),
                    const_cast<char*>(count.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, probe.c_str(), &actions, nullptr, argv, environment);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    char line[16] = {};
    const bool painted = spawned == 0 && read(out[0], line, sizeof line) > 0;
    close(out[0]);
    rusage usage{};
    if (spawned == 0) {
        int status = 0;
        wait4(pid, &status, 0, &usage);
    }
    const auto milliseconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
    };
    return painted ? milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime) : -1.0;
}

class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

void WaitForFirstPaint(const PaintWatch& watch) {
    while (!watch.painted) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

void KeepToCurrentCore() {
    const int core = sched_getcpu();
    if (core >= 0) {
        cpu_set_t set;
        CPU_ZERO(&set);
        CPU_SET(core, &set);
        sched_setaffinity(0, sizeof set, &set); // inherited by every probe
    }
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

struct StartUpTimes {
    double wall = -1.0; // what the user waits for
    double cpu = -1.0;  // what the process spent: steadier on a shared machine
};

StartUpTimes MillisecondsToFirstPaint(const std::string& mode, int widgets,
                                      char** environment = environ) {
    const auto start = std::chrono::steady_clock::now();
    const double cpu = RunProbeToFirstPaint(mode, widgets, environment);
    if (cpu < 0) {
        return {};
    }
    return {
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
        cpu};
}

// This process's environment for a native Wayland client: Qt's Wayland
// platform, and no X display to fall back to.
std::vector<std::string> WaylandEnvironment() {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string text = *variable;
        if (text.rfind("DISPLAY=", 0) != 0 && text.rfind("QT_QPA_PLATFORM=", 0) != 0) {
            variables.push_back(text);
        }
    }
    variables.emplace_back("QT_QPA_PLATFORM=wayland");
    return variables;
}

} // namespace

// Ours and the bare window alternate, so a load that comes and goes on the
// machine falls on both alike; the ratios are of the medians. Wall time is
// what the user waits for; the processes' CPU time, which a busy neighbour
// disturbs far less, says whether a change in the ratio is real.
namespace {

void MeasureColdStartUp(benchmark::State& state, char** environment) {
    // Both on one core: the two cores of a shared machine often run at
    // different speeds, and alternating children would land on them unevenly.
    KeepToCurrentCore();
    const int widgets = WidgetCountOfMainWindow();
    std::vector<double> ours;
    std::vector<double> bare;
    std::vector<double> oursCpu;
    std::vector<double> bareCpu;
    for (auto _ : state) {
        const StartUpTimes main = MillisecondsToFirstPaint("main", widgets, environment);
        const StartUpTimes plain = MillisecondsToFirstPaint("bare", widgets, environment);
        if (main.wall < 0 || plain.wall < 0) {
            state.SkipWithError("a probe did not paint");
            return;
        }
        ours.push_back(main.wall);
        bare.push_back(plain.wall);
        oursCpu.push_back(main.cpu);
        bareCpu.push_back(plain.cpu);
    }
    state.counters["ours_ms"] = Median(ours);
    state.counters["bare_ms"] = Median(bare);
    state.counters["ratio"] = Median(ours) / Median(bare);
    state.counters["cpu_ratio"] = Median(oursCpu) / Median(bareCpu);
    state.counters["widgets"] = widgets;
}

} // namespace

static void BM_ColdStartUp(benchmark::State& state) {
    MeasureColdStartUp(state, environ);
}
BENCHMARK(BM_ColdStartUp)->Unit(benchmark::kMillisecond)->Iterations(101);

// The same on a Wayland compositor (WAYLAND_DISPLAY names it; the test set's
// weston nested in an X server will do), both probes as native Wayland
// clients, side by side in one run.
static void BM_ColdStartUpWayland(benchmark::State& state) {
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        state.SkipWithError("no Wayland compositor: WAYLAND_DISPLAY is not set");
        return;
    }
    std::vector<std::string> variables = WaylandEnvironment();
    std::vector<char*> environment;
    for (std::string& variable : variables) {
        environment.push_back(variable.data());
    }
    environment.push_back(nullptr);
    MeasureColdStartUp(state, environment.data());
}
BENCHMARK(BM_ColdStartUpWayland)->Unit(benchmark::kMillisecond)->Iterations(51);

static void BM_WarmMainWindow(benchmark::State& state) {
    for (auto _ : state) {
        MainWindow window;
        PaintWatch watch;
        window.centralWidget()->installEventFilter(&watch);
        window.StartUp();
        WaitForFirstPaint(watch);
    }
}
BENCHMARK(BM_WarmMainWindow)->Unit(benchmark::kMillisecond);

static void BM_WarmBareWindow(benchmark::State& state) {
    const int widgets = WidgetCountOfMainWindow();
    for (auto _ : state) {
        QMainWindow window;
        auto* client = new QWidget(&window);
        window.setCentralWidget(client);
        for (int i = 0; i < widgets; ++i) {
            auto* label = new QLabel(QString::number(i), client);
            label->move((i % 10) * 40, (i / 10) * 20);
        }
        PaintWatch watch;
        client->installEventFilter(&watch);
        window.resize(488, 354);
        window.show();
        WaitForFirstPaint(watch);
    }
}
BENCHMARK(BM_WarmBareWindow)->Unit(benchmark::kMillisecond);

// What a start-up in another language adds: our translation and Qt's found
// and loaded for the locale (German here), then removed again.
static void BM_InstallTranslation(benchmark::State& state) {
    const QLocale german(QLocale::German, QLocale::Germany);
    for (auto _ : state) {
        if (InstallTranslations(qApp, german).isEmpty()) {
            state.SkipWithError("no German translation beside the program");
            return;
        }
        state.PauseTiming();
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstallTranslation)->Unit(benchmark::kMicrosecond);

// What start-up reads of the remembered choices: the contrast bands switch,
// from the user's configuration file (or its absence), before the first paint.
static void BM_ReadRememberedBandsSwitch(benchmark::State& state) {
    for (auto _ : state) {
        const QSettings settings(QStringLiteral("htmlpallux"), QStringLiteral("htmlpallux"));
        benchmark::DoNotOptimize(
            settings.value(QStringLiteral("ShowContrastBands"), true).toBool());
    }
}
BENCHMARK(BM_ReadRememberedBandsSwitch)->Unit(benchmark::kMicrosecond);
