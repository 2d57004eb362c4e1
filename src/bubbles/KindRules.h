#pragma once
// Small steps that the special kinds' rules share: the plain destroy, re-arming the cannon, the test
// whether a hitting bubble is a shot ball or bullet, playing a clip, and the shake of a picture.
#include <functional>
#include <string>

#include "bubbles/BaseBubble.h"

namespace hexpop {

class GameSfxController;

namespace KindRules {

/// The board's plain destroy of the kinds' rules: it explodes, and checks the connections at its own
/// cell once faded. A bubble already killed in this life is left alone, so a second destroy can never
/// take out whatever has since moved into its cell.
void Destroy(BaseBubble* bubble);
/// The same for the popped shot ball: it explodes without a connection check of its own.
void DestroyShotBall(BaseBubble* ball);
/// The cannon re-arms once the board has settled.
void ResetShot();
/// A hitting bubble of kind Color or later: the shot balls and the special bullets.
bool IsShotKind(const BaseBubble* hitter);
/// Plays one of the game's clips; nothing without a clip catalogue.
void PlayClip(std::string GameSfxController::*clip);
/// Shakes `bubble`'s picture in scale, `loops` times there and back, then runs `then`. `strength` is
/// how far the picture's edge moves, in design units. Without tweens `then` runs at once.
void ShakePicture(BaseBubble& bubble, float seconds, float strength, int loops, std::function<void()> then);

}  // namespace KindRules
}  // namespace hexpop
