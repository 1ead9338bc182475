// Start-up: construct and show the main window until its first paint, beside a
// bare main window holding as many plain widgets, measured the same way.
#include "app/form1.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <benchmark/benchmark.h>

namespace {

// Notes the first paint of the widget it watches.
class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted = true;
        }
        return false;
    }
};

void WaitForFirstPaint(QWidget* client, PaintWatch& watch) {
    while (!watch.painted) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    (void)client;
}

int WidgetCountOfMainWindow() {
    form1 window;
    return static_cast<int>(window.findChildren<QWidget*>().size());
}

} // namespace

static void BM_StartUpMainWindow(benchmark::State& state) {
    for (auto _ : state) {
        form1 window;
        PaintWatch watch;
        window.centralWidget()->installEventFilter(&watch);
        window.StartUp();
        WaitForFirstPaint(window.centralWidget(), watch);
    }
}
BENCHMARK(BM_StartUpMainWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

static void BM_StartUpBareWindow(benchmark::State& state) {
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
        WaitForFirstPaint(client, watch);
    }
    state.counters["widgets"] = widgets;
}
BENCHMARK(BM_StartUpBareWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);
