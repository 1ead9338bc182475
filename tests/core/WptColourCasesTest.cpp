// Every colour text of the web-platform-tests colour parsing cases kept in
// wpt-colour-cases.tsv, read as a page colour and compared with what headless
// Chromium gives it, as the file records it. The few texts the program
// knowingly reads otherwise are listed below with the reason: any other
// difference fails, and so does a listed text that no longer differs.
#include "ReadingPrint.h"
#include "core/colour/ColourParse.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace {

using colour::ColourReadOutcome;
using colour::Shown;
using colour::WithinOne;

// Greys and near-greys converted into HSL. Chromium converts in single
// precision, which leaves a grey a trace of saturation: its hue (often 180)
// then counts in color-mix(), and a saturation scaled a thousandfold shows
// it. Here the conversion is exact, so such a grey has no hue and the mix
// takes the other colour's, as the cases' own expectations say.
const std::set<std::string, std::less<>> kKnownDepartures = {
    "hsl(from lch(20 0.0015 180) h calc(s * 1000) l)",
    "hsl(from lch(20 0.00151 180) h calc(s * 1000) l)",
    "hsl(from oklch(0.2 0.000004 180) h calc(s * 1000) l)",
    "hsl(from oklch(0.2 0.0000041 180) h calc(s * 1000) l)",
    "hsl(from color(display-p3 0.50000333 0.49999445 0.49999517) h calc(s * 1000) l)",
    "hsl(from color(display-p3 0.49999645 0.50000513 0.50000531) h calc(s * 1000) l)",
    "color-mix(in hsl, lch(20 0 180), hsl(11 33 44))",
    "color-mix(in hsl, lch(20 0 0), hsl(11 33 44))",
    "color-mix(in hsl, oklch(0.2 0 180), hsl(11 33 44))",
    "color-mix(in hsl, oklch(0.2 0 0), hsl(11 33 44))",
    "color-mix(in hsl, oklch(0.2 0.000004 180), hsl(11 33 44))",
    "color-mix(in hsl, oklch(0.2 0.0000041 180), hsl(11 33 44))",
    "color-mix(in hsl, color(display-p3 0.50000333 0.49999445 0.49999517), hsl(11 33 44))",
};

struct Case {
    std::string text;
    std::string browser; // as the file gives it
    std::size_t line = 0;
};

std::vector<Case> ReadCases() {
    std::ifstream file(PALLUX_WPT_COLOUR_CASES);
    std::vector<Case> cases;
    std::string line;
    for (std::size_t number = 1; std::getline(file, line); ++number) {
        const std::size_t tab = line.find('\t');
        if (line.empty() || line.front() == '#' || tab == std::string::npos) {
            continue;
        }
        cases.push_back({line.substr(0, tab), line.substr(tab + 1), number});
    }
    return cases;
}

// Whether the program reads the text as the browser does: refuses what it
// refuses, calls transparent what it paints with transparency, and paints an
// opaque sRGB colour within one step a channel. A colour beyond sRGB the
// canvas clips where a page colour is gamut-mapped: it need only be called
// mapped.
bool Agrees(const std::string& browser, const colour::ColourReading& reading) {
    if (browser == "invalid" || browser == "context") {
        // A colour that needs an element is none a pasted text can give.
        return reading.outcome == ColourReadOutcome::NotUnderstood;
    }
    if (browser == "transparent") {
        return reading.outcome == ColourReadOutcome::Transparent;
    }
    const bool outside = browser.ends_with(" out");
    if (outside) {
        return reading.outcome == ColourReadOutcome::Mapped;
    }
    const colour::ColourReading painted = colour::ReadSingleColour(browser);
    return reading.outcome == ColourReadOutcome::Ok && painted.outcome == ColourReadOutcome::Ok &&
           WithinOne(reading.colour, painted.colour);
}

TEST(WptColourCases, ReadAsChromiumReadsThem) {
    const std::vector<Case> cases = ReadCases();
    ASSERT_FALSE(cases.empty()) << "no cases in " << PALLUX_WPT_COLOUR_CASES;
    std::size_t agree = 0;
    std::size_t transparent = 0;
    std::size_t mapped = 0;
    std::size_t needPage = 0;
    for (const Case& c : cases) {
        const colour::ColourReading reading = colour::ReadSingleColour(c.text);
        const bool agrees = Agrees(c.browser, reading);
        const bool known = kKnownDepartures.contains(c.text);
        EXPECT_TRUE(agrees || known) << "line " << c.line << ": " << c.text << ": Chromium "
                                     << c.browser << ", here " << Shown(reading);
        EXPECT_FALSE(agrees && known) << c.text << " agrees now: take it off the list";
        agree += agrees ? 1 : 0;
        transparent += agrees && c.browser == "transparent" ? 1 : 0;
        mapped += agrees && c.browser.ends_with(" out") ? 1 : 0;
        needPage += agrees && c.browser == "context" ? 1 : 0;
    }
    std::cout << agree << " of " << cases.size() << " agree with Chromium (" << transparent
              << " of them refused for transparency, " << needPage
              << " refused as needing an element, " << mapped
              << " gamut-mapped where the canvas clips)\n";
}

} // namespace
