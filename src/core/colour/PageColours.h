// The five colours of a page's BODY tag: which one the sliders set now, the
// colour text each one last received, and the tag built from them.
#pragma once

#include <array>
#include <string>
#include <utility>

namespace colour {

// In the order the BODY tag lists them.
enum class Attribute { Background, Text, Link, VisitedLink, ActiveLink };
inline constexpr std::size_t kAttributeCount = 5;

inline constexpr std::array<Attribute, kAttributeCount> kAllAttributes = {
    Attribute::Background, Attribute::Text, Attribute::Link, Attribute::VisitedLink,
    Attribute::ActiveLink};

// Before the first colour reaches them, the colour texts agree with what the
// preview shows: a light grey pane and dark grey labels.
inline constexpr const char* kInitialBackgroundText = "#C0C0C0";
inline constexpr const char* kInitialForegroundText = "#404040";

using StoredColourTexts = std::array<std::string, kAttributeCount>;

// The BODY tag from five colour texts, each between its key and the attribute
// quote, e.g. <BODY BGCOLOR= "#000000" TEXT="#FFFFFF" ... ALINK="#FF0000" >
std::string BuildBodyTag(const StoredColourTexts& texts);

class PageColours {
public:
    PageColours();

    void Select(Attribute attribute) { selected_ = attribute; }
    [[nodiscard]] Attribute Selected() const { return selected_; }

    // Gives the selected attribute a colour text; the others keep theirs.
    void ApplyToSelected(std::string colourText);

    // Replaces all five colour texts at once (a pasted colour set).
    void SetAllStored(StoredColourTexts texts) { stored_ = std::move(texts); }

    [[nodiscard]] const std::string& Stored(Attribute attribute) const;
    [[nodiscard]] const StoredColourTexts& AllStored() const { return stored_; }
    [[nodiscard]] std::string BodyTag() const { return BuildBodyTag(stored_); }

private:
    Attribute selected_ = Attribute::Background;
    StoredColourTexts stored_;
};

} // namespace colour
