// The page colours and the page skeleton written the way pages are written
// today: colours as a style sheet, an HTML5 page that carries it.
#pragma once

#include "core/colour/PageColours.h"

#include <string>
#include <string_view>

namespace snippets {

// Four rules, one a line, broken with LF alone and no break after the last:
//   body { background-color: #rrggbb; color: #rrggbb; }
//   a:link { color: #rrggbb; }
//   a:visited { color: #rrggbb; }
//   a:active { color: #rrggbb; }
// The stored texts (background, text, link, visited, active) go in lower-cased.
std::string ColoursAsCss(const colour::StoredColourTexts& storedColourTexts);

// An HTML5 page, LF between lines and none after "</html>", indented two spaces
// a level. The keywords and description tags are placed as given and left out
// when empty; each line of the CSS goes into the <style> element, its own
// indentation kept after the element's (nested blocks stay readable), and the
// element is left out when the CSS is empty; isoMoment (an ISO 8601 date and time) goes into
// a comment at the top of the body. The page passes `tidy -e` clean.
std::string Html5Page(std::string_view css, std::string_view keywordsTag,
                      std::string_view descriptionTag, std::string_view isoMoment);

} // namespace snippets
