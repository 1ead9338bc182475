// One pasted colour, read as the colour dialog's and the paste's reader reads
// it. The reading is in range, and what the program writes for the colour,
// hex and oklch(), reads back to that very colour. Read from its tokens as a
// page's value, the text gives the same colour wherever it reads alone.
#include "FuzzCheck.h"
#include "core/colour/ColourParse.h"
#include "core/colour/ColourSpaces.h"
#include "core/colour/CssColour.h"
#include "core/colour/StyleSheetText.h"
#include "core/read/Tokenizer.h"

#include <cmath>
#include <optional>
#include <vector>

using colour::ColourReadOutcome;

namespace {

// Takes the text as it stands, so a failed reading is normal here and only the place where it
// stopped is checked. Linear channels are tested for NaN alone, since a colour outside sRGB is
// still a valid reading.
void CheckCssColour(std::string_view text) {
    // Starts one past the largest value accepted below, so a reading that fails without setting it
    // is caught: for 5 bytes it starts at 6, and 6 <= 5 breaks the promise.
    std::size_t failedAt = text.size() + 1;
    const std::optional<colour::CssColour> read = colour::ReadCssColour(text, &failedAt);
    if (!read) {
        fuzz::Require(failedAt <= text.size(), "a failed reading stops inside the text");
        return;
    }
    for (const double channel : read->linear) {
        fuzz::Require(!std::isnan(channel), "a colour read has no NaN channel");
    }
    fuzz::Require(read->alpha >= 0.0 && read->alpha <= 1.0, "opacity is 0..1");
}

// Knows one name in any case and answers differently for light and dark; every other name gives
// nullopt, so the lookup's failing path is run too.
std::optional<std::uint32_t> SomeSystemColour(std::string_view name, bool dark) {
    return colour::sheet::SameIgnoringCase(name, "canvas")
               ? std::optional<std::uint32_t>(dark ? 0x121212 : 0xFFFFFF)
               : std::nullopt;
}

void CheckTokenEntry(std::string_view text) {
    const reader::Tokens cut = reader::Tokenize(text);
    std::vector<const reader::Token*> tokens;
    tokens.reserve(cut.list.size());
    // The pointers lead into cut.list, so cut must outlive tokens and its list must not change
    // after this loop.
    for (const reader::Token& token : cut.list) {
        tokens.push_back(&token);
    }
    bool usedLightDark = false;
    colour::PageContext page;
    // Taken from the input, so a replay picks the same scheme again: 3 bytes read as dark, 4 as
    // light.
    page.dark = text.size() % 2 == 1;
    // A channel of 2.0 and half opacity make this colour differ from a plain opaque sRGB one.
    page.current = colour::CssColour{{0.25, 0.5, 2.0}, 0.5};
    page.usedLightDark = &usedLightDark;
    page.systemColour = SomeSystemColour;
    const std::optional<colour::CssColour> inPage = colour::ReadCssColour(tokens, page);
    if (inPage) {
        for (const double channel : inPage->linear) {
            fuzz::Require(!std::isnan(channel), "a colour read in a page has no NaN channel");
        }
        fuzz::Require(inPage->alpha >= 0.0 && inPage->alpha <= 1.0, "opacity in a page is 0..1");
    }
    const std::optional<colour::CssColour> alone = colour::ReadCssColour(text);
    // The promise runs one way only: a page can supply colours that the text alone lacks, so
    // failing here says nothing against inPage.
    if (!alone) {
        return;
    }
    fuzz::Require(inPage.has_value(), "a colour that reads alone reads in a page");
    // Compared exactly, without a tolerance, as both readings start from the same text.
    fuzz::Require(inPage->linear == alone->linear && inPage->alpha == alone->alpha,
                  "a colour reads the same alone and in a page");
    fuzz::Require(!usedLightDark, "a colour that reads alone has no light-dark()");
}

void CheckSingleColour(std::string_view text) {
    const colour::ColourReading reading = colour::ReadSingleColour(text);
    const std::optional<colour::Rgb> parsed = colour::ParseSingleColour(text);
    const bool read =
        reading.outcome == ColourReadOutcome::Ok || reading.outcome == ColourReadOutcome::Mapped;
    fuzz::Require(parsed.has_value() == read, "ParseSingleColour gives what ReadSingleColour read");
    // A shortened piece keeps the limit and adds "...".
    fuzz::Require(reading.offending.size() <= colour::kMostOffendingLength + 3,
                  "the offending text is cut to its limit");
    // Past this point parsed holds a value, because the first check tied it to read.
    if (!read) {
        return;
    }
    fuzz::Require(*parsed == reading.colour, "both single-colour readers agree");
    fuzz::Require(reading.offending.empty(), "a colour read names nothing as offending");
    fuzz::Require(fuzz::InRange(reading.colour), "channels are 0..255");
    const std::optional<colour::CssColour> css = colour::ReadCssColour(colour::sheet::Trim(text));
    fuzz::Require(css.has_value(), "a colour read is a CSS colour");
    // Only Ok and Mapped get this far, so the equality covers both: Ok needs a colour inside sRGB,
    // Mapped one outside.
    fuzz::Require((reading.outcome == ColourReadOutcome::Ok) == colour::InsideSrgb(css->linear),
                  "a colour is called mapped exactly when it lies outside sRGB");

    // An empty optional never equals a colour, so text that fails to parse breaks this promise as
    // well.
    fuzz::Require(colour::ParseSingleColour(colour::ColourText(reading.colour)) == reading.colour,
                  "the hex text reads back to the colour");
    fuzz::Require(colour::ParseSingleColour(colour::OklchText(reading.colour)) == reading.colour,
                  "the oklch() text reads back to the colour");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::TextOf(data, size);
    CheckCssColour(text);
    CheckTokenEntry(text);
    CheckSingleColour(text);
    return 0;
}
