// The third layer of the reader: the cascade, for the few elements a page's
// colours come from (html > body > p, and a link in each state) and the few
// properties that colour them: color, the background, the outline of a
// focused link, color-scheme and the custom properties they use.
//
// Rules are gathered once, in order, with the conditions (@media,
// @supports) and the @layer they sit in; each scheme then keeps the rules
// whose conditions hold, matches their selectors against the plain page,
// and takes each property's winner as browsers do: origin and !important,
// the style attribute, @layer order, specificity, order of appearance.
// var() is substituted within one budget for the whole reading, linear in
// the text, so that no chain of custom properties can make it slow.
#pragma once

#include "core/read/Media.h"
#include "core/read/PageRead.h"
#include "core/read/Selectors.h"
#include "core/read/StyleSheet.h"

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace reader {

// A colour given by a legacy BODY attribute, as a presentational hint.
struct BodyHint {
    colour::Rgb rgb{};
    std::string name; // as the message names it: "BGCOLOR", "TEXT", "LINK"...
};

// What a page gives the cascade, in document order.
struct PageSources {
    struct Sheet {
        const StyleSheet* sheet = nullptr;
        std::string file;          // empty for the text itself
        std::size_t firstLine = 1; // the sheet's first line in its file
    };
    std::vector<Sheet> sheets;
    const StyleSheet* htmlStyle = nullptr; // style="" on html, parsed as declarations
    const StyleSheet* bodyStyle = nullptr;
    // BGCOLOR, TEXT, LINK, VLINK, ALINK, in the BODY tag's order.
    std::array<std::optional<BodyHint>, colour::kAttributeCount> bodyHints{};
    PlainPage page;
    // Reads an @import's sheet; null when it is not followed (the page's
    // reader notes why).
    std::function<const StyleSheet*(std::string_view address)> importSheet;
};

// A scheme's reading, and what chose it.
struct CascadeReading {
    SchemeReading scheme;
    bool usedLightDark = false; // a light-dark() decided a colour
};

class Cascade {
public:
    // `textLength` sets the var() budget: what all the text read comes to.
    Cascade(const PageSources& sources, std::size_t textLength);
    ~Cascade();
    Cascade(const Cascade&) = delete;
    Cascade& operator=(const Cascade&) = delete;

    // The page's colours in the given preference, with `page` as the plain
    // page (a root switch among its html attributes).
    CascadeReading Read(const MediaContext& media, const PlainPage& page);

    // Whether the page gives any declaration the page's colours could
    // depend on: a rule's, a style attribute's or a BODY attribute.
    [[nodiscard]] bool FoundAnything() const;

    // Whether a rule asks about prefers-color-scheme, and whether a selector
    // names each root switch; nothing else can give a dark scheme.
    [[nodiscard]] bool AsksColourScheme() const;
    [[nodiscard]] bool NamesAttribute(std::string_view name, std::string_view value) const;
    [[nodiscard]] bool NamesClass(std::string_view name) const;

    struct Gathered;

private:
    std::unique_ptr<Gathered> gathered_;
};

} // namespace reader
