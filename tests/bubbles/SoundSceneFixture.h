#pragma once
// The bubble scene with its sound: a sound controller on a recording audio backend and the game's
// clip catalogue, so a test can tell which clips a rule played.
#include <algorithm>
#include <string>

#include "bubbles/BubbleSceneFixture.h"
#include "platform/MemoryStore.h"
#include "services/FakeAudioBackend.h"
#include "services/GameSfxController.h"
#include "services/SoundController.h"

namespace hexpop::testing {

class SoundSceneFixture : public BubbleSceneFixture {
protected:
    SoundSceneFixture() {
        sound = scene->createChild<SoundController>(&audio, &store);
        sfx = scene->createChild<GameSfxController>();
    }

    /// How often `clip` has started; the audio falls silent first, so every clip gets a channel.
    int Played(const std::string& clip) const {
        const auto clips = audio.clips();
        return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
    }

    MemoryStore store;
    FakeAudioBackend audio;
    SoundController* sound = nullptr;
    GameSfxController* sfx = nullptr;
};

}  // namespace hexpop::testing
