// The power bar and the bag on a real board: the fill, the full bar's offer, the menu and the ball's
// flight to the cannon.
#include "bubbles/BubbleFactory.h"
#include "shooter/CannonFixture.h"
#include "shooter/PowerBar.h"

namespace hexpop::testing {
namespace {

/// `count` red bubbles filling rows from the top.
std::vector<XMLTile> Bubbles(int count) {
    std::vector<XMLTile> tiles;
    // Rows alternate between 11 and 10 cells, and both loops watch the count so that the last row
    // may be cut short: 30 gives 11, 10 and 9.
    for (int r = 0; static_cast<int>(tiles.size()) < count; ++r)
        for (int c = 0; c < 11 - (r & 1) && static_cast<int>(tiles.size()) < count; ++c)
            tiles.push_back(Cell(r, c));
    return tiles;
}

// Plays on a real board and cannon. Start must come first in each test, as the bar exists for the
// test only once a level is running.
class PowerBarTest : public CannonFixture {
protected:
    void Start(int bubbles, int balls = 20) {
        StartLevel(balls, Bubbles(bubbles), 7, bubbles / 10 + 2);
        bar = hud.powerBar();
        ASSERT_NE(bar, nullptr);
    }
    /// As many bubbles bursting as it takes, one by one, as the board counts them.
    void Burst(int n) {
        // The bar reacts to single increments, so the count is never raised in one jump that could
        // skip the sound or the offer.
        for (int i = 0; i < n; ++i)
            board->incTotalBallDestroyed();
    }

