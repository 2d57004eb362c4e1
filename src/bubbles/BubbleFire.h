#pragma once
// A fire bubble: set off, it turns into a spinning blade that climbs straight up the board one row
// every 0.2 s, destroying the bubble in each cell it reaches (setting power bubbles off instead),
// until it passes the visible top of the board.
#include <string>

#include "bubbles/BaseBubble.h"

namespace hexpop {

class BubbleFire : public BaseBubble {
public:
    /// The pooled blade that climbs.
    static constexpr const char* kBladeTemplate = "FireBlade";

    explicit BubbleFire(std::string name = "Fire");

    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    /// A touching shot ball goes and the fire climbs; its collider stays on.
    void OnHit(BaseBubble* hitTarget) override;
    /// Only while hanging: the fire climbs.
    void activeExplode(bool act = false) override;
    /// One climbing step from `currentCell`, the blade being at world height `py`.
    void DestroyUpper(Vec2 currentCell, float py);

    std::string effectShuriken = kBladeTemplate;
    Node* Shuriken = nullptr;  ///< the blade while it climbs
    bool hasHitTarget = false;

private:
    /// The blade appears spinning where the fire was, the fire's picture goes, and the climb starts.
    void StartClimb();
    /// The climb is over: the fire and the blade go.
    void EndClimb();
    /// The step's move has ended at `next`, local position `at`.
    void Arrive(Vec2 next, Vec3 at);
    void RemoveBlade();
};

}  // namespace hexpop
