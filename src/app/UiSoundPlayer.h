#pragma once
// Plays the screens' clips through the sound controller, so they obey the player's sound switch.
#include "platform/audio/ClipLibrary.h"
#include "screens/widgets/UiSound.h"
#include "services/SoundController.h"

namespace hexpop::app {

class UiSoundPlayer : public UiSound {
public:
    UiSoundPlayer(SoundController& sound, const ClipLibrary& clips) : sound_(sound), clips_(clips) {}
    void play(UiClip clip, int variant) override;

private:
    SoundController& sound_;
    const ClipLibrary& clips_;
};

}  // namespace hexpop::app
