// A complete page skeleton that carries the tags the user has prepared.
#pragma once

#include <string>
#include <string_view>

namespace snippets {

// Eighteen lines joined by LF CR, with no break after "</HTML>". The three tags
// are placed as given (an empty tag leaves its line empty); dateText is the
// moment of creation, written into a comment in the head.
std::string MinimalPage(std::string_view bodyTag, std::string_view keywordsTag,
                        std::string_view descriptionTag, std::string_view dateText);

} // namespace snippets
