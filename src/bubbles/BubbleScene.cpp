/*
 * Resolves the scene's singletons for the bubbles and wraps a few common calls on them. Nothing is
 * cached: each call reads the current instance, so a result can differ between calls and has to be
 * tested for null each time. The engine's services are addresses of objects the engine hands out
 * by reference, so callers do not own them.
 */
#include "bubbles/BubbleScene.h"

#include "gameplay/BubbleController.h"
#include "gameplay/GameController.h"
#include "gameplay/ObjectPoolManager.h"
#include "platform/Engine.h"
#include "services/GameSfxController.h"
#include "services/SoundController.h"
#include "shooter/CannonController.h"

namespace hexpop::BubbleScene {

BubbleController* Board() {
    return BubbleController::Instance;
}

GameController* Flow() {
    return GameController::instance;
}

CannonController* Cannon() {
    return CannonController::Instance;
}

// Null both without a flow controller and when that controller has no HUD set.
GameHud* Hud() {
    return GameController::instance ? GameController::instance->gameUI : nullptr;
}

ObjectPool* Pool() {
    if (BubbleController::Instance && BubbleController::Instance->pool)
        return BubbleController::Instance->pool;
    return ObjectPoolManager::Instance ? &ObjectPoolManager::Instance->pool() : nullptr;
}

PhysicsWorld* Physics() {
    return Engine::current() ? &Engine::current()->physics() : nullptr;
}

Scheduler* Routines() {
    return Engine::current() ? &Engine::current()->scheduler() : nullptr;
}

TweenManager* Tweens() {
    return Engine::current() ? &Engine::current()->tweens() : nullptr;
}

void PlaySfx(const std::string& clip) {
    if (SoundController::Instance && !clip.empty()) SoundController::Instance->PlaySingle(clip);
}

// Differs from PlaySfx just in the controller method it calls; the time guard is not kept here.
void PlaySfxGuarded(const std::string& clip) {
    if (SoundController::Instance && !clip.empty()) SoundController::Instance->PlaySoundEffect(clip);
}

void DestroyBubble(BaseBubble* bubble) {
    // The arguments mean: explode, self kill, not by a connection check, no delay, drop force 1
    // and no object to drop from.
    if (BubbleController* board = Board()) board->DestroyBubble(bubble, true, true, false, 0, 1, nullptr);
}

bool IsPlaying() {
    GameController* flow = GameController::instance;
    return !flow || !flow->hasGame() || flow->Game().State == GameState::Playing;
}

const GameSfxController* Sfx() {
    return GameSfxController::Instance;
}

}  // namespace hexpop::BubbleScene
