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

} // namespace
