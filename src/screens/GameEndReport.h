#pragma once
// What every HUD reports when it shows the end of a game, so the window and the headless HUD send
// the same analytics for the same game.
#include "gameplay/Game.h"

namespace hexpop {

/// The win screen sets the score property; the loss screen sends the level's record.
void ReportGameEndShown(GameState state, int score);

}  // namespace hexpop
