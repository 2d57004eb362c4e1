/*
 * Opens and closes a settings panel and works its switches against a fake sound controller. The
 * fixture attaches the fake and runs one frame before a test begins, so the switches already show
 * its state. One test follows the widgets' movement frame by frame; the other checks which calls
 * reach the controller and when the home button asks for confirmation.
 */
#include "screens/widgets/ToggleField.h"

#include <gtest/gtest.h>

#include "platform/ui/UiTestScene.h"
#include "screens/widgets/SettingField.h"
#include "screens/widgets/SimplePopup.h"
#include "screens/widgets/UiSoundRecorder.h"

namespace hexpop {
namespace {

// Records the calls and never changes its answers. Sound reads off and music on, so a switch wired
// to the wrong one would show.
struct FakeSound : SoundSwitches {
    void SetSound(bool on, bool click) override { calls.push_back({"sound", on, click}); }
    void SetMusic(bool on, bool click) override { calls.push_back({"music", on, click}); }
    bool IsSoundOn() const override { return false; }
    bool IsMusicOn() const override { return true; }
    struct Call {
        std::string what;
        bool on, click;
    };
    std::vector<Call> calls;
};

struct FieldFixture : ::testing::Test {
    FieldFixture() {
        field = ui.canvas->createChild<SettingField>();
        field->sound = &sound;
        ui.canvas->refreshLayout();
        ui.frames(1);
    }
    float y(int i) const { return field->widgets[i]->localPosition().y; }

    UiTestScene ui;
    UiSoundRecorder clips;
    FakeSound sound;
    SettingField* field;
};

TEST_F(FieldFixture, WidgetsSpringOutAndBackIn) {
    ASSERT_EQ(field->widgetPositions.size(), 3u);
    EXPECT_FALSE(field->isOpen());
    EXPECT_EQ(y(2), 0);
    EXPECT_EQ(field->widgets[2]->alpha(), 0);

    int toggles = 0;
    field->OnToggle.add([&] { ++toggles; });
    ui.input.click(field->position().xy());
    EXPECT_EQ(toggles, 1);
    EXPECT_TRUE(field->isOpen());
    EXPECT_EQ(clips.count(UiClip::SfxPopUpShow), 1);
    // At 60 frames a second the landing at 0.22 s falls between frame 13 (0.217 s) and frame 14
    // (0.233 s).
    ui.frames(13);  // the last widget starts 0.02 s late and lands 0.2 s later
    EXPECT_NE(y(2), field->widgetPositions[2]);
    ui.frames(1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(y(i), field->widgetPositions[i]);
        EXPECT_FLOAT_EQ(field->widgets[i]->alpha(), 1);
    }

    field->Toggle();
    EXPECT_TRUE(field->isTweening);
    // If this call were obeyed, the panel would not be closed 14 frames after the toggle.
    field->Show();  // ignored while hiding
    ui.frames(13);
    EXPECT_TRUE(field->isOpen());
    ui.frames(1);  // the last widget is home: the panel closes
    EXPECT_FALSE(field->isOpen());
    EXPECT_FALSE(field->isTweening);
    EXPECT_EQ(y(2), 0);

    field->CanToggle = false;
    field->Toggle();
    EXPECT_FALSE(field->isOpen());
}

TEST_F(FieldFixture, SwitchesFollowTheSoundControllerAndHomeAsksFirst) {
    EXPECT_FALSE(field->tgSound->isOn());
    EXPECT_TRUE(field->tgMusic->isOn());
    field->Toggle();
    ui.run(0.5);
    ui.input.click(field->tgSound->position().xy());
    ASSERT_EQ(sound.calls.size(), 1u);
    EXPECT_EQ(sound.calls[0].what, "sound");
    // The switch started off, so the click asks for on; the second flag marks the change as coming
    // from a click.
    EXPECT_TRUE(sound.calls[0].on);
    EXPECT_TRUE(sound.calls[0].click);
    EXPECT_EQ(clips.count(UiClip::SfxBackButton), 1);

    auto* confirm = ui.canvas->createChild<SimplePopup>("Quit");
    ui.canvas->refreshLayout();
    field->confirmPopup = confirm;
    bool promptShows = true;
    field->ratingPromptFirst = [&] { return promptShows; };
    // While the rating prompt reports that it shows, the home button must not open the
    // confirmation as well.
    field->OnHomeButton();
    EXPECT_FALSE(confirm->isOpen());
    promptShows = false;
    ui.input.click(field->btnHome->position().xy());
    EXPECT_TRUE(confirm->isOpen());
    EXPECT_TRUE(confirm->btnYes->activeSelf());
}

}  // namespace
}  // namespace hexpop
