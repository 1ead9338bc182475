// Both schemes read back from a pasted style sheet, Tailwind theme or design
// tokens file. Whatever pair is read comes back the same from each of the
// three forms the program writes it in.
//
// Built twice, with two corpora: once over style sheets and themes, once over
// design tokens JSON, so that each reader gets a run of its own.
#include "FuzzCheck.h"
#include "core/colour/SchemeRead.h"
#include "core/snippets/SchemeOutputs.h"

#include <optional>

using colour::SchemeColours;
using colour::SchemePair;

namespace {

bool InRange(const SchemeColours& scheme) {
    return fuzz::AllInRange(scheme.page) && fuzz::InRange(scheme.focus);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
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
