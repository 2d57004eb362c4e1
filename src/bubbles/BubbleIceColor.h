#pragma once
// A colour bubble in an ice shell: the first pop that reaches it only breaks the shell, the second
// destroys it. A drop or any other destruction takes it at once.
#include "bubbles/BubbleNormalColor.h"

namespace hexpop {

class BubbleIceColor : public BubbleNormalColor {
public:
    explicit BubbleIceColor(std::string name = "ColorIce");

    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    void Explode() override;
    void RecycleSelf() override;

    /// Breaks the shell, or destroys the bubble with these arguments once its shell is gone.
    void explodeIce(bool explodes, bool selfKill, bool dropByChecking, float effectDelay, float dropForce,
                    Node* dropFromObject);

    int hp = 2;
    Node* ice = nullptr;                        ///< the shell picture, a child of the bubble
    ParticleEmitterNode* iceEffects = nullptr;  ///< played when the shell breaks
};

}  // namespace hexpop
