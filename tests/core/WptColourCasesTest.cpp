// Every colour text of the web-platform-tests colour parsing cases kept in
// wpt-colour-cases.tsv, read as a page colour and compared with what headless
// Chromium gives it, as the file records it. Every text must agree.
#include "ReadingPrint.h"
#include "core/colour/ColourParse.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <string>
#include <vector>

namespace {

using colour::ColourReadOutcome;
using colour::Shown;
using colour::WithinOne;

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
    for (const Case& c : cases) {
        const colour::ColourReading reading = colour::ReadSingleColour(c.text);
        const bool agrees = Agrees(c.browser, reading);
        EXPECT_TRUE(agrees) << "line " << c.line << ": " << c.text << ": Chromium " << c.browser
                            << ", here " << Shown(reading);
        agree += agrees ? 1 : 0;
        transparent += agrees && c.browser == "transparent" ? 1 : 0;
        mapped += agrees && c.browser.ends_with(" out") ? 1 : 0;
    }
    std::cout << agree << " of " << cases.size() << " agree with Chromium (" << transparent
              << " of them refused for transparency, " << mapped
              << " gamut-mapped where the canvas clips)\n";
}

} // namespace
