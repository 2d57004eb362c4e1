/*
 * Runs the sound controller against a backend that records clips and a store kept in memory, and
 * checks channel choice, the repeat guard, the two switches and the single instance. Each test
 * builds its own controller, so stored switches have to be written before that line to be picked
 * up. A channel in the fake stays busy until the test silences it, because no clip ends by itself.
 * Time moves only when a test runs the engine.
 */
#include "services/SoundController.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/MemoryStore.h"
#include "progress/DataController.h"
#include "services/FakeAudioBackend.h"

namespace hexpop {
namespace {

class SoundControllerTest : public ::testing::Test {
protected:
    Engine engine;
    MemoryStore store;
    testing::FakeAudioBackend audio;
};

TEST_F(SoundControllerTest, EffectsTakeTheFirstSilentChannelAndLayerOnTheThird) {
    SoundController sound(&audio, &store);
    // The first three clips fill channels 0, 1 and 2. With all of them busy, d goes onto channel 2
    // on top of c.
    for (const char* clip : {"a", "b", "c", "d"})
        sound.PlaySingle(clip);
    ASSERT_EQ(audio.played.size(), 4u);
    EXPECT_EQ(audio.played[0].channel, 0);
    EXPECT_EQ(audio.played[1].channel, 1);
    EXPECT_EQ(audio.played[2].channel, 2);
    EXPECT_EQ(audio.played[3].channel, 2);

    // Channel 2 falls silent: the next effect goes there, not onto the busy first one.
    audio.sounding[1] = false;
    // Index 1 is the only silent channel while 0 and 2 are busy, so the search must pass over 0
    // and stop before the fallback.
    sound.PlaySingle("e");
    EXPECT_EQ(audio.played.back().channel, 1);
}

TEST_F(SoundControllerTest, PlaySecondFallsBackToTheThirdChannel) {
    SoundController sound(&audio, &store);
    // The search starts at index 1 even though 0 is silent. The next call finds 1 busy and moves
    // to 2, and PlayThird takes 2 although it is busy too.
    sound.PlaySecond("a");
    sound.PlaySecond("b");
    sound.PlayThird("c");
    EXPECT_EQ(audio.played[0].channel, 1);
    EXPECT_EQ(audio.played[1].channel, 2);
    EXPECT_EQ(audio.played[2].channel, 2);
}

TEST_F(SoundControllerTest, GuardedEffectPlaysOnceWithinThreeTenthsOfASecond) {
    SoundController sound(&audio, &store);
    for (int i = 0; i < 10; ++i) {
        // Only the call at time zero gets through. The other nine fall inside the guard's 0.3
        // seconds.
        sound.PlaySoundEffect("SfxEggFallingAndExplode");
        engine.runFrames(1);  // ten landings within 10 frames (0.17 s)
    }
    EXPECT_EQ(audio.played.size(), 1u);

    // Together with the ten frames about 0.47 seconds have passed since the clip played, so the
    // guard has run out.
    engine.runFor(0.3);
    sound.PlaySoundEffect("SfxEggFallingAndExplode");
    EXPECT_EQ(audio.played.size(), 2u);
}

TEST_F(SoundControllerTest, SwitchesStartFromTheStoreAndPersistWithAFlush) {
    // Only SoundOn is written. MusicOn has no entry, and music still starts switched on.
    store.SetInt("SoundOn", 0);
    store.Flush();
    SoundController sound(&audio, &store);
    EXPECT_FALSE(sound.IsSoundOn());
    EXPECT_TRUE(sound.IsMusicOn());

    // The count is taken after construction, so the comparison below sees just the one flush that
    // the toggle makes.
    int flushes = store.flushCount();
    sound.ToggleMusic(false, false);
    EXPECT_EQ(store.GetInt("MusicOn", 1), 0);
    EXPECT_EQ(store.flushCount(), flushes + 1);
    EXPECT_EQ(store.unflushedWrites(), 0);
    EXPECT_FLOAT_EQ(audio.musicVolume, 0);

    sound.ToggleSound(true, false);
    EXPECT_EQ(store.GetInt("SoundOn", 0), 1);
    EXPECT_EQ(store.unflushedWrites(), 0);
}

TEST_F(SoundControllerTest, SoundOffSilencesTheClickAndTurningItOnAgainIsHeard) {
    SoundController sound(&audio, &store);
    // The second argument asks for the button click. The volume has to drop before the click
    // starts, since the fake notes the volume at that moment.
    sound.ToggleSound(false, true);
    ASSERT_EQ(audio.played.size(), 1u);
    EXPECT_FLOAT_EQ(audio.played[0].volume, 0);  // "played", but at volume 0

    audio.stopEffects();
    sound.ToggleSound(true, true);
    ASSERT_EQ(audio.played.size(), 2u);
    EXPECT_EQ(audio.played[1].clip, "SfxButton");
    EXPECT_FLOAT_EQ(audio.played[1].volume, 1);
}

TEST_F(SoundControllerTest, MusicOffStaysSilentAcrossTheNextScenesMusic) {
    SoundController sound(&audio, &store);
    sound.ToggleMusic(false, false);
    sound.PlayMusic("bgm_game_2");
    // The track does change while music is off, but the requested 0.8 must reach the backend as 0.
    // Once music is on again the same request gets through unchanged.
    sound.SetMusicVolume(0.8f);  // a scene asking for its base volume
    EXPECT_EQ(audio.music, "bgm_game_2");
    EXPECT_FLOAT_EQ(audio.musicVolume, 0);

    sound.ToggleMusic(true, false);
    sound.SetMusicVolume(0.8f);
    EXPECT_FLOAT_EQ(audio.musicVolume, 0.8f);
}

TEST_F(SoundControllerTest, ThePlayerRecordLoadAppliesTheStoredSwitches) {
    store.SetInt("MusicOn", 0);
    SoundController sound(&audio, &store);
    // The data controller is given the sound controller, and its Start passes the stored switches
    // on. The fake's music volume begins at 1, so a 0 has to have been set.
    DataController data(&store, &sound);
    data.Start();
    EXPECT_FALSE(sound.IsMusicOn());
    EXPECT_FLOAT_EQ(audio.musicVolume, 0);
    EXPECT_FLOAT_EQ(audio.volume[0], 1);
}

TEST_F(SoundControllerTest, OnlyTheFirstControllerIsTheInstance) {
    SoundController first(&audio, &store);
    {
        // The second controller is built and destroyed while the first lives, and neither step may
        // change Instance.
        SoundController second(&audio, &store);
        EXPECT_EQ(SoundController::Instance, &first);
    }
    EXPECT_EQ(SoundController::Instance, &first);
}

}  // namespace
}  // namespace hexpop
