#pragma once
// The pressed look of a button: its image darkens, sinks and shrinks a little while held, and goes
// back when let go. Both moves are short linear motions run by the button.
#include "platform/ui/UiMotion.h"

namespace hexpop {

struct PressLook {
    float tint = 0.8f;  ///< the colour is multiplied by this while pressed
    Vec2 offset{0, -5};
    float scale = 0.98f;
    float seconds = 0.1f;
};

class PressFeedback {
public:
    /// `owner` runs the motions of `target`, which must live as long as the owner.
    PressFeedback(Node& owner, Node& target, PressLook look = {})
        : owner_(owner), target_(target), look_(look) {}

    void press();
    void release();
    bool pressed() const { return held_; }
    /// True from a press until the release's motion has ended.
    bool displaced() const { return displaced_; }

private:
    void stopMotions();

    Node& owner_;
    Node& target_;
    PressLook look_;
    bool held_ = false;
    bool displaced_ = false;
    Color restColor_;
    Vec2 restPosition_;
    Vec2 restScale_;
    TweenHandle motions_[3];
};

}  // namespace hexpop
