// One colour update as a slider event runs it: channel texts, the selected
// attribute's colour, the BODY tag, label texts and the preview colour; with
// the sliders in RGB (oklch:0) and in OKLCH (oklch:1). In OKLCH the chroma
// slider sweeps its range from a mid green, so about half of the steps lie
// past the edge of sRGB, where the colour is searched for. With wide gamut on
// (BM_WideGamut...) the same sweep reaches P3: each step then finds the P3
// colour and maps it to its sRGB fallback.
#include "gui/contrast/ContrastWindow.h"
#include "gui/mainwindow/ChannelSlider.h"
#include "gui/mainwindow/ColourModel.h"
#include "gui/mainwindow/ColourPicker.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/widgets/ObjectNames.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

// The window as a user would have it for the run: bands on, the sliders in
// RGB or OKLCH, wide gamut on or off, a strong green chosen for the text.
void SetUp(MainWindow& window, bool oklch, bool wide = false) {
    window.StartUp();
    window.Picker()->SetContrastBandsShown(true); // the default look, whatever was remembered
    window.Picker()->SetSlidersInOklch(oklch);
    window.findChild<ColourModel*>()->SetWideGamut(wide);
    window.Picker()->SelectAttribute(colour::Attribute::Text);
    window.Picker()->SetSelectedColour({0, 160, 0});
}

// The next value of a slider sweeping its whole range.
int NextValue(const QScrollBar* slider, int value) {
    const int step = std::max(1, slider->maximum() / 255);
    return (value + step) % (slider->maximum() + 1);
}

// The timed loop: one slider sweeping its range, green in OKLCH, red in RGB.
void SweepSlider(benchmark::State& state, MainWindow& window, bool oklch) {
    QScrollBar* moving = window.Picker()->Sliders()[oklch ? 1 : 0];
    int value = 0;
    for (auto _ : state) {
        value = NextValue(moving, value);
        moving->setValue(value); // runs the update through the slider's own signal
    }
}

} // namespace

static void BM_ColourUpdate(benchmark::State& state) {
    MainWindow window;
    SetUp(window, state.range(0) != 0);
    SweepSlider(state, window, state.range(0) != 0);
    state.SetLabel(window.BodyTag().left(30).toStdString());
}
BENCHMARK(BM_ColourUpdate)->ArgName("oklch")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The chroma sweep in OKLCH with wide gamut on.
static void BM_WideGamutColourUpdate(benchmark::State& state) {
    MainWindow window;
    SetUp(window, true, true);
    SweepSlider(state, window, true);
    state.SetLabel(window.BodyTag().left(30).toStdString());
}
BENCHMARK(BM_WideGamutColourUpdate)->Unit(benchmark::kMicrosecond);

// The same with the contrast checked for every colour vision (all eight, at
// the default severity): the bands judged under each, and with the contrast
// window open (window:1), its grid and the rows for the worst vision
// following each update. The switch is remembered, so the window keeps its settings in a
// scratch folder. `moved`: the colour the slider changes.
static void SweepEveryVision(benchmark::State& state, bool oklch, bool open, bool wide,
                             colour::Attribute moved) {
    const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    MainWindow window;
    SetUp(window, oklch, wide);
    window.Picker()->SelectAttribute(moved);
    window.CheckContrastForEveryVision(true);
    if (open) {
        window.ShowContrastWindow();
    }
    QCoreApplication::processEvents();
    SweepSlider(state, window, oklch);
    state.SetLabel(window.EnsureContrastWindow()->RowText(0).toStdString());
}

