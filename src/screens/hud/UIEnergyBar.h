#pragma once
// The power bar's gauge: a frame with a fill that grows from the left with the value, animating to a
// new value in 0.2 s, and a paler prefill behind it that follows linearly.
#include <functional>

#include "platform/ui/Image.h"
#include "platform/ui/UiMotion.h"

namespace hexpop {

class UIEnergyBar : public UiElement {
public:
    static constexpr Vec2 kSize{190, 34};
    static constexpr float kFillWidth = 176;
    static constexpr float kFillHeight = 22;

    explicit UIEnergyBar(std::string name = "EnergyBar", float startValue = 1);

    /// Animates the fill to `amount` (values above 1 draw as 1); a negative amount is ignored.
    void UpdateValue(float amount, std::function<void(float)> onUpdate = {},
                     std::function<void()> onComplete = {});
    float GetFillWidth() const;
    float lastValue = 0;

    Image* fill = nullptr;
    Image* prefill = nullptr;
    bool showPrefill = true;
    float animDuration = 0.2f;

private:
    void setWidth(Image& image, float value);

    TweenHandle run_;
    TweenHandle prerun_;
};

}  // namespace hexpop
