#pragma once
// The record of one level being played: balls, targets, score, stars and whether play goes on.
// The flow controller owns it; bubbles, bullets and the cannon change it through GameController.
#include <functional>
#include <string>
#include <vector>

#include "progress/GameBoost.h"

namespace hexpop {

enum class GameState { Playing = 0, Lose = 1, Win = 2 };
enum class GameMode { Normal = 0, Hard = 1, Endless = 2 };
enum class Character { Hamster = 0 };

/// The character's name, which is also the pool key of its entity ("Hamster").
std::string CharacterName(Character character);

/// Bubble kind values whose special-bullet slot a boost fills.
namespace BoostBullet {
inline constexpr int Shuriken = 19;
inline constexpr int LightBullet = 23;
inline constexpr int Hammer = 15;
inline constexpr int Bomb3 = 17;
inline constexpr int Rainbow = 18;
}  // namespace BoostBullet

class Game {
public:
    Game(int stage, GameMode mode, Character character, int totalBallCount);

    int baseScore = 10;
    int scoreComboBonus = 5;
    int comboLimit = 6;
    float scoreExplosionDropRatio = 2.0f;
    int scoreCombo = 0;
    std::vector<GameBoost> availableBoosts;
    int ScoreExplosion = 100;  ///< a bubble that bursts
    int ScoreDrop = 200;       ///< a bubble that drops out of the board
    std::function<void(int, bool)> OnComboMax;
    int ScoreRemain = 250;  ///< each ball left at a win
    float GuideLength = 1.25f;
    GameState State = GameState::Playing;
    GameMode Mode = GameMode::Normal;
    int Stage = 0;
    int CurrentBallCount = 0;  ///< balls the player still has, the queued ones included
    int SaveMeBallCount = 0;
    int TotalBallCount = 0;
    int TargetBallCount = 0;       ///< targets still on the board
    int TargetBallTotalCount = 0;  ///< highest value TargetBallCount has reached
    int StoreBallCount = 2;        ///< length of the cannon's queue
    int Score = 0;                 ///< as shown
    int Rate = 0;                  ///< stars, 0 to 3
    hexpop::Character Character = hexpop::Character::Hamster;

    /// Applies the boosts picked before the level, in order, to this record and to the player's
    /// special bullets (each bullet boost sets its slot to exactly 1); then empties Global::GameBoosts.
    void ActivateBoosts(const std::vector<GameBoost>& boosts, std::vector<int>& specialBullets);
};

}  // namespace hexpop
