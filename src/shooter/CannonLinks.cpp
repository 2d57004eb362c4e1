#include "shooter/CannonLinks.h"

#include "gameplay/BubbleController.h"
#include "gameplay/GameController.h"
#include "screens/GameHud.h"
#include "services/SoundController.h"

namespace hexpop::cannon {

BubbleController* Board() {
    return BubbleController::Instance;
}

GameController* Flow() {
    return GameController::instance;
}

GameHud* Hud() {
    return GameController::instance ? GameController::instance->gameUI : nullptr;
}

bool IsGameRunning() {
    return GameController::instance && GameController::instance->isGameRunning;
}

void PlaySfx(const std::string& clip) {
    if (SoundController::Instance) SoundController::Instance->PlaySingle(clip);
}

void PlayCharacterAnim(const std::string&, bool) {}

std::string CharacterPlaceAnim() {
    return "place";
}

float CharacterPlaceAnimDelay() {
    return 0.2f;
}

std::string CharacterCarryAnimPrefix() {
    return "carryball_";
}

}  // namespace hexpop::cannon
