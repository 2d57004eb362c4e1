// The level record's rules: star thresholds, shown and saved score, balls, targets and boosts.
#include <gtest/gtest.h>

#include "gameplay/BubbleController.h"
#include "gameplay/GameFlowFixture.h"

namespace hexpop {
namespace {

using testing::GameFlowTest;
using testing::LevelXml;

// The last argument fills both the current and the total count, so a new record has no ball spent.
TEST(GameRecord, StartsWithTheGivenBallsAndTheFixedScoreValues) {
    Game game(7, GameMode::Normal, Character::Hamster, 25);
    EXPECT_EQ(game.CurrentBallCount, 25);
    EXPECT_EQ(game.TotalBallCount, 25);
    EXPECT_EQ(game.StoreBallCount, 2);
    EXPECT_EQ(game.ScoreExplosion, 100);
    EXPECT_EQ(game.ScoreDrop, 200);
    EXPECT_EQ(game.ScoreRemain, 250);
    EXPECT_EQ(game.State, GameState::Playing);
    EXPECT_EQ(CharacterName(game.Character), "Hamster");
}

// Hammer is listed twice, yet slot 15 ends at 1: a repeated boost does not stack. Plus3 raises
// both counts alike, 25 + 3 = 28.
TEST(GameRecord, BoostsAddThreeBallsAndGiveExactlyOneBulletOfEachKind) {
    Game game(3, GameMode::Normal, Character::Hamster, 25);
    std::vector<int> bullets(46, 0);
    Global::GameBoosts =
        std::vector<GameBoost>{GameBoost::Plus3, GameBoost::Hammer, GameBoost::Hammer, GameBoost::Rainbow};
    game.ActivateBoosts(*Global::GameBoosts, bullets);
    EXPECT_EQ(game.TotalBallCount, 28);
    EXPECT_EQ(game.CurrentBallCount, 28);
    EXPECT_EQ(bullets[15], 1);  // Hammer
    EXPECT_EQ(bullets[18], 1);  // Rainbow
    EXPECT_EQ(bullets[19] + bullets[23] + bullets[17], 0);
    // Applying the boosts empties the list but leaves the optional engaged, so applying them again
    // would find nothing to give.
    ASSERT_TRUE(Global::GameBoosts.has_value());
    EXPECT_TRUE(Global::GameBoosts->empty());
    // The list is global and outlives this test; a later test in the same process would otherwise
    // start with it engaged.
    Global::GameBoosts.reset();
}

// The top threshold is 150 points a bubble and the lower two are 0.6 and 0.8 of it: 7 bubbles give
// 1050, 630 and 840. With no bubbles the top one is 1, not 0.
TEST_F(GameFlowTest, StarThresholdsFollowTheBubbleCount) {
    struct Case {
        int bubbles;
        std::vector<int> thresholds;
    };
    const Case cases[] = {{0, {0, 0, 1}}, {80, {7200, 9600, 12000}}, {7, {630, 840, 1050}}};
    writeLevel(5, LevelXml(20, 3));
    startLevel(5);
    for (const Case& c : cases) {
        flow->setRatingScore(c.bubbles);
        EXPECT_EQ(flow->ratingScores, c.thresholds) << c.bubbles << " bubbles";
        EXPECT_EQ(flow->levelData->RatingScores, c.thresholds);
    }
    // The HUD gets the thresholds as shares of the top one, here from the last case: 630 / 1050 =
    // 0.6.
    EXPECT_EQ(hud.last("SetUpRatingScores"), "0.6, 0.8, 1");
}

TEST_F(GameFlowTest, ALevelWithoutRatingScoresGetsItsThresholds) {
    writeLevel(6, LevelXml(20, 3, /*withRatingScores=*/false));
    startLevel(6);
    ASSERT_TRUE(flow->hasGame());
    EXPECT_FALSE(flow->levelData->RatingScores.has_value());

    flow->setRatingScore(80);
    ASSERT_TRUE(flow->levelData->RatingScores.has_value());
    EXPECT_EQ(*flow->levelData->RatingScores, (std::vector<int>{7200, 9600, 12000}));
    // Three pops make 300 points, far below 7200, and still earn a star, now that the level has
    // thresholds to compare with.
    flow->GainBubbleScore(3, true, {}, 0);
    EXPECT_EQ(game().Rate, 1);
}

// With 80 bubbles the thresholds are 7200, 9600 and 12000. The flag given to GainBubbleScore picks
// the value of a bubble: true counts 100 for a pop, false 200 for a drop.
TEST_F(GameFlowTest, PopsRaiseTheShownScoreAndStarsButNotTheSavedScore) {
    playLevel(8, 30, 80);
    flow->GainBubbleScore(3, true, {10, 20, 0}, 0.1f);
    EXPECT_EQ(game().Score, 300);
    EXPECT_EQ(game().Rate, 1);  // one star from the first pop on
    EXPECT_EQ(flow->GameScore, 0);
    EXPECT_EQ(hud.last("UpdateScore"), "300, 300, 0.1");
    EXPECT_EQ(hud.last("ShowScoreText"), "(10 20), 300, 0.1");
    EXPECT_FLOAT_EQ(hud.ratingPercent, 300.0f / 12000.0f);

    // Brings the score to exactly 9600, which shows that reaching a threshold is enough for its
    // star.
    flow->UpdateScore({}, 9600 - 300, 0);
    EXPECT_EQ(game().Rate, 2);
    flow->GainBubbleScore(12, false, {}, 0);  // twelve drops: 2400
    EXPECT_EQ(game().Score, 12000);
    EXPECT_EQ(game().Rate, 3);
    EXPECT_FLOAT_EQ(hud.ratingPercent, 1.0f);
    EXPECT_EQ(flow->GameScore, 0);
}

// A landing copies the whole shown score into the saved one, not just its own points, and takes
// the stars from the thresholds alone. This differs from a pop, which gives the first star at
// once.
TEST_F(GameFlowTest, LandingsBringTheSavedScoreUpToTheShownOne) {
    playLevel(8, 30, 80);
    flow->UpdateScoreBallHitBag(5, 200, 0);
    EXPECT_EQ(game().Rate, 0);  // below the first threshold a landing leaves the stars alone
    EXPECT_EQ(flow->GameScore, 200);

    flow->UpdateScore({}, 6800, 0);
    EXPECT_EQ(flow->GameScore, 200);
    // 200 + 6800 + 200 = 7200, exactly the first threshold. The saved score jumps from 200 to
    // 7200, picking up the 6800 that UpdateScore had added to the shown score alone.
    flow->UpdateScoreBallHitBag(-40, 200, 0.2f);
    EXPECT_EQ(game().Score, 7200);
    EXPECT_EQ(game().Rate, 1);
    EXPECT_EQ(flow->GameScore, 7200);
    EXPECT_EQ(flow->GameRate, 1);
    EXPECT_EQ(hud.last("ShowScoreTextOnBag"), "-40, 200, 0.2");
    EXPECT_FLOAT_EQ(hud.ratingPercent, 0.6f);
}

// Three conditions must hold together: more than 100 bubbles, at most one ball left and no power
// ball seen. Each of the last three cases breaks one of them.
TEST_F(GameFlowTest, TheLastBallOfABigLevelDrawsThePowerBarFull) {
    struct Case {
        int bubbles;
        int ballsLeft;
        bool powerBallSeen;
        bool drawnFull;
    };
    const Case cases[] = {
        {101, 1, false, true},  {101, 0, false, true}, {100, 1, false, false},
        {101, 2, false, false}, {101, 1, true, false},
    };
    for (const Case& c : cases) {
        // One ball more than the case names, because the UpdateCurrentBall(-1) below spends it.
        playLevel(9, c.ballsLeft + 1, c.bubbles);
        GameController::isAvailablePowerBall = c.powerBallSeen;
        // Drops the calls recorded while the level started, so that the count below covers the one
        // ball spent.
        hud.clear();
        flow->UpdateCurrentBall(-1);
        EXPECT_EQ(hud.ballCount, c.ballsLeft);
        EXPECT_EQ(hud.count("UpdateCombo") == 1, c.drawnFull)
            << c.bubbles << " bubbles, " << c.ballsLeft << " left, power ball " << c.powerBallSeen;
        if (c.drawnFull) {
            EXPECT_EQ(hud.last("UpdateCombo"), "1");
        }
    }
}

// The count stops at 0 rather than going to -1. The loss then waits for the board's _counter to
// fall to 0, though the board is not handed to the flow.
TEST_F(GameFlowTest, MinusFiveWithFourLeftLosesOnceTheBoardIsQuiet) {
    playLevel(10, 4, 20);
    BubbleController board;
    board._counter = 1;  // a pop still running
    flow->minus5Ball();
    EXPECT_EQ(game().CurrentBallCount, 0);
    EXPECT_EQ(hud.ballCount, 0);

    // Longer than the 2.2 seconds in which a quiet board loses, so it is the counter that holds
    // the loss back.
    engine.runFor(3.0);
    EXPECT_EQ(game().State, GameState::Playing);  // the board is still busy
    board._counter = 0;
    // The wait is measured from the moment the counter drops: the loss follows about one second
    // later, not at once.
    double quiet = engine.time();
    ASSERT_TRUE(engine.runUntil([&] { return game().State != GameState::Playing; }, 5.0));
    EXPECT_EQ(game().State, GameState::Lose);
    EXPECT_NEAR(engine.time() - quiet, 1.0, 0.05);
}

// Without a busy board the loss comes 2.2 seconds after the balls run out, and the save offer is
// shown once.
TEST_F(GameFlowTest, MinusFiveLosesAboutTwoSecondsLaterOnAQuietBoard) {
    playLevel(10, 4, 20);
    double start = engine.time();
    flow->minus5Ball();
    ASSERT_TRUE(engine.runUntil([&] { return game().State != GameState::Playing; }, 5.0));
    EXPECT_NEAR(engine.time() - start, 2.2, 0.05);
    EXPECT_EQ(hud.count("ShowSaveMe"), 1);
}

// The balls come back 1.5 seconds into the 2.2 second wait, and the pending loss must notice them.
// The further 4 seconds run well past the time at which it would have struck.
TEST_F(GameFlowTest, PlusThreeInsideTheWindowPreventsTheLoss) {
    playLevel(10, 4, 20);
    flow->minus5Ball();
    engine.runFor(1.5);
    flow->plus3Ball();
    EXPECT_EQ(game().CurrentBallCount, 3);
    engine.runFor(4.0);
    EXPECT_EQ(game().State, GameState::Playing);
    EXPECT_EQ(hud.count("ShowSaveMe"), 0);
}

TEST_F(GameFlowTest, MinusThreeKeepsPlayWhenBallsRemain) {
    playLevel(10, 5, 20);
    flow->minus3Ball();
    EXPECT_EQ(game().CurrentBallCount, 2);
    engine.runFor(4.0);
    EXPECT_EQ(game().State, GameState::Playing);
}

// A positive change raises both the remaining and the total count; a negative one lowers the
// remaining count alone, so the total is still 2 at the end.
TEST_F(GameFlowTest, FreeingTheLastTargetStopsPlayAndShowsTheCount) {
    playLevel(11, 10, 20);
    flow->UpdateTargetBall(1);
    flow->UpdateTargetBall(1);
    flow->UpdateTargetBall(-1);
    EXPECT_TRUE(flow->isGameRunning);
    EXPECT_EQ(hud.last("UpdateTotalTargetCount"), "1, 2");

    flow->minus5Ball();  // its out-of-balls check must not survive the freeing
    flow->UpdateTargetBall(-1);
    EXPECT_FALSE(flow->isGameRunning);
    EXPECT_EQ(game().TargetBallCount, 0);
    EXPECT_EQ(game().TargetBallTotalCount, 2);
    EXPECT_EQ(hud.targetFreed, 2);
    EXPECT_EQ(hud.targetTotal, 2);
    // Long enough for the loss check started by minus5Ball to have fired. State stays Playing
    // although isGameRunning is already false, so the two must not be taken for the same thing.
    engine.runFor(4.0);
    EXPECT_EQ(game().State, GameState::Playing);
}

// Bullets left from an earlier game are cleared before the boosts are given: slot 18 falls from 1
// to 0, while slot 15 holds the single Hammer. Three boosts cause one refresh of the slots.
TEST_F(GameFlowTest, BoostsPickedBeforeTheLevelApplyOnceAtItsStart) {
    data.Player.SpecialBullets.assign(46, 1);  // left over from an earlier game
    Global::GameBoosts = std::vector<GameBoost>{GameBoost::Plus3, GameBoost::Hammer, GameBoost::Hammer};
    writeLevel(12, LevelXml(25, 3));
    startLevel(12);
    EXPECT_EQ(game().CurrentBallCount, 28);
    EXPECT_EQ(hud.ballCount, 28);
    EXPECT_EQ(data.Player.SpecialBullets[15], 1);
    EXPECT_EQ(data.Player.SpecialBullets[18], 0);
    EXPECT_EQ(hud.count("updateValueSlots"), 1);
    EXPECT_TRUE(Global::GameBoosts->empty());
}

}  // namespace
}  // namespace hexpop

namespace hexpop {
namespace {

// The token raises _counter as soon as it is shown, while the balls are taken off on arrival. That
// keeps the board busy, and so holds back a loss, during the flight.
TEST_F(GameFlowTest, AMinusTokenHoldsTheBoardUntilItReachesTheCounter) {
    playLevel(10, 2, 20);
    BubbleController board;
    hud.showEffectMinus3Bubble({0, 100, 0});
    EXPECT_EQ(board._counter, 1);
    EXPECT_EQ(game().CurrentBallCount, 2);
    // Just over a second covers the flight; by then the hold is released and the balls are gone.
    engine.runFor(1.05);
    EXPECT_EQ(board._counter, 0);
    EXPECT_EQ(game().CurrentBallCount, 0);  // 2 - 3 stops at 0
    EXPECT_EQ(hud.ballCount, 0);
}

}  // namespace
}  // namespace hexpop
