#pragma once
// A plastic creature, an obstacle over 3 or 7 cells (not a target): the first hit cracks it, a second hit
// at least 0.3 s later breaks all its cells at once. The anchor cell holds it and invisible support cells
// the rest of its body.
#include <string>
#include <vector>

#include "board/ListExtension.h"
#include "bubbles/BaseBubble.h"

namespace hexpop {

class BubblePlastic : public BaseBubble {
public:
    static constexpr float kHitCooldown = 0.3f;

    explicit BubblePlastic(std::string name = "Plastic");

    using BaseBubble::Kill;
    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    void OnHit(BaseBubble* hitTarget) override;
    void EffectSpring(Vec2 dir) override;
    void createFallingBall() override;
    void Kill(bool exploded, float delay, float dropForce, Node* dropFromObject,
              bool dropByChecking) override;
    void RecycleSelf() override;
    void activeExplode(bool act = false) override;

    /// Builds the creature from the supports around it; once, when the board is laid out.
    void getAllCellSupport();
    /// One hit: cracks the creature, or breaks it when it is cracked already; hits within 0.3 s count once.
    void destroyAllCellSupport();

    BubbleList listCellSupport;
    Vec3 pos0Avatar;
    SpriteNode* bb7 = nullptr;                    ///< the 7-cell body, a child of the picture
    SpriteNode* bb3 = nullptr;                    ///< the 3-cell body
    std::vector<std::string> hitBigSprites;       ///< the 7-cell body by damage
    std::vector<std::string> hitTriangleSprites;  ///< the 3-cell body by damage
    std::vector<std::string> hitSprites;          ///< those of the chosen form
    SpriteNode* currentSpriteRenderer = nullptr;  ///< the chosen form's body
    int hitCount = 0;
    bool isHit = false;  ///< a hit is cooling down

private:
    bool Owns(const BaseBubble& support) const;

    RoutineHandle cooldown_;
};

}  // namespace hexpop
