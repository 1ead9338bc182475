// What the fuzz targets share: the entry point libFuzzer calls, and the way a
// target says that an output broke what its reader promises.
//
// Each target reads one input as a reader of outside text would, then checks
// the output's promises (channels in range, texts that read back to what they
// were made from). A broken promise names itself on stderr and aborts, which
// libFuzzer, and the replay driver under ctest, report as a crash with the
// input that caused it.
#pragma once

#include "core/colour/Rgb.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

inline void Require(bool kept, const char* promise) {
    if (!kept) {
        std::fprintf(stderr, "broken promise: %s\n", promise);
        std::abort();
    }
}

inline std::string_view TextOf(const std::uint8_t* data, std::size_t size) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): libFuzzer hands out bytes
    return {reinterpret_cast<const char*>(data), size};
}

// The text's lines, without their line breaks; a break at the end starts no line.
inline std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

inline bool InRange(colour::Rgb colour) {
    const auto channel = [](int value) { return value >= 0 && value <= 255; };
    return channel(colour.red) && channel(colour.green) && channel(colour.blue);
}

template <typename Colours> bool AllInRange(const Colours& colours) {
    for (const colour::Rgb& colour : colours) {
        if (!InRange(colour)) {
            return false;
        }
    }
    return true;
}

} // namespace fuzz
