#include "platform/render/WindowPlacement.h"

#include <gtest/gtest.h>

namespace hexpop {
namespace {

const WindowPlace kFallback{-1, -1, 450, 800};

TEST(WindowPlacement, ANewWindowTakesMostOfTheDisplaysHeightInPortrait) {
    struct Case {
        WindowPlace display;
        WindowPlace want;
    };
    const Case cases[] = {
        {{0, 0, 1920, 1040}, {711, 78, 497, 884}},        // a landscape desktop below a panel
        {{1920, 0, 1080, 1920}, {2001, 144, 918, 1632}},  // a second, upright display
        {{0, 0, 500, 1200}, {37, 222, 425, 756}},         // narrower than the shape: the width decides
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseWindowPlace({}, {c.display}, kFallback), c.want) << c.display.width;
    EXPECT_EQ(chooseWindowPlace({}, {}, kFallback), kFallback) << "no display known";
}

TEST(WindowPlacement, TheSavedPlaceIsKeptWhileItStillShows) {
    const std::vector<WindowPlace> two{{0, 0, 1920, 1040}, {1920, 0, 1080, 1920}};
    const WindowPlace onSecond{2100, 200, 500, 900};
    EXPECT_EQ(chooseWindowPlace(onSecond, two, kFallback), onSecond);
    // The second display was unplugged: back on the first, fitted.
    EXPECT_EQ(chooseWindowPlace(onSecond, {two[0]}, kFallback), chooseWindowPlace({}, {two[0]}, kFallback));
    // Mostly off the edge, or with the title bar above the top, it is placed anew.
    for (const WindowPlace& lost : {WindowPlace{1900, 100, 500, 900}, WindowPlace{100, -50, 500, 900}})
        EXPECT_EQ(chooseWindowPlace(lost, {two[0]}, kFallback), chooseWindowPlace({}, {two[0]}, kFallback))
            << lost.x << "," << lost.y;
    const WindowPlace edge{1920 - 64, 1040 - 65, 500, 900};
    EXPECT_EQ(chooseWindowPlace(edge, {two[0]}, kFallback), edge) << "just enough shows to drag it back";
}

}  // namespace
}  // namespace hexpop
