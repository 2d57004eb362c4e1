#pragma once
// An invisible cell of a jelly creature's body: it passes hits, area effects and springs to its creature.
#include <string>

#include "bubbles/BaseBubble.h"

namespace hexpop {

class BubbleJellyDino;

class BubbleJellySupport : public BaseBubble {
public:
    explicit BubbleJellySupport(std::string name = "JellyDinoSupport");

    using BaseBubble::Kill;
    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    void OnHit(BaseBubble* hitTarget) override;
    void EffectSpring(Vec2 dir) override;
    /// Leaves the board at once, without a falling ball or a score: the creature shows the body.
    void Kill(bool exploded, float delay, float dropForce, Node* dropFromObject,
              bool dropByChecking) override;
    void RecycleSelf() override;
    void activeExplode(bool act = false) override;

    /// Bursts the creature, or this cell alone when no creature took it in.
    void bbJellyDinoDestroyAllCell();

    BubbleJellyDino* bbJellyDino = nullptr;
};

}  // namespace hexpop
