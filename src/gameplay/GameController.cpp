/*
 * Runs one level from loading to its result. Start launches a routine that reads the level, fills
 * game_, lets the board build itself and readies the cannon; the opening camera move then ends in
 * OnCameraArrived, which starts play. During play the ball, target and score methods change game_
 * and pass the new values to the HUD. EndGame saves the result and leads to the end popup, or to
 * one offer to continue. game_ is empty until the level is loaded, so the methods reached from
 * outside test it first.
 */
#include "gameplay/GameController.h"

#include <algorithm>

#include "board/BubbleColor.h"
#include "board/BubbleColorHelper.h"
#include "board/BubbleType.h"
#include "board/Constants.h"
#include "board/GeneralController.h"
#include "bubbles/BaseBubble.h"
#include "bubbles/BaseCharacter.h"
#include "gameplay/BubbleController.h"
#include "gameplay/ObjectPoolManager.h"
#include "levels/AILevelManager.h"
#include "levels/LevelCatalogue.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Units.h"
#include "progress/Analytics.h"
#include "progress/DataController.h"
#include "progress/Global.h"
#include "progress/LevelRecord.h"
#include "progress/PersistedKeys.h"
#include "screens/GameHud.h"
#include "screens/flow/UIController.h"
#include "services/GameSfxController.h"
#include "services/RewardedVideo.h"
#include "services/SoundController.h"
#include "services/UISfxController.h"
#include "shooter/CannonController.h"

