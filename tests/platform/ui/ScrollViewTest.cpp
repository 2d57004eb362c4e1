#include "platform/ui/ScrollView.h"

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/UiTestScene.h"

namespace hexpop {
namespace {

// A 400-unit view over ten 100-unit rows 20 apart: 1180 units of list, 780 of scrolling.
struct ScrollFixture : ::testing::Test {
    ScrollFixture() {
        view = ui.canvas->createChild<ScrollView>("List", Vec2{600, 400});
        view->setSpacing(20);
        for (int i = 0; i < 10; ++i)
            rows.push_back(
                view->content().createChild<Button>("Row" + std::to_string(i), "", Vec2{500, 100}));
        ui.canvas->refreshLayout();
    }
    float rowTop(int i) const { return rows[i]->localToWorld({0, 50}).y; }

    UiTestScene ui;
    ScrollView* view;
    std::vector<Button*> rows;
};

constexpr Vec2 kViewCentre{360, 640};

TEST_F(ScrollFixture, StacksRowsFromTheTopAndRestacksWhenTheyChange) {
    EXPECT_FLOAT_EQ(view->content().size().y, 1180);
    EXPECT_FLOAT_EQ(view->maxScroll(), 780);
    EXPECT_FLOAT_EQ(rowTop(0), 840);  // the view's top edge
    EXPECT_FLOAT_EQ(rowTop(1), 720);

    rows[0]->setActive(false);
    view->content().createChild<Button>("Extra", "", Vec2{500, 200});
    ui.frames(1);
    EXPECT_FLOAT_EQ(rowTop(1), 840);
    EXPECT_FLOAT_EQ(view->content().size().y, 9 * 100 + 200 + 9 * 20);
}

TEST_F(ScrollFixture, DragsWithThePointerAndStaysWithinItsEnds) {
    ui.input.drag(kViewCentre, kViewCentre + Vec2{0, 150});
    EXPECT_FLOAT_EQ(view->scroll(), 150);
    ui.input.drag(kViewCentre, kViewCentre + Vec2{0, -400});
    EXPECT_FLOAT_EQ(view->scroll(), 0);
    view->setScroll(700);
    ui.input.drag(kViewCentre, kViewCentre + Vec2{0, 190});
    EXPECT_FLOAT_EQ(view->scroll(), 780);

    // Rows scrolled out of the view cannot be pressed through its edges.
    view->setScroll(0);
    EXPECT_EQ(ui.input.handlerAt({360, 400}), nullptr);
}

TEST_F(ScrollFixture, AFlickGlidesOnSlowsDownAndStopsAtTheEnd) {
    // Drag 30 units a frame for a few frames, then let go.
    ui.input.pointerDown(kViewCentre);
    for (int i = 1; i <= 6; ++i) {
        ui.input.pointerMove(kViewCentre + Vec2{0, 30.f * static_cast<float>(i)});
        ui.frames(1);
    }
    ui.input.pointerUp(kViewCentre + Vec2{0, 180});
    const float released = view->scroll();
    EXPECT_GT(view->velocity(), 500);
    ui.frames(10);
    const float glided = view->scroll();
    EXPECT_GT(glided, released);
    ui.run(5);
    EXPECT_EQ(view->velocity(), 0);
    EXPECT_LE(view->scroll(), view->maxScroll());

    // A flick that would pass the end stops there.
    view->setScroll(760);
    ui.input.pointerDown(kViewCentre);
    for (int i = 1; i <= 6; ++i) {
        ui.input.pointerMove(kViewCentre + Vec2{0, 3.f * static_cast<float>(i)});
        ui.frames(1);
    }
    ui.input.pointerUp(kViewCentre + Vec2{0, 18});
    ui.run(2);
    EXPECT_FLOAT_EQ(view->scroll(), 780);
    EXPECT_EQ(view->velocity(), 0);
}

TEST_F(ScrollFixture, UnrestrictedItMovesWithoutEndsAndReportsEveryMove) {
    view->setUnrestricted(true);
    std::vector<float> seen;
    view->onScroll = [&](float y) { seen.push_back(y); };
    const Vec3 rowBefore = rows[3]->localPosition();
    ui.input.drag(kViewCentre, kViewCentre + Vec2{0, -400});
    EXPECT_FLOAT_EQ(view->scroll(), -400);
    view->scrollBy(5000);
    EXPECT_FLOAT_EQ(view->scroll(), 4600);
    ASSERT_FALSE(seen.empty());
    EXPECT_FLOAT_EQ(seen.back(), 4600);
    // Its owner places the items: the stack is left as it is.
    rows[0]->setActive(false);
    ui.frames(1);
    EXPECT_EQ(rows[3]->localPosition(), rowBefore);

    // A stop from the callback holds: the glide of a flick ends there.
    view->onScroll = [&](float y) {
        if (y > 4700) {
            view->stopMovement();
            view->setScroll(4700);
        }
    };
    ui.input.pointerDown(kViewCentre);
    for (int i = 1; i <= 6; ++i) {
        ui.input.pointerMove(kViewCentre + Vec2{0, 40.f * static_cast<float>(i)});
        ui.frames(1);
    }
    ui.input.pointerUp(kViewCentre + Vec2{0, 240});
    ui.run(1);
    EXPECT_FLOAT_EQ(view->scroll(), 4700);
    EXPECT_EQ(view->velocity(), 0);
}

}  // namespace
}  // namespace hexpop
