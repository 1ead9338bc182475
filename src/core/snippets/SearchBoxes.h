// Search boxes for three public web search services: a caption line, then a
// one-line form with a text input and a submit button.
#pragma once

#include <string>

namespace snippets {

std::string SearchAltaVista();
std::string SearchLycos();
std::string SearchYahoo();

} // namespace snippets
