/*
 * Keeps the on/off state and the icon in step: a press goes through setOn and then reports, while
 * a direct setOn changes both silently.
 */
#include "screens/widgets/OnOffSwitch.h"

namespace hexpop {

OnOffSwitch::OnOffSwitch(std::string name, std::string onIcon, std::string offIcon, Vec2 size)
    : UIButtonSimple(std::move(name), "button_round", size),
      icon_(image().createChild<Image>("Icon", onIcon, size * 0.6f)),
      onIcon_(std::move(onIcon)),
      offIcon_(std::move(offIcon)) {
    icon_->setRaycastTarget(false);
    // The round button's face sits a little above its centre.
    icon_->setAnchoredPosition({0, size.y * 0.03f});
    // The flip comes first, so isOn() already agrees with the reported value.
    onPress.add([this] {
        setOn(!on_);
        if (onChanged) onChanged(on_);
    });
}

void OnOffSwitch::setOn(bool on) {
    on_ = on;
    icon_->setArtKey(on ? onIcon_ : offIcon_);
}

}  // namespace hexpop
