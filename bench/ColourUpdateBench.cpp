// One colour update as a slider event runs it: channel texts, the selected
// attribute's colour, the BODY tag, label texts and the preview colour.
#include "app/form1.h"

#include <QScrollBar>
#include <benchmark/benchmark.h>

static void BM_ColourUpdate(benchmark::State& state) {
    form1 window;
    window.StartUp();
    auto* red = window.findChild<QScrollBar*>("hsbRed");
    int value = 0;
    for (auto _ : state) {
        value = (value + 1) % 256;
        red->setValue(value); // runs the update through the slider's own signal
    }
    state.SetLabel(window.BodyTag().left(30).toStdString());
}
BENCHMARK(BM_ColourUpdate)->Unit(benchmark::kMicrosecond);
