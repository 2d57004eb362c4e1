#pragma once
// The entity behind every bubble: board bubbles, the cannon's balls and the special bullets.
// Kinds derive from it and override the virtual operations, declared here in their fixed order.
#include <string>
#include <vector>

#include "board/BaseBubbleData.h"
#include "platform/Node.h"

namespace hexpop {

class BaseBubble : public Node {
public:
    explicit BaseBubble(std::string name = "Bubble");

    /// Same cell (x and y of MatrixPosition); kind and colour take no part, and null equals nothing.
    /// Every list of bubbles identifies a bubble by this.
    bool Equals(const BaseBubble* other) const;

    virtual void SetUpData(BaseBubbleData newData, bool willReplaceExplosion);
    virtual void OnHit(BaseBubble* hitTarget);
    virtual void EffectSpring(Vec2 dir);
    virtual void OnTargetCollision(BaseBubble* hitTarget);
    virtual void createFallingBall();
    /// The general kill. `exploded`: pops (true) or drops (false); `delay`: seconds before the score
    /// shows; `dropForce` and `dropFromObject`: accepted, unused; `dropByChecking`: a bigger operation
    /// re-checks connectivity itself, so this kill must not.
    virtual void Kill(bool exploded, float delay, float dropForce, Node* dropFromObject, bool dropByChecking);
    virtual void Explode();
    virtual void OnExplodeEffect();
    virtual void RecycleSelf();
    virtual void OnShotEffect();
    virtual void SetType(BubbleType type);
    virtual void SetColor(BubbleColor color);
    virtual void activeExplode(bool act);

    /// Places the record at a cell; (-1000, -1000) marks an unplaced bubble.
    void SetUpPos(Vec2 location);
    void SetMatrixPosition(int row, int column) {
        SetUpPos({static_cast<float>(row), static_cast<float>(column)});
    }
    /// Row, "-", column of the record's cell, cached until the cell is set again or the bubble is killed.
    const std::string& LocationKey() const;

    Vec2 GetMatrixPos() const { return data.MatrixPosition; }
    BubbleType GetDataType() const { return data.Type; }
    BubbleColor GetColor() const { return data.Color; }
    const BaseBubbleData& GetData() const { return data; }

    BaseBubbleData data;
    Vec2 bubbleMatrixPos = kUnplacedCell;  ///< the cell occupied or about to be occupied
    Vec3 hangingPos;                       ///< local position when last placed
    bool dropByChecking = false;
    bool willGiveScore = true;
    bool IsAnchor = false;
    bool IsMoving = false;
    bool IsHanging = false;
    bool WillResetCombo = false;
    std::vector<std::string> Explosions;
    bool isKilled = false;

protected:
    /// The start every kill shares; false when the bubble was already killed in this life.
    bool BeginKill();

private:
    mutable std::string locationKey_;
};

}  // namespace hexpop
