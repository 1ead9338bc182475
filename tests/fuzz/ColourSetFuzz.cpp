// A pasted BODY tag, rule set, style sheet or page, read for its five colours.
// The reading hangs together (a set only with all five found, nothing
// half-read), and the set read comes back whole from each form the program
// writes it in: the BODY tag, the rule set, the HTML5 page.
#include "FuzzCheck.h"
#include "core/colour/ColourParse.h"
#include "core/colour/PageColours.h"
#include "core/snippets/ModernOutput.h"

#include <algorithm>
#include <optional>
#include <string>

using colour::ColourReadOutcome;
using colour::ColourSet;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::TextOf(data, size);
    const colour::ColourSetReading reading = colour::ReadColourSet(text);
    const bool read =
        reading.outcome == ColourReadOutcome::Ok || reading.outcome == ColourReadOutcome::Mapped;
    fuzz::Require(reading.colours.has_value() == read, "a set comes exactly with a reading");
    fuzz::Require(reading.offending.size() <= colour::kMostOffendingLength + 3,
                  "the offending text is cut to its limit");
    if (!reading.colours) {
        return 0;
    }
    const ColourSet& colours = *reading.colours;
    fuzz::Require(std::ranges::all_of(reading.found, [](bool found) { return found; }),
                  "a set read has all five colours found");
    fuzz::Require(fuzz::AllInRange(colours), "channels are 0..255");

    const colour::StoredColourTexts texts = colour::StoredTextsOf(colours);
    fuzz::Require(colour::ParseColourSet(colour::BuildBodyTag(texts)) == colours,
                  "the BODY tag reads back to the set");
    const std::string css = snippets::ColoursAsCss(texts);
    fuzz::Require(colour::ParseColourSet(css) == colours, "the rule set reads back to the set");
    fuzz::Require(colour::ParseColourSet(snippets::Html5Page(css, "", "", "")) == colours,
                  "the HTML5 page reads back to the set");
    return 0;
}
