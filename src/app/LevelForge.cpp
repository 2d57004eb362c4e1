/*
 * Searches for a playable level by trial. Each attempt builds a candidate from its own random
 * stream, probes it with a generous ball count, derives a tighter count from the shots of the won
 * games, and replays it, adding balls while it wins too seldom. Candidates reach the bot through
 * one scratch file, which is overwritten each time, so the document in the result is the one to
 * use.
 */
#include "app/LevelForge.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <sstream>

#include "app/LevelTrial.h"
#include "levels/ForgePlan.h"
#include "platform/Random.h"

namespace hexpop::app {
namespace {

// Scrambles the bits so that neighbouring seeds, levels and attempts start unrelated random
// streams.
std::uint64_t mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// Counts distinct positive colours; tiles with Color 0 or below carry none that counts here.
int colourCount(const XMLLevel& level) {
    std::set<int> colours;
    for (const XMLTile& t : level.Tiles) {
        if (t.Color > 0) colours.insert(t.Color);
    }
    return static_cast<int>(colours.size());
}

}  // namespace

std::string ForgeResult::ToLine() const {
    std::ostringstream out;
    out << "forged\t" << level << '\t' << (ok ? 1 : 0) << '\t' << attempts << '\t' << wins << '\t' << seeds
        << '\t' << balls << '\t' << bubbles << '\t' << rows << '\t' << colours << '\t' << shots;
    return out.str();
}

// Reads the fields in the order ToLine writes them, so the two must change together. A missing
// field or another tag gives nullopt.
std::optional<ForgeResult> ForgeResult::FromLine(const std::string& line) {
    std::istringstream in(line);
    std::string tag;
    ForgeResult r;
    int ok = 0;
    if (!(in >> tag >> r.level >> ok >> r.attempts >> r.wins >> r.seeds >> r.balls >> r.bubbles >> r.rows >>
          r.colours >> r.shots) ||
        tag != "forged")
        return std::nullopt;
    r.ok = ok != 0;
    return r;
}

LevelForge::LevelForge(AppContext& app, const ForgeBuilder& builder, std::uint64_t seed, int seeds,
                       std::filesystem::path scratch)
    : app_(app), builder_(builder), seed_(seed), seeds_(seeds), scratch_(std::move(scratch)) {}

// Rounds up, so 6 seeds need 5 wins (4.8). The tiny subtraction keeps a product that lands just
// above a whole number from costing an extra win.
int LevelForge::RequiredWins() const {
    return static_cast<int>(std::ceil(0.8 * seeds_ - 1e-9));
}

ForgeResult LevelForge::Forge(int level) {
    const ForgePlan plan = PlanFor(level);
    const std::filesystem::path file = scratch_ / ("Level" + std::to_string(level) + ".xml");
    ForgeResult best;
    best.level = level;
    best.seeds = seeds_;
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        best.attempts = attempt + 1;
        // Seeded from seed, level and attempt alone, so neither other levels nor earlier attempts
        // shift the draws. The shift keeps the level clear of the attempt's low bits.
        Random random(mix(mix(seed_) ^ (static_cast<std::uint64_t>(level) << 20) ^
                          static_cast<std::uint64_t>(attempt)));
        std::optional<XMLLevel> candidate = builder_.Build(plan, random);
        if (!candidate) break;
        // More than a fair level of this size needs, so the bot's own need shows; a candidate the bot
        // cannot clear with it is too hard, and a game that goes round in circles ends soon.
        candidate->TotalBalls = static_cast<int>(candidate->Tiles.size()) / 3 + 25;
        // The trials read the level from this file, so it must be saved after every change of
        // TotalBalls. A board of 90 tiles is probed with 55 balls.
        if (!candidate->Save(file)) break;
        std::vector<TrialGame> probe = PlayTrials(app_, level, file.string(), seeds_);
        std::vector<int> shots;
        for (const TrialGame& g : probe) {
            if (g.won()) shots.push_back(g.result.shots);
        }
        if (static_cast<int>(shots.size()) < RequiredWins()) continue;
        // A board the bot clears in a handful of shots (a target freed at once, one pop that drops
        // everything) is no level; later attempts keep it rather than leave a gap.
        const double meanShots = std::accumulate(shots.begin(), shots.end(), 0.0) / shots.size();
        // The bar is one shot per 25 tiles but at least 4: 150 tiles need a mean of 6.
        if (meanShots < std::max(4.0, candidate->Tiles.size() / 25.0) && attempt < TrivialAttempts) continue;

        int balls = BallsForNeeds(plan, shots, seeds_);
        for (int raise = 0; raise <= MaxRaises; ++raise) {
            candidate->TotalBalls = balls;
            if (!candidate->Save(file)) break;
            std::vector<TrialGame> games = PlayTrials(app_, level, file.string(), seeds_);
            const int wins = Wins(games);
            // Keeps a first result whatever its wins, then only better or sufficient ones, so the
            // numbers and the document describe the same candidate.
            if (wins >= RequiredWins() || wins > best.wins || !best.document) {
                double shotSum = 0;
                for (const TrialGame& g : games) {
                    if (g.won()) shotSum += g.result.shots;
                }
                best.wins = wins;
                best.balls = balls;
                best.bubbles = static_cast<int>(candidate->Tiles.size());
                best.rows = candidate->Rows;
                best.colours = colourCount(*candidate);
                best.shots = wins > 0 ? shotSum / wins : 0;
                best.document = *candidate;
            }
            if (wins >= RequiredWins()) {
                best.ok = true;
                return best;
            }
            // Adds a tenth, rounded up, and at least 2 balls: 32 becomes 36, then 40.
            balls += std::max(2, static_cast<int>(std::ceil(balls * 0.1)));
        }
    }
    // The closest candidate may still be in the document, so callers must look at ok.
    best.ok = false;
    return best;
}

}  // namespace hexpop::app
