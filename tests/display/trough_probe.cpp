// The display tests' eye: reads pixels of a window on the X server, and says
// what the core predicts for them, so a shell script can hold one against the
// other.
//
//   trough_probe runs red|green|blue COLOUR AGAINST
//       the core's band stretches along a channel: "first last band" lines,
//       band 0 fails, 1 AA large, 2 AA (colours as RRGGBB)
//   trough_probe row WINDOW Y X0 X1
//       the band shades along one pixel row of the window from X0 to X1 as
//       "x0 x1 shade" stretches; shade 0..2 as above, - for anything else
//   trough_probe simulate protanopia|deuteranopia|tritanopia|achromatopsia COLOUR
//       the colour as the preview shows it with that deficiency, RRGGBB
//   trough_probe count WINDOW X Y WIDTH HEIGHT COLOUR
//       how many pixels of that rectangle have exactly this colour
#include "core/colour/ContrastBands.h"
#include "core/colour/VisionSimulation.h"

#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The three band shades the program paints under the same desktop palette:
// must agree with ChannelSlider::BandShades (the thumb lit up to 140 %).
std::array<QRgb, 3> BandShades() {
    const QColor button = QGuiApplication::palette().color(QPalette::Button);
    const QColor lit = button.lighter(140);
    const colour::TroughShades trough = colour::TroughShadesBeside(
        {button.red(), button.green(), button.blue()}, {lit.red(), lit.green(), lit.blue()});
    std::array<QRgb, 3> shades{};
    for (std::size_t i = 0; i < shades.size(); ++i) {
        const colour::Rgb& grey = trough.shades.at(i);
        shades.at(i) = qRgb(grey.red, grey.green, grey.blue);
    }
    return shades;
}

colour::Rgb ParseRgb(const char* text) {
    return colour::ParseColourText(std::string("#") + text).value_or(colour::Rgb{});
}

QImage GrabWindow(const char* window) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(static_cast<WId>(std::stoull(window)))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

int Runs(char** argv) {
    const colour::Channel channel = std::strcmp(argv[2], "red") == 0     ? colour::Channel::Red
                                    : std::strcmp(argv[2], "green") == 0 ? colour::Channel::Green
                                                                         : colour::Channel::Blue;
    const auto bands = colour::ContrastBandsAlong(channel, ParseRgb(argv[3]), ParseRgb(argv[4]));
    for (const colour::BandRun& run : colour::BandRuns(bands)) {
        std::printf("%d %d %d\n", run.first, run.last, static_cast<int>(run.band));
    }
    return 0;
}

int Row(char** argv) {
    const QImage image = GrabWindow(argv[2]);
    const int y = std::stoi(argv[3]);
    const int x0 = std::max(0, std::stoi(argv[4]));
    const int x1 = std::min(image.width() - 1, std::stoi(argv[5]));
    if (image.isNull() || y < 0 || y >= image.height()) {
        std::fputs("no such row\n", stderr);
        return 1;
    }
    int start = x0;
    std::string shade;
    const std::array<QRgb, 3> shades = BandShades();
    const auto shadeAt = [&](int x) {
        const QRgb pixel = image.pixel(x, y) | 0xFF000000U;
        for (std::size_t i = 0; i < shades.size(); ++i) {
            if (pixel == shades.at(i)) {
                return std::to_string(i);
            }
        }
        return std::string("-");
    };
    for (int x = x0; x <= x1; ++x) {
        const std::string here = shadeAt(x);
        if (x > x0 && here != shade) {
            std::printf("%d %d %s\n", start, x - 1, shade.c_str());
            start = x;
        }
        shade = here;
    }
    std::printf("%d %d %s\n", start, x1, shade.c_str());
    return 0;
}

int Simulate(char** argv) {
    const std::string name = argv[2];
    const colour::Vision vision = name == "protanopia"     ? colour::Vision::Protanopia
                                  : name == "deuteranopia" ? colour::Vision::Deuteranopia
                                  : name == "tritanopia"   ? colour::Vision::Tritanopia
                                                           : colour::Vision::Achromatopsia;
    const colour::Rgb seen = colour::SimulateVision(ParseRgb(argv[3]), vision);
    std::printf("%s\n", colour::ColourText(seen).substr(1).c_str());
    return 0;
}

int Count(char** argv) {
    const QImage image = GrabWindow(argv[2]);
    const QRect area(std::stoi(argv[3]), std::stoi(argv[4]), std::stoi(argv[5]),
                     std::stoi(argv[6]));
    const colour::Rgb wanted = ParseRgb(argv[7]);
    const QRgb target = qRgb(wanted.red, wanted.green, wanted.blue);
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.valid(x, y) && (image.pixel(x, y) | 0xFF000000U) == target) {
                ++count;
            }
        }
    }
    std::printf("%d\n", count);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "runs" && argc == 5) {
        return Runs(argv);
    }
    if (mode == "simulate" && argc == 4) {
        return Simulate(argv);
    }
    QGuiApplication app(argc, argv);
    if (mode == "row" && argc == 6) {
        return Row(argv);
    }
    if (mode == "count" && argc == 8) {
        return Count(argv);
    }
    std::fputs("usage: trough_probe runs|row|simulate|count ... (see the source)\n", stderr);
    return 2;
}
