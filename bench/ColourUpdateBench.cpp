// One colour update as a slider event runs it: channel texts, the selected
// attribute's colour, the BODY tag, label texts and the preview colour.
#include "gui/mainwindow/ChannelSlider.h"
#include "gui/mainwindow/ColourPicker.h"
#include "gui/mainwindow/MainWindow.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <benchmark/benchmark.h>

static void BM_ColourUpdate(benchmark::State& state) {
    MainWindow window;
    window.StartUp();
    window.Picker()->SetContrastBandsShown(true); // the default look, whatever was remembered
    auto* red = window.findChild<QScrollBar*>("hsbRed");
    int value = 0;
    for (auto _ : state) {
        value = (value + 1) % 256;
        red->setValue(value); // runs the update through the slider's own signal
    }
    state.SetLabel(window.BodyTag().left(30).toStdString());
}
BENCHMARK(BM_ColourUpdate)->Unit(benchmark::kMicrosecond);

// One colour update and the repaint of the three sliders it changes, with the
// contrast bands off (0) and on (1): the difference is what computing the
// 3 x 256 bands and painting them adds to one update.
static void BM_ColourUpdateAndSliderPaint(benchmark::State& state) {
    MainWindow window;
    window.StartUp();
    window.Picker()->SetContrastBandsShown(state.range(0) != 0);
    window.Picker()->SelectAttribute(colour::Attribute::Text);
    const auto sliders = window.Picker()->Sliders();
    int value = 0;
    for (auto _ : state) {
        value = (value + 1) % 256;
        sliders[1]->setValue(value);
        for (QScrollBar* slider : sliders) {
            slider->repaint();
        }
    }
}
BENCHMARK(BM_ColourUpdateAndSliderPaint)
    ->ArgName("bands")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

// One step of a thumb drag as the window system delivers it: the mouse move,
// the colour update it runs, and the repaint of everything that changed.
static void BM_SliderDragStep(benchmark::State& state) {
    MainWindow window;
    window.StartUp();
    auto* red = window.findChild<QScrollBar*>("hsbRed");
    QStyleOptionSlider option;
    option.initFrom(red);
    option.orientation = Qt::Horizontal;
    option.maximum = red->maximum();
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
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 120; // back and forth over the track
        const int dx = step < 60 ? step : 120 - step;
        send(QEvent::MouseMove, thumb + QPoint(dx * 3, 0), Qt::LeftButton);
        window.repaint();
    }
    send(QEvent::MouseButtonRelease, thumb, Qt::NoButton);
    state.SetLabel(window.BodyTag().left(30).toStdString());
}
BENCHMARK(BM_SliderDragStep)->Unit(benchmark::kMicrosecond);
