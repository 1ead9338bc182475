#include "core/colour/ChannelText.h"

#include <algorithm>

namespace colour {

namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

int Clamp(int value) {
    return std::clamp(value, kChannelMin, kChannelMax);
}

std::string HexNoLeadingZeros(int value) {
    if (value < 16) {
        return {kHexDigits[static_cast<std::size_t>(value)]};
    }
    return {kHexDigits[static_cast<std::size_t>(value / 16)],
            kHexDigits[static_cast<std::size_t>(value % 16)]};
}

void AppendTwoDigits(std::string& out, int value) {
    out.push_back(kHexDigits[value / 16]);
    out.push_back(kHexDigits[value % 16]);
}

} // namespace

ChannelTexts ReadChannel(Channel channel, int value) {
    value = Clamp(value);
    ChannelTexts texts{std::to_string(value), HexNoLeadingZeros(value), {}};
    if (channel == Channel::Red) {
        texts.channel.push_back('#');
    }
    AppendTwoDigits(texts.channel, value);
    return texts;
}

std::string ColourText(int red, int green, int blue) {
    std::string text = "#";
    AppendTwoDigits(text, Clamp(red));
    AppendTwoDigits(text, Clamp(green));
    AppendTwoDigits(text, Clamp(blue));
    return text;
}

} // namespace colour
