/*
 * Checks the silent audio backend against a clock and a table of clip lengths that the test owns.
 * Moving the clock by hand makes "still playing" a matter of arithmetic, with no waiting. The
 * tests cover when a channel falls quiet, how a pause shifts the ends of clips, and what stays in
 * the record of effects and music.
 */
#include "platform/audio/NullAudioBackend.h"

#include <gtest/gtest.h>

#include <map>

namespace hexpop {
namespace {

class NullAudioBackendTest : public ::testing::Test {
protected:
    double now = 0;
    std::map<std::string, double> lengths = {{"Short", 0.2}, {"Long", 1.0}};
    // The lambdas read the members at call time, so assigning `now` is enough to move the
    // backend's clock. The contains() check keeps operator[] from adding unknown clips to the map.
    NullAudioBackend audio{
        [this] { return now; },
        [this](const std::string& clip) { return lengths.contains(clip) ? lengths[clip] : 0.0; }};
};

TEST_F(NullAudioBackendTest, AChannelIsBusyUntilItsLastClipEnds) {
    EXPECT_FALSE(audio.isEffectPlaying(0));
    audio.playEffect(0, "Long");
    now = 0.5;
    audio.playEffect(0, "Short");  // layered on top: ends before the long one
    audio.playEffect(1, "Short");
    EXPECT_TRUE(audio.isEffectPlaying(0));
    EXPECT_TRUE(audio.isEffectPlaying(1));
    EXPECT_FALSE(audio.isEffectPlaying(2));
    // Channel 1 ended at 0.5 + 0.2 = 0.7.
    now = 0.75;
    EXPECT_TRUE(audio.isEffectPlaying(0));
    EXPECT_FALSE(audio.isEffectPlaying(1));
    // A clip is over at its exact end, 0 + 1.0.
    now = 1.0;
    EXPECT_FALSE(audio.isEffectPlaying(0));

    audio.playEffect(2, "Long");
    now = 1.5;
    audio.playEffect(2, "Short");
    // Long runs from 1.0 to 2.0, while the later Short ended at 1.7 and must not shorten the
    // channel.
    now = 1.9;
    EXPECT_TRUE(audio.isEffectPlaying(2));
    audio.stopEffects();
    EXPECT_FALSE(audio.isEffectPlaying(2));

    audio.playEffect(0, "NoSuchClip");  // no length: over at once, but still recorded
    EXPECT_FALSE(audio.isEffectPlaying(0));

    // stopEffects() silences channels but leaves the record alone.
    ASSERT_EQ(audio.effects().size(), 6u);
    EXPECT_EQ(audio.effects()[1].channel, 0);
    EXPECT_EQ(audio.effects()[1].clip, "Short");
    EXPECT_DOUBLE_EQ(audio.effects()[1].time, 0.5);
    EXPECT_EQ(audio.effects()[5].clip, "NoSuchClip");
}

TEST_F(NullAudioBackendTest, PausingHoldsClipsUntilResumed) {
    audio.playEffect(0, "Short");
    now = 0.1;
    audio.pauseAll();
    audio.pauseAll();  // a second pause does not move the pause's start
    now = 5;
    EXPECT_TRUE(audio.isEffectPlaying(0));
    EXPECT_TRUE(audio.isPaused());
    audio.resumeAll();
    // The pause lasted from 0.1 to 5, so the clip's end moves by 4.9 from 0.2 to 5.1.
    now = 5.05;
    EXPECT_TRUE(audio.isEffectPlaying(0));
    now = 5.11;
    EXPECT_FALSE(audio.isEffectPlaying(0));
}

TEST_F(NullAudioBackendTest, RecordsMusicAndVolumes) {
    audio.playMusic("bgm_home");
    audio.playMusic("bgm_map");
    EXPECT_EQ(audio.currentMusic(), "bgm_map");
    audio.stopMusic();
    EXPECT_EQ(audio.currentMusic(), "");
    EXPECT_EQ(audio.musicTracks(), (std::vector<std::string>{"bgm_home", "bgm_map"}));

    audio.setMusicVolume(0);
    audio.setEffectVolume(1, 0);
    audio.setEffectVolume(2, 3);  // clamped
    audio.setEffectVolume(7, 0);  // no such channel: ignored
    audio.playEffect(-1, "Long");
    EXPECT_EQ(audio.musicVolume(), 0);
    EXPECT_EQ(audio.effectVolume(0), 1);
    EXPECT_EQ(audio.effectVolume(1), 0);
    EXPECT_EQ(audio.effectVolume(2), 1);
    EXPECT_TRUE(audio.effects().empty());
    EXPECT_FALSE(audio.isEffectPlaying(-1));

    audio.clearRecord();
    EXPECT_TRUE(audio.musicTracks().empty());
}

}  // namespace
}  // namespace hexpop
