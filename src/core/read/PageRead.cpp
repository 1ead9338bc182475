#include "core/read/PageRead.h"

#include "core/colour/ColourParse.h"
#include "core/colour/StyleSheetText.h"
#include "core/read/Ascii.h"
#include "core/read/Cascade.h"
#include "core/read/Html.h"
#include "core/read/ProgramOutput.h"

#include <deque>
#include <set>

namespace reader {

namespace {

using colour::Attribute;
using colour::ColourReadOutcome;
using colour::kAttributeCount;

// The BODY tag's colour attributes, in the tag's order, as the message names them.
constexpr std::array<std::string_view, kAttributeCount> kBodyAttributes = {
    "bgcolor", "text", "link", "vlink", "alink"};
constexpr std::array<std::string_view, kAttributeCount> kBodyAttributeNames = {
    "BGCOLOR", "TEXT", "LINK", "VLINK", "ALINK"};

// The root switches a sheet may keep its dark colours behind, in the order
// they are tried: attribute (or "class"), value, and how it is written.
struct RootSwitch {
    std::string_view attribute;
    std::string_view value;
    std::string_view written;
};
constexpr auto kRootSwitches = std::to_array<RootSwitch>({
    {"data-theme", "dark", "[data-theme=dark]"},
    {"data-bs-theme", "dark", "[data-bs-theme=dark]"},
    {"data-color-mode", "dark", "[data-color-mode=dark]"},
    {"class", "dark", ".dark"},
});

constexpr std::string_view kDarkMedia = "@media (prefers-color-scheme: dark)";
constexpr std::string_view kLightDark = "light-dark()";
constexpr std::string_view kColourSchemeProperty = "color-scheme";

// Old pages often leave the "#" out of BODY colours.
colour::ColourReading ReadAttributeColour(std::string_view value) {
    colour::ColourReading reading = colour::ReadSingleColour(value);
    const std::string_view digits = colour::sheet::Trim(value);
    if (reading.outcome == ColourReadOutcome::NotUnderstood &&
        (digits.size() == 3 || digits.size() == 6)) {
        if (colour::ColourReading hex = colour::ReadSingleColour("#" + std::string(digits));
            hex.outcome == ColourReadOutcome::Ok) {
            return hex;
        }
    }
    return reading;
}

bool IsRead(const colour::ColourReading& reading) {
    return reading.outcome == ColourReadOutcome::Ok || reading.outcome == ColourReadOutcome::Mapped;
}

bool IsRemote(std::string_view address) {
    const std::string lower = LowerAscii(address.substr(0, 8));
    return lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("//");
}

// The colours of one scheme, compared for whether another scheme differs.
bool SameColours(const SchemeReading& a, const SchemeReading& b) {
    for (std::size_t i = 0; i < kAttributeCount; ++i) {
        if (a.page[i].rgb != b.page[i].rgb) {
            return false;
        }
    }
    return a.focus.has_value() == b.focus.has_value() && (!a.focus || a.focus->rgb == b.focus->rgb);
}

SchemeReading FromProgramOutput(const colour::SchemeColours& colours) {
    SchemeReading reading;
    for (std::size_t i = 0; i < kAttributeCount; ++i) {
        reading.page[i].rgb = colours.page[i];
        reading.page[i].source.kind = ColourSource::Kind::ProgramOutput;
    }
    PageColour focus;
    focus.rgb = colours.focus;
    focus.source.kind = ColourSource::Kind::ProgramOutput;
    reading.focus = focus;
    return reading;
}

class PageReader {
public:
    // `whole` is the text parsed as one style sheet.
    PageReader(std::string_view text, const StyleSheet& whole, const SheetLoader& loadSheet)
        : text_(text), whole_(whole), loadSheet_(loadSheet) {}

    PageReading Read() {
        // A style sheet is read as it is; only a text with tags in it, outside
        // the comments and strings a sheet may mention them in, is a page.
        const StyleSheet& whole = whole_;
        const HtmlParts parts = HoldsTags(whole) ? ReadHtml(text_) : HtmlParts{};
        // Without a style sheet or a style attribute, a BODY tag with any of
        // the five colours decides alone, as it always has.
        const bool styled = !parts.sheets.empty() || HasStyle(parts.html) || HasStyle(parts.body);
        if (parts.body && !styled && ReadBodyTag(*parts.body)) {
            return std::move(reading_);
        }
        PageSources sources;
        if (parts.isPage) {
            for (const HtmlSheet& sheet : parts.sheets) {
                if (sheet.kind == HtmlSheet::Kind::StyleElement) {
                    sources.sheets.push_back({&Parse(sheet.text), {}, sheet.firstLine});
                } else if (PageSources::Imported linked = Load(sheet.address, {}); linked.sheet) {
                    sources.sheets.push_back({linked.sheet, std::move(linked.file), 1});
                }
            }
            sources.htmlStyle = StyleOf(parts.html);
            sources.bodyStyle = StyleOf(parts.body);
            if (parts.html) {
                sources.page.htmlAttributes = parts.html->attributes;
            }
            if (parts.body) {
                sources.page.bodyAttributes = parts.body->attributes;
                sources.bodyHints = BodyHints(*parts.body);
            }
        } else {
            sources.sheets.push_back({&whole, {}, 1});
        }
        sources.importSheet = [this](std::string_view address, std::string_view linkingFile) {
            return Load(address, linkingFile);
        };
        Cascade cascade(sources, text_.size() + loadedLength_);
        if (!cascade.FoundAnything()) {
            return std::move(reading_);
        }
        ReadSchemes(cascade, sources.page);
        reading_.kind = TextKind::Page;
        return std::move(reading_);
    }

private:
    static bool HasStyle(const std::optional<HtmlTag>& tag) {
        return tag && tag->Attribute("style") != nullptr;
    }

