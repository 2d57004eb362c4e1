/*
 * Chooses an aim by scoring the reachable angles on copies of the board. Decide sweeps the angles,
 * hands special bullets to DecideBullet, and otherwise scores the loaded ball and, where a switch
 * is allowed, the next one, adding a weighted value for the shot that follows. Near-equal scores
 * are gathered as ties, and an aim from their middle is returned. PickFromBag runs Decide again on
 * a changed view for each menu ball, so colour shots and bullets must be scored with the same
 * weights to be comparable.
 */
#include "ai/GreedyBot.h"

#include "ai/BulletPredictor.h"
#include "ai/ShotReactions.h"
#include "shooter/PowerBar.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace hexpop {
namespace {

// Bubble count above which the follow-up samples fewer aims; a board of exactly 150 still gets the
// normal stride.
constexpr int kCrowdedBoard = 150;

// Scores closer than this count as equal, so rounding in the sums does not break up a group of
// equally good aims.
constexpr float kTie = 1e-4f;
/// The triple bomb's side balls fly this far either side of the aim.
constexpr float kSpread = 25;

/// A ball the bot can plan with: a plain colour ball.
bool Plannable(BubbleType type, BubbleColor color) {
    return type == BubbleType::Color && color != BubbleColor::None;
}

}  // namespace

float GreedyBot::Score(const BotView& view, const ShotPath& path, BubbleColor color) const {
    BoardSnapshot after;
    return Score(view.board, path, color, after);
}

float GreedyBot::Score(const BoardSnapshot& board, const ShotPath& path, BubbleColor color,
                       BoardSnapshot& after) const {
    // Returns before `after` is written, so a caller must not use that board when the score is
    // `weights.invalid`.
    if (!path.valid) return weights.invalid;
    ShotOutcome out;
    if (!path.hitsCeiling && board.Has(path.target.row, path.target.column) &&
        board.At(path.target.row, path.target.column).type == BubbleType::Mirror) {
        // The repaint comes before the landing, so the ball can complete a cluster with mirrors
        // and neighbours that have just taken its colour.
        BoardSnapshot mirrored = board;
        mirrored.Reflect(path.target, color);
        after = mirrored.After(path.cell, color, out);
    } else {
        after = ShotReactions::Land(board, path.cell, color, out);
    }
    if (!out.valid) return weights.invalid;
    if (out.swallowed) return weights.swallowed;
    const float stranded = weights.stranded * static_cast<float>(after.Stranded());
    if (out.pops) {
        // The bonus needs a board with no bubbles at all, the anchor row included.
        const float cleared = after.Count() == 0 ? weights.cleared : 0;
        return weights.pop + weights.popped * static_cast<float>(out.popped) +
               weights.dropped * static_cast<float>(out.dropped) +
               weights.target * static_cast<float>(out.targetsFreed) +
               weights.ball * static_cast<float>(out.ballsGained) + stranded + cleared;
    }
    // Measured from the anchor row, so a scrolled board is judged alike: row 9 under anchor row 4
    // has depth 5.
    const auto depth = static_cast<float>(out.row - board.AnchorRow());
    return weights.hang + weights.hangDepth * depth +
           weights.sameColour * static_cast<float>(out.sameNeighbours) +
           weights.otherColour * static_cast<float>(out.otherNeighbours) + stranded;
}

