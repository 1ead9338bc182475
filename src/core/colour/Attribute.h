// The five colours of a page's BODY tag, named and numbered once.
#pragma once

#include <array>
#include <cstddef>

namespace colour {

// In the order the BODY tag lists them.
enum class Attribute { Background, Text, Link, VisitedLink, ActiveLink };
inline constexpr std::size_t kAttributeCount = 5;

inline constexpr std::array<Attribute, kAttributeCount> kAllAttributes = {
    Attribute::Background, Attribute::Text, Attribute::Link, Attribute::VisitedLink,
    Attribute::ActiveLink};

// Where an attribute's colour sits in every five-colour array.
constexpr std::size_t IndexOf(Attribute attribute) {
    return static_cast<std::size_t>(attribute);
}

} // namespace colour
