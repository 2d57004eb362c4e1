// The general lesson dialog on the virtual clock (60 frames a second): its motions, its buttons,
// the cut-out in the cover and the pointing hand.
#include "screens/tutorials/TutorialPopup.h"

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/UiTestScene.h"
#include "screens/widgets/UiSoundRecorder.h"

namespace hexpop {
namespace {

// The middle of the 720 by 1280 canvas. Cut-out positions are offsets from it, so adding one gives
// the point to click.
constexpr Vec2 kCentre{360, 640};

struct TutorialPopupFixture : ::testing::Test {
    TutorialPopupFixture() {
        // Something the cover lies over, to see which taps get through.
        below = ui.canvas->createChild<Button>("Below", "", Vec2{720, 1280});
        below->onClick().add([this] { ++belowClicks; });
        // Created after the button below, so that its cover lies on top.
        popup = ui.canvas->createChild<TutorialPopup>();
        ui.canvas->refreshLayout();
    }
    void press(UiElement& e) { ui.input.click(e.position().xy()); }

    UiTestScene ui;
    UiSoundRecorder sound;
    Button* below;
    TutorialPopup* popup;
    int belowClicks = 0;
};

TEST_F(TutorialPopupFixture, RisesInAndSinksAwayWithItsTimingsAndOnHiddenRunsOnce) {
    int shown = 0, hidden = 0;
    popup->onShown = [&] { ++shown; };
    popup->onHidden = [&] { ++hidden; };
    popup->SetUp("Title", "Text", false, true);
    popup->Show();
    // The body starts kRise under its resting place and climbs to it.
    EXPECT_FLOAT_EQ(popup->content->localPosition().y, popup->contentPosY - TutorialPopup::kRise);
    ui.frames(9);  // 0.15 s
    EXPECT_NEAR(popup->content->alpha(), 1, 1e-4);
    ui.frames(3);  // 0.2 s
    EXPECT_NEAR(popup->cover->alpha(), TutorialPopup::kCoverAlpha, 1e-4);
    ui.frames(5);
    // 17 frames are about 0.28 s, just short of the end, so the callback must still be waiting.
    EXPECT_EQ(shown, 0);
    ui.frames(1);  // 0.3 s: in place
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(popup->content->localPosition().y, popup->contentPosY);

    popup->Hide();
    // The second call comes while the popup is already hiding and must neither restart the motion
    // nor bring a second callback.
    popup->Hide();
    // Hiding runs in two parts: the cover fades over the first 0.2 s, and the body only in the
    // last 0.1 s.
    ui.frames(12);  // 0.2 s: the cover is gone, the body has not begun to fade
    EXPECT_NEAR(popup->cover->alpha(), 0, 1e-4);
    EXPECT_NEAR(popup->content->alpha(), 1, 1e-4);
    EXPECT_TRUE(popup->isOpen());
    EXPECT_EQ(hidden, 0);
    ui.frames(6);  // 0.3 s: sunk, faded and off
    EXPECT_FALSE(popup->isOpen());
    EXPECT_FALSE(popup->cover->activeSelf());
    EXPECT_NEAR(popup->content->alpha(), 0, 1e-4);
    EXPECT_EQ(hidden, 1);

    popup->Show();
    ui.run(0.5);
    popup->Hide();
    ui.run(0.5);
    // The two callbacks differ: onHidden is used up by the first hide, while onShown stays and
    // fires again on the second showing.
    EXPECT_EQ(hidden, 1) << "the hidden callback runs once";
    EXPECT_EQ(shown, 2);
}

TEST_F(TutorialPopupFixture, ButtonsFollowTheFlagsAndAreWiredOnceHoweverOftenItIsSetUp) {
    struct Case {
        bool yesNo, status;
    };
    // The flags are independent, so both kinds of button can be shown together. The row holding
    // them goes only when neither flag is set.
    for (Case c : {Case{true, false}, Case{false, true}, Case{true, true}, Case{false, false}}) {
        popup->SetUp("", "", c.yesNo, c.status);
        EXPECT_EQ(popup->btnYesNo[0]->activeSelf(), c.yesNo);
        EXPECT_EQ(popup->btnYesNo[1]->activeSelf(), c.yesNo);
        EXPECT_EQ(popup->btnOK->activeSelf(), c.status);
        EXPECT_EQ(popup->btnOK->parent()->activeSelf(), c.yesNo || c.status) << "the row goes with no button";
    }
    popup->SetUp("First", "One", false, true);
    popup->SetUp("", "", false, true);
    EXPECT_EQ(popup->txtTitle->text(), "First") << "empty texts keep the old ones";
    int oks = 0;
    popup->SetOnButtonOK([&] { ++oks; });
    popup->SetOnButtonOK([&] { ++oks; });  // replaces, never adds
    popup->Show();
    ui.run(0.4);
    press(*popup->btnOK);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(sound.count(UiClip::SfxPopupYes), 1);
    // The button starts the hiding itself; the callback given to it does not have to.
    EXPECT_TRUE(popup->isHiding());
    ui.run(0.4);
    EXPECT_FALSE(popup->isOpen());

    int yes = 0, no = 0;
    popup->SetUp("", "", true, false);
    popup->SetOnButtonYes([&] { ++yes; });
    popup->SetOnButtonNo([&] { ++no; });
    // Setting up again after the callbacks are given must keep them and must not wire the buttons
    // twice, or a press would count double.
    popup->SetUp("", "", true, false);
    popup->Show();
    ui.run(0.4);
    press(*popup->btnYesNo[0]);
    press(*popup->btnYesNo[1]);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 1);
    // One from the OK press earlier and one from Yes.
    EXPECT_EQ(sound.count(UiClip::SfxPopupYes), 2);
    EXPECT_EQ(sound.count(UiClip::SfxPopupNo), 1);
}

TEST_F(TutorialPopupFixture, TheCutOutGrowsInAndTheCoverCatchesTouchesOnlyWhenAsked) {
    const Vec2 hole{-200, -400};
    for (bool block : {true, false}) {
        belowClicks = 0;
        popup->SetUp("", "Look here", false, false, true);
        popup->ShowMaskIcon(hole, TutorialPopup::MaskShape::Circle, {160, 160}, block);
        popup->Show();
        // The cut-out grows from half size to full in 0.2 s at an even pace, so six frames in it
        // stands at 0.75.
        EXPECT_FLOAT_EQ(popup->maskIcon->localScale().x, 0.5f);
        ui.frames(6);
        EXPECT_NEAR(popup->maskIcon->localScale().x, 0.75f, 0.01f);
        ui.frames(6);  // 0.2 s
        EXPECT_FLOAT_EQ(popup->maskIcon->localScale().x, 1);
        ui.input.click(kCentre + hole);
        EXPECT_EQ(belowClicks, 1) << "the hole lets a tap through";
        // This point, (560, 1140), is far outside the hole at (160, 240), so only the cover
        // decides whether the tap gets through.
        ui.input.click(kCentre + Vec2{200, 500});
        // The tap in the hole already counted one; the second is added only when the cover does
        // not block.
        EXPECT_EQ(belowClicks, block ? 1 : 2) << "block " << block;
        popup->Hide();
        ui.run(0.5);
    }
    belowClicks = 0;
    // The last turn left blocking off and a hole open, and this set-up has to undo both.
    popup->SetUp("", "", false, false);
    EXPECT_FALSE(popup->maskIcon->activeSelf());
    popup->Show();
    ui.run(0.4);
    ui.input.click(kCentre + hole);
    EXPECT_EQ(belowClicks, 0) << "set up without the cut-out, the whole cover catches touches";
}

TEST_F(TutorialPopupFixture, TheHandBobsUpByItsHeightAndShrinksForever) {
    popup->SetUp("", "", false, true);
    popup->Show();
    popup->ShowHandIcon({100, -200}, 30, 40);
    UiElement& hand = *popup->handIcon;
    EXPECT_FLOAT_EQ(hand.localRotation(), 30);
    const float low = hand.localPosition().y;
    // The hand starts its height of 40 under the given point, -200 - 40 = -240, and rises to the
    // point itself.
    EXPECT_FLOAT_EQ(hand.anchoredPosition().y, -240);
    // A full bob is 60 frames, half up and half down. Eight rounds measured against the same low
    // point would reveal any drift.
    for (int cycle = 0; cycle < 8; ++cycle) {
        ui.frames(15);  // a quadratic ease-in is only a quarter of the way at half time
        // Half the time squared is a quarter, and a quarter of 40 is 10.
        EXPECT_NEAR(hand.localPosition().y, low + 10, 0.5f);
        ui.frames(15);
        EXPECT_NEAR(hand.localPosition().y, low + 40, 1e-3);
        EXPECT_NEAR(hand.localScale().x, 0.9f, 1e-4);
        ui.frames(30);
        EXPECT_NEAR(hand.localPosition().y, low, 1e-3);
        EXPECT_NEAR(hand.localScale().x, 1, 1e-4);
    }
    // A new set-up puts the hand away, so a lesson that wants it must call ShowHandIcon again
    // afterwards.
    popup->SetUp("", "", false, true);
    EXPECT_FALSE(hand.activeSelf());
}

TEST_F(TutorialPopupFixture, ShowNextSwapsTheBodyWhileTheCoverStays) {
    int firstShown = 0, nextShown = 0, switched = 0;
    popup->onShown = [&] { ++firstShown; };
    popup->SetUp("One", "First", false, true);
    popup->Show();
    ui.run(0.4);
    popup->ShowNext(
        "Two", "Second", true, false, [&] { ++nextShown; }, [&] { ++switched; });
    ui.frames(6);
    // In a plain Hide the cover would already be fading by now and be gone at 0.2 s.
    EXPECT_NEAR(popup->cover->alpha(), TutorialPopup::kCoverAlpha, 1e-4);
    ui.frames(12);  // 0.3 s: the old body is gone, the new one starts
    // The switch callback runs once, when the old body is gone and the new texts and buttons are
    // in place.
    EXPECT_EQ(switched, 1);
    EXPECT_EQ(popup->txtTitle->text(), "Two");
    EXPECT_TRUE(popup->btnYesNo[0]->activeSelf());
    EXPECT_FALSE(popup->btnOK->activeSelf());
    EXPECT_TRUE(popup->cover->activeSelf());
    ui.run(0.35);
    EXPECT_EQ(nextShown, 1);
    // It ran once for the first body and once more, beside the new callback, for the second.
    EXPECT_EQ(firstShown, 2) << "the new callback is added to the old";
    EXPECT_NEAR(popup->cover->alpha(), TutorialPopup::kCoverAlpha, 1e-4);
}

}  // namespace
}  // namespace hexpop
