/*
 * Sets up the record of a level in play and applies the boosts chosen before it. The constructor
 * fills both ball counts, and ActivateBoosts then changes them and the special bullet slots before
 * the first shot.
 */
#include "gameplay/Game.h"

#include "progress/Global.h"

namespace hexpop {

std::string CharacterName(Character character) {
    switch (character) {
        case Character::Hamster:
            return "Hamster";
    }
    // Reached when a number that is not a listed character was cast to the enum, so a name still
    // comes back.
    return "Hamster";
}

Game::Game(int stage, GameMode mode, hexpop::Character character, int totalBallCount)
    : Mode(mode),
      Stage(stage),
      CurrentBallCount(totalBallCount),
      TotalBallCount(totalBallCount),
      Character(character) {
    // Endless play has no ball limit; no level uses it.
    if (mode == GameMode::Endless) CurrentBallCount = TotalBallCount = -99;
}

void Game::ActivateBoosts(const std::vector<GameBoost>& boosts, std::vector<int>& specialBullets) {
    auto give = [&](int kind) {
        // A slot beyond the end of the player's list is skipped, and the same boost picked twice
        // still leaves 1.
        if (kind < static_cast<int>(specialBullets.size())) specialBullets[kind] = 1;
    };
    for (GameBoost boost : boosts) {
        switch (boost) {
            case GameBoost::Plus3:
                TotalBallCount += 3;
                // Sets the current count to the new total, so this must run before a ball is used.
                // A level of 20 balls goes to 23, and with two such boosts to 26.
                CurrentBallCount = TotalBallCount;
                break;
            case GameBoost::Fire:
                give(BoostBullet::Shuriken);
                break;
            case GameBoost::Lightning:
                give(BoostBullet::LightBullet);
                break;
            case GameBoost::Hammer:
                give(BoostBullet::Hammer);
                break;
            case GameBoost::TripleBomb:
                give(BoostBullet::Bomb3);
                break;
            case GameBoost::Rainbow:
                give(BoostBullet::Rainbow);
                break;
        }
    }
    // The list passed in may be this very one, so it is emptied only after the loop.
    if (Global::GameBoosts) Global::GameBoosts->clear();
}

}  // namespace hexpop
