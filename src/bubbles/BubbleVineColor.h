#pragma once
// A colour bubble wrapped in a vine: the first pop that reaches it cuts the vine, the second destroys
// it. A drop or any other destruction takes it at once.
#include "bubbles/BubbleNormalColor.h"

namespace hexpop {

class BubbleVineColor : public BubbleNormalColor {
public:
    explicit BubbleVineColor(std::string name = "ColorVine");

    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    void Explode() override;
    void RecycleSelf() override;

    /// Cuts the vine, or destroys the bubble with these arguments once the vine is gone.
    void explodeVine(bool explodes, bool selfKill, bool dropByChecking, float effectDelay, float dropForce,
                     Node* dropFromObject);

    int hp = 2;
    Node* vine = nullptr;                        ///< the vine picture, a child of the bubble
    ParticleEmitterNode* vineEffects = nullptr;  ///< played when the vine is cut
};

}  // namespace hexpop