Decision GreedyBot::Decide(const BotView& view) {
    struct Candidate {
        float angle;
        bool swap;
        float score;
    };
    std::vector<Candidate> best;
    float top = -1e30f;
    // A score within kTie joins the list without raising `top`: after 1.0, a score of 1.00005 is a
    // tie and `top` stays 1.0. The limit therefore cannot creep upward through a chain of tiny
    // gains.
    auto consider = [&](float angle, bool swap, float score) {
        if (score > top + kTie) {
            top = score;
            best.clear();
        }
        if (score >= top - kTie) best.push_back({angle, swap, score});
    };

    // A limit of 60 and a step of 2 give 60 steps and 61 aims, from -60 to 60. The small addend
    // keeps a quotient that rounds to just under a whole number from losing the last aim.
    const int steps = static_cast<int>(std::floor(2 * view.rotationLimit / step + 1e-3f));
    std::vector<float> angles;
    for (int i = 0; i <= steps; ++i) {
        const float wanted = -view.rotationLimit + step * static_cast<float>(i);
        // Predictions use the angle the cannon will really take, which may differ from the wanted
        // one; aims that cannot be reached are left out.
        const std::optional<float> angle =
            view.reachable ? view.reachable(wanted) : std::optional<float>(wanted);
        if (angle) angles.push_back(*angle);
    }
    if (BulletPredictor::IsBullet(view.loadedType)) return DecideBullet(view, angles);

    const bool nextPlannable = view.hasNext && Plannable(view.nextType, view.next);
    // A next ball of the loaded colour would score the same on every path, so switching to it is
    // not tried.
    const bool trySwap = view.maySwitch && nextPlannable && view.next != view.loaded;
    std::vector<ShotPath> paths;
    paths.reserve(angles.size());
    // `predict` takes just the angle, so one set of paths serves both the loaded and the next
    // ball.
    for (const float angle : angles)
        paths.push_back(view.predict(angle));

    // The best value of one more shot of `color` over `board`; the same resting place (and mirror
    // touched) leaves the same board, so each is looked at once.
    const bool ahead = lookAhead && view.predictOver && view.ballsLeft != 1;
    // `swap` is part of the key because it decides both which colour has landed and which one
    // follows.
    struct Memo {
        bool swap;
        GridCell cell;
        GridCell mirror;
        float value;
    };
    std::vector<Memo> memo;
    auto followUp = [&](bool swap, const ShotPath& path, const BoardSnapshot& board, BubbleColor color) {
        const GridCell mirror =
            board.Has(path.target.row, path.target.column) &&
                    board.At(path.target.row, path.target.column).type == BubbleType::Mirror &&
                    !path.hitsCeiling
                ? path.target
                : GridCell{-1, -1};
        for (const Memo& m : memo)
            if (m.swap == swap && m.cell == path.cell && m.mirror == mirror) return m.value;
        // An emptied board needs no further shot, so its follow-up is worth 0 and the shot's own
        // score stands.
        float value = 0;
        if (board.Count() > 0) {
            value = -1e30f;
            const std::function<ShotPath(float)> predict = view.predictOver(board);
            // Many aims come to rest in the same cell: each cell is scored once.
            std::vector<std::pair<GridCell, GridCell>> scored;
            BoardSnapshot after;
            // A crowded board has more resting places to weigh per aim: its follow-up looks wider apart.
            const int stride = board.Count() > kCrowdedBoard ? followUpStride * 3 / 2 : followUpStride;
            // A crowded board turns a stride of 4 into 6. The stride must be at least 1, or this
            // loop would not advance.
            for (std::size_t i = 0; i < angles.size(); i += static_cast<std::size_t>(stride)) {
                const ShotPath next = predict(angles[i]);
                // Aims without a resting place share the (-1,-1) cell. The target belongs to the
                // key because touching a mirror changes the result for the same cell.
                const std::pair<GridCell, GridCell> key{next.valid ? next.cell : GridCell{-1, -1},
                                                        next.target};
                if (std::find(scored.begin(), scored.end(), key) != scored.end()) continue;
                scored.push_back(key);
                value = std::max(value, Score(board, next, color, after));
            }
        }
        memo.push_back({swap, path.cell, mirror, value});
        return value;
    };
    auto evaluate = [&](bool swap) {
        const BubbleColor first = swap ? view.next : view.loaded;
        const bool second = swap ? Plannable(view.loadedType, view.loaded) : nextPlannable;
        const BubbleColor then = swap ? view.loaded : view.next;
        for (std::size_t i = 0; i < angles.size(); ++i) {
            BoardSnapshot after;
            float score = Score(view.board, paths[i], first, after);
            // `after` is filled only for a shot that can land, and this test keeps the others out.
            // It relies on `weights.invalid` lying far below the scores of real shots.
            if (ahead && second && score > weights.invalid / 2)
                score += weights.lookahead * followUp(swap, paths[i], after, then);
            // Added outside the look-ahead, so it is not scaled by that weight; it discourages
            // switching only while it is negative.
            if (swap) score += weights.switchCost;
            consider(angles[i], swap, score);
        }
    };
    // The unswitched pass goes first, so `best` holds its aims ahead of the switched ones, each
    // group in sweep order. The runs built below depend on that order.
    evaluate(false);
    if (trySwap) evaluate(true);
    // Reached when no angle could be considered, for example when none is reachable.
    if (best.empty()) return {0, false, weights.invalid};
    // Equal aims side by side form a run; the middle of the longest run is the one that a small
    // error in the prediction is least likely to spoil. A draw settles equally long runs.
    struct Run {
        std::size_t first;
        std::size_t count;
    };
    std::vector<Run> runs;
    for (std::size_t i = 0; i < best.size(); ++i) {
        // With a step of 2, aims up to 3 apart join, so direct neighbours do and one missing aim
        // between them splits the run. A change of ball splits it as well.
        const bool joins = !runs.empty() && best[i].swap == best[i - 1].swap &&
                           std::fabs(best[i].angle - best[i - 1].angle) <= 1.5f * step;
        if (joins)
            ++runs.back().count;
        else
            runs.push_back({i, 1});
    }
    std::size_t longest = 0;
    for (const Run& r : runs)
        longest = std::max(longest, r.count);
    std::vector<Run> longestRuns;
    for (const Run& r : runs)
        if (r.count == longest) longestRuns.push_back(r);
    const Run& run =
        longestRuns[static_cast<std::size_t>(rng_.range(0, static_cast<int>(longestRuns.size())))];
    // A run of 5 starting at index 10 gives index 12; a run of 4 gives 12 too, the later of its
    // two middle aims.
    const Candidate& pick = best[run.first + run.count / 2];
    return {pick.angle, pick.swap, pick.score};
}

