/*
 * Moves the target between its rest look and a pressed look, each change first stopping the
 * motions under way.
 */
#include "platform/ui/PressFeedback.h"

namespace hexpop {

void PressFeedback::press() {
    if (held_) return;
    // A press during the return keeps the saved rest values; reading them then would make a
    // half-returned look the new rest.
    if (!displaced_) {
        restColor_ = target_.color();
        restPosition_ = target_.localPosition().xy();
        restScale_ = target_.localScale();
    }
    held_ = displaced_ = true;
    stopMotions();
    const UiMotion m{look_.seconds};
    const Color c = restColor_;
    motions_[0] = tintTo(owner_, target_, {c.r * look_.tint, c.g * look_.tint, c.b * look_.tint, c.a}, m);
    motions_[1] = moveLocalTo(owner_, target_, restPosition_ + look_.offset, m);
    motions_[2] = scaleTo(owner_, target_, restScale_ * look_.scale, m);
}

void PressFeedback::release() {
    if (!held_) return;
    held_ = false;
    stopMotions();
    const UiMotion m{look_.seconds};
    motions_[0] = tintTo(owner_, target_, restColor_, m);
    motions_[1] = moveLocalTo(owner_, target_, restPosition_, m);
    // The rest values may be read anew only once this motion ends.
    motions_[2] = scaleTo(owner_, target_, restScale_, m, [this] { displaced_ = held_; });
}

void PressFeedback::stopMotions() {
    for (auto& m : motions_)
        m.kill();
}

}  // namespace hexpop
