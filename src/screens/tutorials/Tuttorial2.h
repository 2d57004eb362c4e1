#pragma once
// The targets' lesson: every target bubble is lit above the board and two hands point at the first
// two for four seconds, then fade away and the targets sink back among the bubbles.
#include <functional>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/UiMotion.h"

namespace hexpop {

class BaseBubble;

class Tuttorial2 : public UiElement {
public:
    static constexpr float kFadeIn = 0.2f;
    static constexpr float kShown = 4.0f;
    static constexpr float kFadeOut = 0.8f;
    /// From a target's screen point to its hand's, in world units of 640 design units each.
    static constexpr Vec2 kHand1Offset{0.15f, -0.05f};
    static constexpr Vec2 kHand2Offset{0.15f, -0.1f};
    static constexpr float kDesignPerWorld = 640;

    Tuttorial2();

    Image* hand1;
    Image* hand2;
    std::vector<BaseBubble*> listTarget;
    /// The HUD point over a board position.
    std::function<Vec2(Vec3)> toScreen;

    void Begin();

private:
    void placeHand(Image& hand, std::size_t index, Vec2 offset);
    void finish();

    std::vector<TweenHandle> motions_;
};

}  // namespace hexpop
