#include "core/colour/ColourParse.h"

#include "core/colour/ColourSpaces.h"
#include "core/colour/CssColour.h"
#include "core/colour/StyleSheetText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace colour {

namespace {

using sheet::Trim;

// A piece of the text, short enough for a message.
std::string Shortened(std::string_view text) {
    if (text.size() <= kMostOffendingLength) {
        return std::string(text);
    }
    // Cut before a byte that continues a UTF-8 character, never inside one.
    std::size_t cut = kMostOffendingLength;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0U) == 0x80U) {
        --cut;
    }
    return std::string(text.substr(0, cut)) + "...";
}

ColourReading Refused(ColourReadOutcome outcome, std::string_view offending) {
    return {outcome, {}, Shortened(offending)};
}

// A number with a fixed count of decimals, in the C locale whatever the
// program's.
std::string Fixed(double value, int decimals) {
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, decimals);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

// A colour read from `text` as a page takes it: opaque, and inside sRGB.
ColourReading AsPageColour(const CssColour& read, std::string_view text) {
    // Opaque means an alpha of 1; rounding in calc() may leave a hair less.
    constexpr double kOpaque = 1.0 - 1e-9;
    if (read.alpha < kOpaque) {
        return Refused(ColourReadOutcome::Transparent, text);
    }
    const Fitted fitted = FitIntoSrgb(read.linear);
    return {fitted.mapped ? ColourReadOutcome::Mapped : ColourReadOutcome::Ok, fitted.colour, {}};
}

std::optional<Rgb> Taken(const ColourReading& reading) {
    if (reading.outcome == ColourReadOutcome::Ok || reading.outcome == ColourReadOutcome::Mapped) {
        return reading.colour;
    }
    return std::nullopt;
}

} // namespace

ColourReading ReadSingleColour(std::string_view text) {
    text = Trim(text);
    std::size_t failedAt = 0;
    const std::optional<CssColour> read = ReadCssColour(text, &failedAt);
    if (!read) {
        // A long text is named from where reading stopped.
        const std::string_view named =
            text.size() <= kMostOffendingLength ? text : text.substr(failedAt);
        return Refused(ColourReadOutcome::NotUnderstood, named);
    }
    return AsPageColour(*read, text);
}

std::optional<Rgb> ParseSingleColour(std::string_view text) {
    return Taken(ReadSingleColour(text));
}

std::optional<std::pair<Rgb, Rgb>> ParseLightDarkColours(std::string_view text) {
    text = Trim(text);
    const std::optional<LightAndDark> read = ReadLightDarkColours(text);
    if (!read) {
        return std::nullopt;
    }
    const std::optional<Rgb> light = Taken(AsPageColour(read->light, text));
    const std::optional<Rgb> dark = Taken(AsPageColour(read->dark, text));
    return light && dark ? std::optional(std::pair(*light, *dark)) : std::nullopt;
}

std::optional<double> StepsOffCentre(std::string_view text, Rgb colour) {
    const std::optional<CssColour> read = ReadCssColour(text);
    if (!read) {
        return std::nullopt;
    }
    const Triple encoded = FromLinearSrgb(Space::Srgb, read->linear);
    const std::array<int, 3> channels = {colour.red, colour.green, colour.blue};
    double most = 0.0;
    for (std::size_t i = 0; i < channels.size(); ++i) {
        // Beyond 0 or 255 a browser clamps, so no edge lies there.
        const double steps = std::clamp(encoded[i] * 255.0, 0.0, 255.0);
        most = std::max(most, std::abs(steps - channels[i]));
    }
    return most;
}

std::string OklchText(Rgb colour) {
    const Triple oklch = OklchOf(colour);
    // Enough decimals for any 8-bit colour, and then some.
    constexpr int kMostLightnessDecimals = 3;
    constexpr int kMostChromaDecimals = 6;
    constexpr int kMostHueDecimals = 3;
    const auto text = [&](int lightness, int chroma, int hue) {
        const std::string chromaText = Fixed(oklch[1], chroma);
        // Hues wrap: 359.96 to no decimals is 0, not 360.
        const double scale = std::pow(10.0, hue);
        double roundedHue = std::round(oklch[2] * scale) / scale;
        roundedHue = roundedHue >= 360.0 ? roundedHue - 360.0 : roundedHue;
        const bool grey = std::stod(chromaText) == 0.0;
        return "oklch(" + Fixed(oklch[0] * 100.0, lightness) + "% " +
               (grey ? std::string("0") : chromaText) + " " +
               (grey ? std::string("0") : Fixed(roundedHue, hue)) + ")";
    };
    // Browsers convert with arithmetic of their own: a channel within a hair
    // of a rounding edge can land on the other side there (#3F79E2 as
    // oklch(59.2% 0.171 261) has a red of 62.517, which Chromium paints as
    // 62). So a text counts only when each channel lies well inside its step.
    const auto readsBack = [&](const std::string& candidate) {
        const ColourReading reading = ReadSingleColour(candidate);
        if (reading.outcome != ColourReadOutcome::Ok || reading.colour != colour) {
            return false;
        }
        const std::optional<double> offCentre = StepsOffCentre(candidate, colour);
        return offCentre && *offCentre <= kOklchTextMostOffCentre;
    };
    for (int total = 0; total <= kMostLightnessDecimals + kMostChromaDecimals + kMostHueDecimals;
         ++total) {
        for (int lightness = 0; lightness <= std::min(total, kMostLightnessDecimals); ++lightness) {
            for (int chroma = 0; chroma <= std::min(total - lightness, kMostChromaDecimals);
                 ++chroma) {
                const int hue = total - lightness - chroma;
                if (hue > kMostHueDecimals) {
                    continue;
                }
                std::string candidate = text(lightness, chroma, hue);
                if (readsBack(candidate)) {
                    return candidate;
                }
            }
        }
    }
    return text(kMostLightnessDecimals, kMostChromaDecimals, kMostHueDecimals);
}

} // namespace colour
