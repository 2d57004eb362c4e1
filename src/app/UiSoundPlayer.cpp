#include "app/UiSoundPlayer.h"

#include <string>

namespace hexpop::app {

void UiSoundPlayer::play(UiClip clip, int variant) {
    std::string name(clipName(clip));
    // A set of clips ("SfxVoiceVictory") is stored as numbered variants.
    if (int count = clips_.variants(name); count > 0)
        name += std::to_string(((variant % count) + count) % count);
    sound_.PlaySingle(name);
}

}  // namespace hexpop::app
