#include "core/colour/ChannelText.h"
#include "core/colour/PageColours.h"
#include "core/markup/Markup.h"

#include <gtest/gtest.h>

namespace {

using colour::Attribute;
using colour::Channel;

struct ChannelRow {
    int value;
    const char* decimal;
    const char* hex;
    const char* digits;
};

TEST(ChannelText, ReadoutsAndChannelTexts) {
    const ChannelRow rows[] = {
        {0, "0", "0", "00"},
        {5, "5", "5", "05"},
        {15, "15", "F", "0F"},
        {16, "16", "10", "10"},
        {200, "200", "C8", "C8"},
        {255, "255", "FF", "FF"},
        // Out of range is clamped: a channel never grows a third digit.
        {-1, "0", "0", "00"},
        {256, "255", "FF", "FF"},
    };
    for (const ChannelRow& row : rows) {
        SCOPED_TRACE(row.value);
        for (Channel channel : {Channel::Red, Channel::Green, Channel::Blue}) {
            const auto texts = colour::ReadChannel(channel, row.value);
            EXPECT_EQ(texts.decimal, row.decimal);
            EXPECT_EQ(texts.hex, row.hex);
            const std::string prefix = channel == Channel::Red ? "#" : "";
            EXPECT_EQ(texts.channel, prefix + row.digits);
        }
    }
}

TEST(ChannelText, ColourTextIsTheThreeChannelTextsJoined) {
    struct Row {
        int r, g, b;
        const char* text;
    };
    const Row rows[] = {
        {10, 128, 255, "#0A80FF"},
        {0, 0, 0, "#000000"},
        {255, 255, 255, "#FFFFFF"},
        {15, 16, 200, "#0F10C8"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(colour::ColourText(row.r, row.g, row.b), row.text);
        EXPECT_EQ(colour::ReadChannel(Channel::Red, row.r).channel +
                      colour::ReadChannel(Channel::Green, row.g).channel +
                      colour::ReadChannel(Channel::Blue, row.b).channel,
                  row.text);
    }
}

TEST(BodyTag, QuotedValueSitsBetweenAttributeQuotes) {
    // The fragments themselves are pinned by the whole tags and snippets below
    // and in the snippet tables.
    EXPECT_EQ(markup::Quoted("YOURGIF.GIF"), "\" YOURGIF.GIF\" ");
    EXPECT_EQ(markup::Quoted(""), "\" \" ");
}

TEST(BodyTag, AtStartAndWithAllFiveSet) {
    colour::PageColours colours;
    EXPECT_EQ(colours.Selected(), Attribute::Background);
    EXPECT_EQ(colours.BodyTag(), "<BODY BGCOLOR= \"#C0C0C0\" TEXT=\"#404040\" LINK=\"#404040\" "
                                 "VLINK=\"#404040\" ALINK=\"#404040\" >");

    const std::pair<Attribute, colour::Rgb> picks[] = {
        {Attribute::Background, {0, 0, 0}},   {Attribute::Text, {255, 255, 255}},
        {Attribute::Link, {0, 0, 255}},       {Attribute::VisitedLink, {128, 0, 128}},
        {Attribute::ActiveLink, {255, 0, 0}},
    };
    for (const auto& [attribute, rgb] : picks) {
        colours.Select(attribute);
        colours.Choose(rgb);
        colours.ApplyChosen();
    }
    EXPECT_EQ(colours.BodyTag(), "<BODY BGCOLOR= \"#000000\" TEXT=\"#FFFFFF\" LINK=\"#0000FF\" "
                                 "VLINK=\"#800080\" ALINK=\"#FF0000\" >");
}

TEST(BodyTag, SelectingChangesNothingUntilTheNextColour) {
    colour::PageColours colours;
    colours.Select(Attribute::Link);
    colours.Choose({255, 0, 0});
    colours.ApplyChosen();
    const std::string before = colours.BodyTag();
    colours.Select(Attribute::Text);
    EXPECT_EQ(colours.BodyTag(), before);
    // The next colour update gives the text the colour still chosen.
    colours.ApplyChosen();
    EXPECT_EQ(colours.Stored(Attribute::Text), "#FF0000");
    colours.Choose({0, 255, 0});
    colours.ApplyChosen();
    EXPECT_EQ(colours.Stored(Attribute::Link), "#FF0000");
    EXPECT_EQ(colours.Stored(Attribute::Text), "#00FF00");
}

TEST(BodyTag, ASetReplacesAllFiveAndTheChosenColour) {
    colour::PageColours colours;
    colours.Select(Attribute::VisitedLink);
    colours.Choose({1, 2, 3});
    const colour::ColourSet set = {
        {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {128, 0, 128}, {255, 0, 0}}};
    colours.SetAll(set);
    EXPECT_EQ(colours.All(), set);
    // A colour update after the paste keeps the pasted visited-link colour.
    EXPECT_EQ(colours.Chosen(), (colour::Rgb{128, 0, 128}));
    colours.ApplyChosen();
    EXPECT_EQ(colours.BodyTag(), "<BODY BGCOLOR= \"#000000\" TEXT=\"#FFFFFF\" LINK=\"#0000FF\" "
                                 "VLINK=\"#800080\" ALINK=\"#FF0000\" >");
}

} // namespace
