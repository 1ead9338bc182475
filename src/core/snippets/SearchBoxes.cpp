#include "core/snippets/SearchBoxes.h"

#include "core/markup/Markup.h"

#include <string_view>

namespace snippets {

namespace {

using markup::Concat;
using markup::Quoted;

// What differs between the services. The inputs run from the end of the action
// value to the submit button's label; the input's NAME is the service's query field.
struct SearchService {
    std::string_view caption;
    std::string_view address;
    std::string_view inputs;
    std::string_view buttonLabel;
};

constexpr SearchService kAltaVista = {
    "AltaVista",
    "http://www.altavista.com/cgi-bin/query",
    "><INPUT SIZE=30 NAME =pg=q&what=web&fmt=q><INPUT TYPE=submit Value=",
    "Search AltaVista",
};
constexpr SearchService kLycos = {
    "Lycos",
    "http://www.lycos.com/cgi-bin/pursuit",
    "><INPUT SIZE=30 NAME =query><INPUT TYPE=submit Value=",
    "Search Lycos",
};
constexpr SearchService kYahoo = {
    "YAHOO!",
    "http://search.yahoo.com/bin/search",
    "><INPUT SIZE=30 NAME =p><INPUT TYPE=submit Value=",
    "Search YAHOO!",
};

constexpr std::string_view kFormOpening = "<FORM METHOD=GET ACTION=";
constexpr std::string_view kFormClosing = "></FORM>";

std::string SearchBox(const SearchService& service) {
    return Concat(service.caption, markup::kLineBreak, kFormOpening, Quoted(service.address),
                  service.inputs, Quoted(service.buttonLabel), kFormClosing);
}

} // namespace

std::string SearchAltaVista() {
    return SearchBox(kAltaVista);
}
std::string SearchLycos() {
    return SearchBox(kLycos);
}
std::string SearchYahoo() {
    return SearchBox(kYahoo);
}

} // namespace snippets
