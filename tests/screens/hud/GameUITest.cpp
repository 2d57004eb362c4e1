// The HUD's displays and timings on the virtual clock, and the back key over its popups.
#include "screens/hud/GameUI.h"

#include <gtest/gtest.h>

#include "platform/ui/UiTestScene.h"
#include "screens/hud/RatingBar.h"
#include "screens/popups/DefeatPopup.h"
#include "screens/popups/SaveMeUI.h"
#include "screens/popups/VictoryPopup.h"
#include "screens/widgets/ReplayPopup.h"
#include "screens/widgets/SettingField.h"
#include "screens/widgets/UiSoundRecorder.h"

namespace hexpop {
namespace {

// A HUD in a bare UI scene, with no game behind it. What it would ask of the game goes through the
// flow callbacks, which here note a word in calls, so a test can check both which requests were
// made and their order.
struct GameUITest : ::testing::Test {
    GameUITest() : hud(GameUI::create(*ui.scene)) {
        hud.flow.quitGame = [this] { calls.push_back("quit"); };
        hud.flow.backToHome = [this] { calls.push_back("home"); };
        hud.flow.saveData = [this] { calls.push_back("save"); };
        // Reads the member at each call, so a test can end the level midway by setting playing to
        // false.
        hud.flow.isPlaying = [this] { return playing; };
        ui.frames(1);
    }

