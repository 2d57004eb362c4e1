/*
 * Drives the mixer backend through one series of calls, with a sound device and without one, and
 * expects the same answers both times. AudioDriverChoice selects SDL's driver through the
 * environment, so it has to be made before the backend whose device it should affect. The last
 * test looks at the names of the process's threads.
 */
#include "platform/audio/MixerAudioBackend.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/audio/AlsaCards.h"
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
    // Starts two more sounds than the channel has voices; running out of voices must not stop the
    // channel from playing.
    for (int i = 0; i < MixerAudioBackend::kVoicesPerChannel + 2; ++i)
        audio.playEffect(2, "SfxBallPops1");
    EXPECT_TRUE(audio.isEffectPlaying(2));
    audio.setEffectVolume(1, 0);
    audio.playEffect(1, "SfxButton");
    // An unknown clip and a channel such as 5 must be ignored without a crash.
    audio.playEffect(1, "SfxNoSuchClip");
    audio.playEffect(5, "SfxButton");
    EXPECT_FALSE(audio.isEffectPlaying(5));
    audio.pauseAll();
    // A paused effect still counts as playing; only stopEffects() ends it.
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

// Sets SDL_AUDIODRIVER (or, given nothing, unsets it) for the life of the object.
class AudioDriverChoice {
public:
    explicit AudioDriverChoice(const char* driver) {
        // Copied into a string, because the pointer from getenv() may no longer be valid once
        // setenv() changes the variable.
        if (const char* old = getenv("SDL_AUDIODRIVER")) saved_ = old;
        if (driver)
            setenv("SDL_AUDIODRIVER", driver, 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }
    ~AudioDriverChoice() {
        if (saved_)
            setenv("SDL_AUDIODRIVER", saved_->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

private:
    std::optional<std::string> saved_;
};

// Linux lists each thread of the process in this folder, with its name in `comm`. The kernel keeps
// only 15 characters, and the 14 of "SDLHotplugALSA" fit.
bool threadNamed(const std::string& name) {
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string comm;
        std::getline(std::ifstream(task.path() / "comm"), comm);
        if (comm == name) return true;
    }
    return false;
}

TEST(MixerAudioBackend, FallsBackToSilenceWithoutADevice) {
    AudioDriverChoice choice("no-such-driver");
    MixerAudioBackend audio(sharedClipLibrary());
    EXPECT_FALSE(audio.isOpen());
    exercise(audio);
}

TEST(MixerAudioBackend, WithoutASoundCardNoThreadWatchesForOne) {
    if (alsaHasSoundCard()) GTEST_SKIP() << "this machine has a sound card";
    AudioDriverChoice choice(nullptr);
    MixerAudioBackend audio(sharedClipLibrary());
    EXPECT_FALSE(threadNamed("SDLHotplugALSA"));
}

}  // namespace
}  // namespace hexpop
