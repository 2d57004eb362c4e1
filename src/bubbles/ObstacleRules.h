#pragma once
// Small steps the obstacle kinds share: their damage-stage pictures, the kind test of a hitting ball
// and the cannon's re-arming.
#include <string>
#include <vector>

namespace hexpop {

class BaseBubble;
class GameSfxController;

namespace ObstacleRules {

/// Shows the picture of stage `hitCount`; past the last stage the last picture stays.
void ShowStage(BaseBubble& bubble, const std::vector<std::string>& hitSprites, int hitCount);
/// The hitter is of kind Color or a later one, as every shot colour ball is.
bool HitsAsShot(const BaseBubble& hitTarget);
/// The cannon's re-arming after a shot, with its row bookkeeping.
void ResetShotWithRows();
/// The cannon's re-arming alone.
void ResetShot();
/// Plays that clip of the game's catalogue on a free channel; nothing without a catalogue.
void Play(std::string GameSfxController::*clip);

}  // namespace ObstacleRules
}  // namespace hexpop
