// Real framework and classless style sheets and pages, read as pasted, each
// colour against what headless Chromium computed for it (recorded in
// tests/sheets/expected.json): within 1 per channel, in the light scheme and
// in the sheet's own dark scheme, with the same dark switch.
#include "ReadingPrint.h"
#include "core/read/PageRead.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

using reader::PageReading;
using reader::SchemeReading;

const std::string kSheets = PALLUX_SHEETS_DIR;

std::optional<std::string> FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

colour::Rgb HexRgb(const std::string& hex) {
    const auto channel = [&](std::size_t at) {
        return static_cast<int>(std::strtol(hex.substr(at, 2).c_str(), nullptr, 16));
    };
    return {channel(1), channel(3), channel(5)};
}

std::string Hex(colour::Rgb rgb) {
    return colour::ColourText(rgb);
}

constexpr std::array<const char*, colour::kAttributeCount> kNames = {"background", "text", "link",
                                                                     "visited", "active"};

// Every difference between the reading of one scheme and Chromium's.
std::string Differences(const std::string& where, const nlohmann::json& want,
                        const SchemeReading& got) {
    std::string out;
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        const colour::Rgb expected = HexRgb(want[kNames[i]]["hex"].get<std::string>());
        if (!WithinOne(expected, got.page[i].rgb)) {
            out += where + " " + kNames[i] + ": read " + Hex(got.page[i].rgb) + ", Chromium " +
                   Hex(expected) + "\n";
        }
    }
    const nlohmann::json& focus = want["focus"];
    if (focus.is_null() != !got.focus.has_value()) {
        out += where + " focus: read " + (got.focus ? Hex(got.focus->rgb) : "none") +
               ", Chromium " + (focus.is_null() ? "none" : focus["hex"].get<std::string>()) + "\n";
    } else if (got.focus && !WithinOne(HexRgb(focus["hex"].get<std::string>()), got.focus->rgb)) {
        out += where + " focus: read " + Hex(got.focus->rgb) + ", Chromium " +
               focus["hex"].get<std::string>() + "\n";
    }
    return out;
}

TEST(RealSheets, GiveTheColoursChromiumShows) {
    const std::optional<std::string> recorded = FileText(kSheets + "/expected.json");
    ASSERT_TRUE(recorded) << kSheets;
    const nlohmann::json expected = nlohmann::json::parse(*recorded);
    ASSERT_FALSE(expected["sheets"].empty());
    const reader::SheetLoader besideTheFixtures =
        [](std::string_view address,
           std::string_view /*linkingSheet*/) -> std::optional<reader::LinkedSheet> {
        std::optional<std::string> text = FileText(kSheets + "/" + std::string(address));
        if (!text) {
            return std::nullopt;
        }
        return reader::LinkedSheet{std::string(address), std::move(*text)};
    };
    std::string differences;
    for (const auto& [name, want] : expected["sheets"].items()) {
        const std::optional<std::string> text = FileText(kSheets + "/" + name);
        ASSERT_TRUE(text) << name;
        const PageReading reading = reader::ReadPastedText(*text, besideTheFixtures);
        if (reading.kind != reader::TextKind::Page && reading.kind != reader::TextKind::BodyTag) {
            differences += name + ": not read as a page\n";
            continue;
        }
        differences += Differences(name + " light", want["light"], reading.schemes.at(0));
        if (want["dark"].is_null()) {
            if (reading.schemes.size() > 1) {
                differences += name + ": a dark scheme (" + reading.schemes[1].switchUsed +
                               ") where Chromium shows none\n";
            }
            continue;
        }
        if (reading.schemes.size() < 2) {
            differences += name + ": no dark scheme, Chromium shows one (" +
                           want["switch"].get<std::string>() + ")\n";
            continue;
        }
        differences += Differences(name + " dark", want["dark"], reading.schemes[1]);
    }
    EXPECT_EQ(differences, "");
}

} // namespace
