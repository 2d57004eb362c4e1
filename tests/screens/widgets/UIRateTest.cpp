/*
 * Sets ratings on a row of three stars and checks which are lit, how dim the others are and when
 * the effects play. The fixture builds the row and lays it out before SetUp is called, since that
 * call works on stars already in place. Enable switches star images on and off, while Replace
 * swaps their art.
 */
#include "screens/widgets/UIRate.h"

#include <gtest/gtest.h>

#include "platform/ui/UiTestScene.h"
#include "screens/widgets/UiSoundRecorder.h"

namespace hexpop {
namespace {

struct RateFixture : ::testing::Test {
    RateFixture() {
        rate = ui.canvas->createChild<UIRate>();
        rate->buildRow(3, 96, 120);
        rate->emptyAlpha = 0.4f;
        ui.canvas->refreshLayout();
    }
    std::vector<bool> active() const {
        std::vector<bool> out;
        for (Image* s : rate->fillAvatars)
            out.push_back(s->activeSelf());
        return out;
    }
    UiTestScene ui;
    UiSoundRecorder sound;
    UIRate* rate;
};

TEST_F(RateFixture, EnableSwitchesTheFirstStarsOnAndTheRestOff) {
    struct Case {
        int rate;
        std::vector<bool> on;
    };
    // Ratings outside the row are clamped: 5 lights three stars and -1 none. One row serves all
    // cases, so the last one also shows that stars come back on after being off.
    for (const Case& c :
         {Case{2, {true, true, false}}, Case{5, {true, true, true}}, Case{-1, {false, false, false}},
          Case{0, {false, false, false}}, Case{3, {true, true, true}}}) {
        rate->SetUp(c.rate, UIRateType::Enable);
        ui.run(0.2);
        EXPECT_EQ(active(), c.on) << "rate " << c.rate;
        for (std::size_t i = 0; i < c.on.size(); ++i)
            EXPECT_FLOAT_EQ(rate->fillAvatars[i]->alpha(), c.on[i] ? 1 : 0.4f) << "rate " << c.rate;
    }
    EXPECT_EQ(rate->EffectSounds.size(), 3u);
}

TEST_F(RateFixture, ReplaceSwapsImagesAndReportsTheFirstDimStar) {
    // Starts at a point where no star stands, so a callback that never ran would fail the
    // comparison.
    Vec2 reported{-1, -1};
    rate->hasEffectOut = true;
    rate->OnEffectOut = [&](Vec2 p) { reported = p; };
    rate->SetUp(1, UIRateType::Replace);
    ui.run(0.2);
    EXPECT_EQ(rate->fillAvatars[0]->artKey(), "star_full");
    EXPECT_EQ(rate->fillAvatars[1]->artKey(), "star_empty");
    EXPECT_EQ(rate->fillAvatars[2]->artKey(), "star_empty");
    EXPECT_FLOAT_EQ(rate->fillAvatars[2]->alpha(), 0.4f);
    EXPECT_EQ(reported, rate->fillAvatars[1]->position().xy());

    // Without an empty sprite there is nothing to swap in, so the first star keeps its full art
    // even at rating 0.
    rate->emptySprite.clear();
    rate->SetUp(0, UIRateType::Replace);
    EXPECT_EQ(rate->fillAvatars[0]->artKey(), "star_full");
}

TEST_F(RateFixture, StarsPopInOneAfterAnotherWithTheirSounds) {
    rate->hasEffect = true;
    rate->effectDelay = 0.2f;
    rate->EffectSounds.assign(3, UiClip::SfxRatingStars);
    Image& first = *rate->fillAvatars[0];
    const Vec3 rest = first.localPosition();
    rate->SetUp(2, UIRateType::Enable);
    EXPECT_EQ(first.alpha(), 0);

    // Star i: visible from 0.6 s + its delay, its sound when it has grown, at 0.85 s + its delay.
    ui.frames(48);  // 0.8 s: the first star at its peak
    EXPECT_NEAR(first.localPosition().y, rest.y + 50, 1e-3);
    // At its peak the star is 100 units larger than its resting 96.
    EXPECT_FLOAT_EQ(first.size().x, 196);
    EXPECT_EQ(sound.count(UiClip::SfxRatingStars), 0);
    ui.frames(3);
    EXPECT_EQ(sound.count(UiClip::SfxRatingStars), 1);
    // Frame 62 is at 1.03 s, just before the second star's sound at 0.85 + 0.2 = 1.05 s, which
    // falls on frame 63.
    ui.frames(11);
    EXPECT_EQ(sound.count(UiClip::SfxRatingStars), 1);
    ui.frames(1);  // 1.05 s
    EXPECT_EQ(sound.count(UiClip::SfxRatingStars), 2);

    ui.run(1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(rate->fillAvatars[i]->size().x, 96, 1e-3);
        EXPECT_NEAR(rate->fillAvatars[i]->localPosition().y, rest.y, 1e-3);
        EXPECT_FLOAT_EQ(rate->fillAvatars[i]->alpha(), 1);
    }
    EXPECT_FALSE(rate->fillAvatars[2]->activeSelf());
}

}  // namespace
}  // namespace hexpop
