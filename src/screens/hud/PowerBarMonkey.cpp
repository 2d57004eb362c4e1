/*
 * Fans a row of widgets out sideways and tucks them back in with staggered tweens. Start has to
 * run before Show, which reads each open x from widgetPositions under the widget's own index. Show
 * and Hide share fan_, whose tweens they cancel before adding new ones.
 */
#include "screens/hud/PowerBarMonkey.h"

namespace hexpop {

PowerBarMonkey::PowerBarMonkey(std::string name) : ToggleField(std::move(name), {0, 0}) {
    // The bag button opens it; the menu itself catches no taps.
    setRaycastTarget(false);
}

void PowerBarMonkey::Start() {
    widgetPositions.clear();
    for (UiElement* w : widgets) {
        widgetPositions.push_back(w->localPosition().x);
        w->setLocalPosition({0, 0, w->localPosition().z});
        w->setAlpha(0);
    }
    if (content) content->setActive(false);
}

void PowerBarMonkey::stop() {
    for (TweenHandle& m : fan_)
        m.kill();
    fan_.clear();
}

void PowerBarMonkey::Show() {
    if (isTweening) return;
    stop();
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const float delay = 0.01f * static_cast<float>(i);
        fan_.push_back(fadeTo(*this, *widgets[i], 1, {0.02f, delay}));
        fan_.push_back(
            moveLocalTo(*this, *widgets[i], {widgetPositions[i], 0}, {0.2f, delay, Ease::OutBack}));
    }
}

void PowerBarMonkey::Hide() {
    if (isTweening) return;
    stop();
    // Without a last widget no slide would end the hide, and isTweening would stay true.
    if (widgets.empty()) {
        if (content) content->setActive(false);
        return;
    }
    isTweening = true;
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const float index = static_cast<float>(i);
        fan_.push_back(fadeTo(*this, *widgets[i], 0, {0.2f, 0.1f * index}));
        UiDone home;
        // The last widget starts its slide latest, so its landing ends the hide: with five widgets
        // it starts at 0.04 s and lands at 0.24 s.
        if (i + 1 == widgets.size())
            home = [this] {
                isTweening = false;
                if (content) content->setActive(false);
            };
        fan_.push_back(moveLocalTo(*this, *widgets[i], {0, 0}, {0.2f, 0.01f * index, Ease::InBack}, home));
    }
}

}  // namespace hexpop
