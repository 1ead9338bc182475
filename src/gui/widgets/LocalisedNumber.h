// Numbers as the windows show them: the core writes them with a point, as
// CSS does; on screen they take the decimal separator of the language the
// program speaks. Copied texts never come through here.
#pragma once

#include <QString>
#include <string_view>

// `text` with each decimal point between two digits written as the default
// locale writes it: "4.50:1" is "4,50:1" in German.
QString LocalisedNumber(std::string_view text);
