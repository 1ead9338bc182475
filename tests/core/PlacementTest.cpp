#include "core/placement/Placement.h"

#include <gtest/gtest.h>

namespace {

using namespace placement;

TEST(CenterWindow, OnA1024By768Screen) {
    // 1024 x 768 pixels at 15 twips per pixel.
    constexpr TwipSize screen{15360, 11520};
    struct Row {
        const char* window;
        TwipSize size;
        double divisor;
        TwipPoint expected;
    };
    const Row rows[] = {
        {"main", kMainWindowSize, kMainWindowDivisor, {4020, 1087.5}},
        {"keywords", kKeywordsWindowSize, kToolWindowDivisor, {5092.5, 3855}},
        {"description", kDescriptionWindowSize, kToolWindowDivisor, {5100, 4387.5}},
        // A screen smaller than the window: negative places are kept.
        {"tiny screen", {20000, 12000}, kMainWindowDivisor, {-2320, -80}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.window);
        EXPECT_EQ(CenteredPlace(screen, row.size, row.divisor), row.expected);
    }
}

// Pixels to twips, for screens and windows given in logical pixels: at a scale
// factor of 2 an 800 x 600 screen has 400 x 300 of them.
constexpr double Px(double pixels) {
    return pixels * kTwipsPerPixel;
}

TEST(CenterWindow, DesignPlaceKeptOnScreen) {
    // The design's place, then kept inside the room windows may use.
    constexpr TwipSize kMainWithMenuBar{kMainWindowSize.width, kMainWindowSize.height + Px(22)};
    struct Row {
        const char* name;
        TwipSize screen;
        TwipRect room;
        TwipSize window;
        double divisor;
        TwipPoint expected;
    };
    const Row rows[] = {
        {"1280x1024: main window where the design puts it",
         {Px(1280), Px(1024)},
         {0, 0, Px(1280), Px(1024)},
         kMainWithMenuBar,
         kMainWindowDivisor,
         {Px(396), (Px(1024) - kMainWithMenuBar.height) / 6}},
        {"1280x1024: keywords window centred",
         {Px(1280), Px(1024)},
         {0, 0, Px(1280), Px(1024)},
         kKeywordsWindowSize,
         kToolWindowDivisor,
         {(Px(1280) - kKeywordsWindowSize.width) / 2, (Px(1024) - kKeywordsWindowSize.height) / 2}},
        {"1280x1024 with a top panel the window clears: unchanged",
         {Px(1280), Px(1024)},
         {0, Px(32), Px(1280), Px(992)},
         kMainWithMenuBar,
         kMainWindowDivisor,
         {Px(396), (Px(1024) - kMainWithMenuBar.height) / 6}},
        {"800x600 at scale 2: main window wider and taller, top-left",
         {Px(400), Px(300)},
         {0, 0, Px(400), Px(300)},
         kMainWithMenuBar,
         kMainWindowDivisor,
         {0, 0}},
        {"800x600 at scale 2: contrast window wider only, left edge, centred height",
         {Px(400), Px(300)},
         {0, 0, Px(400), Px(300)},
         {Px(650), Px(200)},
         kToolWindowDivisor,
         {0, Px(50)}},
        {"taller only: top edge, centred across",
         {Px(400), Px(300)},
         {0, 0, Px(400), Px(300)},
         {Px(300), Px(500)},
         kToolWindowDivisor,
         {Px(50), 0}},
        {"1024x768 at scale 1.5: main window fits as designed",
         {Px(682.5), Px(512)},
         {0, 0, Px(682.5), Px(512)},
         kMainWithMenuBar,
         kMainWindowDivisor,
         {(Px(682.5) - kMainWindowSize.width) / 2, (Px(512) - kMainWithMenuBar.height) / 6}},
        {"a panel over the design's place: pushed below it",
         {Px(640), Px(480)},
         {0, Px(40), Px(640), Px(440)},
         kMainWithMenuBar,
         kMainWindowDivisor,
         {(Px(640) - kMainWindowSize.width) / 2, Px(40)}},
        {"second small screen to the right: its own top-left",
         {Px(400), Px(300)},
         {Px(1920), Px(0), Px(400), Px(300)},
         kMainWithMenuBar,
         kMainWindowDivisor,
         {Px(1920), 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TwipPoint place = CenteredPlace(row.screen, row.window, row.divisor);
        place.left += row.room.left;
        EXPECT_EQ(KeepInside(row.room, place, row.window), row.expected);
    }
}

TEST(CenterWindow, KeepInside) {
    constexpr TwipRect kRoom{Px(10), Px(20), Px(400), Px(300)};
    struct Row {
        const char* name;
        TwipPoint place;
        TwipSize window;
        TwipPoint expected;
    };
    const Row rows[] = {
        {"inside: unchanged", {Px(50), Px(60)}, {Px(100), Px(100)}, {Px(50), Px(60)}},
        {"exactly the room", {Px(10), Px(20)}, {Px(400), Px(300)}, {Px(10), Px(20)}},
        {"off the left and top", {Px(-88), Px(-18)}, {Px(100), Px(100)}, {Px(10), Px(20)}},
        {"off the right and bottom", {Px(380), Px(290)}, {Px(100), Px(100)}, {Px(310), Px(220)}},
        {"wider than the room", {Px(-125), Px(60)}, {Px(650), Px(100)}, {Px(10), Px(60)}},
        {"taller than the room", {Px(50), Px(300)}, {Px(100), Px(600)}, {Px(50), Px(20)}},
        {"bigger both ways, placed far right",
         {Px(900), Px(900)},
         {Px(820), Px(600)},
         {Px(10), Px(20)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(KeepInside(kRoom, row.place, row.window), row.expected);
    }
}

TEST(CenterWindow, FitInside) {
    struct Row {
        const char* name;
        TwipSize room;
        TwipSize window;
        TwipSize expected;
    };
    const Row rows[] = {
        {"fits: unchanged", {Px(1280), Px(1024)}, {Px(820), Px(600)}, {Px(820), Px(600)}},
        {"help at scale 2 on 800x600", {Px(400), Px(300)}, {Px(820), Px(600)}, {Px(400), Px(300)}},
        {"too wide only", {Px(400), Px(300)}, {Px(650), Px(200)}, {Px(400), Px(200)}},
        {"too tall only", {Px(400), Px(300)}, {Px(300), Px(450)}, {Px(300), Px(300)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FitInside(row.room, row.window), row.expected);
    }
}

} // namespace
