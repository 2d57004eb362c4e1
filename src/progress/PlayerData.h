#pragma once
// The in-memory player record, loaded once at start-up by the data controller.
#include <vector>

namespace hexpop {

enum class PlayerDataKey {
    BestScore = 0,
    CurrentLevel = 1,
    LevelRating = 2,
    Coin = 3,
    Life = 4,
    CharacterID = 5,
    GuidePowerup = 6,
    CharacterUnlocked = 7,
};

struct PlayerData {
    static constexpr int LevelSlots = 1000;
    static constexpr int BubbleKindCount = 46;  ///< one special-bullet slot per bubble kind value

    std::vector<int> BestScores = std::vector<int>(LevelSlots);
    int CurrentLevel = 0;  ///< the next level to play; set from the store at load
    std::vector<int> LevelRatings = std::vector<int>(LevelSlots);
    int TotalCoin = 0;
    int TotalLives = 0;
    int CharacterID = 0;
    int TotalGuideLinePowerups = 0;
    /// Special bullets held in the current game, indexed by bubble kind value; not persisted.
    std::vector<int> SpecialBullets;
};

}  // namespace hexpop
