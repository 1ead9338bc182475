// The pieces every style sheet reader starts from: the style sheet found in
// a page, its comments taken out, white space trimmed.
#include "FuzzCheck.h"
#include "core/colour/StyleSheetText.h"

#include <functional>
#include <optional>
#include <string>

namespace {

// Whether `part` is a piece of `whole` itself, not a copy.
bool Within(std::string_view part, std::string_view whole) {
    const std::less_equal<const char*> notAfter;
    return part.empty() || (notAfter(whole.data(), part.data()) &&
                            notAfter(part.data() + part.size(), whole.data() + whole.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace sheet = colour::sheet;
    const std::string_view text = fuzz::TextOf(data, size);

    const std::string_view styleSheet = sheet::StyleSheetIn(text);
    fuzz::Require(Within(styleSheet, text), "the style sheet is a piece of the page");

    if (const std::optional<std::string> bare = sheet::WithoutComments(text)) {
        fuzz::Require(bare->size() <= text.size(), "taking comments out never lengthens");
        fuzz::Require(bare->find("/*") == std::string::npos, "no comment is left");
        fuzz::Require(sheet::WithoutComments(*bare) == bare, "a text without comments stays");
    } else {
        fuzz::Require(text.find("/*") != std::string_view::npos,
                      "only a comment left open makes the text unreadable");
    }

    const std::string_view trimmed = sheet::Trim(text);
    fuzz::Require(Within(trimmed, text), "the trimmed text is a piece of the text");
    fuzz::Require(trimmed.empty() ||
                      (!sheet::IsSpace(trimmed.front()) && !sheet::IsSpace(trimmed.back())),
                  "no white space is left at either end");
    return 0;
}
