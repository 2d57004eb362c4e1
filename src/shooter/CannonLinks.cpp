/*
 * Gives the cannon null-tolerant access to the board, the flow, the HUD, the sounds and the
 * character. Nothing is cached: each call reads the current instance pointers, so an object that
 * has gone is noticed at the next call. Actions without a target do nothing, and questions about
 * the character fall back to fixed values.
 */
#include "shooter/CannonLinks.h"

#include "bubbles/BaseCharacter.h"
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
    // The HUD belongs to the flow controller, so without a controller there is none.
    return GameController::instance ? GameController::instance->gameUI : nullptr;
}

bool IsGameRunning() {
    return GameController::instance && GameController::instance->isGameRunning;
}

void PlaySfx(const std::string& clip) {
    if (SoundController::Instance) SoundController::Instance->PlaySingle(clip);
}

namespace {

// Without a character the hand-over keeps a character's creation values.
constexpr const char* kPlaceAnim = "place";
// In seconds; CharacterToCannon waits this long before the ball jumps.
constexpr float kPlaceAnimDelay = 0.2f;
constexpr const char* kCarryAnimPrefix = "carryball_";

BaseCharacter* Character() {
    // The cast also gives null when the controller's Character is some other type, which callers
    // treat as no character.
    return GameController::instance ? dynamic_cast<BaseCharacter*>(GameController::instance->Character)
                                    : nullptr;
}

}  // namespace

void PlayCharacterAnim(const std::string& name, bool loop) {
    BaseCharacter* character = Character();
    if (character && character->AnimController)
        character->AnimController->PlayAnim(name, loop, false, 0, nullptr);
}

std::string CharacterPlaceAnim() {
    BaseCharacter* character = Character();
    return character ? character->PlaceAnim : kPlaceAnim;
}

float CharacterPlaceAnimDelay() {
    BaseCharacter* character = Character();
    return character ? character->PlaceAnimDelay : kPlaceAnimDelay;
}

std::string CharacterCarryAnimPrefix() {
    BaseCharacter* character = Character();
    return character ? character->CarryAnimPrefix : kCarryAnimPrefix;
}

}  // namespace hexpop::cannon
