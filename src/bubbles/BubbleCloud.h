#pragma once
// A storm cloud: after 5 settled shots it spreads once into a bubble below it, and the new cloud counts
// on while the old one rests. Spreading onto a target loses the level.
#include "bubbles/BaseBubble.h"
#include "platform/render/TextNode.h"
#include "platform/tween/TweenHandle.h"

namespace hexpop {

class BubbleCloud : public BaseBubble {
public:
    static constexpr int kCountDownStart = 5;
    /// The lost target's warning: the new cloud pulses to 1.5 times its size, 6 times 0.5 s.
    static constexpr float kLossPulseScale = 1.5f;
    static constexpr float kLossPulseSeconds = 0.5f;
    static constexpr int kLossPulseLoops = 6;

    explicit BubbleCloud(std::string name = "Cloud");

    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    void RecycleSelf() override;

    /// One settled shot: counts down, and spreads at 0.
    void decCountDown();
    /// 6, shown: a new cloud, which the pass that made it lowers to 5 at once.
    void resetCountDownValue();
    /// Spreads into a random bubble below; none there, nothing happens.
    void genNewBubbleCloud();

    int countDownValue = kCountDownStart;
    TextNode* textMesh = nullptr;  ///< the number on the cloud; hidden once it has spread

private:
    void PulseLoss();

    TweenHandle pulse_;
    TweenHandle lossPulse_;
};

}  // namespace hexpop
