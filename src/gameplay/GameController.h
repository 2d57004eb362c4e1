#pragma once
// Runs one level of the game scene: loads it, builds the board and the cannon, brings the camera down,
// keeps the score, balls and targets by the rules, ends the level as won or lost, offers one continue,
// saves the results and leaves the scene. The scene is reloaded for every attempt.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/Game.h"
#include "levels/XMLLevel.h"
#include "platform/Math.h"
#include "platform/Node.h"
#include "platform/Scheduler.h"

namespace hexpop {

class BaseBubble;
class BubbleController;
class GameHud;

class GameController : public Node {
public:
    static inline GameController* instance = nullptr;
    /// A power ball has been ready in this level.
    static inline bool isAvailablePowerBall = false;

    /// Level-finish action codes.
    static constexpr int ActionNextLevel = 1;
    static constexpr int ActionBackToMap = 2;
    static constexpr int ActionRestart = 3;

    GameController();
    ~GameController() override;

    // Scene settings, wired by the scene before Start.
    BubbleController* bubbleController = nullptr;
    GameHud* gameUI = nullptr;
    Node* characterField = nullptr;
    Node* CameraGame = nullptr;
    /// A designer's level file to play instead of the catalogue's file for the level number.
    std::string levelFilePath;
    std::vector<std::string> bgms = {"bgm_game_0", "bgm_game_1", "bgm_game_2"};

    /// The level start, once before the first frame.
    void Start();

    // Rules of the record.
    void setRatingScore();
    /// The star thresholds for a board of `bubbleCount` bubbles.
    void setRatingScore(int bubbleCount);
    void GainBubbleScore(int bubbleCount, bool exploded, Vec3 pos, float delay);
    void UpdateScore(Vec3 pos, int value, float delay);
    void UpdateScoreBallHitBag(float posx, int value, float delay);
    void UpdateCurrentBall(int value);
    void plus3Ball() { plusBalls(3); }
    void plus5Ball() { plusBalls(5); }
    void minus3Ball() { minusBalls(3, false); }
    void minus5Ball() { minusBalls(5, true); }
    void UpdateTargetBall(int value);
    bool IsBallAvailable() const;

    // Flow.
    void EndGame(GameState state);
    void OnSaveMeDone();
    void OnReplayButton();
    void QuitGame();
    void Restart();
    void NextLevel();
    void BackToHome();
    void SaveData();
    void ChangeBgBrightness(bool isDark);
    void showConfettiEffect();
    void showTextEffect(int index);
    void LogLevelFinishEvent(int actionCode);
    /// The game is won, or its loss screen shows: the level's analytics record goes out.
    void SendLevelRecord(bool isWin);

    hexpop::Game& Game() { return *game_; }
    bool hasGame() const { return game_.has_value(); }

    // Run-time state.
    bool willShowSaveMe = true;
    std::optional<XMLLevel> levelData;
    std::vector<int> ratingScores;
    int GameScore = 0;
    int GameRate = 0;
    bool isGameRunning = false;
    Node* Character = nullptr;
    int Level = 0;
    int bestScore = 0;
    int bgIndex = 0;
    int bgmIndex = 0;
    double timeStartGame = 0;       ///< game time, seconds
    std::int64_t timePlayGame = 0;  ///< milliseconds
    int isPlayerWin = 1;
    int totalBallInLevel = 0;
    int totalBallForShoot = 0;
    int numBallRemain = 0;
    int numBallSpecUsed = 0;
    int totalBallSpecial = 0;
    bool isMoveCameraDone = false;
    bool isClickedNextLevel = false;
    /// Why the level could not be started, once it could not; the attempt ends with this message.
    std::optional<std::string> levelLoadFailure;

    /// Background picture of a level: changes every 10 levels, repeats every 50.
    static int BackgroundIndex(int level);
    /// Music track of a background, for `trackCount` tracks.
    static int MusicIndex(int bgIndex, int trackCount);

private:
    Routine levelStart();
    void StartGame();
    void SetUpStage();
    void moveCameraDown();
    void OnCameraArrived();
    void plusBalls(int count);
    void minusBalls(int count, bool showGuideWhenFew);
    Routine checkOutOfBalls();
    void OnSaveMeIgnored();
    void DoNextLevel();
    /// Ends the attempt: `message` to the log, `shortMessage` (or the message) on the player's screen.
    void failLevelLoad(const std::string& message, const std::string& shortMessage = "");
    void playMusic();
    void playCharacter(const std::string& animation, bool loop);
    void playClip(const std::string& clip);
    void setRate(int rate) { game_->Rate = rate; }
    Routine sprayRemainingBalls(int count);
    void launchSprayBall(bool counts);
    void readyCannon();
    void spawnCharacter();
    BubbleController* board() const;
    void loadScene(const std::string& name);

    std::optional<hexpop::Game> game_;
};

}  // namespace hexpop
