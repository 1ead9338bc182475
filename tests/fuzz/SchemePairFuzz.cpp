// Both schemes read back from a pasted style sheet, Tailwind theme or design
// tokens file. Whatever pair is read comes back the same from each of the
// three forms the program writes it in, and so do the P3 colours of one
// written with wide gamut on.
//
// Built twice, with two corpora: once over style sheets and themes, once over
// design tokens JSON, so that each reader gets a run of its own.
#include "FuzzCheck.h"
#include "core/colour/SchemeRead.h"
#include "core/snippets/SchemeOutputs.h"

#include <algorithm>
#include <optional>
#include <string>

using colour::SchemeColours;
using colour::SchemePair;

namespace {

bool InRange(const SchemeColours& scheme) {
    return fuzz::AllInRange(scheme.page) && fuzz::InRange(scheme.focus);
}

bool InRange(const colour::P3Set& colours) {
    return std::all_of(colours.begin(), colours.end(), [](const colour::P3Colour& c) {
        return std::all_of(c.channels.begin(), c.channels.end(),
                           [](int channel) { return channel >= 0 && channel <= colour::kP3Steps; });
    });
}

// P3 colours read: in range, and written again with their fallbacks, read
// back the same from each form.
void CheckWide(const colour::WidePair& wide) {
    fuzz::Require(InRange(wide.light) && InRange(wide.dark), "P3 channels are 0..10000");
    const SchemeColours light{colour::SrgbFallbacksOf(wide.light), {}};
    const SchemeColours dark{colour::SrgbFallbacksOf(wide.dark), {}};
    const auto same = [&wide](const std::string& text) {
        const std::optional<colour::WidePair> again = colour::ReadWidePair(text);
        return again && again->light == wide.light && again->dark == wide.dark;
    };
    fuzz::Require(same(snippets::ColoursAsCssForBothSchemes(light, dark, light, dark, false, wide)),
                  "the style sheet's P3 colours read back");
    fuzz::Require(same(snippets::ColoursAsDesignTokens(light, dark, wide)),
                  "the design tokens' P3 colours read back");
    fuzz::Require(same(snippets::ColoursAsTailwindTheme(light, dark, wide)),
                  "the Tailwind theme's P3 colours read back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const std::optional<colour::WidePair> wide =
            colour::ReadWidePair(fuzz::TextOf(data, size))) {
        CheckWide(*wide);
    }
    const std::optional<SchemePair> read = colour::ReadSchemePair(fuzz::TextOf(data, size));
    if (!read) {
        return 0;
    }
    fuzz::Require(InRange(read->light) && (!read->dark || InRange(*read->dark)),
                  "channels are 0..255");

    // Every output writes a dark set; a pair without one is written with the
    // light set in its place.
    const SchemeColours& light = read->light;
    const SchemeColours& dark = read->dark.value_or(light);
    const SchemePair written{light, dark};
    // The more-contrast blocks are not read back, so the sets themselves do there.
    for (const bool withOklch : {false, true}) {
        fuzz::Require(colour::ReadSchemePair(snippets::ColoursAsCssForBothSchemes(
                          light, dark, light, dark, withOklch)) == written,
                      "the both-scheme style sheet reads back to the pair");
    }
    fuzz::Require(colour::ReadSchemePair(snippets::ColoursAsDesignTokens(light, dark)) == written,
                  "the design tokens read back to the pair");
    fuzz::Require(colour::ReadSchemePair(snippets::ColoursAsTailwindTheme(light, dark)) == written,
                  "the Tailwind theme reads back to the pair");
    return 0;
}
