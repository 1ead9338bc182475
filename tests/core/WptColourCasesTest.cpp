// Every colour text of the web-platform-tests colour parsing cases kept in
// wpt-colour-cases.tsv, read as a page colour and compared with what headless
// Chromium gives it. The file says what the browser gave; the few texts the
// program knowingly reads otherwise are listed below with the reason, so
// that any other difference fails, and so does a listed one that no longer
// differs.
#include "RgbPrint.h"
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

// Texts the program reads otherwise than Chromium, and why.
const std::set<std::string, std::less<>> kKnownDepartures = {
    // sign() and the other stepped functions of calc() are not read.
    "hwb(calc(110deg + (sign(1em - 10px) * 10deg)) 30% 50% / 50%)",
    "hwb(calc(110 + (sign(1em - 10px) * 10)) 30 50 / 0.5)",
    "hwb(120deg 30% 50% / calc(50% + (sign(1em - 10px) * 10%)))",
    "hwb(120 30 50 / calc(0.75 + (sign(1em - 10px) * 0.1)))",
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

bool WithinOne(colour::Rgb a, colour::Rgb b) {
    return std::abs(a.red - b.red) <= 1 && std::abs(a.green - b.green) <= 1 &&
           std::abs(a.blue - b.blue) <= 1;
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
        const bool known = kKnownDepartures.contains(c.text);
        EXPECT_TRUE(agrees || known)
            << "line " << c.line << ": " << c.text << ": Chromium " << c.browser << ", here "
            << colour::ColourText(reading.colour) << " " << static_cast<int>(reading.outcome);
        EXPECT_FALSE(agrees && known) << c.text << " agrees now: take it off the list";
        agree += agrees ? 1 : 0;
        transparent += agrees && c.browser == "transparent" ? 1 : 0;
        mapped += agrees && c.browser.ends_with(" out") ? 1 : 0;
    }
    std::cout << agree << " of " << cases.size() << " agree with Chromium (" << transparent
              << " of them refused for transparency, " << mapped
              << " gamut-mapped where the canvas clips)\n";
}

} // namespace
