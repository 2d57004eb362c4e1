/*
 * Plays popups through showing, answering and hiding with simulated clicks, back keys and counted
 * frames, while a recorder counts the sounds. The fixture creates the popups on a test canvas and
 * clicks elements at their laid-out positions. A popup has to finish coming in before it takes the
 * back key, so the tests run half a second between such steps. The frame counts assume 60 frames a
 * second.
 */
#include "screens/widgets/SimplePopup.h"

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/UiTestScene.h"
#include "screens/widgets/QuitAppPopup.h"
#include "screens/widgets/UiSoundRecorder.h"

namespace hexpop {
namespace {

struct PopupFixture : ::testing::Test {
    SimplePopup* makePopup(const char* name) {
        auto* p = ui.canvas->createChild<SimplePopup>(name);
        // The layout is refreshed at once, because clickOn aims at positions that must already be
        // worked out.
        ui.canvas->refreshLayout();
        return p;
    }
    void clickOn(UiElement& e) { ui.input.click(e.position().xy()); }

    UiTestScene ui;
    UiSoundRecorder sound;
};

TEST_F(PopupFixture, ShowsAndHidesWithTheirTimings) {
    SimplePopup& popup = *makePopup("Popup");
    int shown = 0, hidden = 0;
    popup.SetOnShown([&] { ++shown; });
    popup.SetOnHidden([&] { ++hidden; });
    ui.frames(1);
    EXPECT_FALSE(popup.isOpen());
    // The closed body waits 400 units above its resting place; ShowUp starts from there and Hide
    // returns to it.
    EXPECT_FLOAT_EQ(popup.yPos, popup.contentStartY + 400);

    popup.ShowUp("Replay?", true);
    EXPECT_TRUE(popup.isOpen());
    EXPECT_FLOAT_EQ(popup.content->localPosition().y, popup.yPos);
    EXPECT_EQ(sound.count(UiClip::SfxPopUpShow), 1);
    ui.frames(12);  // 0.2 s: the cover is at its darkness, the body still settling
    EXPECT_NEAR(popup.cover->alpha(), 0.75f, 1e-4);
    EXPECT_NEAR(popup.content->alpha(), 1, 1e-4);
    // Now 17 frames, about 0.28 s, have passed. The popup is open but not yet active, and the
    // shown callback waits for the landing on frame 18.
    ui.frames(5);
    EXPECT_FALSE(popup.IsActive);
    EXPECT_EQ(shown, 0);
    ui.frames(1);  // 0.3 s: landed
    EXPECT_TRUE(popup.IsActive);
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(popup.content->localPosition().y, popup.contentStartY);

    popup.Hide();
    // The hidden callback runs as soon as Hide is called, not when the body has gone 0.2 s later.
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(sound.count(UiClip::SfxPopUpHide), 1);
    ui.frames(11);
    EXPECT_TRUE(popup.IsActive);
    EXPECT_TRUE(popup.isOpen());
    ui.frames(1);  // 0.2 s: back up and switched off
    EXPECT_FALSE(popup.IsActive);
    EXPECT_FALSE(popup.isOpen());
    EXPECT_FALSE(popup.cover->activeSelf());
    EXPECT_FLOAT_EQ(popup.content->localPosition().y, popup.yPos);

    // The hidden callback ran once and was cleared; hiding a closed popup does nothing.
    popup.ShowUp();
    ui.run(0.5);
    popup.Hide();
    // This second call comes while the popup is still on its way out. It adds no sound: the two
    // counted belong to the two real hides.
    popup.Hide();
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(sound.count(UiClip::SfxPopUpHide), 2);
}

TEST_F(PopupFixture, FlagsPickButtonsAndAnEmptyMessageKeepsTheText) {
    SimplePopup& popup = *makePopup("Popup");
    struct Case {
        bool yesNo, status, error;
    };
    // The popup isn't hidden between the cases, so every ShowUp must also switch off what the one
    // before it had switched on.
    for (Case c : {Case{true, false, false}, Case{false, true, true}, Case{false, false, false}}) {
        popup.ShowUp("Hello", c.yesNo, c.status, c.error);
        EXPECT_EQ(popup.btnYes->activeSelf(), c.yesNo);
        EXPECT_EQ(popup.btnNo->activeSelf(), c.yesNo);
        EXPECT_EQ(popup.btnOK->activeSelf(), c.status);
        EXPECT_EQ(popup.errorMark->activeSelf(), c.error);
    }
    popup.ShowUp("");
    EXPECT_EQ(popup.txtContent->text(), "Hello");
}

TEST_F(PopupFixture, ButtonsAnswerByPositionAndTheCoverGuardsWhatIsBehind) {
    auto* behind = ui.canvas->createChild<Button>("Behind", "", Vec2{720, 1280});
    // The button fills the whole screen below the popup, so a click that gets past the cover is
    // bound to be counted.
    behind->setDrawOrder(-1);
    int behindClicks = 0;
    behind->onClick().add([&] { ++behindClicks; });
    SimplePopup& popup = *makePopup("Popup");

    popup.ShowUp("Saved!", false, true);
    ui.run(0.5);
    ui.input.click({20, 20});  // on the cover, off the body
    EXPECT_EQ(behindClicks, 0);
    clickOn(*popup.btnOK);  // OK hides
    ui.run(0.5);
    EXPECT_FALSE(popup.isOpen());
    // The same point as before now reaches the button, which shows that the closed cover no longer
    // takes clicks.
    ui.input.click({20, 20});
    EXPECT_EQ(behindClicks, 1);

    // Yes hides with its sound; replaced actions replace that, added ones join it.
    popup.ShowUp("Sure?", true);
    ui.run(0.5);
    clickOn(*popup.btnYes);
    EXPECT_TRUE(popup.isHiding());
    EXPECT_EQ(sound.count(UiClip::SfxPopupYes), 1);
    ui.run(0.5);
    int yes = 0, no = 0;
    popup.SetOnButtonYes([&] { ++yes; });
    popup.AddOnButtonNo([&] { ++no; });
    popup.ShowUp("Sure?", true);
    ui.run(0.5);
    clickOn(*popup.btnYes);
    EXPECT_EQ(yes, 1);
    // The replaced action took the place of hiding, so the popup stays up and No can be clicked in
    // the same showing.
    EXPECT_FALSE(popup.isHiding());
    clickOn(*popup.btnNo);
    EXPECT_EQ(no, 1);
    EXPECT_TRUE(popup.isHiding());
    EXPECT_EQ(sound.count(UiClip::SfxPopupNo), 1);
}

TEST_F(PopupFixture, TheBackKeyClosesTheTopPopupFirst) {
    SimplePopup& parent = *makePopup("Parent");
    SimplePopup& child = *makePopup("Child");
    parent.IsClosedOnEsc = child.IsClosedOnEsc = true;
    child.ParentPopup = &parent;
    int fallback = 0;
    // The fallback counts back keys that no popup has taken; it must stay at zero until both are
    // closed.
    ui.input.setBackFallback([&] { ++fallback; });

    parent.ShowUp("Parent");
    ui.run(0.5);
    child.ShowUp("Child");
    ui.input.back();  // while the child is still coming in: swallowed
    ui.run(0.5);
    EXPECT_TRUE(parent.isOpen());
    // Opening the child switched off the parent's flag, so one back key can't close both. The flag
    // returns once the child has closed.
    EXPECT_FALSE(parent.IsClosedOnEsc);

    ui.input.back();
    EXPECT_EQ(sound.count(UiClip::SfxPopupClose), 1);
    ui.run(0.5);
    EXPECT_FALSE(child.isOpen());
    EXPECT_TRUE(parent.IsActive);
    EXPECT_TRUE(parent.IsClosedOnEsc);

    ui.input.back();
    ui.run(0.5);
    EXPECT_FALSE(parent.isOpen());
    EXPECT_EQ(fallback, 0);
    ui.input.back();
    EXPECT_EQ(fallback, 1);
}

TEST_F(PopupFixture, QuitConfirmationQuitsOnYes) {
    auto* quit = ui.canvas->createChild<QuitAppPopup>();
    ui.canvas->refreshLayout();
    int quits = 0;
    // A counter stands in for the real quit, so that the test process lives on to check it.
    quit->quitApplication = [&] { ++quits; };
    quit->ShowUp("Quit game?", true);
    ui.run(0.5);
    clickOn(*quit->btnYes);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(sound.count(UiClip::SfxPopupYes), 1);
    EXPECT_TRUE(quit->isHiding());
}

}  // namespace
}  // namespace hexpop
