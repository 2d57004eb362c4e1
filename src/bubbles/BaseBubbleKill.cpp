// The end of a bubble's life: the kills, the fade-out, the explosion effects, the falling ball of a
// dropped bubble and the return to the pool.
#include "bubbles/BaseBubble.h"
#include "bubbles/BubbleScene.h"
#include "bubbles/FallingBall.h"
#include "gameplay/BubbleController.h"
#include "gameplay/GameController.h"
#include "platform/Clock.h"
#include "platform/ObjectPool.h"
#include "platform/Random.h"
#include "platform/Units.h"
#include "platform/physics/PhysicsWorld.h"
#include "services/GameSfxController.h"

namespace hexpop {
namespace {

// Longer than the fade, so the picture is gone and the connection check has run before the entity
// goes back to the pool.
constexpr double kRecycleDelay = 0.5;
constexpr float kFadeSeconds = 0.2f;

Routine FadeOut(BaseBubble& bubble) {
    float t = 0;
    while (t < kFadeSeconds) {
        // The alpha falls in a straight line with time: at t = 0.05 it is 0.75, at t = 0.1 it is
        // 0.5.
        if (bubble.Avatar) bubble.Avatar->setAlpha(1 - std::min(t / kFadeSeconds, 1.0f));
        t += Clock::kFrameDt;
        co_await nextFrame();
    }
    // The loop ends before it ever draws a full zero, so the last trace of the picture is cleared
    // here.
    if (bubble.Avatar) bubble.Avatar->setAlpha(0);
    BubbleController* board = BubbleScene::Board();
    // Neighbours lose their support only once the fade is over. The cell is still readable because
    // the recycle comes later.
    if (!bubble.dropByChecking && board) board->CheckBubbleConnections(bubble.data.MatrixPosition);
}

}  // namespace

// Every kill passes through here first, so a second kill in the same life does nothing and
// targets, score and destroyed balls are counted once. The zero velocity only resets the stored
// value; the body itself stays until RemoveBody.
bool BaseBubble::BeginKill() {
    if (isKilled) return false;
    isKilled = true;
    IsMoving = false;
    locationKey_.clear();
    SetVelocity({});
    return true;
}

void BaseBubble::TargetCheck() {
    if (data.Type != BubbleType::Target) return;
    if (GameController* flow = BubbleScene::Flow()) flow->UpdateTargetBall(-1);
    if (const GameSfxController* sfx = BubbleScene::Sfx()) BubbleScene::PlaySfx(sfx->SfxTargetBall);
}

void BaseBubble::ScheduleRecycle() {
    Scheduler* routines = BubbleScene::Routines();
    if (!routines || !isActive()) return;
    // At most one recycle may be pending for an entity.
    recycleCall_.stop();
    recycleCall_ = routines->delay(
        this, kRecycleDelay, [this] { RecycleSelf(); }, "RecycleSelf");
}

void BaseBubble::Kill() {
    if (!BeginKill()) return;
    TargetCheck();
    Explode();
    ScheduleRecycle();
    if (BubbleController* board = BubbleScene::Board()) board->incTotalBallDestroyed();
}

// Same as Kill() except that the ball is not added to the board's destroyed total.
void BaseBubble::Kill2() {
    if (!BeginKill()) return;
    TargetCheck();
    Explode();
    ScheduleRecycle();
}

void BaseBubble::KillWithoutCheckTarget() {
    if (!BeginKill()) return;
    Explode();
    ScheduleRecycle();
}

// Skips the fade, the target count and the connection check: the entity is recycled within this
// call.
void BaseBubble::KillWhenEndGame() {
    if (!BeginKill()) return;
    RecycleSelf();
}

void BaseBubble::Kill(bool exploded, float delay, float, Node*, bool byChecking) {
    if (!BeginKill()) return;
    dropByChecking = byChecking;
    TargetCheck();
    // Read before a drop recycles the entity at once.
    const bool scores = IsHanging && willGiveScore;
    // Copied for the score, which is given after a drop has already recycled the entity.
    const Vec3 where = position();
    BubbleController* board = BubbleScene::Board();
    if (exploded) {
        Explode();
        OnExplodeEffect();
        ScheduleRecycle();
        if (board) board->incTotalBallDestroyed();
    } else {
        // The order matters: the falling ball copies this bubble's position, parent and picture,
        // and the check reads its cell, so both come before the recycle. No fade runs on this
        // path, so the check is made here directly.
        createFallingBall();
        if (!dropByChecking && board) board->CheckBubbleConnections(data.MatrixPosition);
        RecycleSelf();
    }
    if (scores)
        if (GameController* flow = BubbleScene::Flow()) flow->GainBubbleScore(1, exploded, where, delay);
    if (onShotEffects) {
        onShotEffects->stop();
        onShotEffects->setActive(false);
    }
}

void BaseBubble::Explode() {
    Scheduler* routines = BubbleScene::Routines();
    // An inactive bubble gets neither the fade nor the connection check that ends it.
    if (!isActive() || !routines) return;
    fadeRoutine_.stop();
    fadeRoutine_ = routines->start(this, FadeOut(*this), "Explode");
}

Node* BaseBubble::SpawnEffect(const std::string& name) {
    ObjectPool* pool = BubbleScene::Pool();
    Node* where = parent();
    if (!pool || !where) return nullptr;
    Node* effect = pool->spawn(name, where);
    // Local coordinates can be copied as they are because the effect shares this bubble's parent.
    if (effect) effect->setLocalPosition(localPosition());
    return effect;
}

void BaseBubble::OnExplodeEffect() {
    for (ParticleEmitterNode* effect : explodeEffects)
        if (effect) effect->play();
    for (const std::string& name : Explosions)
        SpawnEffect(name);
}

FallingBall* BaseBubble::SpawnFallingBall() {
    ObjectPool* pool = BubbleScene::Pool();
    if (!pool || !parent()) return nullptr;
    auto* ball = pool->spawn<FallingBall>(FallingBall::kTemplate, parent());
    if (!ball) return nullptr;
    // Counted only once a ball really exists, so a failed spawn leaves the number unchanged.
    if (BubbleController* board = BubbleScene::Board()) ++board->numBubbleFalling;
    ball->setPosition(position());
    ball->ShowPicture(Avatar ? Avatar->artKey() : std::string());
    // A hop up and sideways before the fall.
    const float d = dropForceDefault;
    Random& random = Random::game();
    // With d = 0.3, x lies between -0.3 and 0.3 and y between 0.3 and 0.6 world units, so the hop
    // always starts upwards.
    Vec2 push{random.range(0.0f, 2 * d) - d, random.range(d, 2 * d)};
    ball->Push(units::worldToDesign(push));
    return ball;
}

void BaseBubble::createFallingBall() {
    if (FallingBall* ball = SpawnFallingBall()) ball->setColor(Color{0, 1, 1, 1});
}

// Undoes what a life may have changed on the picture offset, scale and collider, so that the next
// life starts from the resting state.
void BaseBubble::RecycleSelf() {
    IsHanging = false;
    RemoveBody();
    if (Avatar) {
        Avatar->setLocalPosition({});
        Avatar->setLocalScale(Vec2{1, 1});
    }
    if (Collider) {
        Collider->setRadius(kRestRadius);
        Collider->setEnabled(true);
    }
    // A timer left running could recycle the entity again during its next life.
    recycleCall_.stop();
    ObjectPool* pool = BubbleScene::Pool();
    // A bubble the pool does not own is reset but not handed over.
    if (pool && pool->owns(this)) pool->recycle(this);
}

}  // namespace hexpop