float GreedyBot::ScoreBullet(const BoardSnapshot& board, BubbleType type,
                             const std::vector<ShotPath>& paths) const {
    BulletOutcome out;
    const BoardSnapshot after = BulletPredictor::After(board, type, paths, out);
    if (!out.valid) return weights.invalid;
    // A bullet that lands without taking anything is worth no more than a ball left hanging.
    if (out.struck + out.dropped == 0) return weights.hang;
    // A hammer knocks its patch loose: it all falls, and counts as dropped.
    const bool falls = type == BubbleType::Hammer;
    return weights.pop + (falls ? weights.dropped : weights.popped) * static_cast<float>(out.struck) +
           weights.dropped * static_cast<float>(out.dropped) +
           weights.target * static_cast<float>(out.targetsFreed) +
           weights.stranded * static_cast<float>(after.Stranded()) +
           (after.Count() == 0 ? weights.cleared : 0);
}

Decision GreedyBot::DecideBullet(const BotView& view, const std::vector<float>& angles) {
    Decision best{0, false, -1e30f};
    std::vector<float> ties;
    for (const float angle : angles) {
        // The middle ball comes first. For the triple bomb an aim of 10 adds paths at 35 and -15,
        // all scored together as one shot.
        std::vector<ShotPath> paths{view.predict(angle)};
        if (view.loadedType == BubbleType::Bomb3) {
            paths.push_back(view.predict(angle + kSpread));
            paths.push_back(view.predict(angle - kSpread));
        }
        const float score = ScoreBullet(view.board, view.loadedType, paths);
        // `best.score` serves as the top score here, with the same tie rule as in Decide.
        if (score > best.score + kTie) {
            best.score = score;
            ties.clear();
        }
        if (score >= best.score - kTie) ties.push_back(angle);
    }
    if (ties.empty()) return {0, false, weights.invalid};
    // The middle of the equal aims, the one a small error in the prediction spoils least.
    best.angle = ties[ties.size() / 2];
    // `swap` is still false: a loaded bullet is fired, not exchanged.
    return best;
}

std::optional<BubbleType> GreedyBot::PickFromBag(const BotView& view, const Decision& colourShot) {
    // A colour shot worth at least a bare pop keeps the bag closed, and so does a bullet already
    // in the cannon.
    if (colourShot.score >= weights.pop || BulletPredictor::IsBullet(view.loadedType)) return std::nullopt;
    std::optional<BubbleType> pick;
    // Starts from the colour shot's score, so a menu ball has to beat it by more than kTie to be
    // picked.
    float top = colourShot.score;
    for (const BubbleType type : PowerBar::kMenuBalls) {
        // Works on a copy for each ball, so neither the type nor a narrower limit carries over to
        // the next one.
        BotView asBullet = view;
        asBullet.loadedType = type;
        asBullet.loaded = BubbleColor::None;
        if (type == BubbleType::Bomb3) {
            // The triple bomb's narrower aim.
            asBullet.rotationLimit = view.rotationLimit - 15;
        }
        // Only the score is used; the result names a ball, and its aim has to be decided again
        // once it is loaded.
        const float value = Decide(asBullet).score;
        if (value > top + kTie) {
            top = value;
            pick = type;
        }
    }
    return pick;
}

}  // namespace hexpop
