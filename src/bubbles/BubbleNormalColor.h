#pragma once
// The ordinary colour bubble. As the fired ball it resolves the shot: finds its cell, lets special
// neighbours react, then pops the colour cluster it completes or hangs in the board. On the board it
// is what clusters are made of.
#include <functional>
#include <string>

#include "board/ListExtension.h"
#include "bubbles/BaseBubble.h"

namespace hexpop {

class BubbleNormalColor : public BaseBubble {
public:
    explicit BubbleNormalColor(std::string name = "Color");

    /// The tint of a colour's explosion particles (any other value tints as Cyan).
    static Color TintColor(BubbleColor color);

    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    /// Record, picture and tint colour.
    void SetColor(BubbleColor c) override;
    /// The shot resolution of a flying colour ball; a bubble that is not flying ignores the contact.
    void OnTargetCollision(BaseBubble* target) override;
    /// The explosion templates with their first child tinted, and a pop sound.
    void OnExplodeEffect() override;

    /// Hangs the ball in its cell, or pops the cluster it now completes, after special neighbours.
    void TurnToHanging();
    /// Ends the combo chain and joins the board at `bubbleMatrixPos`.
    void HangBubble();
    /// After a magic brick it touched was revealed: pop with 3 or more, else hang 0.5 s later.
    void checkWithBubbleMagic(BaseBubble* target);
    void setHitTarget(BaseBubble* bubble) { hitTarget = bubble; }
    /// Stops a pending delayed hang and the orphan guard.
    void StopTimedSequences();

    BubbleList neighbors;
    Color color{65 / 255.f, 199 / 255.f, 228 / 255.f, 1};
    BaseBubble* hitTarget = nullptr;

protected:
    /// Every explosion template spawned, each given to `tint` (colour bubbles tint the first child).
    void SpawnExplosions(const std::function<void(Node&)>& tint);
    /// Plays one of the pop clips.
    static void PlayPopSound();
    /// The plain destroy of the kinds' rules.
    void DestroySelf();

private:
    enum class Special { None, Iron, Lightning, Bomb, Mirror, Tree };

    /// Case f after the 0.05 s: pop with 3 or more, else hang.
    void Settle(const BubbleList& cluster);
    void Pop(const BubbleList& cluster);
    /// The ball leaves the board's warp list with the cluster, and the cluster pops.
    void PopCluster(const BubbleList& cluster);
    /// Moves the ball to its cell in 0.05 s, then `then`.
    void MoveToCell(Vec3 cellPosition, std::function<void()> then);
    void StartOrphanGuard();

    RoutineHandle settle_;
    RoutineHandle orphanGuard_;
    RoutineHandle magicHang_;
};

}  // namespace hexpop
