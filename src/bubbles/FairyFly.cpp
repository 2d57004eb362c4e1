/*
 * Steers a fairy to one bubble and destroys it there. flyToTarget raises the board's _counter and
 * starts the Flight coroutine, which waits, moves the fairy a fixed time step per frame and
 * strikes if the target still hangs in its cell. Flight then lowers the counter and recycles the
 * fairy.
 */
#include "bubbles/FairyFly.h"

#include <algorithm>

#include "bubbles/BaseBubble.h"
#include "bubbles/BubbleJellyDino.h"
#include "bubbles/BubbleJellySupport.h"
#include "bubbles/BubbleScene.h"
#include "bubbles/CreatureArt.h"
#include "bubbles/Fairy.h"
#include "gameplay/BubbleController.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/ObjectPool.h"
#include "platform/Units.h"

namespace hexpop {
namespace {

constexpr double kStartDelay = 0.2;
constexpr float kPull = 2.8f;  // world units/s² on a fairy of unit mass
constexpr float kMinSpeed = 0.5f;
constexpr float kMaxSpeed = 0.85f;
constexpr float kHomingAfter = 0.5f;

/// Still the bubble that hung at `cell` when the fairy chose it.
bool OnBoard(const BaseBubble& target, Vec2 cell) {
    BubbleController* board = BubbleScene::Board();
    if (!board || !board->Matrix || !target.isActive() || target.isKilled || !target.IsHanging) return false;
    // Bubbles are pooled and can move, so being active is not enough: the matrix must still hold
    // this very bubble at the remembered cell.
    return board->Matrix->GetBubble(static_cast<int>(cell.x), static_cast<int>(cell.y)) == &target;
}

// A jelly body and its support cells both lead to the destruction of the whole creature; other
// bubbles go through the board's destroy.
void Strike(BaseBubble& target) {
    if (auto* jelly = dynamic_cast<BubbleJellyDino*>(&target)) {
        jelly->destroyAllCellSupport();
    } else if (auto* support = dynamic_cast<BubbleJellySupport*>(&target)) {
        support->bbJellyDinoDestroyAllCell();
    } else if (BubbleController* board = BubbleScene::Board()) {
        board->DestroyBubble3(&target, true, true, false, 0, 1, nullptr);
    }
}

}  // namespace

FairyFly::FairyFly() : Node(kTemplate) {
    createChild<Fairy>("Fairy", CreatureArt::FairyFlying);
}

void FairyFly::flyToTarget(BaseBubble* target) {
    flight_.stop();
    if (!target) return;
    // Raised before the flight starts, so the start delay counts as a running board effect too.
    if (BubbleController* board = BubbleScene::Board()) ++board->_counter;
    flight_ =
        Engine::current()->scheduler().start(this, Flight(target, target->GetMatrixPos()), "flyToTarget");
}

// The target is a raw pointer read again after each wait, so the object must stay allocated
// throughout the flight, even when it is killed or switched off.
Routine FairyFly::Flight(BaseBubble* target, Vec2 cell) {
    co_await wait(kStartDelay);
    const auto toTarget = [this, target] {
        // Positions are in design units, while the speeds and the arrival distance are in world
        // units.
        return units::designToWorld(target->position().xy() - position().xy());
    };
    float distance = toTarget().length();
    float t = 0;
    while (distance > kArriveDistance && OnBoard(*target, cell)) {
        t += Clock::kFrameDt;
        velocity = velocity.normalized() * std::clamp(velocity.length(), kMinSpeed, kMaxSpeed);
        const Vec2 u = toTarget().normalized();
        // From here on the velocity is the unit direction itself, which means 1 world unit per
        // second and no more curving.
        if (t > kHomingAfter)
            velocity = u;
        else
            velocity += u * (kPull * Clock::kFrameDt);
        setPosition(position() + Vec3(units::worldToDesign(velocity * Clock::kFrameDt)));
        distance = toTarget().length();
        co_await nextFrame();
    }
    // The loop also ends when the target has left its cell, so the check is repeated before
    // striking.
    if (OnBoard(*target, cell)) Strike(*target);
    if (BubbleController* board = BubbleScene::Board()) --board->_counter;
    // Recycling comes last because the fairy must not be touched after it has gone back.
    if (ObjectPool* pool = BubbleScene::Pool(); pool && pool->owns(this)) pool->recycle(this);
}

}  // namespace hexpop
