// Any text pasted or dropped, read by the one reader of pasted text. Its
// outcome hangs together (schemes exactly for the kinds that have them,
// channels in range, a partial BODY tag never complete), and what it read
// comes back the same from each form the program writes it in: the BODY
// tag and the rule set for one scheme, the both-scheme style sheet, the
// design tokens and the Tailwind theme for two. So do the P3 colours of an
// output written with wide gamut on.
//
// Built once for each corpus (style sheets and pages, BODY tags and rule
// sets, the program's outputs, design tokens), so that each kind of text
// gets a run of its own.
#include "FuzzCheck.h"
#include "core/colour/ColourParse.h"
#include "core/colour/PageColours.h"
#include "core/read/PageRead.h"
#include "core/snippets/ModernOutput.h"
#include "core/snippets/SchemeOutputs.h"

#include <algorithm>

using reader::PageReading;
using reader::TextKind;

namespace {

colour::ColourSet PageOf(const reader::SchemeReading& scheme) {
    colour::ColourSet page{};
    for (std::size_t i = 0; i < page.size(); ++i) {
        page[i] = scheme.page[i].rgb;
    }
    return page;
}

bool ReadsBackAs(std::string_view written, TextKind kind, const colour::ColourSet& page) {
    const PageReading again = reader::ReadPastedText(written);
    return again.kind == kind && !again.schemes.empty() && PageOf(again.schemes[0]) == page;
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
    const colour::SchemeColours light{colour::SrgbFallbacksOf(wide.light), {}};
    const colour::SchemeColours dark{colour::SrgbFallbacksOf(wide.dark), {}};
    const auto same = [&wide](const std::string& text) {
        const PageReading again = reader::ReadPastedText(text);
        return again.wide && again.wide->light == wide.light && again.wide->dark == wide.dark;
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
    const PageReading reading = reader::ReadPastedText(fuzz::TextOf(data, size));
    const bool hasSchemes = reading.kind == TextKind::BodyTag || reading.kind == TextKind::Page ||
                            reading.kind == TextKind::ProgramOutput;
    fuzz::Require(hasSchemes == !reading.schemes.empty(),
                  "schemes come exactly with the kinds that have them");
    fuzz::Require(reading.schemes.size() <= 2, "a light scheme and at most a dark one");
    fuzz::Require(!reading.wide || reading.schemes.size() == 2,
                  "P3 colours only beside both schemes' fallbacks");
    fuzz::Require((reading.kind == TextKind::SingleColour) == reading.single.has_value(),
                  "a single colour exactly when one was read");
    fuzz::Require(reading.offending.size() <= colour::kMostOffendingLength + 3,
                  "the offending text is cut to its limit");
    for (const reader::SchemeReading& scheme : reading.schemes) {
        fuzz::Require(fuzz::AllInRange(PageOf(scheme)) &&
                          (!scheme.focus || fuzz::InRange(scheme.focus->rgb)),
                      "channels are 0..255");
    }
    if (reading.single) {
        fuzz::Require(fuzz::InRange(*reading.single), "channels are 0..255");
    }
    if (reading.wide) {
        CheckWide(*reading.wide);
    }
    if (!hasSchemes) {
        return 0;
    }
    const colour::SchemePair pair = reading.Schemes();
    if (reading.schemes.size() == 1) {
        const colour::StoredColourTexts texts = colour::StoredTextsOf(pair.light.page);
        fuzz::Require(ReadsBackAs(colour::BuildBodyTag(texts), TextKind::BodyTag, pair.light.page),
                      "the BODY tag reads back to the scheme");
        fuzz::Require(ReadsBackAs(snippets::ColoursAsCss(texts), TextKind::Page, pair.light.page),
                      "the rule set reads back to the scheme");
        return 0;
    }
    const colour::SchemeColours& light = pair.light;
    const colour::SchemeColours& dark = *pair.dark;
    for (const bool withOklch : {false, true}) {
        fuzz::Require(reader::ReadPastedText(
                          snippets::ColoursAsCssForBothSchemes(light, dark, light, dark, withOklch))
                              .Schemes() == pair,
                      "the both-scheme style sheet reads back to the pair");
    }
    fuzz::Require(reader::ReadPastedText(snippets::ColoursAsDesignTokens(light, dark)).Schemes() ==
                      pair,
                  "the design tokens read back to the pair");
    fuzz::Require(reader::ReadPastedText(snippets::ColoursAsTailwindTheme(light, dark)).Schemes() ==
                      pair,
                  "the Tailwind theme reads back to the pair");
    return 0;
}
