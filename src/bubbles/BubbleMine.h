#pragma once
// A sea mine: while it is on screen it counts the settled shots, 3, 2, 1, 0, and on the fourth takes
// 3 balls from the player and starts again at 3.
#include "bubbles/BaseBubble.h"
#include "platform/render/TextNode.h"
#include "platform/tween/TweenHandle.h"

namespace hexpop {

class BubbleMine : public BaseBubble {
public:
    static constexpr int kCountDownStart = 3;
    static constexpr double kCountDelay = 1.0;

    explicit BubbleMine(std::string name = "Mine");

    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    void RecycleSelf() override;

    /// One settled shot, counted 1 s later if the mine is on screen.
    void decCountDown();

    int countDownValue = kCountDownStart;
    TextNode* textMesh = nullptr;  ///< the number on the mine

private:
    void Count();

    TweenHandle pulse_;
};

}  // namespace hexpop
