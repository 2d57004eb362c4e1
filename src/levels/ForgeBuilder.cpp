/*
 * Builds candidate levels by stacking pattern files. LoadPatterns reads and checks the files and
 * ranks them by how finely their colours are split. Build picks the patterns that fit a plan,
 * draws among them by weight, recolours and stacks copies, then removes bubbles that hang from
 * nothing and sets the star scores. The loaded patterns are never changed, so one builder can
 * serve many plans.
 */
#include "levels/ForgeBuilder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "board/BubbleType.h"
#include "levels/LevelChecker.h"
#include "levels/PatternStack.h"

namespace hexpop {
namespace {

using Cell = std::pair<int, int>;

// Offsets are {row, column}, chosen by the row's parity because odd rows sit half a cell to the
// right: (2, 3) touches (1, 2) and (1, 3) above it, (3, 3) touches (2, 3) and (2, 4).
constexpr int Neighbours[2][6][2] = {
    {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {0, 1}, {-1, 0}},
    {{-1, 0}, {0, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}},
};

bool takesTileColour(int kind) {
    switch (static_cast<BubbleType>(kind)) {
        case BubbleType::Color:
        case BubbleType::ColorIce:
        case BubbleType::ColorPlus:
        case BubbleType::ColorMinus:
        case BubbleType::ColorPlus5:
        case BubbleType::ColorMinus5:
        case BubbleType::ColorVine:
        case BubbleType::ColorTarget:
            return true;
        default:
            return false;
    }
}

// Colour groups per bubble: 1 when every bubble stands alone, small when big groups fill the pattern.
double fragmentation(const XMLLevel& pattern) {
    // Kinds without a tile colour are keyed by -1 - ID, so they group only with their own kind and
    // not with a real colour.
    std::map<Cell, int> colourAt;
    for (const XMLTile& t : pattern.Tiles)
        colourAt[{t.X, t.Y}] = takesTileColour(t.ID) ? t.Color : -1 - t.ID;
    std::set<Cell> seen;
    int groups = 0;
    for (const auto& [start, colour] : colourAt) {
        // Inserting into `seen` doubles as the visited test, so each flood fill below counts one
        // group.
        if (!seen.insert(start).second) continue;
        ++groups;
        std::vector<Cell> todo{start};
        while (!todo.empty()) {
            Cell c = todo.back();
            todo.pop_back();
            for (const auto& d : Neighbours[c.first % 2]) {
                Cell n{c.first + d[0], c.second + d[1]};
                auto it = colourAt.find(n);
                if (it != colourAt.end() && it->second == colour && seen.insert(n).second) todo.push_back(n);
            }
        }
    }
    // Four bubbles in two pairs give 0.5; an empty pattern gives 0.
    return colourAt.empty() ? 0 : static_cast<double>(groups) / colourAt.size();
}

}  // namespace

ForgeBuilder::ForgeBuilder(std::vector<ForgePattern> patterns) : patterns_(std::move(patterns)) {}

std::optional<std::vector<ForgePattern>> ForgeBuilder::LoadPatterns(const std::filesystem::path& folder,
                                                                    std::string& error) {
    std::vector<ForgePattern> patterns;
    std::vector<double> split;
    for (int n = 1;; ++n) {
        std::filesystem::path path = folder / ("Pattern" + std::to_string(n) + ".xml");
        std::error_code ec;
        // The first gap ends the scan: with Pattern1, Pattern2 and Pattern4, two are loaded.
        if (!std::filesystem::exists(path, ec)) break;
        std::vector<std::string> problems = LevelChecker::CheckFile(path).problems;
        std::optional<XMLLevel> level = problems.empty() ? XMLLevel::Load(path) : std::nullopt;
        if (!level) {
            error = path.string() + ": " + (problems.empty() ? "cannot be read" : problems.front());
            return std::nullopt;
        }
        ForgePattern pattern;
        pattern.number = n;
        for (const XMLTile& t : level->Tiles)
            pattern.kinds.insert(t.ID);
        pattern.level = std::move(*level);
        // Reads pattern.level because `level` has just been moved from. `split` must stay index
        // for index with `patterns` for the ranking below.
        split.push_back(fragmentation(pattern.level));
        patterns.push_back(std::move(pattern));
    }
    if (patterns.empty()) {
        error = "no patterns in " + folder.string() + " (Pattern1.xml, Pattern2.xml, …)";
        return std::nullopt;
    }
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        auto below = std::count_if(split.begin(), split.end(), [&](double s) { return s < split[i]; });
        // Splits of 0.2, 0.5, 0.5 and 0.9 rank as 0, 1/3, 1/3 and 1. A single pattern gets 0,
        // which avoids dividing by zero.
        patterns[i].hardness = patterns.size() == 1 ? 0 : static_cast<double>(below) / (patterns.size() - 1);
    }
    return patterns;
}

