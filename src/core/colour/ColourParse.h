// Reading colours the user pastes in: one colour in any of the usual spellings,
// or all five page colours from a BODY tag or from a style sheet.
//
// Pasted text can be anything (a whole page, a megabyte of junk, bytes that are
// not ASCII); every function here reads it in one pass and answers nullopt for
// whatever it does not understand.
#pragma once

#include "core/colour/Rgb.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace colour {

// One colour, white space around it ignored, in any spelling a style sheet
// may use (see CssColour.h): hex with 3, 4, 6 or 8 digits, the colour names,
// rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), color-mix(),
// relative colours and alpha(). Colours outside sRGB are brought into it; a colour
// that is not opaque gives nullopt, as page colours are opaque.
std::optional<Rgb> ParseSingleColour(std::string_view text);

// light-dark(<colour>, <colour>) as two page colours, light and dark, each
// as ParseSingleColour takes it; nullopt unless both are.
std::optional<std::pair<Rgb, Rgb>> ParseLightDarkColours(std::string_view text);

// How a reading went, for a message that says why nothing changed.
enum class ColourReadOutcome {
    Ok,
    Mapped,        // read, but outside sRGB: brought into it
    Transparent,   // read, but with transparency: page colours are opaque
    NotUnderstood, // not a colour
};

// Longest piece of the text a reading names as not understood; longer pieces
// are cut and end in "...".
inline constexpr std::size_t kMostOffendingLength = 60;

struct ColourReading {
    ColourReadOutcome outcome = ColourReadOutcome::NotUnderstood;
    Rgb colour;            // for Ok and Mapped
    std::string offending; // for Transparent and NotUnderstood: the colour text at fault
};

ColourReading ReadSingleColour(std::string_view text);

// The five colours (background, text, link, visited link, active link), all of
// them or nothing: a set with a colour missing or unreadable is never returned,
// so that nothing is half-applied.
//
// When the text holds a BODY tag that carries any of BGCOLOR, TEXT, LINK, VLINK
// or ALINK, the first BODY tag alone decides. Its attribute names are read in
// any case, values quoted with " or ' or unquoted, with or without the "#", in
// any order; other attributes are passed over, and when an attribute comes
// twice the first counts, as in a browser. A tag with only some of the five
// gives nullopt.
//
// Otherwise the text is read as style rules (those inside the first <style>
// element when there is one): "body" gives background-color and color, and
// "a:link", "a:visited", "a:active" give color; selector lists, comments and
// "!important" are understood, other rules and properties passed over, and a
// later declaration wins over an earlier one, as in the cascade. A colour that
// does not read, or braces that do not pair up, give nullopt.
//
// In style rules, custom properties set anywhere in the text ("--bg: navy",
// the later one winning) stand in for var(--bg) and var(--bg, fallback), and
// "background" with a lone colour counts as background-color. Substituting
// them may cost a reading a fixed multiple of the text's length and no more:
// past that, a var() counts as one that cannot be substituted.
std::optional<ColourSet> ParseColourSet(std::string_view text);

// Which of the five colours the text gives, read exactly as ParseColourSet
// reads them (the first BODY tag, else the style rules), in BODY tag order. A
// colour that is named but does not read counts as not found, and braces that
// do not pair up find nothing. When ParseColourSet gives a set, all five are
// found; the reverse need not hold (an unreadable colour elsewhere in the
// rules spoils the set).
using FoundPlaces = std::array<bool, kAttributeCount>;
FoundPlaces FindColourPlaces(std::string_view text);

// ParseColourSet and FindColourPlaces in one reading, with how it went: Ok or
// Mapped with all five colours; otherwise no colours, and, when a colour the
// text gives was refused, why (the first refused one).
struct ColourSetReading {
    ColourReadOutcome outcome = ColourReadOutcome::NotUnderstood;
    std::optional<ColourSet> colours;
    FoundPlaces found{};
    std::string offending;
};

ColourSetReading ReadColourSet(std::string_view text);

// How far a colour text lies from the middle of an 8-bit colour's steps: the
// largest of its three channels' distances, in steps (0 in the middle, 0.5
// at a rounding edge). nullopt when the text is no colour.
std::optional<double> StepsOffCentre(std::string_view text, Rgb colour);

// How far off the middle of its steps an OKLCH text may be, so that a
// browser's own arithmetic still lands on the same colour.
inline constexpr double kOklchTextMostOffCentre = 0.3;

// "oklch(L% C H)" for the colour, each number with the fewest decimals with
// which the text reads back, inside sRGB, to the same colour, each channel at
// most kOklchTextMostOffCentre off the middle of its step; greys have chroma
// and hue 0.
std::string OklchText(Rgb colour);

} // namespace colour