static void BM_ColourUpdateEveryVision(benchmark::State& state) {
    SweepEveryVision(state, state.range(0) != 0, state.range(1) != 0, false,
                     colour::Attribute::Text);
}
BENCHMARK(BM_ColourUpdateEveryVision)
    ->ArgNames({"oklch", "window"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

// The background moved instead, in RGB, the window open: every pair is on
// it, so every row of the grid changes with each step.
static void BM_BackgroundUpdateEveryVision(benchmark::State& state) {
    SweepEveryVision(state, false, true, false, colour::Attribute::Background);
}
BENCHMARK(BM_BackgroundUpdateEveryVision)->Unit(benchmark::kMicrosecond);

// The chroma sweep in OKLCH with wide gamut on, the window open: each pair's
// own row judged as P3 and as sRGB.
static void BM_WideGamutColourUpdateEveryVision(benchmark::State& state) {
    SweepEveryVision(state, true, true, true, colour::Attribute::Text);
}
BENCHMARK(BM_WideGamutColourUpdateEveryVision)->Unit(benchmark::kMicrosecond);

// One colour update and the repaint of the three sliders it changes, with the
// contrast bands off and on, in RGB and in OKLCH: the difference is what
// working out the bands (3 x 256 values, or one a pixel in OKLCH, with the
// edge of sRGB) and painting them adds to one update.
static void BM_ColourUpdateAndSliderPaint(benchmark::State& state) {
    MainWindow window;
    SetUp(window, state.range(1) != 0);
    window.Picker()->SetContrastBandsShown(state.range(0) != 0);
    const auto sliders = window.Picker()->Sliders();
    int value = 0;
    for (auto _ : state) {
        value = NextValue(sliders[1], value);
        sliders[1]->setValue(value);
        for (QScrollBar* slider : sliders) {
            slider->repaint();
        }
    }
}
BENCHMARK(BM_ColourUpdateAndSliderPaint)
    ->ArgNames({"bands", "oklch"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

// Counts the widgets painted, so that a step is seen to repaint something.
class PaintCounter : public QObject {
public:
    long long painted = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++painted;
        }
        return QObject::eventFilter(watched, event);
    }
};

// One step of a thumb drag as the window system delivers it: the mouse move,
// the colour update it runs, and the repaint. whole:0 repaints what changed,
// as the event loop does after a real move (the sliders, read-outs, tag box,
// preview); whole:1 repaints the whole window each step, which a drag never
// does, as an upper bound.
// `every`: with the contrast checked for every colour vision and the
// contrast window open; `wide`: with wide gamut on.
static void DragSteps(benchmark::State& state, bool oklch, bool whole, bool every, bool wide) {
    const QTemporaryDir config;
    if (every) {
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }
    MainWindow window;
    SetUp(window, oklch, wide);
    if (every) {
        window.CheckContrastForEveryVision(true);
        window.ShowContrastWindow();
    }
    QCoreApplication::processEvents(); // the start-up's own paints are not counted
    auto* red = window.findChild<QScrollBar*>(names::kRedSlider);
    QStyleOptionSlider option;
    option.initFrom(red);
    option.orientation = Qt::Horizontal;
    option.maximum = red->maximum();
    option.sliderPosition = red->sliderPosition();
    option.sliderValue = red->value();
    option.pageStep = red->pageStep();
    option.state |= QStyle::State_Horizontal;
    const QPoint thumb =
        red->style()
            ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, red)
            .center();
    const auto send = [red](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, red->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(red, &event);
    };
    send(QEvent::MouseButtonPress, thumb, Qt::LeftButton);
    QCoreApplication::processEvents();
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 120; // back and forth over the track
        const int dx = step < 60 ? step : 120 - step;
        // In RGB the thumb starts at 0; in OKLCH near the middle, with more
        // room to its left.
        send(QEvent::MouseMove, thumb + QPoint(oklch ? -2 * dx : 3 * dx, 0), Qt::LeftButton);
        if (whole) {
            window.repaint();
        } else {
            QCoreApplication::processEvents();
        }
    }
    qApp->removeEventFilter(&counter);
    send(QEvent::MouseButtonRelease, thumb, Qt::NoButton);
    state.counters["painted_per_step"] = benchmark::Counter(static_cast<double>(counter.painted),
                                                            benchmark::Counter::kAvgIterations);
    state.SetLabel(window.BodyTag().left(30).toStdString());
}

static void BM_SliderDragStep(benchmark::State& state) {
    DragSteps(state, state.range(0) != 0, state.range(1) != 0, false, false);
}
BENCHMARK(BM_SliderDragStep)
    ->ArgNames({"oklch", "whole"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

// The same with the contrast checked for every colour vision, the contrast
// window open beside (its grid repainted with each step).
static void BM_SliderDragStepEveryVision(benchmark::State& state) {
    DragSteps(state, state.range(0) != 0, state.range(1) != 0, true, false);
}
BENCHMARK(BM_SliderDragStepEveryVision)
    ->ArgNames({"oklch", "whole"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Unit(benchmark::kMicrosecond);

// A drag step in OKLCH with wide gamut on, repainting what changed.
static void BM_WideGamutDragStep(benchmark::State& state) {
    DragSteps(state, true, false, false, true);
}
BENCHMARK(BM_WideGamutDragStep)->Unit(benchmark::kMicrosecond);
