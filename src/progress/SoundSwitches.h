#pragma once
// The sound controller's on/off switches, as the player record loads and saves them.

namespace hexpop {

class SoundSwitches {
public:
    virtual ~SoundSwitches() = default;
    /// Turns sound effects on or off; `click` plays the toggle's click. Writes its key and flushes.
    virtual void SetSound(bool on, bool click) = 0;
    /// Turns music on or off; `click` plays the toggle's click. Writes its key and flushes.
    virtual void SetMusic(bool on, bool click) = 0;
    virtual bool IsSoundOn() const = 0;
    virtual bool IsMusicOn() const = 0;
};

}  // namespace hexpop
