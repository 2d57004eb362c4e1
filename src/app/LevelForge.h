#pragma once
// Forges one level: builds candidates for the level's plan, lets the greedy bot find how many balls
// it needs, sets TotalBalls from that with the plan's margin, and keeps the first candidate the bot
// then wins on enough seeds. The same seed forges the same level, whatever else is forged with it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/AppContext.h"
#include "levels/ForgeBuilder.h"
#include "levels/XMLLevel.h"

namespace hexpop::app {

struct ForgeResult {
    int level = 0;
    bool ok = false;
    int attempts = 0;  ///< candidates built
    int wins = 0;      ///< bot wins at the final TotalBalls
    int seeds = 0;
    int balls = 0;
    int bubbles = 0;
    int rows = 0;
    int colours = 0;
    double shots = 0;  ///< mean shots of the won games
    std::optional<XMLLevel> document;

    /// One tab-separated line, and its reading back (without the document).
    std::string ToLine() const;
    static std::optional<ForgeResult> FromLine(const std::string& line);
};

class LevelForge {
public:
    static constexpr int MaxAttempts = 24;
    static constexpr int TrivialAttempts = 7;  ///< attempts that rebuild a trivial board; later ones keep it
    static constexpr int MaxRaises = 4;

    LevelForge(AppContext& app, const ForgeBuilder& builder, std::uint64_t seed, int seeds,
               std::filesystem::path scratch);

    /// The wins a level needs out of the seeds: four in five.
    int RequiredWins() const;
    ForgeResult Forge(int level);

private:
    AppContext& app_;
    const ForgeBuilder& builder_;
    std::uint64_t seed_;
    int seeds_;
    std::filesystem::path scratch_;
};

}  // namespace hexpop::app
