// The continue offer's paths on the house videos: a reward, no network, no video, the clock
// running out, a double press.
#include "screens/popups/SaveMeUI.h"

#include <gtest/gtest.h>

#include "platform/ui/UiTestScene.h"
#include "services/HouseVideoScreen.h"
#include "services/HouseVideoService.h"
#include "services/RewardedVideo.h"

namespace hexpop {
namespace {

struct SaveMeTest : ::testing::Test {
    // Members are built in the order they are declared, so service must stay above ads, which is
    // constructed from it. The offer's toasts are collected instead of shown.
    SaveMeTest() : ads(service) {
        offer = ui.canvas->createChild<SaveMeUI>();
        offer->showToast = [this](const std::string& text) { toasts.push_back(text); };
        HouseVideoService::Stage = ui.canvas;
        ui.canvas->refreshLayout();
    }
    // Stage is static and outlives the fixture, so it is cleared before the canvas it points to is
    // destroyed.
    ~SaveMeTest() override { HouseVideoService::Stage = nullptr; }

    // The mode is set before ads.Start so that the first load already meets it. The offer then
    // gets a ten second clock and two counting callbacks.
    void start(HouseVideoMode mode) {
        service.mode = mode;
        ads.Start();
        ui.run(1.0);  // the first video has loaded
        offer->SetUpSaveMe(
            10, [this] { ++saved; }, [this] { ++ignored; });
        ui.run(0.35);  // shown: the clock runs
    }
    HouseVideoScreen* screen() const {
        return dynamic_cast<HouseVideoScreen*>(ui.canvas->findChild("HouseVideo"));
    }

    UiTestScene ui;
    HouseVideoService service{HouseVideoMode::Ok};
    AdManager ads;
    SaveMeUI* offer = nullptr;
    std::vector<std::string> toasts;
    int saved = 0;
    int ignored = 0;
};

TEST_F(SaveMeTest, TheClockCountsDownAndTheOfferIsIgnoredASecondAfterIt) {
    start(HouseVideoMode::Ok);
    // Part seconds are dropped: just under ten left reads 9, and a last fraction reads 0 while the
    // offer is still alive.
    EXPECT_EQ(offer->clock->txtTimer->text(), "9");
    ui.run(9.9);
    EXPECT_EQ(offer->clock->txtTimer->text(), "0");
    EXPECT_FALSE(offer->hasRunOut());
    ui.run(0.1);
    EXPECT_TRUE(offer->hasRunOut());
    EXPECT_EQ(ignored, 0);
    offer->OnSave();  // too late: nothing starts
    EXPECT_EQ(service.showings, 0);
    // The ignore callback comes a second after the clock has run out, not together with it.
    ui.run(1.0);
    EXPECT_EQ(ignored, 1);
    EXPECT_EQ(saved, 0);
    ui.run(2.0);
    EXPECT_EQ(ignored, 1);
}

TEST_F(SaveMeTest, AWatchedVideoContinuesTheGameOnceAndPausesTheClock) {
    start(HouseVideoMode::Ok);
    offer->OnSave();
    offer->OnSave();  // a second press within the second starts nothing more
    EXPECT_EQ(service.showings, 1);
    ASSERT_NE(screen(), nullptr);
    EXPECT_TRUE(screen()->isPlaying());
    // The video lasts about five seconds: no reward at 4.9, one at 5.1.
    ui.run(4.9);
    EXPECT_EQ(saved, 0);
    EXPECT_FALSE(offer->clock->isRunning);
    ui.run(0.2);
    EXPECT_EQ(saved, 1);
    EXPECT_FALSE(screen()->activeSelf());
    // Longer than the whole clock, so a countdown that went on after the reward would show up as
    // an ignored offer.
    ui.run(12);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(ignored, 0);
    EXPECT_FALSE(offer->isOpen());
}

TEST_F(SaveMeTest, FailuresSayWhyAndLeaveTheOfferOpenWithItsClockStopped) {
    struct Case {
        HouseVideoMode mode;
        const char* toast;
        bool clockStops;  // only a video that was asked for stops the clock
    };
    for (Case c : {Case{HouseVideoMode::NoNetwork, SaveMeUI::kNoInternet, false},
                   Case{HouseVideoMode::NoVideo, SaveMeUI::kNotLoaded, true},
                   Case{HouseVideoMode::Fail, SaveMeUI::kNotLoaded, true},
                   Case{HouseVideoMode::LowRam, SaveMeUI::kNotLoaded, true}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        toasts.clear();
        ignored = saved = 0;
        start(c.mode);
        offer->OnSave();
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_EQ(toasts[0], c.toast);
        EXPECT_EQ(service.showings, 0);
        EXPECT_TRUE(offer->canQuitPopup);
        EXPECT_FALSE(offer->lockTouch) << "the player may try again";
        // Outlasts the ten seconds and the extra one. With no network the clock kept running and
        // the offer lapses by itself; in the other cases it waits until clickQuit.
        ui.run(12);
        if (c.clockStops) {
            EXPECT_EQ(ignored, 0);
            EXPECT_TRUE(offer->isOpen());
            offer->clickQuit();
        }
        EXPECT_EQ(ignored, 1);
        ui.run(0.5);
        // Drops the ad of this case, so the next start does not meet it again.
        ads.rewardAd.reset();
    }
}

TEST_F(SaveMeTest, AVideoWithoutARewardDoesNotContinue) {
    start(HouseVideoMode::NoReward);
    offer->OnSave();
    // Past the video's five seconds, so the missing reward is final and not just late.
    ui.run(6);
    EXPECT_EQ(saved, 0);
    EXPECT_TRUE(offer->isOpen());
    offer->clickQuit();
    EXPECT_EQ(ignored, 1);
}

TEST_F(SaveMeTest, TheCloseButtonWaitsWhileAVideoStarts) {
    start(HouseVideoMode::Ok);
    offer->OnSave();
    // Pressed with no time run since OnSave, so the quit is refused and the ignore callback stays
    // unused.
    offer->clickQuit();
    EXPECT_EQ(ignored, 0);
}

}  // namespace
}  // namespace hexpop
