#include "core/markup/Markup.h"

namespace markup {

std::string Quoted(std::string_view value) {
    return Concat(kAttributeQuote, value, kAttributeQuote);
}

} // namespace markup
