/*
 * Sends a win's score straight to analytics but passes a loss to the game controller, if one
 * exists; other states report nothing.
 */
#include "screens/GameEndReport.h"

#include <string>

#include "gameplay/GameController.h"
#include "progress/Analytics.h"

namespace hexpop {

void ReportGameEndShown(GameState state, int score) {
    if (state == GameState::Win) {
        Analytics::Get().SetUserProperty("current_level_score", std::to_string(score));
    } else if (state == GameState::Lose) {
        if (GameController::instance) GameController::instance->SendLevelRecord(false);
    }
}

}  // namespace hexpop
