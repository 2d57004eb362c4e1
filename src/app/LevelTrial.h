#pragma once
// The greedy bot plays a level headless on several seeds, the continue offer declined: how the level
// tools measure whether and how a level is won.
#include <cstdint>
#include <string>
#include <vector>

#include "app/AppContext.h"
#include "app/HeadlessGame.h"

namespace hexpop::app {

struct TrialGame {
    std::uint64_t seed = 0;
    SimResult result;
    bool won() const { return result.result == "win"; }
};

/// Plays `file` (or, when it is empty, the catalogue's level `level`) once per seed 1 … `seeds`;
/// a game that cannot start is reported as a result "error". `onGame` sees each game as it ends.
std::vector<TrialGame> PlayTrials(AppContext& app, int level, const std::string& file, int seeds,
                                  double maxSeconds = 900,
                                  const std::function<void(const TrialGame&)>& onGame = {});

/// Games won among `games`.
int Wins(const std::vector<TrialGame>& games);

}  // namespace hexpop::app
