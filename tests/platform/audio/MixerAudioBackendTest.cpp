#include "platform/audio/MixerAudioBackend.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "platform/audio/SharedClipLibrary.h"

namespace hexpop {
namespace {

using testing::sharedClipLibrary;

/// Runs the same calls the sound controller makes, whether or not a device opened.
void exercise(MixerAudioBackend& audio) {
    audio.playMusic("bgm_game_1");  // first, as rendering it takes a while under the sanitizers
    audio.setMusicVolume(0.5f);
    audio.playEffect(0, "SfxVictory");
    EXPECT_TRUE(audio.isEffectPlaying(0));
    EXPECT_FALSE(audio.isEffectPlaying(1));
    for (int i = 0; i < MixerAudioBackend::kVoicesPerChannel + 2; ++i)
        audio.playEffect(2, "SfxBallPops1");
    EXPECT_TRUE(audio.isEffectPlaying(2));
    audio.setEffectVolume(1, 0);
    audio.playEffect(1, "SfxButton");
    audio.playEffect(1, "SfxNoSuchClip");
    audio.playEffect(5, "SfxButton");
    EXPECT_FALSE(audio.isEffectPlaying(5));
    audio.pauseAll();
    EXPECT_TRUE(audio.isEffectPlaying(0));
    audio.resumeAll();
    audio.stopEffects();
    for (int channel = 0; channel < AudioBackend::kEffectChannels; ++channel)
        EXPECT_FALSE(audio.isEffectPlaying(channel));
    audio.playMusic("bgm_no_such_track");
    audio.stopMusic();
}

TEST(MixerAudioBackend, PlaysOnTheDummyDevice) {
    MixerAudioBackend audio(sharedClipLibrary());
    exercise(audio);
}

TEST(MixerAudioBackend, FallsBackToSilenceWithoutADevice) {
    const char* old = getenv("SDL_AUDIODRIVER");
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        MixerAudioBackend audio(sharedClipLibrary());
        EXPECT_FALSE(audio.isOpen());
        exercise(audio);
    }
    if (saved)
        setenv("SDL_AUDIODRIVER", saved->c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace hexpop
