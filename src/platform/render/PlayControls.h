#pragma once
// Turns the keyboard and gamepads into play controls. Left and Right turn the cannon while held (Shift
// for fine steps), Space or Enter fires, Tab swaps. A gamepad's left stick turns the cannon as far as
// it leans, A fires, X swaps, B is the back key and Start opens the settings. Gamepads may come and
// go while the game runs; each one is opened when it arrives and closed when it leaves.
#include <map>
#include <vector>

#include "platform/render/InputEvent.h"

union SDL_Event;
struct _SDL_GameController;

namespace hexpop {

class PlayControls {
public:
    /// With Shift held the cannon turns at this share of its speed, for fine steps.
    static constexpr float kFineShare = 1.f / 6;
    /// How far a stick must lean before it turns the cannon, of its full travel.
    static constexpr float kStickDeadZone = 0.2f;

    PlayControls() = default;
    ~PlayControls();
    PlayControls(const PlayControls&) = delete;
    PlayControls& operator=(const PlayControls&) = delete;

    /// Appends the controls an SDL event asks for; returns true when the event was a play control
    /// (or a gamepad's arrival or departure) and needs nothing else.
    bool translate(const SDL_Event& event, std::vector<InputEvent>& out);

    int gamepadCount() const { return static_cast<int>(gamepads_.size()); }

private:
    void emitTurn(std::vector<InputEvent>& out);

    bool left_ = false, right_ = false, fine_ = false;
    float stick_ = 0;  ///< the stick's lean, -1 (right) .. 1 (left), after the dead zone
    float lastTurn_ = 0;
    std::map<int, _SDL_GameController*> gamepads_;  ///< by joystick instance id
};

}  // namespace hexpop
