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
#include <string_view>

namespace colour {

// One colour, white space around it ignored: "#rgb" or "#rrggbb" in either case;
// "rgb(r, g, b)" with three whole numbers 0..255 or three percentages 0%..100%
// (spaces around each optional); or one of the 148 CSS colour names in any case.
std::optional<Rgb> ParseSingleColour(std::string_view text);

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
std::optional<ColourSet> ParseColourSet(std::string_view text);

// Which of the five colours the text gives, read exactly as ParseColourSet
// reads them (the first BODY tag, else the style rules), in BODY tag order. A
// colour that is named but does not read counts as not found, and braces that
// do not pair up find nothing. When ParseColourSet gives a set, all five are
// found; the reverse need not hold (an unreadable colour elsewhere in the
// rules spoils the set).
using FoundPlaces = std::array<bool, kAttributeCount>;
FoundPlaces FindColourPlaces(std::string_view text);

} // namespace colour