    // The BODY colours that read, as presentational hints under the rules.
    static std::array<std::optional<BodyHint>, kAttributeCount> BodyHints(const HtmlTag& body) {
        std::array<std::optional<BodyHint>, kAttributeCount> hints{};
        for (std::size_t i = 0; i < kAttributeCount; ++i) {
            if (const std::string* value = body.Attribute(kBodyAttributes[i])) {
                const colour::ColourReading colour = ReadAttributeColour(*value);
                if (IsRead(colour)) {
                    hints[i] = BodyHint{colour.colour, std::string(kBodyAttributeNames[i])};
                }
            }
        }
        return hints;
    }

    const StyleSheet& Parse(std::string_view text) {
        return sheets_.emplace_back(ParseStyleSheet(text));
    }

    const StyleSheet* StyleOf(const std::optional<HtmlTag>& tag) {
        if (!tag) {
            return nullptr;
        }
        const std::string* style = tag->Attribute("style");
        if (style == nullptr) {
            return nullptr;
        }
        const std::string& kept = texts_.emplace_back(*style);
        return &sheets_.emplace_back(ParseDeclarations(kept));
    }

    // A linked or imported sheet: read through the loader when there is
    // one, never from another host. `linkingFile` is the sheet that links
    // it, empty for the text itself.
    PageSources::Imported Load(std::string_view address, std::string_view linkingFile) {
        if (IsRemote(address)) {
            reading_.notes.push_back({ReadNote::Kind::RemoteNotFetched, std::string(address)});
            return {};
        }
        if (!loadSheet_) {
            reading_.notes.push_back({ReadNote::Kind::ImportNotFollowed, std::string(address)});
            return {};
        }
        // A sheet may import another twice, and that one two more: without a
        // bound on the sheets read, thirty levels would mean a billion reads.
        if (loadCount_ == kMostLinkedSheets || loadedLength_ >= kMostLinkedLength) {
            reading_.notes.push_back({ReadNote::Kind::LinkedSheetRefused, std::string(address)});
            return {};
        }
        ++loadCount_;
        std::optional<LinkedSheet> loaded = loadSheet_(address, linkingFile);
        if (!loaded) {
            reading_.notes.push_back({ReadNote::Kind::LinkedSheetRefused, std::string(address)});
            return {};
        }
        // A sheet linked from several places is named once.
        if (notedSheets_.insert(loaded->path).second) {
            reading_.notes.push_back({ReadNote::Kind::LinkedSheetRead, loaded->path});
        }
        loadedLength_ += loaded->text.size();
        const std::string& kept = texts_.emplace_back(std::move(loaded->text));
        return {&Parse(kept), std::move(loaded->path)};
    }

    // A BODY tag with any of the five colours decides alone, as it always
    // has: all five make the light scheme, some of them a partial tag.
    bool ReadBodyTag(const HtmlTag& body) {
        std::array<const std::string*, kAttributeCount> values{};
        bool any = false;
        for (std::size_t i = 0; i < kAttributeCount; ++i) {
            values[i] = body.Attribute(kBodyAttributes[i]);
            any = any || values[i] != nullptr;
        }
        if (!any) {
            return false;
        }
        SchemeReading scheme;
        bool all = true;
        bool mapped = false;
        for (std::size_t i = 0; i < kAttributeCount; ++i) {
            if (values[i] == nullptr) {
                all = false;
                continue;
            }
            const colour::ColourReading colour = ReadAttributeColour(*values[i]);
            if (!IsRead(colour)) {
                all = false;
                if (reading_.offending.empty()) {
                    reading_.offending = colour.offending;
                    reading_.offendingTransparent =
                        colour.outcome == ColourReadOutcome::Transparent;
                }
                continue;
            }
            reading_.found[i] = true;
            mapped = mapped || colour.outcome == ColourReadOutcome::Mapped;
            scheme.page[i].rgb = colour.colour;
            scheme.page[i].source = {
                ColourSource::Kind::BodyAttribute, std::string(kBodyAttributeNames[i]), 0, {}};
            scheme.page[i].note =
                colour.outcome == ColourReadOutcome::Mapped ? ColourNote::Mapped : ColourNote::None;
        }
        if (!all || !body.closed) {
            reading_.kind = TextKind::PartialBodyTag;
            return true;
        }
        reading_.kind = TextKind::BodyTag;
        reading_.schemes.push_back(std::move(scheme));
        return true;
    }