namespace hexpop {
namespace {

Scheduler& scheduler() {
    return Engine::current()->scheduler();
}

double now() {
    return Engine::current()->time();
}

CannonController* cannon() {
    return CannonController::Instance;
}

// Falls back to the given name when no sound controller exists. The result can refer to the
// fallback argument itself, so with a literal it must be used within the same expression, as the
// playClip calls do.
const std::string& gameClip(std::string GameSfxController::*clip, const std::string& fallback) {
    return GameSfxController::Instance ? GameSfxController::Instance->*clip : fallback;
}

const std::string& uiClip(std::string UISfxController::*clip, const std::string& fallback) {
    return UISfxController::Instance ? UISfxController::Instance->*clip : fallback;
}

}  // namespace

GameController::GameController() : Node("GameController") {
    instance = this;
    if (DataController::Instance) DataController::Instance->Store().SetFloat(PersistedKeys::CurrentScene, 2);
}

// Leaves instance alone when a newer controller has already taken it.
GameController::~GameController() {
    if (instance == this) instance = nullptr;
}

// A board assigned directly comes before the shared one. Both may be missing, so callers test the
// result.
BubbleController* GameController::board() const {
    return bubbleController ? bubbleController : BubbleController::Instance;
}

// Ten levels share a background and five backgrounds repeat: levels 1 to 10 give 0, levels 41 to
// 50 give 4, and level 51 gives 0 again.
int GameController::BackgroundIndex(int level) {
    return ((level - 1) / 10) % 5;
}

// Backgrounds beyond the last track share that track. With no tracks the result is still 0, so
// playMusic must test the list before using it.
int GameController::MusicIndex(int bgIndex, int trackCount) {
    return std::clamp(bgIndex, 0, std::max(trackCount - 1, 0));
}

// Endless play counts as having a ball whatever the state and the count, since its count is the
// fixed -99.
bool GameController::IsBallAvailable() const {
    if (!game_) return false;
    return game_->Mode == GameMode::Endless ||
           (game_->State == GameState::Playing && game_->CurrentBallCount > 0);
}

// --- Score -------------------------------------------------------------------------------------------

void GameController::setRatingScore() {
    // Uses the bubbles now on the board, so the result depends on when this is called; SetUpLevel
    // does so after placing the tiles.
    setRatingScore(board() ? static_cast<int>(board()->bubblesList.size()) : totalBallInLevel);
}

// Works out the three star thresholds from the bubble count. Forty bubbles give full = 6000 and
// thresholds of 3600, 4800 and 6000.
void GameController::setRatingScore(int bubbleCount) {
    int full = bubbleCount * 150;
    int t1 = static_cast<int>(full * 0.6);
    int t2 = static_cast<int>(full * 0.8);
    // An empty board gets a top threshold of 1, because the score is divided by it to fill the
    // rating bar.
    int t3 = full == 0 ? 1 : full;
    // A level document without thresholds still plays: the game fills them in.
    std::vector<int> scores;
    if (levelData && levelData->RatingScores) scores = *levelData->RatingScores;
    if (scores.size() < 3) scores.resize(3, 0);
    // The three computed values replace those from the level document, even when it brings its
    // own.
    scores[0] = t1;
    scores[1] = t2;
    scores[2] = t3;
    if (levelData) levelData->RatingScores = scores;
    ratingScores = std::move(scores);
    if (gameUI) gameUI->SetUpRatingScores({0.6f, 0.8f, 1.0f});
}

// Five bubbles that burst are worth 500 with the default values, and five that drop are worth
// 1000.
void GameController::GainBubbleScore(int bubbleCount, bool exploded, Vec3 pos, float delay) {
    if (!game_) return;  // no level is being played
    UpdateScore(pos, bubbleCount * (exploded ? game_->ScoreExplosion : game_->ScoreDrop), delay);
}

// Raises the shown score only. GameScore, which SaveData writes, is left alone here, and the spray
// at a win relies on that.
void GameController::UpdateScore(Vec3 pos, int value, float delay) {
    if (!game_) return;  // no level is being played
    hexpop::Game& game = *game_;
    game.Score += value;
    int t2 = ratingScores.size() > 1 ? ratingScores[1] : 0;
    int t3 = ratingScores.size() > 2 ? ratingScores[2] : 1;
    float percent = 1;
    if (game.Score < t3) {
        game.Rate = game.Score >= t2 ? 2 : 1;
        // How full the rating bar is: with a top threshold of 6000, a score of 3000 gives 0.5.
        // From the threshold upwards it stays at 1.
        percent = static_cast<float>(game.Score) / static_cast<float>(t3);
    } else {
        game.Rate = 3;
    }
    if (!gameUI) return;
    gameUI->UpdateScore(game.Score, value, delay);
    gameUI->UpdateRating(percent, delay);
    gameUI->ShowScoreText(pos, value, delay);
}

// Scores a ball that lands in a bag. With thresholds of 3600, 4800 and 6000, a score of 5000 gives
// two stars and a bar of about 0.83.
void GameController::UpdateScoreBallHitBag(float posx, int value, float delay) {
    if (!game_) return;  // no level is being played
    hexpop::Game& game = *game_;
    game.Score += value;
    int t1 = ratingScores.size() > 0 ? ratingScores[0] : 0;
    int t2 = ratingScores.size() > 1 ? ratingScores[1] : 0;
    int t3 = ratingScores.size() > 2 ? ratingScores[2] : 1;
    if (game.Score >= t3)
        game.Rate = 3;
    else if (game.Score >= t2)
        game.Rate = 2;
    else if (game.Score >= t1)
        game.Rate = 1;
    // Only a landing brings the saved score up to the shown one.
    GameScore = std::max(GameScore, game.Score);
    // Keeps the highest rating reached so far, as the line above does for the score.
    GameRate = std::max(GameRate, game.Rate);
    float percent = game.Rate == 3 ? 1.0f : static_cast<float>(game.Score) / static_cast<float>(t3);
    if (!gameUI) return;
    gameUI->UpdateScore(game.Score, value, delay);
    gameUI->UpdateRating(percent, delay);
    gameUI->ShowScoreTextOnBag(posx, value, delay);
}

// --- Balls and targets -------------------------------------------------------------------------------

void GameController::UpdateCurrentBall(int value) {
    if (!game_) return;  // no level is being played
    // A value of 0 is a valid call: it changes nothing and just refreshes the HUD, as
    // OnCameraArrived and OnSaveMeDone do.
    game_->CurrentBallCount += value;
    if (!gameUI) return;
    gameUI->UpdateTotalBallCount(game_->CurrentBallCount);
    // On the last ball of a big level the bar is drawn full; it offers nothing.
    if (game_->CurrentBallCount <= 1 && !isAvailablePowerBall && totalBallInLevel > 100)
        gameUI->UpdateCombo(1.0f);
}

void GameController::plusBalls(int count) {
    if (!game_) return;  // no level is being played
    // The old count is kept because it decides below whether the cannon had run dry.
    int before = game_->CurrentBallCount;
    game_->CurrentBallCount = before + count;
    if (gameUI) {
        gameUI->UpdateTotalBallCount(game_->CurrentBallCount);
        gameUI->scaleEffectTotalBall();
    }
    playClip(gameClip(&GameSfxController::SfxPlus, "SfxPlus"));
    if (CannonController* gun = cannon()) {
        // With no balls left before the bonus, the cannon has nothing loaded and must prepare
        // again. The new count is already set by then.
        if (before <= 0) gun->checkPrepareWhenPlus3Ball();
        gun->setActiveMainGuiline();
        gun->myResetShot();
    }
}

void GameController::minusBalls(int count, bool showGuideWhenFew) {
    if (!game_) return;  // no level is being played
    game_->CurrentBallCount -= count;
    // The count stops at zero, so taking three balls from a player with two leaves none, and the
    // balls waiting in the cannon are removed too.
    if (game_->CurrentBallCount <= 0) {
        game_->CurrentBallCount = 0;
        if (cannon()) cannon()->removeAllBallFromStoreCannon();
    }
    if (gameUI) {
        gameUI->UpdateTotalBallCount(game_->CurrentBallCount);
        gameUI->scaleEffectTotalBall();
    }
    playClip(gameClip(&GameSfxController::SfxMinus, "SfxMinus"));
    if (showGuideWhenFew && game_->CurrentBallCount <= 3 && cannon()) cannon()->setActiveMainGuiline();
    // Started on each loss of balls, even when some remain; the routine then ends by itself
    // without effect.
    scheduler().start(this, checkOutOfBalls(), "checkOutOfBalls");
}

// Ends the level as lost when no balls remain, but only after the board has settled and a second
// check has confirmed it.
Routine GameController::checkOutOfBalls() {
    co_await wait(1.2);
    // Pops still in progress hold _counter above zero and may yet bring balls or clear the last
    // target.
    co_await waitWhile([this] { return board() && board()->_counter > 0; });
    if (game_->CurrentBallCount > 0) co_return;
    co_await wait(1.0);
    // Balls that arrived during the last second (a plus bubble's token) still save the level.
    if (game_->CurrentBallCount > 0) co_return;
    EndGame(GameState::Lose);
}

// Spawned targets add to the count and cleared ones take from it. The total follows the highest
// count reached, so after five spawns and two clears the HUD shows 2 of 5.
void GameController::UpdateTargetBall(int value) {
    if (!game_) return;  // no level is being played
    hexpop::Game& game = *game_;
    game.TargetBallCount += value;
    game.TargetBallTotalCount = std::max(game.TargetBallTotalCount, game.TargetBallCount);
    if (game.TargetBallCount <= 0) {
        // Cancels this controller's waiting routines, among them checkOutOfBalls, so a level whose
        // last target fell to the last ball is not declared lost a moment later.
        scheduler().stopAll(this);
        isGameRunning = false;
        if (board()) board()->DestroyAllTheRest();
        if (cannon()) cannon()->waitBallEffectWhenNoMoreTarget();
    }
    if (gameUI)
        gameUI->UpdateTotalTargetCount(game.TargetBallTotalCount - game.TargetBallCount,
                                       game.TargetBallTotalCount);
}

// --- Level start -------------------------------------------------------------------------------------

void GameController::Start() {
    scheduler().start(this, levelStart(), "levelStart");
}

// Loads and builds the level in steps spread over frames. Each failure ends the routine after
// failLevelLoad, so StartGame runs only with a finished board.
Routine GameController::levelStart() {
    Analytics::Get().SetUserProperty("current_level", std::to_string(Global::Level));
    bgIndex = BackgroundIndex(Global::Level);
    if (gameUI) gameUI->SetUpBg(bgIndex);
    bgmIndex = MusicIndex(bgIndex, static_cast<int>(bgms.size()));
    playMusic();
    if (gameUI) {
        gameUI->UpdateScore(0, 0, 0);
        gameUI->UpdateTotalBallCount(0);
        gameUI->UpdateTotalTargetCount(0, 0);
    }
    willShowSaveMe = true;
    Level = Global::Level;
    // A file path given to the controller comes before the catalogue entry for the current level.
    LevelForPlay reading =
        levelFilePath.empty() ? LevelCatalogue::LoadForPlay(Level) : LevelForPlay::FromFile(levelFilePath);
    // The level is moved out of the reading, but the reading itself stays usable for the reasons
    // of a refusal below.
    levelData = std::move(reading.level);
    if (!levelData) {
        const std::string name = levelFilePath.empty() ? "Level " + std::to_string(Level) : levelFilePath;
        // The player's popup has room for the first reason; the log and the headless commands get all.
        failLevelLoad(name + " could not be loaded:\n" + reading.refusal(LevelChecker::MaxProblems + 1),
                      name + " could not be loaded:\n" + reading.refusal(1));
        co_return;
    }
    // Keeps the camera away from the field while the board is built; moveCameraDown later puts it
    // at its real starting height.
    if (CameraGame) CameraGame->setLocalPosition(CameraGame->localPosition() + Vec3{0, 10000, 0});
    isAvailablePowerBall = false;
    // The ball count must be adjusted before game_ is made, because the record copies it.
    if (Global::isUsingAIBalance && DataController::Instance)
        levelData->TotalBalls = AILevelManager::checkBalancingLevel(DataController::Instance->Store(), Level,
                                                                    levelData->TotalBalls, totalBallInLevel);
    int characterId = DataController::Instance ? DataController::Instance->Player.CharacterID : 0;
    // Must come before SetUpLevel: the board reports each target it spawns through
    // UpdateTargetBall, which ignores the report while game_ is empty.
    game_.emplace(Level, GameMode::Normal, static_cast<hexpop::Character>(characterId),
                  levelData->TotalBalls);
    spawnCharacter();
    // The board wears the ball skin the player chose in the shop.
    if (BubbleColorHelper::Instance && GeneralController::Instance)
        BubbleColorHelper::Instance->colorSprites = GeneralController::Instance->spritesBallSet;
    co_await endOfFrame();

    Global::heightTopBarInGame = 72.0f;  // the HUD's canvas is laid out in design units
    try {
        if (board()) board()->SetUpLevel(*levelData);
    } catch (const std::exception& e) {
        // The attempt ends here, with the message, rather than as a level without a board.
        failLevelLoad("Level " + std::to_string(Level) + " could not be set up: " + e.what());
        co_return;
    }
    if (DataController::Instance) {
        std::vector<int>& bullets = DataController::Instance->Player.SpecialBullets;
        // Slots left over from an earlier level are cleared first, so only the boosts picked for
        // this one fill them.
        std::fill(bullets.begin(), bullets.end(), 0);
        if (Global::GameBoosts) {
            game_->ActivateBoosts(*Global::GameBoosts, bullets);
            if (gameUI) gameUI->updateValueSlots();
        }
    }
    co_await wait(0.05);

    numBallRemain = numBallSpecUsed = totalBallSpecial = 0;
    StartGame();
}

void GameController::failLevelLoad(const std::string& message, const std::string& shortMessage) {
    // The player reads the message in the HUD, and a headless command prints it as its own error;
    // the log keeps it for diagnosis without saying it twice on the terminal.
    log::info(message);
    levelLoadFailure = message;
    // Without a separate short text the player sees the full message.
    if (gameUI) gameUI->ShowLevelLoadFailed(shortMessage.empty() ? message : shortMessage);
    // The message stays for two seconds, then the player is back on the map.
    scheduler().delay(
        this, 2.0, [this] { loadScene("MapLevelUnLimit"); }, "levelLoadFailed");
}

// Character stays null when the pool, the field or the template is missing. The level still plays,
// because playCharacter and the level event allow for that.
void GameController::spawnCharacter() {
    ObjectPoolManager* pools = ObjectPoolManager::Instance;
    std::string name = CharacterName(game_->Character);
    if (!pools || !characterField || !pools->pool().hasTemplate(name)) return;
    Character = pools->pool().spawn(name, characterField);
}

void GameController::StartGame() {
    // Read before play begins, so the end popup can tell whether this run beat the earlier record.
    if (DataController::Instance) bestScore = ReadBestScore(DataController::Instance->Store(), Level);
    isMoveCameraDone = false;
    SetUpStage();
    if (DataController::Instance)
        Global::data_collect_ev.ResetInNewLevel(DataController::Instance->Store(), now());
    if (AdManager::Instance) AdManager::Instance->RetryLoadAllAds();
}

void GameController::SetUpStage() {
    isClickedNextLevel = false;
    if (gameUI) gameUI->unLockPowerBar(false);
    // The cannon receives a pointer into game_, so the record must be filled by now, and
    // PrepareBall below must wait until the cannon has it.
    if (CannonController* gun = cannon()) gun->SetUpGame(&*game_);
    playCharacter("idle", true);
    if (CannonController* gun = cannon()) gun->PrepareBall();
    if (Level == 1 && board()) board()->resetLayerOrderSortAllBubble();
    // The cannon stays locked through the camera move and for one second after it; OnCameraArrived
    // sets up the release.
    if (CannonController* gun = cannon()) gun->LockShoot(true);
    moveCameraDown();
}

void GameController::moveCameraDown() {
    // Without a camera there is nothing to wait for, and play starts at once.
    if (!CameraGame) {
        OnCameraArrived();
        return;
    }
    float topY = board() ? board()->SpawnFieldTopPosY : 0;
    // Starts half a screen above row 0. At the fixed speed a start height of 900 takes half a
    // second, and a height below zero takes no time.
    float startY = topY + Constants::ScreenResolution.y * 0.5f;
    CameraGame->setLocalPosition({0, startY, 0});
    // A constant 1800 units per second, whatever the height of the board.
    float duration = std::max(startY, 0.0f) / 1800.0f;
    Engine::current()
        ->tweens()
        .localMove(*CameraGame, {0, 0, 0}, duration)
        .ease(Ease::Linear)
        .onComplete([this] { OnCameraArrived(); });
}

// Starts play once the camera rests in its final place. The steps that depend on the view, the
// bubble colliders and the distance used for scrolling, belong here and not in SetUpStage.
void GameController::OnCameraArrived() {
    if (board()) board()->enableBallCollidersInCamera();
    isGameRunning = true;
    readyCannon();
    if (cannon()) cannon()->ResetGuideLiners();
    UpdateCurrentBall(0);
    // Taken after the boosts have been applied, so the number includes their extra balls.
    totalBallForShoot = game_->CurrentBallCount;
    timeStartGame = now();
    if (board()) board()->SetCameraDistance();
    if (cannon()) cannon()->setStoreToFront();
    if (gameUI) {
        if (Global::turnOnAnimMonkeyPowerBall) gameUI->playAnimMonkeyReady();
        gameUI->setBagsOrderLayer(2);
        if (Level == 1) {
            log::debug("tutorial level 1-------------------");
            gameUI->hideAnimMonkey();
            gameUI->ShowTutPopup4();
        } else {
            gameUI->unLockPowerBar(true);
            if (Level == 2 && Global::turnOnAnimMonkeyPowerBall) gameUI->ShowTutPopup5();
        }
    }
    // The extra second keeps the cannon locked just after arrival, and the test for a level that
    // cannot be played waits until then too.
    scheduler().delay(
        this, 1.0,
        [this] {
            isMoveCameraDone = true;
            if (cannon()) cannon()->LockShoot(false);
            // A board without bubbles, or a level without balls, ends by the usual rules at once.
            const bool nothingToShoot = !IsBallAvailable();
            const bool nothingToClear = board() && board()->bubblesList.empty();
            if ((nothingToShoot || nothingToClear) && cannon()) cannon()->waitCheckCheckWinLose();
        },
        "unlockShoot");
}

void GameController::readyCannon() {
    CannonController* gun = cannon();
    if (!gun) return;
    gun->isPending = false;
    gun->SetUpStats();
    // Hanging the cannon on the camera lets it travel along when the board scrolls.
    if (CameraGame && gun->parent() != CameraGame) gun->setParent(CameraGame);
}

// --- End of a level ----------------------------------------------------------------------------------

void GameController::EndGame(GameState state) {
    if (gameUI) {
        gameUI->hideConfirmPopup();
        gameUI->closeSettingField();
    }
    // The level ends once: a later call still closes the open popups above but changes nothing
    // else. A continue after a loss sets the state back to Playing and so allows a second end.
    if (!game_ || game_->State != GameState::Playing) return;
    if (gameUI) {
        gameUI->showHandEffectClickBagOfMonkey(false);
        gameUI->hideBagOfMonkey();
        if (Global::turnOnAnimMonkeyPowerBall) gameUI->showHandPowerBall(false);
        gameUI->hideCoverBlackBG();
    }
    if (Level == 1 && board()) board()->resetLayerOrderSortAllBubble();
    // Read before SaveData, which may move the player's current level on.
    const int levelBefore = DataController::Instance ? DataController::Instance->Player.CurrentLevel : Level;
    const int bubblesLeft = board() ? static_cast<int>(board()->bubblesList.size()) : 0;
    isGameRunning = false;
    // Must be set before SaveData, which takes won or lost from it.
    game_->State = state;
    // Seconds become whole milliseconds: 42.5 seconds of play give 42500.
    timePlayGame = static_cast<std::int64_t>((now() - timeStartGame) * 1000.0);
    log::debug("Time play this level " + std::to_string(timePlayGame));
    if (gameUI && Global::turnOnAnimMonkeyPowerBall) gameUI->hideBagMonkey();

    if (state == GameState::Win) {
        // The remaining balls are saved at once; the spray only shows them being scored.
        if (game_->CurrentBallCount > 0) GameScore += game_->CurrentBallCount * game_->ScoreRemain;
        SaveData();
    }
    if (Global::isUsingAIBalance && DataController::Instance)
        AILevelManager::setParamLevelFinished(DataController::Instance->Store(), levelBefore,
                                              state == GameState::Win, true, totalBallInLevel, bubblesLeft,
                                              totalBallForShoot, game_->CurrentBallCount);
    if (state == GameState::Win) {
        isPlayerWin = 1;
        // Must come before the delays below, because it would cancel them as well.
        scheduler().stopAll(this);
        if (cannon()) cannon()->HideOnWin();
        playCharacter("win", false);
        numBallRemain = game_->CurrentBallCount;
        SendLevelRecord(true);
        if (game_->CurrentBallCount > 0) {
            // Kept as a copy, since launchSprayBall lowers CurrentBallCount with each counted
            // ball.
            int remaining = game_->CurrentBallCount;
            scheduler().delay(
                this, 0.5,
                [this, remaining] { scheduler().start(this, sprayRemainingBalls(remaining), "spray"); },
                "sprayRemainingBalls");
            // The spray opens the end popup itself when it has finished, so the shared delay below
            // is skipped.
            return;
        }
    } else {
        isPlayerWin = 0;
        playCharacter("lose", false);
        // The offer to continue comes once per level. Nothing is saved yet: OnSaveMeDone resumes
        // play, and OnSaveMeIgnored records the loss.
        if (willShowSaveMe) {
            willShowSaveMe = false;
            isGameRunning = true;
            if (gameUI)
                gameUI->ShowSaveMe(
                    10, [this] { OnSaveMeDone(); }, [this] { OnSaveMeIgnored(); });
            return;
        }
        // A final loss keeps neither score nor stars, so they are cleared before saving.
        game_->Score = game_->Rate = GameScore = GameRate = 0;
        SaveData();
    }
    scheduler().delay(
        this, 0.5,
        [this, state] {
            if (gameUI) gameUI->ShowGameEndState(state, game_->Rate, game_->Score, bestScore < game_->Score);
        },
        "showGameEndState");
}

// Launches the remaining balls first and then some extra ones for show. With 4 balls and 12 extras
// there are 16 launches with 15 gaps of 0.15 seconds, so 2.25 seconds in all.
Routine GameController::sprayRemainingBalls(int count) {
    if (SoundController::Instance) SoundController::Instance->StopMusic();
    playClip(gameClip(&GameSfxController::SfxLevelComplete, "SfxLevelComplete"));
    int fireworks = Random::game().range(10, 19);
    for (int i = 0; i < count + fireworks; ++i) {
        if (i > 0) co_await wait(0.15);
        launchSprayBall(i < count);
    }
    // Longer than the 0.4 seconds a ball flies, so the last counted ball has been scored before
    // the popup reads the score.
    co_await wait(0.7);
    if (gameUI) gameUI->ShowGameEndState(GameState::Win, game_->Rate, game_->Score, bestScore < game_->Score);
}

// A counted ball lowers the ball count now and adds its score on arrival; an uncounted one is only
// shown.
void GameController::launchSprayBall(bool counts) {
    // The balls fly to points of the upper screen: x within 0.4 of the width either side of the
    // centre, y between 0.4 and 0.8 of the height from the bottom.
    float x = units::kDesignWidth * (0.4f - 0.8f * Random::game().value());
    float y = units::kDesignHeight * (0.4f + 0.4f * Random::game().value()) - units::kDesignHeight * 0.5f;
    Vec3 target = (CameraGame ? CameraGame->position() : Vec3{}) + Vec3{x, y, 0};

    BaseBubble* ball = board() ? board()->SpawnBubbleOfType(BubbleType::Color, false) : nullptr;
    if (ball) {
        // The spawn marks board bubbles as hanging, but this one flies free and is not put into
        // the matrix.
        ball->IsHanging = false;
        ball->SetColor(RandomBubbleColor(Random::game()));
        if (CannonController* gun = cannon(); gun && gun->BulletBase)
            ball->setPosition(gun->BulletBase->position());
        if (ball->Collider) ball->Collider->setEnabled(counts);
        Engine::current()->tweens().move(*ball, target, 0.4f).ease(Ease::Linear);
        ball->OnShotEffect();
    }
    if (counts) UpdateCurrentBall(-1);
    playClip(gameClip(&GameSfxController::SfxCompleteBallFireworkFly, "SfxCompleteBallFireworkFly"));
    // The pool can hand the same entity out again during the flight, so the id is kept to
    // recognise this ball on arrival.
    std::uint64_t ballId = ball ? ball->id() : 0;
    scheduler().delay(
        this, 0.4,
        [this, ball, ballId, target, counts] {
            ObjectPoolManager* pools = ObjectPoolManager::Instance;
            if (board() && pools && pools->pool().hasTemplate(board()->explosionEffect))
                pools->pool().spawn(board()->explosionEffect, target, board()->spawnField);
            if (ball && ball->id() == ballId && ball->isActive()) ball->KillWhenEndGame();
            // Adds to the shown score only. EndGame has already put the same points into
            // GameScore, so they are not saved twice.
            if (counts) UpdateScore(target, game_->ScoreRemain, 0);
            if (GameSfxController::Instance)
                playClip(PickClip(GameSfxController::Instance->SfxCompleteBallXs));
        },
        "sprayBallArrives");
}

// Resumes a lost level with five more balls. The state and the count are set before the cannon is
// set up again, because it loads from this record.
void GameController::OnSaveMeDone() {
    if (!game_) return;  // no level is being played
    // Clears what is still pending from the lost attempt; the delay started further down comes
    // after this and survives.
    scheduler().stopAll(this);
    game_->State = GameState::Playing;
    game_->CurrentBallCount += 5;
    if (gameUI) gameUI->scaleEffectTotalBall();
    if (CannonController* gun = cannon()) gun->SetUpGame(&*game_);
    readyCannon();
    if (CannonController* gun = cannon()) gun->PrepareBall();
    UpdateCurrentBall(0);
    scheduler().delay(
        this, 0.2, [this] { isGameRunning = true; }, "resumeAfterContinue");
    playCharacter("idle", true);
    if (CannonController* gun = cannon()) {
        gun->ResetGuideLiners();
        gun->setActiveGuideLine0();
        if (Level == 1 && gun->actionResetHighLightBalls) gun->actionResetHighLightBalls();
    }
    playMusic();
}

// Closes the loss that EndGame left open. The state is still Lose from there, so SaveData records
// the level as not won.
void GameController::OnSaveMeIgnored() {
    if (!game_) return;  // no level is being played
    if (gameUI) gameUI->hidePopupToast();
    isGameRunning = false;
    game_->Score = game_->Rate = GameScore = GameRate = 0;
    SaveData();
    if (cannon()) cannon()->removeAllBallFromStoreCannon();
    if (gameUI) gameUI->ShowGameEndState(GameState::Lose, 0, 0, false);
}

void GameController::SaveData() {
    if (!DataController::Instance || !game_) {
        log::warning("SaveData without a player record");
        return;
    }
    // The score comes from GameScore and the stars from the rate in game_, so callers must bring
    // both up to date before saving.
    FinishedLevel result;
    result.level = Level;
    result.won = game_->State == GameState::Win;
    result.score = GameScore;
    result.stars = game_->Rate;
    result.bestScoreAtStart = bestScore;
    RecordFinishedLevel(*DataController::Instance, result);
}

// --- Leaving the scene -------------------------------------------------------------------------------

void GameController::OnReplayButton() {
    playClip(uiClip(&UISfxController::SfxButton, "SfxButton"));
    // A finished level restarts without asking; one still in play asks first and saves the
    // player's data before it is given up.
    if (game_ && game_->State != GameState::Playing) {
        Restart();
        return;
    }
    if (!gameUI) return;
    gameUI->ShowConfirmPopup("Replay?", [this] {
        if (DataController::Instance) DataController::Instance->SaveLocal();
        Restart();
    });
}

void GameController::QuitGame() {
    playClip(uiClip(&UISfxController::SfxQuitGamePopup, "SfxQuitGamePopup"));
    if (!gameUI) return;
    gameUI->ShowConfirmPopup("QUIT GAME?", [this] {
        if (DataController::Instance) DataController::Instance->SaveLocal();
        BackToHome();
    });
}

void GameController::Restart() {
    // The event is logged before the scene changes, since it reads its values from this
    // controller.
    LogLevelFinishEvent(ActionRestart);
    loadScene("Game");
}

void GameController::NextLevel() {
    // The scene may take a moment to change. A second tap in that time would raise Global::Level
    // again and skip a level.
    if (isClickedNextLevel) return;
    isClickedNextLevel = true;
    if (SoundController::Instance) {
        SoundController::Instance->StopMusic();
        SoundController::Instance->StopSoundEffect();
    }
    playClip(uiClip(&UISfxController::SfxNextButton, "SfxNextButton"));
    DoNextLevel();
}

void GameController::DoNextLevel() {
    // Logged before the level number goes up, so the event names the level just finished.
    LogLevelFinishEvent(ActionNextLevel);
    Global::Level += 1;
    loadScene("Game");
}

void GameController::BackToHome() {
    LogLevelFinishEvent(ActionBackToMap);
    loadScene("MapLevelUnLimit");
}

void GameController::loadScene(const std::string& name) {
    UIController::Switch(name);
}

// Unlike LogLevelFinishEvent, which reports what the player does next, this is sent from EndGame
// as soon as the level is won.
void GameController::SendLevelRecord(bool isWin) {
    if (!DataController::Instance) return;
    Global::data_collect_ev.logAnalyticsEvent(DataController::Instance->Store(), isWin, now(),
                                              board() ? board()->totalBallDestroyed : 0);
}

// Describes the finished level together with the action that leaves it. The character name is
// empty when none was spawned, and the special balls left are the total less those used.
void GameController::LogLevelFinishEvent(int actionCode) {
    std::vector<AnalyticsParam> params = {
        {"level_finish_state_finished", std::int64_t{Global::Level}},
        {"level_finish_state_value", std::int64_t{isPlayerWin}},
        {"time_level_play_value", std::int64_t{timePlayGame}},
        {"level_character_name", Character ? Character->name() : std::string{}},
        {"level_finish_state_user_do", std::int64_t{actionCode}},
        {"level_finish_state_score", std::int64_t{GameScore}},
        {"level_finish_state_stars", std::int64_t{GameRate}},
        {"level_finish_numball_remain", std::int64_t{numBallRemain}},
        {"level_finish_numballspec_remain", std::int64_t{totalBallSpecial - numBallSpecUsed}},
        {"level_finish_numballspec_used", std::int64_t{numBallSpecUsed}},
        {"level_finish_state_track_row_analyze",
         board() ? board()->getStringTrackRowAnalyze() : std::string{}},
    };
    Analytics::Get().LogEvent("level_finish_state", params);
}

// --- Presentation ------------------------------------------------------------------------------------

void GameController::ChangeBgBrightness(bool isDark) {
    if (gameUI) gameUI->ChangeBgBrightness(isDark);
}

void GameController::showConfettiEffect() {
    if (gameUI) gameUI->showConfettiEffect();
}

void GameController::showTextEffect(int index) {
    // One clip is picked from the set for each call, so the voice can vary while the text follows
    // the index.
    if (UISfxController::Instance) playClip(PickClip(UISfxController::Instance->SfxVoiceVictory));
    if (gameUI) gameUI->showTextEffect(index);
}

void GameController::playMusic() {
    // Without tracks bgmIndex is still 0, which would read past the end of the empty list.
    if (bgms.empty() || !SoundController::Instance) return;
    SoundController::Instance->PlayMusic(bgms[bgmIndex]);
}

void GameController::playClip(const std::string& clip) {
    // An empty clip name is skipped without a message, so a sound that has not been set stays
    // silent.
    if (SoundController::Instance && !clip.empty()) SoundController::Instance->PlaySingle(clip);
}

void GameController::playCharacter(const std::string& animation, bool loop) {
    // Character is held as a plain node, and one that is not a BaseCharacter or has no animation
    // controller simply does not animate.
    auto* character = dynamic_cast<BaseCharacter*>(Character);
    if (!character || !character->AnimController) return;
    std::string clip = animation;
    // "win" is not played as a clip name: one of the character's own win clips is drawn at random,
    // and with none listed the current animation goes on.
    if (animation == "win") {
        if (character->WinAnims.empty()) return;
        clip = character->WinAnims[Random::game().range(0, static_cast<int>(character->WinAnims.size()))];
    }
    character->AnimController->PlayAnim(clip, loop);
}

}  // namespace hexpop
