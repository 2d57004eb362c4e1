#include <gtest/gtest.h>

#include "bubbles/BubbleIceColor.h"
#include "bubbles/BubbleIceMagic.h"
#include "bubbles/BubbleMinusColor.h"
#include "bubbles/BubbleSkull.h"
#include "bubbles/PowerBubbleFixture.h"

namespace hexpop::testing {
namespace {

struct TurnCase {
    BubbleType kind;
    BubbleType becomes;
    int scoresWhenTurned;  ///< pops of score the turning bubble itself earns
};

class TurningBubbleTest : public PowerBubbleFixture, public ::testing::WithParamInterface<TurnCase> {
protected:
    /// Row 1 of blue bubbles under a full row 0, with `tiles` put over it.
    void PlayRow1(std::vector<LevelTile> tiles) {
        std::vector<LevelTile> all;
        for (int c = 0; c < 11; ++c)
            all.push_back({0, c, BubbleType::Color, BubbleColor::Blue});
        for (int c = 0; c < 10; ++c) {
            LevelTile tile{1, c, BubbleType::Color, BubbleColor::Blue};
            for (const LevelTile& t : tiles)
                if (t.column == c) tile = t;
            all.push_back(tile);
        }
        Play(all);
    }
    bool IsTurner(BaseBubble* b) const {
        return GetParam().kind == BubbleType::Skull ? dynamic_cast<BubbleSkull*>(b) != nullptr
                                                    : dynamic_cast<BubbleIceMagic*>(b) != nullptr;
    }
};

INSTANTIATE_TEST_SUITE_P(SkullAndIceMagic, TurningBubbleTest,
                         ::testing::Values(TurnCase{BubbleType::Skull, BubbleType::ColorMinus, 1},
                                           TurnCase{BubbleType::IceMagic, BubbleType::Color, 0}));

TEST_P(TurningBubbleTest, EachOneBesideAPoppedClusterTurnsIntoABubbleOfItsColour) {
    // Row 1: a turner, red, icy red, a turner. A red ball under the reds pops the three: the plain red
    // goes, the icy one only cracks, and the turners beside each of them turn red.
    const TurnCase c = GetParam();
    PlayRow1({{1, 3, c.kind, BubbleColor::None},
              {1, 4, BubbleType::Color, BubbleColor::Red},
              {1, 5, BubbleType::ColorIce, BubbleColor::Red},
              {1, 6, c.kind, BubbleColor::None}});
    BaseBubble* left = At(1, 3);
    BaseBubble* right = At(1, 6);
    ASSERT_TRUE(IsTurner(left));
    ASSERT_TRUE(IsTurner(right));
    auto* ice = KindAt<BubbleIceColor>(1, 5);
    ASSERT_NE(ice, nullptr);
    const int scoreBefore = game().Score;

    BaseBubble* ball = ShootUnder(BubbleColor::Red, 1, 4, 30);
    ASSERT_TRUE(engine.runUntil([&] { return left->isKilled && right->isKilled; }, 2.0));
    // Each turner goes at once and its cell stays empty for 0.05 s.
    EXPECT_TRUE(ball->isKilled);
    engine.runFor(0.1);
    for (int column : {3, 6}) {
        BaseBubble* turned = At(1, column);
        ASSERT_NE(turned, nullptr) << column;
        EXPECT_EQ(turned->GetDataType(), c.becomes);
        EXPECT_EQ(turned->GetColor(), BubbleColor::Red);
        EXPECT_TRUE(turned->IsHanging);
        EXPECT_FALSE(IsTurner(turned));
        if (c.becomes == BubbleType::ColorMinus) {
            EXPECT_NE(dynamic_cast<BubbleMinusColor*>(turned), nullptr);
        }
    }
    EXPECT_EQ(Played(sfx->SfxChangeMagic), 2);
    EXPECT_EQ(ice->hp, 1);
    EXPECT_EQ(At(1, 5), ice);
    EXPECT_EQ(game().Score - scoreBefore, (1 + 2 * c.scoresWhenTurned) * game().ScoreExplosion);
}

TEST_P(TurningBubbleTest, OneBesideSeveralPoppedMembersTurnsOnce) {
    // Row 1: red, red, turner; the ball lands below, touching the turner and both reds' cluster.
    const TurnCase c = GetParam();
    PlayRow1({{1, 4, BubbleType::Color, BubbleColor::Red},
              {1, 5, c.kind, BubbleColor::None},
              {1, 6, BubbleType::Color, BubbleColor::Red},
              {1, 7, BubbleType::Color, BubbleColor::Red}});
    BaseBubble* turner = At(1, 5);
    BaseBubble* ball = ShootUnder(BubbleColor::Red, 1, 6, 30);
    ASSERT_TRUE(engine.runUntil([&] { return ball->isKilled; }, 2.0));
    ASSERT_TRUE(RunUntilSettled(1.0));
    EXPECT_TRUE(turner->isKilled);
    ASSERT_NE(At(1, 5), nullptr);
    EXPECT_EQ(At(1, 5)->GetDataType(), c.becomes);
    EXPECT_EQ(Played(sfx->SfxChangeMagic), 1);
}

TEST_P(TurningBubbleTest, ABallThatOnlyHangsBesideItLeavesItAlone) {
    const TurnCase c = GetParam();
    PlayRow1({{1, 5, c.kind, BubbleColor::None}});
    BaseBubble* turner = At(1, 5);
    BaseBubble* ball = ShootUnder(BubbleColor::Green, 1, 5);
    ASSERT_TRUE(engine.runUntil([&] { return ball->IsHanging; }, 2.0));
    EXPECT_FALSE(ball->isKilled);
    EXPECT_EQ(At(1, 5), turner);
    EXPECT_TRUE(turner->IsHanging);
    EXPECT_FALSE(turner->isKilled);
}

}  // namespace
}  // namespace hexpop::testing
