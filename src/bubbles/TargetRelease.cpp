/*
 * Carries a killed target from its pulse to the moment the level counts it. Free raises the
 * board's _counter and starts Pulse; Release then hides the picture and sends a bird off through
 * SpawnBird and movingBird; Arrive lowers the target count and _counter and gives back bird and
 * bubble. The rise in Free and the fall in Arrive belong together: a path that skipped Arrive
 * would leave the board counting an effect that is over.
 */
#include "bubbles/TargetRelease.h"

#include "bubbles/BaseBubble.h"
#include "bubbles/BubbleScene.h"
#include "bubbles/TargetBird.h"
#include "gameplay/BubbleController.h"
#include "gameplay/GameController.h"
#include "platform/Clock.h"
#include "platform/ObjectPool.h"
#include "platform/Units.h"
#include "screens/GameHud.h"
#include "services/GameSfxController.h"
#include "services/UISfxController.h"

namespace hexpop::TargetRelease {
namespace {

constexpr float kPulseScale = 1.2f;
constexpr float kPulseHalfCycle = 0.1f;
constexpr int kPulseHalfCycles = 4;
constexpr const char* kCounterIcon = "TopBar/Target";

Node* HudRoot() {
    // A null Hud() stays null through the cast, and a HUD that is no Node becomes null; callers
    // treat both as having no HUD.
    return dynamic_cast<Node*>(BubbleScene::Hud());
}

void PlayFreedClip(bool withSound) {
    if (!withSound) return;
    if (const GameSfxController* sfx = BubbleScene::Sfx()) BubbleScene::PlaySfx(sfx->SfxTargetBall);
}

void Release(BaseBubble& target, bool withSound, const std::string& skin) {
    if (target.Avatar) target.Avatar->setActive(false);
    BubbleController* board = BubbleScene::Board();
    if (!target.dropByChecking && board) board->CheckBubbleConnections(target.GetMatrixPos());
    PlayFreedClip(withSound);
    // SpawnBird may give null; movingBird then completes the arrival at once, so the counts still
    // balance.
    movingBird(target, SpawnBird(target.position(), skin));
}

/// Four swings of 0.1 s to 1.2 times the picture's x scale and back.
Routine Pulse(BaseBubble& target, bool withSound, std::string skin) {
    // The skin is taken by value because this coroutine runs on after Free has returned, when the
    // caller's string may be gone.
    SpriteNode* picture = target.Avatar;
    const Vec2 rest = picture ? picture->localScale() : Vec2{1, 1};
    // Both axes aim at the x scale: a rest of 0.5 by 0.6 peaks at 0.6 by 0.6.
    const Vec2 peak = Vec2{rest.x, rest.x} * kPulseScale;
    for (int swing = 0; swing < kPulseHalfCycles && picture; ++swing) {
        // Even swings go out and odd ones come back, so the number of swings must be even to
        // finish at rest.
        const Vec2 from = swing % 2 == 0 ? rest : peak;
        const Vec2 to = swing % 2 == 0 ? peak : rest;
        for (float t = 0; t < kPulseHalfCycle; t += Clock::kFrameDt) {
            picture->setLocalScale(from + (to - from) * (t / kPulseHalfCycle));
            co_await nextFrame();
        }
    }
    // The last step stops short of the full half cycle, so the exact rest scale is set here.
    if (picture) picture->setLocalScale(rest);
    Release(target, withSound, skin);
}

void Arrive(BaseBubble& freed, TargetBird* bird) {
    if (GameController* flow = BubbleScene::Flow()) flow->UpdateTargetBall(-1);
    // Lowered after the target count, so code that finds _counter at 0 sees that count already
    // settled.
    if (BubbleController* board = BubbleScene::Board()) --board->_counter;
    BubbleScene::PlaySfx(UISfxController::Instance ? UISfxController::Instance->SfxRatingStars
                                                   : std::string("SfxRatingStars"));
    if (ObjectPool* pool = BubbleScene::Pool(); bird && pool && pool->owns(bird)) pool->recycle(bird);
    // Killed and not yet recycled: the same life that freed the bird.
    if (freed.isKilled && freed.isActive()) freed.RecycleSelf();
}

}  // namespace

void Free(BaseBubble& target, bool exploded, bool dropByChecking, bool withSound, const std::string& birdSkin,
          RoutineHandle& pulse) {
    // Kept on the target because Release reads it only after the pulse.
    target.dropByChecking = dropByChecking;
    if (BubbleController* board = BubbleScene::Board()) ++board->_counter;
    pulse.stop();
    // Without a scheduler, or with an inactive target, the pulse is skipped and the release
    // happens inside this call.
    Scheduler* routines = BubbleScene::Routines();
    if (routines && target.isActive())
        pulse = routines->start(&target, Pulse(target, withSound, birdSkin), "TargetPulse");
    else
        Release(target, withSound, birdSkin);
    if (target.IsHanging && target.willGiveScore)
        if (GameController* flow = BubbleScene::Flow())
            flow->GainBubbleScore(1, exploded, target.position(), 0);
    if (target.onShotEffects) {
        target.onShotEffects->stop();
        target.onShotEffects->setActive(false);
    }
}

TargetBird* SpawnBird(Vec3 where, const std::string& skin) {
    ObjectPool* pool = BubbleScene::Pool();
    Node* hud = HudRoot();
    Node* parent = hud;
    if (!parent) parent = BubbleScene::Board();
    if (!pool || !parent) return nullptr;
    auto* bird = pool->spawn<TargetBird>(TargetBird::kTemplate, parent);
    if (!bird) return nullptr;
    // A reused bird ended its last flight at scale 0, so its transform is set afresh before it
    // shows.
    bird->setLocalRotation(0);
    bird->setLocalScale(1);
    bird->skeleton()->setSkin(skin);
    if (hud) {
        // The HUD does not scroll with the board: the camera's centre is the HUD's centre.
        const Node* camera = BubbleScene::Board() ? BubbleScene::Board()->camera() : nullptr;
        const Vec2 cam = camera ? camera->position().xy() : Vec2{};
        const Vec2 centre{units::kDesignWidth * 0.5f, units::kDesignHeight * 0.5f};
        // A target 100 to the right of the camera's centre lands 100 to the right of the HUD's
        // centre, however far the board has scrolled.
        bird->setPosition(hud->localToWorld(Vec3(where.xy() - cam + centre)));
    } else {
        bird->setPosition(where);
    }
    return bird;
}

void movingBird(BaseBubble& freed, TargetBird* bird) {
    Node* hud = HudRoot();
    Node* icon = hud ? hud->find(kCounterIcon) : nullptr;
    if (!bird) {
        Arrive(freed, nullptr);
        return;
    }
    // The callback holds the bubble by reference, so its node must outlive the flight.
    bird->flyTo(icon, [&freed, bird] { Arrive(freed, bird); });
}

}  // namespace hexpop::TargetRelease
