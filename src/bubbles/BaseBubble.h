#pragma once
// The entity behind every bubble: board bubbles, the cannon's balls and the special bullets. It flies
// when fired, bounces off the side walls, stops at the ceiling or the first board bubble it touches and
// hands the contact to its kind; it pops (a 0.2 s fade and effects) or drops (a falling ball) and goes
// back to the pool. Kinds derive from it and override the virtual operations, declared in fixed order.
#include <cstdint>
#include <string>
#include <vector>

#include "board/BaseBubbleData.h"
#include "bubbles/AnimatedEntity.h"
#include "bubbles/AnimationCurve.h"
#include "platform/Scheduler.h"
#include "platform/physics/Contact.h"
#include "platform/render/ParticleEmitterNode.h"
#include "platform/render/TextNode.h"

namespace hexpop {

class FallingBall;

class BaseBubble : public AnimatedEntity, public ContactListener {
public:
    /// Collider radii in design units: at rest, flying, and a colour ball that has reached the board.
    static constexpr float kRestRadius = 30;
    static constexpr float kFlyingRadius = 18;
    static constexpr float kLandedRadius = 28;

    explicit BaseBubble(std::string name = "Bubble");

    /// Same cell (x and y of MatrixPosition); kind and colour take no part, and null equals nothing.
    /// Every list of bubbles identifies a bubble by this.
    bool Equals(const BaseBubble* other) const;

    virtual void SetUpData(BaseBubbleData newData, bool willReplaceExplosion);
    virtual void OnHit(BaseBubble* hitTarget);
    /// Springs the picture towards `dir` (design units) and back, in about 0.83 s.
    virtual void EffectSpring(Vec2 dir);
    /// Decides the cell after a contact; `hitTarget` is null at the ceiling.
    virtual void OnTargetCollision(BaseBubble* hitTarget);
    virtual void createFallingBall();
    /// The general kill. `exploded`: pops (true) or drops (false); `delay`: seconds before the score
    /// shows; `dropForce` and `dropFromObject`: accepted, unused; `dropByChecking`: a bigger operation
    /// re-checks connectivity itself, so this kill must not.
    virtual void Kill(bool exploded, float delay, float dropForce, Node* dropFromObject, bool dropByChecking);
    /// The 0.2 s fade-out, then the connection check at the bubble's cell.
    virtual void Explode();
    virtual void OnExplodeEffect();
    virtual void RecycleSelf();
    virtual void OnShotEffect();
    virtual void SetType(BubbleType type);
    virtual void SetColor(BubbleColor color);
    /// Shows or hides the colour's symbol on the picture, by the player's colour-blind setting.
    void RefreshColorSymbol();
    /// Kinds that go off on their own when an area effect reaches them override this.
    virtual void activeExplode(bool act = false);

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

    using AnimatedEntity::Move;
    /// Starts the flight at `force` world units per second (the body has unit mass).
    void Move(Vec2 force);
    /// Stores `velocity` (world units per second) and pushes the body by it unless it is zero.
    void SetVelocity(Vec2 instantForce);
    /// While flying: switches on the colliders of the board bubbles below 0.1 world units above the ball.
    void FixedUpdate();

    /// The board controller's `listBubblesEffSpring` := every bubble within 6 cells.
    void getRoundConnectEffSpring(Vec3 centerPoint, int depth);
    /// Jolts those bubbles' pictures away from `centerPoint` (world) by the amplitude curve.
    void checkRoundConnectEffSpring(Vec3 centerPoint, Vec3 p0);

    void Kill();
    void Kill2();
    void KillWithoutCheckTarget();
    void KillWhenEndGame();

    int Quantity() const { return quantity; }

    /// A bubble at rest leaves the update walk until it is shot; a kind with work of its own each
    /// frame overrides this and calls FixedUpdate instead.
    void update(float dt) override;
    void onContactBegin(const Contact& contact) override;

    TextNode* txtPos = nullptr;
    std::vector<ParticleEmitterNode*> explodeEffects;
    ParticleEmitterNode* onShotEffects = nullptr;
    Vec2 velocity;  ///< world units per second
    float dropForceDefault = 0.3f;
    Vec2 bubbleMatrixPos = kUnplacedCell;  ///< the cell occupied or about to be occupied
    bool dropByChecking = false;
    BaseBubbleData data;
    int quantity = 1;
    Vec3 hangingPos;  ///< local position when last placed
    bool willGiveScore = true;
    bool IsAnchor = false;
    bool IsMoving = false;
    bool IsHanging = false;
    float Radius = 60;
    float AngleGap = 0;
    std::vector<std::string> Explosions;
    bool WillResetCombo = false;
    bool HitSpecial = false;
    bool isEffectSpring = false;
    /// The picture keeps the colour secret (a magic brick before it is revealed): no colour symbol.
    bool colorHidden = false;
    AnimationCurve curveSpring;
    AnimationCurve curveAmplitude;
    bool isKilled = false;
    /// New on every spawn: tells one life of a pooled entity from its next one.
    std::uint32_t lifeId = 0;

protected:
    /// The start every kill shares; false when the bubble was already killed in this life.
    bool BeginKill();
    /// The target count goes down by 1 for a `Target`.
    void TargetCheck();
    void ScheduleRecycle();
    /// "CoStablize": the flight body goes; a hanging bubble that was touched goes back to its place.
    void CoStablize();
    void RemoveBody();
    /// The spring sequence of the picture towards `dir`.
    void StartSpring(Vec2 dir);
    /// A falling ball at this bubble's place showing its picture, counted and pushed; null without a pool.
    FallingBall* SpawnFallingBall();
    /// Spawns `name` from the pool under this bubble's parent at the bubble's local position.
    Node* SpawnEffect(const std::string& name);

    RoutineHandle fadeRoutine_;
    RoutineHandle springRoutine_;
    RoutineHandle recycleCall_;

private:
    mutable std::string locationKey_;
};

}  // namespace hexpop
