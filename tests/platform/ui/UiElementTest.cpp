#include "platform/ui/UiElement.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/UiMotion.h"
#include "platform/ui/UiTestScene.h"

namespace hexpop {
namespace {

void expectRect(const UiElement& e, Vec2 min, Vec2 max) {
    UiRect r = e.rect();
    Vec2 worldMin = e.localToWorld(r.min).xy(), worldMax = e.localToWorld(r.max).xy();
    EXPECT_NEAR(worldMin.x, min.x, 1e-3);
    EXPECT_NEAR(worldMin.y, min.y, 1e-3);
    EXPECT_NEAR(worldMax.x, max.x, 1e-3);
    EXPECT_NEAR(worldMax.y, max.y, 1e-3);
}

TEST(UiElement, AnchorsPlaceBarsSafeAreasAndCentredPanels) {
    UiTestScene ui;
    // A safe area 40 units in from the top (a notch) and 20 from the bottom.
    auto* safe = ui.canvas->createChild<UiElement>("Safe");
    safe->stretch(0, 20, 0, 40);
    expectRect(*safe, {0, 20}, {720, 1240});

    auto* topBar = safe->createChild<UiElement>("TopBar");
    topBar->setAnchors({0, 1}, {1, 1});
    topBar->setPivot({0.5f, 1});
    topBar->setSizeDelta({0, 96});
    topBar->setAnchoredPosition({0, -10});
    expectRect(*topBar, {0, 1134}, {720, 1230});

    auto* panel = ui.canvas->createChild<UiElement>("Panel", Vec2{600, 800});
    panel->setAnchoredPosition({0, 50});
    expectRect(*panel, {60, 290}, {660, 1090});
}

TEST(UiElement, ElementsMadeBeforeTheirParentsSettleAndKeepTheirMotion) {
    UiTestScene ui;
    // Anchored while still a root, then moved under the canvas: the layout pass puts it in place.
    auto orphan = std::make_unique<UiElement>("Badge", Vec2{100, 100});
    orphan->setAnchor({1, 1});
    orphan->setPivot({1, 1});
    orphan->setAnchoredPosition({-10, -10});
    UiElement* badge = ui.canvas->addChild(std::move(orphan));
    ui.canvas->refreshLayout();
    expectRect(*badge, {610, 1170}, {710, 1270});

    // A motion of the local position is not undone by later layout passes.
    moveLocalYBy(*badge, *badge, -100, {0.2f});
    ui.run(0.5);
    expectRect(*badge, {610, 1070}, {710, 1170});
    EXPECT_NEAR(badge->anchoredPosition().y, -110, 1e-3);

    // A delayed call is a motion of no length.
    int fired = 0;
    after(*badge, 0.5f, [&] { ++fired; });
    ui.frames(29);
    EXPECT_EQ(fired, 0);
    ui.frames(1);
    EXPECT_EQ(fired, 1);
}

TEST(UiElement, StretchedChildrenFollowTheirParentsSize) {
    UiTestScene ui;
    auto* box = ui.canvas->createChild<UiElement>("Box", Vec2{200, 100});
    auto* fill = box->createChild<UiElement>("Fill");
    fill->stretch(10, 10, 10, 10);
    ui.canvas->refreshLayout();  // the box was made at the origin; the layout pass centres it
    EXPECT_EQ(fill->size(), (Vec2{180, 80}));
    box->setSizeDelta({400, 300});
    EXPECT_EQ(fill->size(), (Vec2{380, 280}));
    EXPECT_TRUE(fill->containsWorld({360 - 185, 640}));
    EXPECT_FALSE(fill->containsWorld({360 - 195, 640}));
}

TEST(UiElement, EveryLayoutChangeReachesTheNextFramesPass) {
    // Frames in which no layout input changed skip the pass; a change after them must still move an
    // element anchored to its parent's top-right corner.
    using Change = std::function<void(UiElement & box, UiElement & badge)>;
    struct Case {
        const char* change;
        Change apply;
        Vec2 min, max;
    };
    const Case cases[] = {
        {"the box's size",
         [](UiElement& box, UiElement&) {
             box.setSizeDelta({400, 300});
         },
         {540, 770},
         {560, 790}},
        {"the box's size set whole",
         [](UiElement& box, UiElement&) {
             box.setSize({400, 300});
         },
         {540, 770},
         {560, 790}},
        {"the box's pivot",
         [](UiElement& box, UiElement&) {
             box.setPivot({0, 0});
         },
         {540, 720},
         {560, 740}},
        {"the box's anchors",
         [](UiElement& box, UiElement&) {
             box.setAnchor({0, 0});
         },
         {80, 30},
         {100, 50}},
        {"the box stretched",
         [](UiElement& box, UiElement&) { box.stretch(0, 0, 0, 0); },
         {700, 1260},
         {720, 1280}},
        {"a badge added",
         [](UiElement& box, UiElement& badge) {
             // Anchored while still a root: the pass that settles it is due to the tree's change.
             auto late = std::make_unique<UiElement>("Late", Vec2{20, 20});
             late->setAnchor({1, 1});
             late->setPivot({1, 1});
             box.addChild(std::move(late));
             badge.setActive(false);
         },
         {440, 670},
         {460, 690}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        UiTestScene ui;
        auto* box = ui.canvas->createChild<UiElement>("Box", Vec2{200, 100});
        auto* badge = box->createChild<UiElement>("Badge", Vec2{20, 20});
        badge->setAnchor({1, 1});
        badge->setPivot({1, 1});
        ui.frames(3);
        expectRect(*badge, {440, 670}, {460, 690});
        c.apply(*box, *badge);
        ui.frames(1);
        const Node* checked = badge->activeSelf() ? badge : box->findChild("Late");
        ASSERT_NE(checked, nullptr);
        expectRect(*checked->asUiElement(), c.min, c.max);
    }
}

}  // namespace
}  // namespace hexpop
