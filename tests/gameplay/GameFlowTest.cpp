// The flow of a level: start, end as won or lost, the one continue, saving and leaving the scene.
#include <gtest/gtest.h>

#include "gameplay/GameFlowFixture.h"
#include "levels/AILevelManager.h"
#include "platform/LogCapture.h"
#include "progress/PersistedKeys.h"
#include "screens/ContinueOffer.h"
#include "services/FakeAudioBackend.h"
#include "services/SoundController.h"

namespace hexpop {
namespace {

using testing::GameFlowTest;
using testing::LevelXml;

TEST_F(GameFlowTest, BackgroundChangesEveryTenLevelsAndMusicFollowsIt) {
    // The expected values follow ((level - 1) / 10) % 5: level 41 gives 40 / 10 = 4, level 51
    // gives 5 % 5 = 0 and level 1000 gives 99 % 5 = 4.
    const std::pair<int, int> backgrounds[] = {{1, 0},  {10, 0}, {11, 1}, {20, 1},  {41, 4},
                                               {50, 4}, {51, 0}, {60, 0}, {1000, 4}};
    for (auto [level, background] : backgrounds)
        EXPECT_EQ(GameController::BackgroundIndex(level), background) << "level " << level;
    // With 3 tracks the index stops at the last one, so backgrounds 2, 3 and 4 share track 2.
    const std::pair<int, int> tracks[] = {{0, 0}, {2, 2}, {3, 2}, {4, 2}};
    for (auto [background, track] : tracks)
        EXPECT_EQ(GameController::MusicIndex(background, 3), track) << "background " << background;

    testing::FakeAudioBackend audio;
    SoundController sound(&audio, &store);
    writeLevel(45, LevelXml(20, 3));
    startLevel(45);
    EXPECT_EQ(hud.background, 4);
    EXPECT_EQ(audio.music, "bgm_game_2");
    EXPECT_EQ(analytics.properties, (std::vector<std::string>{"current_level=45"}));
}

TEST_F(GameFlowTest, TheStartShowsZeroCountsThenTheBallsWhenThePlayBegins) {
    writeLevel(3, LevelXml(22, 3));
    startLevel(3);
    const std::vector<std::string>& calls = hud.calls();
    // Gives the position of the first such call, or the length of the list when there is none, so
    // a zero-count call that was never made fails its comparison.
    auto at = [&](const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) - calls.begin();
    };
    EXPECT_LT(at("UpdateTotalTargetCount(0, 0)"), at("UpdateTotalBallCount(22)"));
    EXPECT_LT(at("UpdateTotalBallCount(0)"), at("UpdateTotalBallCount(22)"));
    EXPECT_TRUE(flow->isGameRunning);
    EXPECT_EQ(flow->totalBallForShoot, 22);
    EXPECT_EQ(store.GetInt("data_collect_ev_total_playing_times3"), 1);
    // startLevel has run only 0.2 s, so play is already on while this flag is still false; it
    // follows within the next second.
    EXPECT_FALSE(flow->isMoveCameraDone);
    engine.runFor(1.0);
    EXPECT_TRUE(flow->isMoveCameraDone);
}

TEST_F(GameFlowTest, AMissingLevelFileEndsTheAttemptWithAMessageAndReturnsToTheMap) {
    LogCapture log;
    startLevel(404);
    EXPECT_FALSE(flow->hasGame());
    EXPECT_FALSE(flow->isGameRunning);
    ASSERT_TRUE(hud.loadFailure.has_value());
    EXPECT_NE(hud.loadFailure->find("Level 404"), std::string::npos);
    EXPECT_TRUE(log.contains("Levels/Level404"));
    // Calls from the rest of the scene find no level and change nothing.
    flow->GainBubbleScore(3, true, {}, 0);
    flow->minus5Ball();
    flow->UpdateTargetBall(-1);
    flow->EndGame(GameState::Lose);
    EXPECT_EQ(hud.count("ShowSaveMe"), 0);
    // The return to the map is delayed: not yet loaded 0.2 s into the attempt, loaded exactly once
    // 2 s later.
    EXPECT_EQ(mapScenesLoaded, 0);
    engine.runFor(2.0);
    EXPECT_EQ(mapScenesLoaded, 1);
}

TEST_F(GameFlowTest, AnUnreadableLevelFileIsTreatedAsMissing) {
    // TotalBalls holds text instead of a number, so the file exists but cannot be read as a level.
    writeLevel(405, "<Level><TotalBalls>many</TotalBalls></Level>");
    startLevel(405);
    EXPECT_FALSE(flow->hasGame());
    EXPECT_TRUE(hud.loadFailure.has_value());
}

TEST_F(GameFlowTest, AWinWithBallsLeftSavesTheBonusAtOnceAndSpraysItOnTheHud) {
    playLevel(7, 7, 80);
    flow->UpdateScore({}, 3000, 0);
    flow->UpdateScoreBallHitBag(0, 200, 0);
    ASSERT_EQ(flow->GameScore, 3200);

    flow->EndGame(GameState::Win);
    // Each of the 7 unused balls is worth 250, so 7 * 250 = 1750 is added, and the store holds the
    // full 4950 before the spray has run a single frame.
    EXPECT_EQ(flow->GameScore, 3200 + 1750);
    EXPECT_EQ(store.GetInt("scorelevel7"), 4950);
    EXPECT_EQ(analytics.levelRecords(), (std::vector<bool>{true}));
    EXPECT_EQ(flow->numBallRemain, 7);

    hud.clear();
    engine.runFor(6.0);
    EXPECT_EQ(hud.count("ShowScoreText"), 7);
    EXPECT_EQ(game().Score, 3200 + 1750);
    EXPECT_EQ(hud.ballCount, 0);
    ASSERT_EQ(hud.endStates.size(), 1u);
    EXPECT_EQ(hud.endStates[0].state, GameState::Win);
    EXPECT_EQ(hud.endStates[0].score, 4950);
    EXPECT_TRUE(hud.endStates[0].isHighestScore);
}

TEST_F(GameFlowTest, AWinWithNoBallsLeftShowsTheEndStateHalfASecondLater) {
    playLevel(7, 1, 80);
    // Uses up the only ball, so there is no bonus to spray and the end state is due after 0.5 s:
    // absent at 0.45, present at 0.55.
    flow->UpdateCurrentBall(-1);
    flow->EndGame(GameState::Win);
    engine.runFor(0.45);
    EXPECT_TRUE(hud.endStates.empty());
    engine.runFor(0.1);
    ASSERT_EQ(hud.endStates.size(), 1u);
    EXPECT_EQ(hud.count("ShowScoreText"), 0);
}

TEST_F(GameFlowTest, TheContinueIsOfferedOnceAndASecondLossSavesZero) {
    playLevel(14, 3, 40);
    flow->UpdateScore({}, 2000, 0);
    flow->UpdateScoreBallHitBag(0, 200, 0);

    flow->EndGame(GameState::Lose);
    EXPECT_EQ(hud.count("ShowSaveMe"), 1);
    EXPECT_EQ(hud.last("ShowSaveMe"), "10");
    EXPECT_TRUE(flow->isGameRunning);  // while the offer is open
    // No rating is saved while the offer is open, since accepting it turns this loss back into
    // play.
    EXPECT_FALSE(store.HasKey("ratelevel14"));
    EXPECT_EQ(flow->isPlayerWin, 0);

    ASSERT_TRUE(hud.acceptContinue());
    EXPECT_EQ(game().State, GameState::Playing);
    EXPECT_EQ(game().CurrentBallCount, 3 + 5);
    EXPECT_EQ(hud.ballCount, 8);
    engine.runFor(0.3);
    EXPECT_TRUE(flow->isGameRunning);

    flow->EndGame(GameState::Lose);
    EXPECT_EQ(hud.count("ShowSaveMe"), 1);
    EXPECT_EQ(game().Score, 0);
    EXPECT_EQ(flow->GameScore, 0);
    // The default of -1 tells a stored 0 from a missing key. The score key, in contrast, is not
    // written for this loss.
    EXPECT_EQ(store.GetInt("ratelevel14", -1), 0);
    EXPECT_FALSE(store.HasKey("scorelevel14"));
    EXPECT_EQ(store.durableInt("ratelevel14"), 0);
    engine.runFor(0.6);
    ASSERT_EQ(hud.endStates.size(), 1u);
    EXPECT_EQ(hud.endStates[0].state, GameState::Lose);
    EXPECT_EQ(hud.endStates[0].score, 0);
    // One record for two losses: the first was not final, because the continue was accepted.
    EXPECT_EQ(analytics.levelRecords(), (std::vector<bool>{false}));
}

TEST_F(GameFlowTest, ALossSavedByTheContinueThenWonSendsOnlyTheWin) {
    playLevel(15, 3, 40);
    flow->EndGame(GameState::Lose);
    ASSERT_TRUE(hud.acceptContinue());
    engine.runFor(0.3);
    flow->EndGame(GameState::Win);
    engine.runFor(1.0);
    EXPECT_EQ(analytics.levelRecords(), (std::vector<bool>{true}));
    EXPECT_EQ(store.GetInt("data_collect_ev_total_lose15"), 0);
}

TEST_F(GameFlowTest, DecliningTheContinueEndsTheLevelWithNothing) {
    playLevel(14, 3, 40);
    flow->UpdateScore({}, 2000, 0);
    flow->EndGame(GameState::Lose);
    ASSERT_TRUE(hud.declineContinue());
    EXPECT_FALSE(flow->isGameRunning);
    EXPECT_EQ(game().Rate, 0);
    EXPECT_EQ(store.durableInt("ratelevel14"), 0);
    // The end state is there without running the engine: declining shows it at once, unlike the
    // half second after a second loss.
    ASSERT_EQ(hud.endStates.size(), 1u);
    EXPECT_EQ(hud.endStates[0].rating, 0);
    EXPECT_FALSE(hud.endStates[0].isHighestScore);
}

TEST_F(GameFlowTest, AScriptedOfferAnswersAfterItsThinkingTime) {
    // The answer comes 1 s after opening, so the level stays in Lose until then and is back in
    // play at 1.1 s with 3 + 5 = 8 balls.
    ScriptedContinueOffer offer(ScriptedContinueOffer::Answer::Accept, 1.0);
    hud.continueOffer = &offer;
    playLevel(14, 3, 40);
    flow->EndGame(GameState::Lose);
    EXPECT_EQ(game().State, GameState::Lose);
    engine.runFor(1.1);
    EXPECT_EQ(game().State, GameState::Playing);
    EXPECT_EQ(game().CurrentBallCount, 8);

    // This answer must go unused: the one continue is spent, so the second loss leads to the end
    // state and timesOpened stays 1.
    offer.setAnswer(ScriptedContinueOffer::Answer::Decline);
    flow->EndGame(GameState::Lose);
    engine.runFor(2.0);
    EXPECT_EQ(offer.timesOpened(), 1);
    EXPECT_EQ(hud.endStates.size(), 1u);
}

TEST_F(GameFlowTest, ASecondEndGameOnlyClosesThePopups) {
    playLevel(15, 3, 40);
    flow->EndGame(GameState::Win);
    int saves = store.flushes;
    hud.clear();
    flow->EndGame(GameState::Lose);
    EXPECT_EQ(game().State, GameState::Win);
    EXPECT_EQ(store.flushes, saves);
    EXPECT_EQ(hud.calls(), (std::vector<std::string>{"hideConfirmPopup()", "closeSettingField()"}));
}

TEST_F(GameFlowTest, SavingAWinWritesTheProgressKeysAndFlushes) {
    // Puts the player at level 30 in memory, then empties the store, so that the keys listed at
    // the end come from this attempt; levelpass alone is written back first.
    store.SetInt("levelpass", 30);
    store.SetInt("currentlevel", 30);
    data.LoadLocal();
    store.live.clear();
    store.SetInt("levelpass", 30);

    playLevel(12, 0, 20);
    flow->UpdateScore({}, 2000, 0);
    flow->UpdateScoreBallHitBag(0, 200, 0);
    flow->EndGame(GameState::Win);
    EXPECT_EQ(data.Player.CurrentLevel, 30);  // replaying an old level lowers nothing
    EXPECT_EQ(store.GetInt("levelpass"), 30);
    EXPECT_EQ(store.durableInt("scorelevel12"), 2200);
    EXPECT_EQ(store.durableInt("ratelevel12"), game().Rate);
    EXPECT_EQ(store.durableInt("currentlevel"), 30);
    std::vector<std::string> keys;
    for (const auto& [key, value] : store.live)
        if (key.rfind("data_collect_ev", 0) != 0) keys.push_back(key);  // the analytics totals aside
    // currentlevel is present although the store was emptied, so saving writes the player's
    // progress even when the win did not change it. Comparing the whole list also catches a stray
    // extra key.
    EXPECT_EQ(keys, (std::vector<std::string>{"CurrentScene", "currentlevel", "levelpass", "ratelevel12",
                                              "scorelevel12"}));
}

TEST_F(GameFlowTest, WinningTheFrontierLevelUnlocksTheNext) {
    // Level 1 is the highest level this new player has reached, so winning it moves both progress
    // keys to 2.
    playLevel(1, 0, 20);
    EXPECT_EQ(data.Player.CurrentLevel, 1);
    flow->EndGame(GameState::Win);
    EXPECT_EQ(data.Player.CurrentLevel, 2);
    EXPECT_EQ(store.durableInt("levelpass"), 2);
    EXPECT_EQ(store.durableInt("currentlevel"), 2);
}

TEST_F(GameFlowTest, TheNextLevelButtonPressedTwiceLoadsOnce) {
    playLevel(20, 0, 20);
    flow->EndGame(GameState::Win);
    flow->NextLevel();
    // The second press must change nothing: a repeat would take the level to 22 and send the
    // finish event again.
    flow->NextLevel();
    EXPECT_EQ(Global::Level, 21);
    engine.runFrames(1);
    EXPECT_EQ(gameScenesLoaded, 1);
    EXPECT_EQ(analytics.named("level_finish_state").size(), 1u);
}

TEST_F(GameFlowTest, TheLevelFinishEventCarriesElevenValuesInOrder) {
    playLevel(16, 2, 20);
    // Runs frame by frame to 83.7 s of play, which the event reports as 83700; the 1e-9 absorbs
    // rounding in the summed frame times, which could otherwise add one frame.
    while (engine.time() - flow->timeStartGame < 83.7 - 1e-9)
        engine.runFrames(1);
    flow->UpdateScoreBallHitBag(0, 200, 0);
    flow->numBallSpecUsed = 1;
    flow->totalBallSpecial = 3;
    flow->EndGame(GameState::Win);
    flow->Restart();
    ASSERT_EQ(analytics.named("level_finish_state").size(), 1u);
    // Comparing whole vectors makes names, order and value types count. The score is 200 plus 2
    // unused balls at 250 each, and 3 special balls less 1 used leave 2.
    std::vector<AnalyticsParam> expected = {
        {"level_finish_state_finished", std::int64_t{16}},
        {"level_finish_state_value", std::int64_t{1}},
        {"time_level_play_value", std::int64_t{83700}},
        {"level_character_name", std::string{}},
        {"level_finish_state_user_do", std::int64_t{3}},
        {"level_finish_state_score", std::int64_t{200 + 500}},
        {"level_finish_state_stars", std::int64_t{0}},
        {"level_finish_numball_remain", std::int64_t{2}},
        {"level_finish_numballspec_remain", std::int64_t{2}},
        {"level_finish_numballspec_used", std::int64_t{1}},
        {"level_finish_state_track_row_analyze", std::string{}},
    };
    EXPECT_EQ(analytics.named("level_finish_state")[0].params, expected);
}

TEST_F(GameFlowTest, ReplayAsksWhilePlayingAndRestartsAtOnceAfterTheEnd) {
    playLevel(17, 5, 20);
    flow->OnReplayButton();
    EXPECT_EQ(hud.last("ShowConfirmPopup"), "Replay?");
    // Opening the popup loads nothing; the scene changes only after confirm, on the next frame.
    engine.runFrames(1);
    EXPECT_EQ(gameScenesLoaded, 0);
    ASSERT_TRUE(hud.confirm());
    engine.runFrames(1);
    EXPECT_EQ(gameScenesLoaded, 1);

    flow->QuitGame();
    EXPECT_EQ(hud.last("ShowConfirmPopup"), "QUIT GAME?");
    ASSERT_TRUE(hud.confirm());
    engine.runFrames(1);
    EXPECT_EQ(mapScenesLoaded, 1);
}

TEST_F(GameFlowTest, AdaptiveDifficultyGivesFewerShotsAfterAnEasyWinAndIsSilentWhenOff) {
    // The switch and the manager's history are static and outlive a test, so each half resets the
    // history first, and the test ends with the switch off.
    Global::isUsingAIBalance = true;
    AILevelManager::Reset();
    playLevel(3, 20, 20);
    flow->EndGame(GameState::Win);  // every shot left over
    engine.runFor(3.0);
    // The file asks for 21 shots; after a win with all 20 left over, the flow cuts that to the
    // lowest allowed, 21 / 3 = 7.
    writeLevel(4, LevelXml(21, 3));
    startLevel(4);
    EXPECT_EQ(flow->totalBallForShoot, 7) << "a third of the file's 21, the floor";

    // Makes all 7 shots count as used, which is the number the loss records in
    // countShootBallLastLevel.
    game().CurrentBallCount = 0;
    flow->EndGame(GameState::Lose);  // recorded before the continue is offered
    EXPECT_EQ(store.GetInt("countTotalPlay"), 2);
    EXPECT_EQ(store.GetInt("countLastLevelWinFail"), -1);
    EXPECT_EQ(store.GetInt("countShootBallLastLevel"), 7);

    Global::isUsingAIBalance = false;
    AILevelManager::Reset();
    store.live.clear();
    playLevel(6, 20, 20);
    flow->EndGame(GameState::Win);
    EXPECT_EQ(flow->totalBallForShoot, 20);
    for (const auto& [key, value] : store.live)
        EXPECT_EQ(key.rfind("count", 0), std::string::npos) << key << " written with the switch off";
}

}  // namespace
}  // namespace hexpop