std::vector<XMLTile> ForgeBuilder::Loose(const std::vector<XMLTile>& tiles, int columns) {
    std::set<Cell> occupied;
    for (const XMLTile& t : tiles)
        occupied.insert({t.X, t.Y});
    std::set<Cell> held;
    std::vector<Cell> todo;
    for (const Cell& c : occupied) {
        // Row 0 holds itself; everything else must be reached from it.
        if (c.first == 0 && held.insert(c).second) todo.push_back(c);
    }
    while (!todo.empty()) {
        Cell c = todo.back();
        todo.pop_back();
        for (const auto& d : Neighbours[c.first % 2]) {
            Cell n{c.first + d[0], c.second + d[1]};
            // Odd rows have one cell fewer: with 11 columns they end at column 9, even rows at 10.
            if (n.second < 0 || n.second > columns - 1 - n.first % 2) continue;
            if (occupied.count(n) && held.insert(n).second) todo.push_back(n);
        }
    }
    std::vector<XMLTile> loose;
    for (const XMLTile& t : tiles) {
        if (!held.count({t.X, t.Y})) loose.push_back(t);
    }
    return loose;
}

std::optional<XMLLevel> ForgeBuilder::Build(const ForgePlan& plan, Random& random) const {
    std::vector<const ForgePattern*> usable;
    std::vector<double> weights;
    for (const ForgePattern& p : patterns_) {
        bool allowed = std::all_of(p.kinds.begin(), p.kinds.end(), [&](int kind) {
            return std::find(plan.kinds.begin(), plan.kinds.end(), kind) != plan.kinds.end();
        });
        // One board width per level: the first pattern's.
        if (!allowed || (!usable.empty() && p.level.Columns != usable.front()->level.Columns)) continue;
        usable.push_back(&p);
        // An exact match weighs 1, a hardness 0.5 away about 0.14, so distant patterns stay
        // possible but rare.
        weights.push_back(std::exp(-4.0 * std::abs(p.hardness - plan.hardness)));
    }
    if (usable.empty()) return std::nullopt;
    const double totalWeight = std::accumulate(weights.begin(), weights.end(), 0.0);

    std::vector<int> palette = {1, 2, 3, 4, 5, 6};
    // Only the first `colours` entries are used later, so this shuffle also decides which colours
    // the level has.
    for (int i = 5; i > 0; --i)
        std::swap(palette[i], palette[random.range(0, i + 1)]);
    const int colours = std::clamp(plan.colours, 1, 6);

    PatternStack stack;
    while (stack.Rows < plan.rows) {
        double pick = random.value() * totalWeight;
        std::size_t chosen = 0;
        // With weights 1 and 0.5, a pick of 1.2 passes the first and lands on the second. The
        // bound on `chosen` keeps rounding from running past the last pattern.
        while (chosen + 1 < usable.size() && pick >= weights[chosen])
            pick -= weights[chosen++];
        XMLLevel pattern = usable[chosen]->level;
        const int shift = random.range(0, colours);
        const bool seam = stack.Patterns > 0;
        for (XMLTile& t : pattern.Tiles) {
            if (takesTileColour(t.ID) && t.Color >= 1 && t.Color <= 6) {
                // One shift serves the whole pattern, so equal colours stay equal, but with fewer
                // than six colours some merge: with four, colours 1 and 5 become the same.
                t.Color = palette[(t.Color - 1 + shift) % colours];
                // Row 0 of each pattern after the first takes the seam rate. A repaint may draw
                // the colour the tile already has.
                const double repaint = seam && t.X == 0 ? plan.seamRepaint : plan.repaint;
                if (random.value() < repaint) t.Color = palette[random.range(0, colours)];
            }
            if (t.ID == static_cast<int>(BubbleType::Color) && !plan.variants.empty() &&
                random.value() < plan.variantShare)
                t.ID = plan.variants[random.range(0, static_cast<int>(plan.variants.size()))];
        }
        // Whole patterns are added, so the level can pass plan.rows; a refused pattern ends it
        // early.
        if (!stack.Add(pattern, false)) break;
    }

    XMLLevel level = stack.ToLevel();
    // Loose bubbles go before scoring, so the thresholds count only bubbles that stay.
    std::vector<XMLTile> loose = Loose(level.Tiles, level.Columns);
    std::erase_if(level.Tiles, [&](const XMLTile& t) {
        return std::any_of(loose.begin(), loose.end(),
                           [&](const XMLTile& l) { return l.X == t.X && l.Y == t.Y; });
    });
    // 100 bubbles give 15000, with thresholds 9000, 12000 and 15000.
    const int total = static_cast<int>(level.Tiles.size()) * 150;
    level.RatingScores = std::vector<int>{total * 6 / 10, total * 8 / 10, total};
    level.TotalBalls = 0;
    return level;
}

}  // namespace hexpop
