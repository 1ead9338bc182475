// Turning slider values into the texts the colour picker shows.
#pragma once

#include <string>

namespace colour {

inline constexpr int kChannelMin = 0;
inline constexpr int kChannelMax = 255;

enum class Channel { Red, Green, Blue };

// The three texts one channel shows: decimal and hexadecimal read-outs (no
// leading zeros) and the channel text (exactly two upper-case digits, with a
// leading "#" on the red channel so that red, green, blue joined is a colour text).
struct ChannelTexts {
    std::string decimal;
    std::string hex;
    std::string channel;
};

// Values outside 0..255 are clamped: a channel never has more than two digits.
ChannelTexts ReadChannel(Channel channel, int value);

// "#" and six upper-case hexadecimal digits, e.g. "#0A80FF".
std::string ColourText(int red, int green, int blue);

} // namespace colour
