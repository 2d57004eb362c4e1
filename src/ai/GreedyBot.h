#pragma once
// The two-shots-ahead player: tries every aim across the cannon's range with the loaded ball and,
// when a switch is allowed, with the next one; predicts where each comes to rest, scores the board
// that results, and adds the best follow-up with the other ball over that board. Ties go to its own
// seeded draw, so a seed replays the same game.
#include <cstdint>
#include <optional>
#include <vector>

#include "ai/Strategy.h"
#include "platform/Random.h"

namespace hexpop {

/// A loaded special bullet is aimed where its pattern takes most.
class GreedyBot : public Strategy {
public:
    struct Weights {
        float pop = 20;          ///< any shot that bursts a cluster
        float popped = 10;       ///< per bubble burst
        float dropped = 15;      ///< per bubble dropped
        float target = 120;      ///< per target freed
        float ball = 12;         ///< per ball gained (negative for balls lost)
        float hang = -6;         ///< a shot that only hangs
        float hangDepth = -2;    ///< per row below the anchor row a hanging ball sits
        float sameColour = 4;    ///< per same-colour neighbour of a hanging ball (a pair to pop later)
        float otherColour = -2;  ///< per other neighbour it covers
        float stranded = -40;    ///< per bubble whose colour the cannon will not load again
        float cleared = 400;     ///< the shot empties the board
        float switchCost = -3;   ///< a switch spends time and a click
        float invalid = -1000;   ///< a path that comes to rest nowhere
        float swallowed = -30;   ///< an iron or a black hole takes the ball
        float lookahead = 0.7f;  ///< the share of the follow-up shot's value
    };

    explicit GreedyBot(std::uint64_t seed = 1) : rng_(seed) {}

    Decision Decide(const BotView& view) override;
    /// The value of one predicted shot of `color` over the view's board.
    float Score(const BotView& view, const ShotPath& path, BubbleColor color) const;
    /// The value of one predicted shot of `color` over `board`, and the board it leaves in `after`.
    float Score(const BoardSnapshot& board, const ShotPath& path, BubbleColor color,
                BoardSnapshot& after) const;
    /// The value of a special bullet of `type` ending its flight on `paths` (three for a triple bomb).
    float ScoreBullet(const BoardSnapshot& board, BubbleType type, const std::vector<ShotPath>& paths) const;
    /// The bag's ball worth more than the colour shot `colourShot`, if any: only when that shot
    /// bursts nothing.
    std::optional<BubbleType> PickFromBag(const BotView& view, const Decision& colourShot) override;

    Weights weights;
    float step = 0.5f;       ///< degrees between candidate aims
    int followUpStride = 4;  ///< every how many candidate aims the follow-up shot tries
    bool lookAhead = true;   ///< whether the next ball's best shot counts

private:
    /// The best aim of the loaded special bullet.
    Decision DecideBullet(const BotView& view, const std::vector<float>& angles);

    Random rng_;
};

}  // namespace hexpop