    // The light scheme, then a dark one where the sheet has one: from the
    // dark preference first, else from the first root switch it names
    // that changes a colour.
    void ReadSchemes(Cascade& cascade, const PlainPage& page) {
        CascadeReading light = cascade.Read({false, false}, page);
        reading_.schemes.push_back(light.scheme);
        CascadeReading dark = cascade.Read({true, false}, page);
        if (!SameColours(dark.scheme, light.scheme)) {
            dark.scheme.switchUsed = cascade.AsksColourScheme() ? kDarkMedia
                                     : dark.usedLightDark       ? kLightDark
                                                                : kColourSchemeProperty;
            reading_.schemes.push_back(std::move(dark.scheme));
            return;
        }
        for (const RootSwitch& rootSwitch : kRootSwitches) {
            const bool named = rootSwitch.attribute == "class"
                                   ? cascade.NamesClass(rootSwitch.value)
                                   : cascade.NamesAttribute(rootSwitch.attribute, rootSwitch.value);
            if (!named) {
                continue;
            }
            PlainPage switched = page;
            auto& attributes = switched.htmlAttributes;
            const auto existing =
                std::find_if(attributes.begin(), attributes.end(),
                             [&](const auto& a) { return a.first == rootSwitch.attribute; });
            if (existing == attributes.end()) {
                attributes.emplace_back(rootSwitch.attribute, rootSwitch.value);
            } else if (rootSwitch.attribute == "class") {
                existing->second += " " + std::string(rootSwitch.value);
            } else {
                existing->second = rootSwitch.value;
            }
            CascadeReading other = cascade.Read({false, false}, switched);
            if (!SameColours(other.scheme, light.scheme)) {
                other.scheme.switchUsed = rootSwitch.written;
                reading_.schemes.push_back(std::move(other.scheme));
                return;
            }
        }
    }

    std::string_view text_;
    const StyleSheet& whole_;
    const SheetLoader& loadSheet_;
    PageReading reading_;
    std::deque<StyleSheet> sheets_;
    std::deque<std::string> texts_;
    std::size_t loadedLength_ = 0;
    std::size_t loadCount_ = 0;
    std::set<std::string> notedSheets_;
};

} // namespace

colour::SchemePair PageReading::Schemes() const {
    colour::SchemePair pair;
    const auto toColours = [](const SchemeReading& scheme) {
        colour::SchemeColours colours;
        for (std::size_t i = 0; i < kAttributeCount; ++i) {
            colours.page[i] = scheme.page[i].rgb;
        }
        colours.focus = scheme.focus ? scheme.focus->rgb : colour::ChooseFocusColour(colours.page);
        return colours;
    };
    if (!schemes.empty()) {
        pair.light = toColours(schemes[0]);
    }
    if (schemes.size() > 1) {
        pair.dark = toColours(schemes[1]);
    }
    return pair;
}

PageReading ReadPastedText(std::string_view text, const SheetLoader& loadSheet) {
    // One colour alone, as typed or copied.
    const colour::ColourReading single = colour::ReadSingleColour(text);
    if (IsRead(single)) {
        PageReading reading;
        reading.kind = TextKind::SingleColour;
        reading.single = single.colour;
        reading.singleMapped = single.outcome == ColourReadOutcome::Mapped;
        return reading;
    }
    if (single.outcome == ColourReadOutcome::Transparent) {
        PageReading reading;
        reading.offending = single.offending;
        reading.offendingTransparent = true;
        return reading;
    }
    // Parsed once, for the program's outputs and for the page.
    const StyleSheet whole = ParseStyleSheet(text);
    // The program's own outputs give both schemes back exactly as written.
    if (const std::optional<ProgramOutputColours> output = ReadProgramOutputColours(text, &whole)) {
        PageReading reading;
        reading.kind = TextKind::ProgramOutput;
        reading.schemes.push_back(FromProgramOutput(output->schemes.light));
        if (output->schemes.dark) {
            reading.schemes.push_back(FromProgramOutput(*output->schemes.dark));
        }
        reading.wide = output->wide;
        return reading;
    }
    PageReading reading = PageReader(text, whole, loadSheet).Read();
    if (reading.kind == TextKind::Nothing && reading.offending.empty()) {
        reading.offending = single.offending; // the text itself, shortened
    }
    return reading;
}

} // namespace reader