    PowerBar* bar = nullptr;
};

// `soundAt` and `fullAt` are bursts since the level began. They differ when a third of the bubbles
// is no whole number: of 100 it is 33.3, so the sound comes at 33 and the offer at 34.
struct BarFillCase {
    int bubbles;
    int soundAt;
    int fullAt;
};

class FillTest : public PowerBarTest, public ::testing::WithParamInterface<BarFillCase> {};

INSTANTIATE_TEST_SUITE_P(NinetyAndAHundred, FillTest,
                         ::testing::Values(BarFillCase{90, 30, 30}, BarFillCase{100, 33, 34},
                                           BarFillCase{30, 10, 10}));

TEST_P(FillTest, TheBarIsFullAfterAThirdOfTheBubblesBurst) {
    const BarFillCase c = GetParam();
    Start(c.bubbles);
    ASSERT_EQ(flow->totalBallInLevel, c.bubbles);
    EXPECT_FLOAT_EQ(bar->value(), 0);
    // One burst short of the sound, nothing may have happened yet.
    Burst(c.soundAt - 1);
    EXPECT_EQ(Played(sfx->SfxPowerUpFull), 0);
    EXPECT_FALSE(bar->isFullPowerBallOfMonkey);
    Burst(1);
    EXPECT_EQ(Played(sfx->SfxPowerUpFull), 1);
    EXPECT_EQ(bar->isFullPowerBallOfMonkey, c.fullAt == c.soundAt);
    // One more burst for the level of 100 and none for the others, which are full already.
    Burst(c.fullAt - c.soundAt);
    EXPECT_TRUE(bar->isFullPowerBallOfMonkey);
    EXPECT_FLOAT_EQ(bar->value(), 1);
    EXPECT_TRUE(bar->handShown(PowerHint::Bar));
    EXPECT_NE(PowerBar::PowerBallIndex(bar->powerBallType), -1);
    // More bursts keep the one offer.
    const BubbleType offered = bar->powerBallType;
    // Were the offer drawn anew on each further burst, the ball shown could change under the
    // player's finger.
    Burst(5);
    EXPECT_EQ(bar->powerBallType, offered);
    EXPECT_EQ(Played(sfx->SfxPowerUpFull), 1);
}

TEST_F(PowerBarTest, ALevelStartsEmptyWithTheBoostsChosenBeforeItInTheHiddenSlots) {
    // Set before Start, because starting the level is what hands the boosts out and empties the
    // list.
    Global::GameBoosts = std::vector<GameBoost>{GameBoost::Hammer, GameBoost::Rainbow};
    Start(40);
    EXPECT_FLOAT_EQ(bar->value(), 0);
    EXPECT_FALSE(bar->isFullPowerBallOfMonkey);
    EXPECT_FALSE(bar->menuOpen());
    EXPECT_TRUE(Global::GameBoosts->empty());  // applied once
    for (const BulletSlot& slot : bar->bottomBar.slots) {
        const bool boosted = slot.Type == BubbleType::Hammer || slot.Type == BubbleType::Rainbow;
        // Each chosen boost adds one ball to its own slot; a slot with none shows "+" instead of a
        // number.
        EXPECT_EQ(slot.num, boosted ? 1 : 0);
        EXPECT_EQ(slot.txtNum, boosted ? "1" : "+");
    }
}

TEST_F(PowerBarTest, TakingTheOfferLoadsTheBallWhenItsFlightArrives) {
    Start(90);
    Burst(30);
    // Read before the tap, which empties the bar.
    const BubbleType offered = bar->powerBallType;
    const int balls = game().CurrentBallCount;
    bar->clickPowerBallOfMonkey();
    EXPECT_FALSE(bar->isFullPowerBallOfMonkey);
    EXPECT_FLOAT_EQ(bar->value(), 0);
    EXPECT_FALSE(bar->handShown(PowerHint::Bar));
    // The burst count goes back to zero with the bar, so the next fill needs a full third again.
    EXPECT_EQ(board->totalBallDestroyed, 0);
    EXPECT_EQ(flow->totalBallSpecial, 1);
    EXPECT_EQ(Played(sfx->SfxPowerUpAdd), 1);
    EXPECT_TRUE(cannon->isRunningEffectSpecialBall);

    // In flight the cannon fires nothing; the ball is in before the flight ends.
    Tap(AboveMuzzle());
    EXPECT_EQ(game().CurrentBallCount, balls);
    engine.runFor(0.3);
    EXPECT_EQ(Loaded()->GetDataType(), offered);
    // The power ball comes on top of the balls left and does not use one up.
    EXPECT_EQ(game().CurrentBallCount, balls + 1);
    EXPECT_TRUE(cannon->isRunningEffectSpecialBall);
    engine.runFor(0.4);
    EXPECT_FALSE(cannon->isRunningEffectSpecialBall);
    // The guide line is back once the flight is over.
    EXPECT_TRUE(cannon->guideLiners[0]->activeSelf());

    // A second tap on the emptied bar gives nothing.
    bar->clickPowerBallOfMonkey();
    EXPECT_EQ(flow->totalBallSpecial, 1);
}

TEST_F(PowerBarTest, AfterTheOfferIsTakenTheBarFillsAgainWithoutTheSound) {
    Start(90);
    Burst(30);
    bar->clickPowerBallOfMonkey();
    // Long enough for the flight to end before the bursts begin.
    engine.runFor(1.0);
    Burst(29);
    EXPECT_FALSE(bar->isFullPowerBallOfMonkey);
    // 29 of the 30 needed, counted from the moment the offer was taken.
    EXPECT_NEAR(bar->value(), 29.f / 30.f, 1e-5f);
    Burst(1);
    EXPECT_TRUE(bar->isFullPowerBallOfMonkey);
    // The one sound belongs to the first fill, so the second was silent.
    EXPECT_EQ(Played(sfx->SfxPowerUpFull), 1);
}

TEST_F(PowerBarTest, TheMenuGivesOneBallATapAndAtMostOneASecond) {
    Start(40);
    const int balls = game().CurrentBallCount;
    bar->clickBagOfMonkey();
    EXPECT_TRUE(bar->menuOpen());
    bar->clickHammerPowerBall();
    EXPECT_FALSE(bar->menuOpen());
    // After 0.7 s the flight is over and the bag can open again, but the lock of one second
    // between balls still holds.
    engine.runFor(0.7);
    bar->clickBagOfMonkey();
    bar->clickRainbowPowerBall();  // 0.7 s after the first tap: locked
    EXPECT_EQ(flow->totalBallSpecial, 1);
    // The refused tap leaves the hammer loaded and the ball count one up.
    EXPECT_EQ(Loaded()->GetDataType(), BubbleType::Hammer);
    EXPECT_EQ(game().CurrentBallCount, balls + 1);
    // Together with the 0.7 s before, this makes 1.1 s since the hammer was taken.
    engine.runFor(0.4);
    bar->clickRainbowPowerBall();  // 1.1 s after: taken
    EXPECT_EQ(flow->totalBallSpecial, 2);
    engine.runFor(0.6);
    EXPECT_EQ(Loaded()->GetDataType(), BubbleType::Rainbow);
    EXPECT_EQ(game().CurrentBallCount, balls + 2);
    EXPECT_FALSE(bar->menuOpen());
}

TEST_F(PowerBarTest, TheBagIsDeafWhileAPowerBallFlies) {
    Start(40);
    bar->clickBagOfMonkey();
    bar->clickLightningPowerBall();
    ASSERT_TRUE(cannon->isRunningEffectSpecialBall);
    bar->clickBagOfMonkey();
    EXPECT_FALSE(bar->menuOpen());
    // The flight is over within 0.6 s; the assertion after it makes sure the last tap tests the
    // bag and not the flight.
    engine.runFor(0.6);
    ASSERT_FALSE(cannon->isRunningEffectSpecialBall);
    bar->clickBagOfMonkey();
    EXPECT_TRUE(bar->menuOpen());
}

struct LastBallCase {
    int bubbles;
    bool drawnFull;
};

class LastBallTest : public PowerBarTest, public ::testing::WithParamInterface<LastBallCase> {};

// The two sizes sit on either side of the limit: 100 bubbles leave the bar empty on the last ball,
// 101 draw it full.
INSTANTIATE_TEST_SUITE_P(AroundAHundred, LastBallTest,
                         ::testing::Values(LastBallCase{101, true}, LastBallCase{100, false}));

TEST_P(LastBallTest, OnTheLastBallABigLevelDrawsTheBarFullButOffersNothing) {
    // Two balls and one shot leave exactly the last ball.
    Start(GetParam().bubbles, 2);
    Tap(AboveMuzzle());
    ASSERT_EQ(game().CurrentBallCount, 1);
    EXPECT_FLOAT_EQ(bar->value(), GetParam().drawnFull ? 1.f : 0.f);
    // A bar drawn full here has no offer behind it, so tapping it starts no flight.
    bar->clickPowerBallOfMonkey();
    EXPECT_EQ(flow->totalBallSpecial, 0);
    EXPECT_FALSE(cannon->isRunningEffectSpecialBall);
}

TEST_F(PowerBarTest, TheBagHintShowsWhenAShotLeavesTwoBalls) {
    // Four balls, so the first shot leaves three and must not show the hint, while the second
    // leaves two and must.
    Start(40, 4);
    Tap(AboveMuzzle());
    EXPECT_FALSE(bar->handShown(PowerHint::Bag));
    // A tap on a cannon that is not armed would fire nothing, so the second shot waits for it.
    ASSERT_TRUE(engine.runUntil([&] { return Armed(); }, 5.0));
    Tap(AboveMuzzle());
    ASSERT_EQ(game().CurrentBallCount, 2);
    EXPECT_TRUE(bar->handShown(PowerHint::Bag));
    bar->clickBagOfMonkey();
    EXPECT_FALSE(bar->handShown(PowerHint::Bag));
}

TEST_F(PowerBarTest, ATripleBombFromTheBagBlastsThreeTimes) {
    BubbleFactory::RegisterTemplates(pools->pool());
    // 42 bubbles fill four whole rows of 11, 10, 11 and 10.
    Start(42);
    bar->clickBagOfMonkey();
    bar->clickTripleBombPowerBall();
    engine.runFor(0.6);
    ASSERT_EQ(Loaded()->GetDataType(), BubbleType::Bomb3);
    ASSERT_TRUE(Armed());
    const std::size_t before = board->bubblesList.size();
    Tap(AboveMuzzle());
    // All three shot sounds are counted right after the tap, before a frame has run.
    EXPECT_EQ(Played(sfx->SfxPowerupShot), 3);
    // Being armed is not enough: the win or lose check must have finished too, or the blasts could
    // still be at work when they are counted.
    ASSERT_TRUE(engine.runUntil([&] { return Armed() && !cannon->coCheckWinLose.running(); }, 5.0));
    EXPECT_EQ(Played(sfx->SfxTriBomb), 3);
    EXPECT_LT(board->bubblesList.size(), before);
    // Every effect the three bombs started has been counted off again; a leftover would hold the
    // next settle wait.
    EXPECT_EQ(board->_counter, 0);
}

}  // namespace
}  // namespace hexpop::testing
