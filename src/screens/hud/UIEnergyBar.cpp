/*
 * Runs two bars of the same size to a new value, the front one easing out and the one behind it at
 * an even pace. UpdateValue starts both from lastValue, which it replaces at once, and each tween
 * step goes through setWidth. Only the drawing is clamped to the range 0 to 1; lastValue and the
 * value given to onUpdate may go higher.
 */
#include "screens/hud/UIEnergyBar.h"

#include <algorithm>

namespace hexpop {
namespace {

Image* makeFill(UiElement& bar, const char* name, Color color) {
    auto* image = bar.createChild<Image>(name, "", Vec2{0, UIEnergyBar::kFillHeight});
    image->setAnchor({0, 0.5f});
    image->setPivot({0, 0.5f});
    image->setAnchoredPosition({(UIEnergyBar::kSize.x - UIEnergyBar::kFillWidth) / 2, 0});
    image->setColor(color);
    image->setRaycastTarget(false);
    return image;
}

}  // namespace

UIEnergyBar::UIEnergyBar(std::string name, float startValue) : UiElement(std::move(name), kSize) {
    auto* frame = createChild<Image>("Frame", "power_bar_frame");
    frame->stretch(0, 0, 0, 0);
    frame->setRaycastTarget(false);
    // Created before the fill so that it lies behind it.
    prefill = makeFill(*this, "Prefill", Color::rgb(255, 236, 160, 0.55f));
    fill = makeFill(*this, "Fill", Color::rgb(255, 176, 32));
    auto* shine = fill->createChild<Image>("Shine", "", Vec2{0, 6});
    // Anchored to both ends of the fill, so the shine stays 10 units shorter as the fill's width
    // changes.
    shine->setAnchors({0, 1}, {1, 1});
    shine->setPivot({0.5f, 1});
    shine->setSizeDelta({-10, 6});
    shine->setAnchoredPosition({0, -3});
    shine->setColor(Color::rgb(255, 244, 200, 0.7f));
    shine->setCornerRadius(3);
    shine->setRaycastTarget(false);
    lastValue = startValue;
    setWidth(*fill, startValue);
    setWidth(*prefill, startValue);
}

void UIEnergyBar::setWidth(Image& image, float value) {
    const float width = kFillWidth * std::clamp(value, 0.f, 1.f);
    image.setActive(width >= 2);
    image.setCornerRadius(std::min(kFillHeight, width) / 2);
    image.setSize({width, kFillHeight});
}

float UIEnergyBar::GetFillWidth() const {
    return fill->size().x;
}

void UIEnergyBar::UpdateValue(float amount, std::function<void(float)> onUpdate,
                              std::function<void()> onComplete) {
    if (amount < 0) return;
    // The run starts from the last target, not from the width on screen. Going from 1.5 to 0.5,
    // the fill stays full until v drops below 1, at t = 0.5.
    const float from = lastValue;
    lastValue = amount;
    run_.kill();
    run_ = animate(
        *this, {animDuration, 0, Ease::OutQuad},
        [this, from, amount, onUpdate](float t) {
            const float v = from + (amount - from) * t;
            setWidth(*fill, v);
            if (onUpdate) onUpdate(v);
        },
        {}, std::move(onComplete));
    if (!showPrefill) return;
    prerun_.kill();
    prerun_ = animate(*this, {animDuration, 0, Ease::Linear},
                      [this, from, amount](float t) { setWidth(*prefill, from + (amount - from) * t); });
}

}  // namespace hexpop
