// The spring ripple: when a shot lands, the pictures of the bubbles around jolt away from the landing
// point and spring back; the entities themselves never move.
#include <algorithm>

#include "bubbles/BaseBubble.h"
#include "bubbles/BubbleScene.h"
#include "gameplay/BubbleController.h"
#include "platform/Clock.h"
#include "platform/Units.h"

namespace hexpop {
namespace {

constexpr int kSpringRange = 6;
constexpr float kSpringStrength = 20;

Routine Spring(BaseBubble& bubble, Vec2 dir) {
    float t = 0;
    float a = 0;
    while (t < 0.5f) {
        if (bubble.Avatar) bubble.Avatar->setLocalPosition(dir * std::clamp(a, 0.0f, 1.0f));
        t += Clock::kFrameDt * 0.6f;
        a = bubble.curveSpring.Evaluate(2 * t);
        co_await nextFrame();
    }
    if (bubble.Avatar) bubble.Avatar->setLocalPosition({});
    bubble.isEffectSpring = false;
}

}  // namespace

void BaseBubble::EffectSpring(Vec2 dir) {
    StartSpring(dir);
}

void BaseBubble::StartSpring(Vec2 dir) {
    Scheduler* routines = BubbleScene::Routines();
    if (!routines || !isActive()) return;
    springRoutine_.stop();
    springRoutine_ = routines->start(this, Spring(*this, dir), "EffectSpring");
}

void BaseBubble::getRoundConnectEffSpring(Vec3, int) {
    BubbleController* board = BubbleScene::Board();
    if (!board || !board->Matrix) return;
    board->listBubblesEffSpring = board->Matrix->GetNeighbors(data.MatrixPosition, kSpringRange);
}

void BaseBubble::checkRoundConnectEffSpring(Vec3 centerPoint, Vec3) {
    getRoundConnectEffSpring(centerPoint, 0);
    BubbleController* board = BubbleScene::Board();
    if (!board) return;
    // A copy: a spring may not change the list, but the board may while we walk it.
    const BubbleList around = board->listBubblesEffSpring;
    for (BaseBubble* b : around) {
        if (!b) continue;
        // Distances are read in world units, the space the amplitude curve is authored in.
        Vec2 d = units::designToWorld(b->position().xy() - centerPoint.xy());
        float length = d.length();
        Vec2 u = length <= 1e-5f ? Vec2{} : d / length;
        float c = curveAmplitude.Evaluate((length + 0.1f) / 0.6f);
        if (b->isActive()) b->EffectSpring(u * kSpringStrength * c);
    }
}

}  // namespace hexpop
