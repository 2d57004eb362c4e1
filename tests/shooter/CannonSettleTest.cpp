// The cannon's colour choice against the board, and what it decides once a shot has settled.
#include "platform/render/LineNode.h"
#include "shooter/CannonFixture.h"

namespace hexpop::testing {
namespace {

using ColorCannon = CannonFixture;
using SettleCannon = CannonFixture;

/// Row 0 hidden iron; row 1 green with a free cell in the middle; row 2 iron or empty; a blue pair
/// in row 3 below everything.
std::vector<XMLTile> WalledGreen(bool ironWall) {
    // Callers get the same green row and blue pair either way; the flag decides only whether row 2
    // shuts them off from each other.
    std::vector<XMLTile> tiles;
    for (int c = 0; c < 11; ++c)
        tiles.push_back(Cell(0, c, BubbleType::Iron));
    // Row 1 holds ten cells against eleven in row 0, so skipping column 5 leaves nine greens and
    // one gap. With the wall, that gap is still closed from below by all eleven cells of row 2.
    for (int c = 0; c < 10; ++c)
        if (c != 5) tiles.push_back(Cell(1, c, BubbleType::Color, BubbleColor::Green));
    if (ironWall)
        for (int c = 0; c < 11; ++c)
            tiles.push_back(Cell(2, c, BubbleType::Iron));
    tiles.push_back(Cell(3, 4, BubbleType::Color, BubbleColor::Blue));
    tiles.push_back(Cell(3, 5, BubbleType::Color, BubbleColor::Blue));
    return tiles;
}

TEST_F(ColorCannon, AColourWalledOffBehindIronIsNotChosen) {
    StartLevel(10, WalledGreen(true));
    // Against a blue ball a reachable green would come first.
    Loaded()->SetColor(BubbleColor::Blue);
    // Twenty draws, since a single blue one would not show that green stays out of the choice.
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(cannon->ChooseNewBallColor(), BubbleColor::Blue);

    // A loaded ball of the walled-off colour is turned into one that can be played.
    Loaded()->SetColor(BubbleColor::Green);
    // The guide line has to follow the corrected ball, so its dots are checked along with the
    // colour.
    cannon->FixColorCanShoot();
    EXPECT_EQ(Loaded()->GetColor(), BubbleColor::Blue);
    EXPECT_EQ(cannon->guideLiners[0]->liner->textureKey(), "guide_dot_blue");
}

TEST_F(ColorCannon, WithoutTheWallTheNextBallDiffersFromTheLoadedOne) {
    StartLevel(10, WalledGreen(false));
    Loaded()->SetColor(BubbleColor::Blue);
    // Only green and blue are on this board, so ruling out the loaded colour leaves one answer and
    // a single draw is enough.
    EXPECT_EQ(cannon->ChooseNewBallColor(), BubbleColor::Green);
    Loaded()->SetColor(BubbleColor::Green);
    EXPECT_EQ(cannon->ChooseNewBallColor(), BubbleColor::Blue);
}

TEST_F(SettleCannon, AResetIsKeptInOneHandleAndReArmsAfterATenth) {
    StartLevel(10, WalledGreen(false));
    // Disarmed by hand, so that the true read at the end can only come from the reset.
    cannon->canShoot = false;
    cannon->timeCounter = 1.0f;
    // Both ways of asking for a reset are used in a row; the scheduler must still list one
    // "ResetShot", not two.
    cannon->ResetShot(0);
    cannon->myResetShot();
    auto running = engine.scheduler().list();
    EXPECT_EQ(std::count(running.begin(), running.end(), "ResetShot"), 1);
    // Three frames are still short of the delay; the further 0.1 s carries the reset past it.
    engine.runFrames(3);
    EXPECT_FALSE(cannon->canShoot);
    engine.runFor(0.1);
    EXPECT_TRUE(cannon->canShoot);
    // Re-arming does not wait for the win or lose check, which is still running at this point.
    EXPECT_TRUE(cannon->coCheckWinLose.running());
}

// `call` is dereferenced to tell the cases apart, so it must be "" and not null when no praise is
// expected.
struct PraiseCase {
    int destroyed;
    const char* call;  // the HUD call the praise makes, or "" for none
    int countAfter;
};

class ShotPraise : public CannonFixture, public ::testing::WithParamInterface<PraiseCase> {};

TEST_P(ShotPraise, TheSettleWaitPraisesByTheBubblesBurst) {
    StartLevel(10, WalledGreen(false));
    board->totalBallDestroyedPerShot = GetParam().destroyed;
    // Drops what the level start logged, so the counts below cover the settle wait alone.
    hud.clear();
    cannon->timeCounter = 0;
    cannon->waitCheckCheckWinLose();
    engine.runFor(0.1);
    if (*GetParam().call) {
        EXPECT_EQ(hud.count(GetParam().call), 1);
    }
    // The sum catches a second or wrong praise: for 20 bubbles the confetti count is 1, so a text
    // effect as well would give 2.
    EXPECT_EQ(hud.count("showConfettiEffect") + hud.count("showTextEffect"), *GetParam().call ? 1 : 0);
    EXPECT_EQ(board->totalBallDestroyedPerShot, GetParam().countAfter);
}

// Five bubbles earn nothing and keep their count; six earn the text and twenty the confetti, and
// both set the count back to 0.
INSTANTIATE_TEST_SUITE_P(Destroyed, ShotPraise,
                         ::testing::Values(PraiseCase{5, "", 5}, PraiseCase{6, "showTextEffect", 0},
                                           PraiseCase{20, "showConfettiEffect", 0}));

TEST_F(SettleCannon, TheSettleWaitHoldsWhileEffectsRunAndTheCameraMoves) {
    StartLevel(10, WalledGreen(false));
    // No balls left while bubbles still hang makes a loss the outcome as soon as the wait lets go.
    game().CurrentBallCount = 0;
    board->_counter = 1;
    cannon->waitCamMoving = true;
    cannon->timeCounter = 1.0f;
    cannon->waitCheckCheckWinLose();
    // 1.5 s outlasts the counter of 1.0, so from here only the two holds keep the game playing.
    engine.runFor(1.5);
    EXPECT_EQ(game().State, GameState::Playing);
    board->_counter = 0;
    // With the effects done, the camera alone must still hold the result back.
    engine.runFor(0.2);
    EXPECT_EQ(game().State, GameState::Playing);
    cannon->waitCamMoving = false;
    engine.runFor(0.2);
    EXPECT_EQ(game().State, GameState::Lose);
}

TEST_F(SettleCannon, AllTargetsFreedWinsOnlyOnceTheBoardIsQuiet) {
    StartLevel(10, WalledGreen(false));
    board->_counter = 1;
    cannon->timeCounter = 0.5f;
    cannon->waitBallEffectWhenNoMoreTarget();
    engine.runFor(1.0);
    EXPECT_EQ(game().State, GameState::Playing);
    // One hold replaces the other with no frame run in between, so the wait never sees a quiet
    // board until the falling bubble is cleared too.
    board->numBubbleFalling = 1;
    board->_counter = 0;
    engine.runFor(0.5);
    EXPECT_EQ(game().State, GameState::Playing);
    board->numBubbleFalling = 0;
    engine.runFor(0.5);
    EXPECT_EQ(game().State, GameState::Win);
}

}  // namespace
}  // namespace hexpop::testing
