#include "ai/GreedyBot.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace hexpop {
namespace {

constexpr float kTie = 1e-4f;

}  // namespace

float GreedyBot::Score(const BotView& view, const ShotPath& path, BubbleColor color) const {
    if (!path.valid) return weights.invalid;
    const ShotOutcome out = view.board.Place(path.cell, color);
    if (!out.valid) return weights.invalid;
    if (out.pops)
        return weights.pop + weights.popped * static_cast<float>(out.popped) +
               weights.dropped * static_cast<float>(out.dropped) +
               weights.target * static_cast<float>(out.targetsFreed) +
               weights.ball * static_cast<float>(out.ballsGained);
    const auto depth = static_cast<float>(out.row - view.board.AnchorRow());
    return weights.hang + weights.hangDepth * depth +
           weights.sameColour * static_cast<float>(out.sameNeighbours) +
           weights.otherColour * static_cast<float>(out.otherNeighbours);
}

Decision GreedyBot::Decide(const BotView& view) {
    struct Candidate {
        float angle;
        bool swap;
        float score;
    };
    std::vector<Candidate> best;
    float top = -1e30f;
    auto consider = [&](float angle, bool swap, float score) {
        if (score > top + kTie) {
            top = score;
            best.clear();
        }
        if (score >= top - kTie) best.push_back({angle, swap, score});
    };

    const bool trySwap =
        view.maySwitch && view.hasNext && view.nextType == BubbleType::Color && view.next != view.loaded;
    const int steps = static_cast<int>(std::floor(2 * view.rotationLimit / step + 1e-3f));
    std::vector<std::pair<float, ShotPath>> paths;
    for (int i = 0; i <= steps; ++i) {
        const float wanted = -view.rotationLimit + step * static_cast<float>(i);
        const std::optional<float> angle =
            view.reachable ? view.reachable(wanted) : std::optional<float>(wanted);
        if (angle) paths.emplace_back(*angle, view.predict(*angle));
    }
    for (const auto& [angle, path] : paths)
        consider(angle, false, Score(view, path, view.loaded));
    if (trySwap)
        for (const auto& [angle, path] : paths)
            consider(angle, true, Score(view, path, view.next) + weights.switchCost);
    if (best.empty()) return {0, false, weights.invalid};
    // Equal aims side by side form a run; the middle of the longest run is the one that a small
    // error in the prediction is least likely to spoil. A draw settles equally long runs.
    struct Run {
        std::size_t first;
        std::size_t count;
    };
    std::vector<Run> runs;
    for (std::size_t i = 0; i < best.size(); ++i) {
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
    const Candidate& pick = best[run.first + run.count / 2];
    return {pick.angle, pick.swap, pick.score};
}

}  // namespace hexpop
