/*
 * Sends simulated clicks, drags and raw presses to buttons and counts the callbacks that come
 * back. The fixture holds one button in the middle of the canvas for the rules about pressing:
 * one-time use, the drag limit, blocking layers and the pressed look. The last test puts buttons
 * inside a scroll view to see a drag handed on to it.
 */
#include "screens/widgets/InteractiveUI.h"

#include <gtest/gtest.h>

#include "platform/ui/ScrollView.h"
#include "platform/ui/UiTestScene.h"
#include "progress/Global.h"
#include "screens/widgets/UIButtonSimple.h"

namespace hexpop {
namespace {

constexpr Vec2 kCentre{360, 640};

struct ButtonFixture : ::testing::Test {
    ButtonFixture() {
        button = ui.canvas->createChild<UIButtonSimple>("Play", "button_green", Vec2{260, 96}, "Play");
        button->onPress.add([this] { ++presses; });
        button->onFingerUp.add([this] { ++fingerUps; });
        ui.canvas->refreshLayout();
    }
    UiTestScene ui;
    UIButtonSimple* button;
    int presses = 0;
    int fingerUps = 0;
};

TEST_F(ButtonFixture, AOneTimeButtonPressesOnce) {
    ui.input.click(kCentre);
    ui.input.click(kCentre);
    EXPECT_EQ(presses, 2);
    // The flag is set after two presses, so the next click makes three and the one after it is
    // ignored.
    button->isOneTimeInteractable = true;
    ui.input.click(kCentre);
    ui.input.click(kCentre);
    EXPECT_EQ(presses, 3);
    EXPECT_TRUE(button->IsTapped);
}

TEST_F(ButtonFixture, AWobbleStillPressesButADragDoesNot) {
    // The wobble is about 14.4 units long and still counts as a press; 25 units don't. The limit
    // lies in between.
    ui.input.drag(kCentre, kCentre + Vec2{12, 8});
    EXPECT_EQ(presses, 1);
    ui.input.drag(kCentre, kCentre + Vec2{25, 0}, 3);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(button->isDragged);
}

TEST_F(ButtonFixture, ABlockingLayerSilencesOtherLayers) {
    Global::BlockingLayer = 3;
    ui.input.click(kCentre);
    button->setLayer(3);
    ui.input.click(kCentre);
    // The blocking layer is global and would outlive this fixture, so it is put back before the
    // check.
    Global::BlockingLayer = 0;
    EXPECT_EQ(presses, 1);
}

TEST_F(ButtonFixture, PressedLookDarkensSinksAndShrinksForATenthOfASecond) {
    Image& image = button->image();
    const Vec3 rest = image.localPosition();
    ui.input.pointerDown(kCentre);
    // Three frames are 0.05 s, half of the tenth of a second, so the image has sunk 2.5 of its 5
    // units.
    ui.frames(3);
    EXPECT_NEAR(image.localPosition().y, rest.y - 2.5f, 1e-3);
    ui.frames(3);
    EXPECT_NEAR(image.localPosition().y, rest.y - 5, 1e-3);
    EXPECT_NEAR(image.localScale().x, 0.98f, 1e-5);
    EXPECT_NEAR(image.color().g, 0.8f, 1e-5);
    ui.input.pointerUp(kCentre);
    ui.frames(6);
    EXPECT_NEAR(image.localPosition().y, rest.y, 1e-3);
    EXPECT_NEAR(image.localScale().x, 1, 1e-5);
    EXPECT_EQ(image.color(), Color::white());
}

TEST(InteractiveUI, ADragFromAButtonScrollsTheViewAroundIt) {
    UiTestScene ui;
    auto* view = ui.canvas->createChild<ScrollView>("Levels", Vec2{600, 600});
    std::vector<UIButtonSimple*> rows;
    int presses = 0, fingerUps = 0;
    for (int i = 0; i < 8; ++i) {
        auto* row = view->content().createChild<UIButtonSimple>("Row", "button_blue", Vec2{500, 140});
        row->draggableRoot = view;
        row->onPress.add([&] { ++presses; });
        row->onFingerUp.add([&] { ++fingerUps; });
        rows.push_back(row);
    }
    ui.canvas->refreshLayout();
    Vec2 onRow = rows[1]->position().xy();
    // Eight rows of 140 units overfill the 600-unit view, so the scroll can follow the full 150
    // units.
    ui.input.drag(onRow, onRow + Vec2{0, 150}, 10);
    EXPECT_EQ(presses, 0);
    EXPECT_FLOAT_EQ(view->scroll(), 150);
    EXPECT_GE(fingerUps, 1);
    EXPECT_FALSE(view->isDragging());
    EXPECT_FALSE(rows[1]->feedback().pressed());
}

}  // namespace
}  // namespace hexpop
