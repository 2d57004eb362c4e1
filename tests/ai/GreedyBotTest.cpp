// The greedy player's choices on small boards, and the random player's replay by seed.
#include <gtest/gtest.h>

#include "ai/AiFixture.h"
#include "ai/RandomBot.h"

namespace hexpop::testing {
namespace {

class GreedyBotTest : public AiFixture {
protected:
    /// What the player sees, with the loaded ball of `colour`.
    BotView LookWith(BubbleColor colour) {
        std::optional<BotView> view = Autoplayer::Look();
        EXPECT_TRUE(view.has_value());
        // Changes only this copy of the view; the cannon's ball keeps its colour, so a test that
        // really fires must set that ball too.
        view->loaded = colour;
        // With switching off, the decision has to be about this colour, which is the one OutcomeOf
        // places.
        view->maySwitch = false;
        return *view;
    }
    // Follows a decision without firing: the angle gives a path, the path a resting cell, and
    // Place tells what the ball would do there.
    ShotOutcome OutcomeOf(const BotView& view, const Decision& d) {
        const ShotPath path = view.predict(d.angle);
        EXPECT_TRUE(path.valid);
        return view.board.Place(path.cell, view.loaded);
    }
};

std::vector<XMLTile> TopRow(BubbleColor colour) {
    std::vector<XMLTile> tiles;
    for (int c = 0; c < 11; ++c)
        tiles.push_back(Cell(0, c, BubbleType::Color, colour));
    return tiles;
}

TEST_F(GreedyBotTest, PopsAReachablePairRatherThanBurying) {
    std::vector<XMLTile> tiles = TopRow(BubbleColor::Red);
    tiles.push_back(Cell(1, 7, BubbleType::Color, BubbleColor::Blue));
    tiles.push_back(Cell(1, 8, BubbleType::Color, BubbleColor::Blue));
    StartLevel(30, tiles);
    GreedyBot bot(3);
    const BotView view = LookWith(BubbleColor::Blue);
    const ShotOutcome out = OutcomeOf(view, bot.Decide(view));
    EXPECT_TRUE(out.pops);
    // The two blues and the shot ball.
    EXPECT_EQ(out.popped, 3);

    // And the real shot does it: the pair is gone.
    Loaded()->SetColor(BubbleColor::Blue);
    Autoplayer player(std::make_unique<GreedyBot>(3));
    PlayShots(player, 1);
    EXPECT_FALSE(board->Matrix->HasBubble(1, 7));
    EXPECT_FALSE(board->Matrix->HasBubble(1, 8));
}

TEST_F(GreedyBotTest, PrefersThePopThatDropsAHangingGroup) {
    // Two blue pairs: the left one holds nothing, the right one holds a green tail.
    std::vector<XMLTile> tiles = TopRow(BubbleColor::Red);
    for (int c : {1, 2})
        tiles.push_back(Cell(1, c, BubbleType::Color, BubbleColor::Blue));
    for (int c : {7, 8})
        tiles.push_back(Cell(1, c, BubbleType::Color, BubbleColor::Blue));
    // The tail reaches the top row only through the right pair: (2,8) touches (1,7) and (1,8), and
    // the other three hang from it. None is blue, so they can only fall, not burst with the pair.
    tiles.push_back(Cell(2, 8, BubbleType::Color, BubbleColor::Green));
    tiles.push_back(Cell(3, 8, BubbleType::Color, BubbleColor::Orange));
    tiles.push_back(Cell(4, 8, BubbleType::Color, BubbleColor::Green));
    tiles.push_back(Cell(4, 9, BubbleType::Color, BubbleColor::Purple));
    StartLevel(30, tiles, 7, 6);
    GreedyBot bot(5);
    const BotView view = LookWith(BubbleColor::Blue);
    const ShotOutcome out = OutcomeOf(view, bot.Decide(view));
    EXPECT_TRUE(out.pops);
    // Popping the left pair would drop 0, so 4, the whole tail, shows that the right pair was
    // chosen.
    EXPECT_EQ(out.dropped, 4);
}

TEST_F(GreedyBotTest, FindsABounceWhenTheDirectLineIsBlocked) {
    // A red curtain hangs in front of a blue pair at the right wall; only a bounce gets behind it.
    std::vector<XMLTile> tiles = TopRow(BubbleColor::Red);
    tiles.push_back(Cell(1, 9, BubbleType::Color, BubbleColor::Blue));
    tiles.push_back(Cell(2, 10, BubbleType::Color, BubbleColor::Blue));
    // Columns alternate 7, 8, 7 … because odd rows are shifted by half a cell; this way each
    // bubble touches the one above and the curtain hangs from the top row without gaps.
    for (int r = 1; r <= 9; ++r)
        tiles.push_back(Cell(r, r % 2 == 0 ? 8 : 7, BubbleType::Color, BubbleColor::Red));
    StartLevel(30, tiles, 7, 10);
    GreedyBot bot(7);
    const BotView view = LookWith(BubbleColor::Blue);
    // Checks the premise first: on this side, no sampled aim that flies without a bounce pops the
    // blue pair.
    for (float a = -view.rotationLimit; a <= 0; a += 0.5f) {
        const std::optional<float> angle = view.reachable(a);
        // Aims with no reachable angle are skipped; the others are judged at the angle returned,
        // which may differ from a.
        if (!angle) continue;
        const ShotPath direct = view.predict(*angle);
        if (direct.bounces == 0) {
            EXPECT_FALSE(view.board.Place(direct.cell, BubbleColor::Blue).pops) << *angle;
        }
    }
    const Decision d = bot.Decide(view);
    EXPECT_GE(view.predict(d.angle).bounces, 1);
    EXPECT_TRUE(OutcomeOf(view, d).pops);
}

TEST_F(GreedyBotTest, TheRandomBotReplaysItsSeed) {
    StartLevel(30, TopRow(BubbleColor::Red));
    const BotView view = LookWith(BubbleColor::Red);
    auto aims = [&view](std::uint64_t seed) {
        RandomBot bot(seed);
        std::vector<std::pair<float, bool>> out;
        BotView v = view;
        // LookWith turned switching off; turning it on in this copy lets the swap choice vary with
        // the seed as well.
        v.maySwitch = true;
        v.hasNext = true;
        for (int i = 0; i < 20; ++i) {
            const Decision d = bot.Decide(v);
            out.emplace_back(d.angle, d.swap);
            EXPECT_LE(std::fabs(d.angle), view.rotationLimit);
        }
        return out;
    };
    // Each call builds a new bot, so equal lists mean that the seed alone fixes all 20 angle and
    // swap pairs. For different seeds one differing pair is enough.
    EXPECT_EQ(aims(11), aims(11));
    EXPECT_NE(aims(11), aims(12));
}

}  // namespace
}  // namespace hexpop::testing
