#pragma once
// A jelly creature, a target spread over 3 or 7 cells: the anchor cell holds it and invisible support
// cells the rest of its body. One ball or area effect on any of its cells bursts all of them at once
// and the creature flies to the HUD's target counter as a bird; cut loose, it falls as a whole and still
// flies off.
#include <string>

#include "board/ListExtension.h"
#include "bubbles/BaseBubble.h"

namespace hexpop {

class BubbleJellyDino : public BaseBubble {
public:
    explicit BubbleJellyDino(std::string name = "JellyDino");

    using BaseBubble::Kill;
    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    void OnHit(BaseBubble* hitTarget) override;
    /// Springs the whole body around its resting place.
    void EffectSpring(Vec2 dir) override;
    /// A falling ball showing the whole body.
    void createFallingBall() override;
    void Kill(bool exploded, float delay, float dropForce, Node* dropFromObject,
              bool dropByChecking) override;
    void RecycleSelf() override;
    void activeExplode(bool act = false) override;

    /// Builds the creature from the supports around it; once, when the board is laid out.
    void getAllCellSupport();
    /// Bursts every cell of the creature; runs once.
    void destroyAllCellSupport();

    BubbleList listCellSupport;
    Vec3 pos0Avatar;
    SpriteNode* bb7 = nullptr;  ///< the 7-cell body, a child of the picture
    SpriteNode* bb3 = nullptr;  ///< the 3-cell body
    bool isHit = false;         ///< the creature is being destroyed

private:
    bool Owns(const BaseBubble& support) const;
};

}  // namespace hexpop
