#pragma once
// Installs itself as the UI sound player for a test and keeps what was played.
#include <algorithm>
#include <vector>

#include "screens/widgets/UiSound.h"

namespace hexpop {

struct UiSoundRecorder : UiSound {
    UiSoundRecorder() { UiSound::install(this); }
    ~UiSoundRecorder() override { UiSound::install(nullptr); }
    void play(UiClip clip, int) override { clips.push_back(clip); }
    int count(UiClip clip) const { return static_cast<int>(std::count(clips.begin(), clips.end(), clip)); }

    std::vector<UiClip> clips;
};

}  // namespace hexpop