    // Members are built in this order: the HUD needs the scene, and the recorder is in place
    // before the HUD exists.
    UiTestScene ui;
    UiSoundRecorder sound;
    GameUI& hud;
    std::vector<std::string> calls;
    bool playing = true;
};

TEST_F(GameUITest, CountersShowTheirValues) {
    // With nothing added and no delay the number appears without counting up.
    hud.UpdateScore(1234567, 0, 0);
    EXPECT_EQ(hud.txtScore->text(), "1.234.567");
    // A count below zero is shown as 0.
    hud.UpdateTotalTargetCount(-1, 5);
    EXPECT_EQ(hud.txtTotalTargetCount->text(), "0/5");
    hud.UpdateTotalBallCount(27);
    EXPECT_EQ(hud.txtTotalBallCount->text(), "27");
}

TEST_F(GameUITest, TheScoreCountsUpOverFourTenthsAfterItsDelay) {
    hud.UpdateScore(1000, 0, 0);
    // The second argument is the part to count up, so the display starts from 13000 - 12000 =
    // 1000. It waits 0.5 s; 12 frames are then 0.2 s of the 0.4 s, giving 1000 + 6000 = 7000. One
    // frame adds about 500, so the tolerance of 600 allows for a frame more or less.
    hud.UpdateScore(13000, 12000, 0.5f);
    ui.run(0.5);
    EXPECT_EQ(hud.displayedScore(), 1000);
    ui.frames(12);  // half-way
    EXPECT_NEAR(hud.displayedScore(), 7000, 600);
    ui.frames(12);
    EXPECT_EQ(hud.displayedScore(), 13000);
    EXPECT_EQ(hud.txtScore->text(), "13.000");
}

TEST_F(GameUITest, StarsLightOneAStepInOrderAndStayLit) {
    RatingBar& bar = *hud.ratingBar;
    hud.SetUpRatingScores({0.6f, 0.8f, 1.0f});
    // The bar is 400 wide and centred on 0, so the star for 0.6 stands at 240 - 200 = 40 and the
    // star for 1.0 at the right end, 200.
    EXPECT_FLOAT_EQ(bar.ratingStars[0]->localPosition().x, 400 * 0.6f - 200);
    EXPECT_FLOAT_EQ(bar.ratingStars[2]->localPosition().x, 200);

    // 0.9 is past the marks at 0.6 and 0.8, yet the two stars light on separate frames; the third,
    // at 1.0, stays grey.
    hud.UpdateRating(0.9f, 0);
    ui.frames(1);  // the tween's first step
    EXPECT_EQ(hud.activeRatingStar(), 1);
    ui.frames(1);
    EXPECT_EQ(hud.activeRatingStar(), 2);
    ui.run(0.5);
    EXPECT_FALSE(bar.isLit(2));
    EXPECT_NEAR(bar.value(), 0.9f, 1e-4);
    EXPECT_EQ(bar.ratingStars[0]->artKey(), "star_full");
    EXPECT_EQ(bar.ratingStars[2]->artKey(), "star_empty");
    // A lit star pops to twice its size in 0.2 s and back in 0.2 s.
    hud.UpdateRating(1.0f, 0);
    // One frame to light the star and 12 more, 0.2 s, to reach the top of its pop.
    ui.frames(13);
    EXPECT_NEAR(bar.ratingStars[2]->localScale().x, 2, 0.05f);
    ui.run(0.3);
    EXPECT_FLOAT_EQ(bar.ratingStars[2]->localScale().x, 1);

    hud.UpdateRating(0.1f, 0);
    ui.run(0.5);
    EXPECT_EQ(hud.activeRatingStar(), 3) << "stars never go grey again";
}

TEST_F(GameUITest, TheBallCounterPulsesThreeTimes) {
    hud.scaleEffectTotalBall();
    // A pulse is 12 frames up and 12 down, 0.4 s, so three take 1.2 s and the 1.25 s run below
    // just covers a fresh set.
    ui.frames(12);  // 0.2 s: the first peak
    EXPECT_NEAR(hud.ballCounter->localScale().x, 1.2f, 0.01f);
    ui.frames(12);
    EXPECT_NEAR(hud.ballCounter->localScale().x, 1.0f, 0.01f);
    hud.scaleEffectTotalBall();  // a new pulse restarts the old one
    ui.run(1.25);
    EXPECT_FLOAT_EQ(hud.ballCounter->localScale().x, 1);
}

TEST_F(GameUITest, PraiseShowsItsPictureAndHidesAfterItsRun) {
    hud.showTextEffect(1);
    EXPECT_TRUE(hud.textEffect->activeSelf());
    EXPECT_EQ(hud.textEffect->artKey(), "praise_great");
    ui.frames(9);  // 0.15 s: faded in
    EXPECT_NEAR(hud.textEffect->alpha(), 1, 1e-4);
    ui.run(0.5);
    EXPECT_FALSE(hud.textEffect->activeSelf());
    // An index without a picture must leave the label hidden and not bring back the last praise.
    hud.showTextEffect(7);  // no such picture
    EXPECT_FALSE(hud.textEffect->activeSelf());
}

TEST_F(GameUITest, ConfettiShowsForTwoSecondsAndIsNotRestarted) {
    hud.showConfettiEffect();
    ui.run(1.5);
    // The second call comes at 1.5 s and the check at 2.05 s; a restart would have kept the
    // confetti up until 3.5 s.
    hud.showConfettiEffect();
    ui.run(0.55);
    EXPECT_FALSE(hud.confettiEffect->activeSelf());
}

TEST_F(GameUITest, ABallTokenArrivesAfterItsFlight) {
    hud.showEffectMinus3Bubble({0, 300, 0});
    ui.frames(60);
    EXPECT_EQ(hud.tokensArrived(), 0);
    ui.frames(2);
    EXPECT_EQ(hud.tokensArrived(), 1);
}

TEST_F(GameUITest, BackKeyClosesTheConfirmThenAsksToQuit) {
    hud.ShowConfirmPopup("Replay?", [] {});
    ui.run(0.4);
    // The settings panel is locked while the question is open and freed once it has closed.
    EXPECT_FALSE(hud.settingField->CanToggle);
    hud.OnBackKey();
    ui.run(0.4);
    EXPECT_FALSE(hud.replayPopup->isOpen());
    EXPECT_TRUE(hud.settingField->CanToggle);
    // The first back press was used up by closing the popup, so quitting takes a second one.
    EXPECT_TRUE(calls.empty());
    hud.OnBackKey();
    EXPECT_EQ(calls, std::vector<std::string>{"quit"});
}

TEST_F(GameUITest, BackKeyOrderOverTheHudsPopups) {
    // The settings panel closes before the quit question.
    hud.clickSetting();
    ui.run(0.3);
    ASSERT_TRUE(hud.settingField->isOpen());
    hud.OnBackKey();
    ui.run(0.5);
    EXPECT_FALSE(hud.settingField->isOpen());
    EXPECT_TRUE(calls.empty());

    // A notice over the continue offer closes first; then the offer is declined.
    int ignored = 0;
    hud.ShowSaveMe(
        10, [] {}, [&] { ++ignored; });
    ui.run(0.4);
    hud.showPopupToast("No Internet! Please check your connection!");
    ui.run(0.4);
    // The notice lies on top and takes this press, so the offer beneath is not yet declined.
    hud.OnBackKey();
    EXPECT_EQ(ignored, 0);
    ui.run(0.4);
    hud.OnBackKey();
    EXPECT_EQ(ignored, 1);

    // Once the level has ended the loss screen's back key goes to the map, and nothing asks to quit.
    playing = false;
    hud.ShowGameEndState(GameState::Lose, 0, 0, false);
    ui.run(0.4);
    hud.OnBackKey();
    // Progress is saved before the HUD leaves for the map.
    EXPECT_EQ(calls, (std::vector<std::string>{"save", "home"}));
    hud.defeatPopup->Hide();
    ui.run(0.4);
    // With the loss screen gone and the level over, back adds no further request.
    hud.OnBackKey();
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(GameUITest, AConfirmAskedTwiceClosesIt) {
    int yes = 0;
    hud.ShowConfirmPopup("QUIT GAME?", [&] { ++yes; });
    EXPECT_EQ(hud.replayPopup->txtContent->text(), "QUIT GAME?");
    // Asking again while the question is open counts as a no: it plays that sound and starts
    // hiding. The 0.4 s that follow let it finish, so the third call opens a new question, and its
    // yes is the one that counts.
    hud.ShowConfirmPopup("QUIT GAME?", [&] { ++yes; });
    EXPECT_TRUE(hud.replayPopup->isHiding());
    EXPECT_EQ(sound.count(UiClip::SfxPopupNo), 1);
    ui.run(0.4);
    hud.ShowConfirmPopup("Replay?", [&] { ++yes; });
    ui.run(0.4);
    hud.replayPopup->btnYes->onPress.invoke();
    EXPECT_EQ(yes, 1);
}

TEST_F(GameUITest, BackgroundAndItsBrightness) {
    hud.SetUpBg(3);
    ASSERT_NE(hud.bg, nullptr);
    // Picture names count from 1 while the index counts from 0, so 3 gives background_4.
    EXPECT_EQ(hud.bg->artKey(), "background_4");
    hud.ChangeBgBrightness(true);
    ui.run(0.25);
    // Dimming fades the picture's colour down to 0.2 within 0.25 s and back to 1 in the same time.
    EXPECT_NEAR(hud.bg->color().r, 0.2f, 1e-4);
    hud.ChangeBgBrightness(false);
    ui.run(0.25);
    EXPECT_NEAR(hud.bg->color().r, 1, 1e-4);
}

TEST_F(GameUITest, AnUnreadableLevelSaysSoAndGoesBackToTheMap) {
    hud.ShowLevelLoadFailed("Level 404 could not be read");
    ui.run(0.4);
    EXPECT_EQ(hud.loadFailedPopup->txtContent->text(), "Level 404 could not be read");
    ASSERT_TRUE(hud.loadFailedPopup->btnOK->activeSelf());
    // Clicks at the button's place on screen instead of invoking its handler, so something
    // covering the button would fail the test.
    hud.input().click(hud.loadFailedPopup->btnOK->position().xy());
    EXPECT_EQ(calls, std::vector<std::string>{"home"});
}

}  // namespace
}  // namespace hexpop
