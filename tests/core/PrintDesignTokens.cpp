// Prints the design tokens for a few pairs, each followed by a line of its
// own holding kEnd, for the schema check (design_tokens_schema.py) to read.
#include "core/snippets/SchemeOutputs.h"

#include <iostream>

namespace {

constexpr const char* kEnd = "%%";

using colour::Rgb;
using colour::SchemeColours;

// The ends of each channel, and colours whose components need all four
// decimals.
const SchemeColours kPairs[][2] = {
    {{{Rgb{255, 255, 255}, Rgb{0, 0, 0}, Rgb{0, 0, 255}, Rgb{128, 0, 128}, Rgb{255, 0, 0}},
      Rgb{26, 115, 232}},
     {{Rgb{0, 0, 0}, Rgb{255, 255, 255}, Rgb{138, 180, 248}, Rgb{197, 138, 249},
       Rgb{255, 138, 128}},
      Rgb{253, 214, 99}}},
    {{{Rgb{1, 2, 3}, Rgb{254, 253, 252}, Rgb{6, 69, 173}, Rgb{107, 44, 145}, Rgb{176, 0, 32}},
      Rgb{127, 128, 129}},
     {{Rgb{18, 18, 18}, Rgb{232, 232, 232}, Rgb{1, 1, 1}, Rgb{254, 254, 254}, Rgb{85, 170, 51}},
      Rgb{0, 255, 0}}},
};

} // namespace

int main() {
    for (const auto& pair : kPairs) {
        std::cout << snippets::ColoursAsDesignTokens(pair[0], pair[1]) << '\n' << kEnd << '\n';
    }
    return 0;
}
