#pragma once
// A colour bubble whose colour changes after every settled shot, to another colour of the level when
// it can. On the board it reports the kind Color of its current colour.
#include "bubbles/BubbleNormalColor.h"

namespace hexpop {

class BubbleWarp : public BubbleNormalColor {
public:
    /// Redraws allowed while the new colour equals the current one.
    static constexpr int kMaxRedraws = 200;
    static constexpr float kFadeSeconds = 0.2f;

    explicit BubbleWarp(std::string name = "Warp");

    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    /// The falling ball keeps the warp's tint.
    void createFallingBall() override;
    /// The spawned effects take the tint themselves.
    void OnExplodeEffect() override;
    /// Leaves the board's warp list first.
    void RecycleSelf() override;
    /// A warp's colour is its own to draw: this only logs.
    void SetColor(BubbleColor c) override;

    /// Takes a colour of the board at once.
    void setRandomColor();
    /// While hanging: a colour unlike the current one if possible, shown with a fade out and in.
    void setRandomColor_WithFadeIOEffect();

    Color rndColor{65 / 255.f, 199 / 255.f, 228 / 255.f, 1};

private:
    /// A colour of the board, or a random one without a board.
    static BubbleColor DrawColor();
};

}  // namespace hexpop
