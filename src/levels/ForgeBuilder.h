#pragma once
// Builds a candidate level for a forge plan by stacking patterns: patterns whose kinds the plan
// allows, hard ones (small colour groups) preferred as the plan's hardness rises, repainted in the
// level's colours, with colour variants sprinkled over plain bubbles.
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "levels/ForgePlan.h"
#include "levels/XMLLevel.h"
#include "platform/Random.h"

namespace hexpop {

struct ForgePattern {
    int number = 0;
    XMLLevel level;
    std::set<int> kinds;
    double hardness = 0;  ///< 0 … 1 among the loaded patterns: share of patterns with larger colour groups
};

class ForgeBuilder {
public:
    explicit ForgeBuilder(std::vector<ForgePattern> patterns);

    /// Patterns 1, 2, 3 … of `folder` up to the first missing one, each checked; `error` names the
    /// first broken one (and nothing is returned), or says that there are none.
    static std::optional<std::vector<ForgePattern>> LoadPatterns(const std::filesystem::path& folder,
                                                                 std::string& error);

    /// A candidate for `plan`, with star thresholds from its bubbles and TotalBalls left at 0;
    /// nothing when no pattern fits the plan's kinds.
    std::optional<XMLLevel> Build(const ForgePlan& plan, Random& random) const;

    /// Bubbles that no chain of neighbours joins to row 0 (they would fall at the first shot).
    static std::vector<XMLTile> Loose(const std::vector<XMLTile>& tiles, int columns);

    const std::vector<ForgePattern>& patterns() const { return patterns_; }

private:
    std::vector<ForgePattern> patterns_;
};

}  // namespace hexpop
