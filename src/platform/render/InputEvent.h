#pragma once
// What the window host reports to the game, already in design coordinates.
#include "platform/Math.h"

namespace hexpop {

enum class InputType {
    PointerDown,
    PointerMove,  ///< also reported while no button is held (hover), with `pressed` false
    PointerUp,
    Back,   ///< Escape, or the system back key
    Wheel,  ///< the mouse wheel turned over `design`; `wheel` notches, positive away from the player
    Key,    ///< one of the navigation keys in `key`
    FocusLost,
    FocusGained,
    Resized,  ///< the window or its pixel size changed; update cameras from the window
    Quit,
    Control,  ///< a play control from the keyboard or a gamepad, in `control`
};

/// What the keyboard and gamepads ask of the game besides the back key.
enum class PlayControl {
    None,
    Turn,      ///< the cannon's turning speed changed to `amount`: -1..1, positive to the left
    Fire,      ///< fire the loaded ball along the aim
    Swap,      ///< swap the loaded and the next ball
    Settings,  ///< open or close the settings
};

/// The keys a screen may answer besides the back key.
enum class NavigationKey { None, PageUp, PageDown, Home, End };

struct InputEvent {
    InputType type = InputType::Quit;
    int pointer = 0;       ///< 0 for the mouse, 1 for the (single) touch
    Vec2 screen;           ///< real pixels, origin top-left, y down
    Vec2 design;           ///< design units of the letterboxed frame, origin bottom-left, y up
    bool pressed = false;  ///< the pointer's button or finger is down
    float wheel = 0;
    NavigationKey key = NavigationKey::None;
    PlayControl control = PlayControl::None;
    float amount = 0;
};

}  // namespace hexpop
