#pragma once
// How bubble entities reach the scene around them: the board, the flow controller, the cannon, the
// pool and the sound. Each look-up yields null when that part of the scene is absent, and callers
// then skip the step, so a bubble also works on a bare test board.
#include <string>

#include "platform/Math.h"

namespace hexpop {

class BaseBubble;
class BubbleController;
class CannonController;
class GameController;
class GameHud;
class GameSfxController;
class Node;
class ObjectPool;
class PhysicsWorld;
class Scheduler;
class TweenManager;

namespace BubbleScene {

BubbleController* Board();
GameController* Flow();
CannonController* Cannon();
GameHud* Hud();
/// The board's pool, else the scene's pool manager's.
ObjectPool* Pool();
/// Null without an engine.
PhysicsWorld* Physics();
Scheduler* Routines();
TweenManager* Tweens();
/// Once on a free effect channel; nothing without a sound controller or for an empty clip.
void PlaySfx(const std::string& clip);
/// As PlaySfx, but only when no guarded clip has started in the last 0.3 s.
void PlaySfxGuarded(const std::string& clip);
/// The plain destroy of the kinds' rules: the bubble bursts at once and, when it has faded, what hung
/// only from it drops. Nothing without a board.
void DestroyBubble(BaseBubble* bubble);
/// Whether the level is being played (true when there is no flow controller or record).
bool IsPlaying();
/// The game's clip catalogue; null when the scene has none.
const GameSfxController* Sfx();

}  // namespace BubbleScene
}  // namespace hexpop
