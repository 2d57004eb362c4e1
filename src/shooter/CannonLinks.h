#pragma once
// How the cannon reaches the rest of the scene: the board, the flow, the HUD, the sounds and the
// character. Every look-up may find nothing (a headless test without a HUD, a scene being torn down).
#include <string>

namespace hexpop {

class BubbleController;
class GameController;
class GameHud;

namespace cannon {

BubbleController* Board();
GameController* Flow();
GameHud* Hud();
/// The flow controller exists and its game is running.
bool IsGameRunning();
void PlaySfx(const std::string& clip);

/// The character standing at the cannon, through the flow controller.
void PlayCharacterAnim(const std::string& name, bool loop);
std::string CharacterPlaceAnim();
float CharacterPlaceAnimDelay();
std::string CharacterCarryAnimPrefix();

}  // namespace cannon
}  // namespace hexpop
