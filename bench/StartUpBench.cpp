// Start-up: the main window built and shown until its first paint, beside a
// bare main window holding as many plain widgets, measured the same way.
//
// Cold: a fresh process each time, as a user starts the program (toolkit
// start, fonts, window, first paint). Warm: the window alone, built again and
// again in this process, which isolates our own construction and painting.
#include "gui/mainwindow/MainWindow.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QSettings>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

int WidgetCountOfMainWindow() {
    MainWindow window;
    return static_cast<int>(window.findChildren<QWidget*>().size());
}

// Runs the probe and returns when it reports its first paint.
bool RunProbeToFirstPaint(const std::string& mode, int widgets) {
    int out[2];
    if (pipe(out) != 0) {
        return false;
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
    const int spawned = posix_spawn(&pid, probe.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    char line[16] = {};
    const bool painted = spawned == 0 && read(out[0], line, sizeof line) > 0;
    close(out[0]);
    if (spawned == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
    }
    return painted;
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

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

double MillisecondsToFirstPaint(const std::string& mode, int widgets) {
    const auto start = std::chrono::steady_clock::now();
    if (!RunProbeToFirstPaint(mode, widgets)) {
        return -1.0;
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

} // namespace

// Ours and the bare window alternate, so a load that comes and goes on the
// machine falls on both alike; the ratio is of the medians.
static void BM_ColdStartUp(benchmark::State& state) {
    const int widgets = WidgetCountOfMainWindow();
    std::vector<double> ours;
    std::vector<double> bare;
    for (auto _ : state) {
        ours.push_back(MillisecondsToFirstPaint("main", widgets));
        bare.push_back(MillisecondsToFirstPaint("bare", widgets));
        if (ours.back() < 0 || bare.back() < 0) {
            state.SkipWithError("a probe did not paint");
            return;
        }
    }
    state.counters["ours_ms"] = Median(ours);
    state.counters["bare_ms"] = Median(bare);
    state.counters["ratio"] = Median(ours) / Median(bare);
    state.counters["widgets"] = widgets;
}
BENCHMARK(BM_ColdStartUp)->Unit(benchmark::kMillisecond)->Iterations(41);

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
