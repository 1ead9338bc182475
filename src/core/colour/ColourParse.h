// Reading one colour the user pastes or types, in any of the usual spellings,
// as a page colour: opaque, and inside sRGB. Whole pages, BODY tags and style
// sheets are read by read/PageRead.h.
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
