#pragma once
// The process-wide holder of the bubble skin the player chose in the shop; it outlives scenes.
#include <functional>
#include <vector>

#include "board/BubbleColorHelper.h"

namespace hexpop {

class GeneralController {
public:
    GeneralController();
    ~GeneralController();
    GeneralController(const GeneralController&) = delete;
    GeneralController& operator=(const GeneralController&) = delete;

    static GeneralController* Instance;

    /// Indexed like BubbleColorHelper::colorSprites; the shop copies the chosen set into it.
    std::vector<SpriteKey> spritesBallSet;

    /// Pauses (true) or resumes (false) every audio source; the sound service installs it.
    std::function<void(bool paused)> pauseAudio;

    void OnApplicationPause(bool paused);
};

}  // namespace hexpop
