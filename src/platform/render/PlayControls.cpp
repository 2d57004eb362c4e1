/*
 * Keeps the held keys and the stick's lean between SDL events and turns them into input events.
 * translate updates that state, and emitTurn folds it into one turn value, appended only when it
 * differs from the last one sent, so a turn holds until the next Turn event. Fire, swap, settings
 * and back are appended once per press. Opened gamepads stay in a map that owns their handles
 * until removal or destruction.
 */
#include "platform/render/PlayControls.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace hexpop {
namespace {

InputEvent control(PlayControl which, float amount = 0) {
    InputEvent e;
    e.type = InputType::Control;
    e.control = which;
    e.amount = amount;
    return e;
}

InputEvent back() {
    InputEvent e;
    e.type = InputType::Back;
    return e;
}

}  // namespace

PlayControls::~PlayControls() {
    for (auto& [id, pad] : gamepads_)
        SDL_GameControllerClose(pad);
}

void PlayControls::emitTurn(std::vector<InputEvent>& out) {
    // Left counts as positive and Right as negative. Both held cancel to 0, and the stick then
    // decides, as it does with neither held.
    float keys = (left_ ? 1.f : 0.f) - (right_ ? 1.f : 0.f);
    float turn = keys != 0 ? keys : stick_;
    if (fine_) turn *= kFineShare;
    // Key auto-repeat and stick jitter inside the dead zone end here. Left with Shift gives 1/6
    // once; letting Left go with the stick at rest gives 0, which is sent too, as it stops the
    // turn.
    if (turn == lastTurn_) return;
    lastTurn_ = turn;
    out.push_back(control(PlayControl::Turn, turn));
}

bool PlayControls::translate(const SDL_Event& event, std::vector<InputEvent>& out) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = event.type == SDL_KEYDOWN;
            const SDL_Keycode key = event.key.keysym.sym;
            switch (key) {
                case SDLK_LEFT:
                    left_ = down;
                    break;
                case SDLK_RIGHT:
                    right_ = down;
                    break;
                case SDLK_LSHIFT:
                case SDLK_RSHIFT:
                    fine_ = down;
                    break;
                case SDLK_SPACE:
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    // Alt+Enter is the full-screen key.
                    if (down && !event.key.repeat && !(event.key.keysym.mod & KMOD_ALT))
                        out.push_back(control(PlayControl::Fire));
                    // With Alt the event is left unclaimed, so the caller can still handle it.
                    return !(event.key.keysym.mod & KMOD_ALT);
                case SDLK_TAB:
                    if (down && !event.key.repeat) out.push_back(control(PlayControl::Swap));
                    return true;
                default:
                    return false;
            }
            // Reached by the arrows and Shift alone: pressing Shift during a turn changes its
            // speed at once.
            emitTurn(out);
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED: {
            // For an arrival `which` is a device index, for a removal an instance id, so the map's
            // key is asked from the opened pad.
            SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which);
            if (!pad) {
                log::warning(std::string("gamepad: cannot open it: ") + SDL_GetError());
                return true;
            }
            const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
            if (gamepads_.count(id)) {
                // SDL counts the openings of a device, so this close undoes the second one and the
                // stored handle stays usable.
                SDL_GameControllerClose(pad);  // already open: SDL reports pads present at start twice
                return true;
            }
            gamepads_[id] = pad;
            const char* name = SDL_GameControllerName(pad);
            log::info(std::string("gamepad: ") + (name ? name : "unnamed") + " connected");
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = gamepads_.find(event.cdevice.which);
            if (it == gamepads_.end()) return true;
            SDL_GameControllerClose(it->second);
            gamepads_.erase(it);
            log::info("gamepad: disconnected");
            // A pad pulled out while leaning leaves the cannon still.
            stick_ = 0;
            emitTurn(out);
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
            switch (event.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_A:
                    out.push_back(control(PlayControl::Fire));
                    break;
                case SDL_CONTROLLER_BUTTON_X:
                    out.push_back(control(PlayControl::Swap));
                    break;
                case SDL_CONTROLLER_BUTTON_B:
                    out.push_back(back());
                    break;
                case SDL_CONTROLLER_BUTTON_START:
                    out.push_back(control(PlayControl::Settings));
                    break;
                default:
                    break;
            }
            return true;
        case SDL_CONTROLLERAXISMOTION: {
            if (event.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX) return true;
            // Leaning right turns right, which is the negative direction of the aim angle.
            float lean = -std::clamp(static_cast<float>(event.caxis.value) / 32767.f, -1.f, 1.f);
            // What lies past the dead zone is stretched to 0..1, so turning starts gently instead
            // of with a jump: a lean of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5.
            float beyond = std::max(0.f, std::fabs(lean) - kStickDeadZone) / (1 - kStickDeadZone);
            stick_ = std::copysign(beyond, lean);
            if (beyond == 0) stick_ = 0;
            emitTurn(out);
            return true;
        }
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERDEVICEREMAPPED:
            return true;
        default:
            return false;
    }
}

}  // namespace hexpop
