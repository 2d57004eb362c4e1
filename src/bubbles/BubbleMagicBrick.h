#pragma once
// A brick hiding a colour: a shot that touches it reveals the colour and it becomes an ordinary colour
// bubble; a pop or an area effect that reaches it reveals it and destroys it 0.7 s later. The hidden
// colour already counts for colour clusters.
#include "bubbles/BubbleNormalColor.h"

namespace hexpop {

class BubbleMagicBrick : public BubbleNormalColor {
public:
    static constexpr float kRevealDelay = 0.46f;
    static constexpr float kDestroyDelay = 0.24f;

    explicit BubbleMagicBrick(std::string name = "MagicBrick");

    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    /// A flying colour ball reveals the brick.
    void OnHit(BaseBubble* target) override;
    /// Shows the colour before fading.
    void Explode() override;

    /// Reveal, then destroy; the arguments take no part.
    void explodeCloudMagic(bool explodes, bool selfKill, bool dropByChecking, float effectDelay,
                           float dropForce, Node* dropFromObject);

    /// The colour picture, with its colour-blind symbol, in place of the brick.
    void ShowColor();

    std::string avatarOrigin = "magic_brick";  ///< the picture while the colour is hidden

private:
    void ForgetBrickEffect();

    RoutineHandle reveal_;
};

}  // namespace hexpop
