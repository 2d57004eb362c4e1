#pragma once
// The designer's view of the analytics file: how each level really plays.
#include <istream>
#include <map>

namespace hexpop {

struct LevelPlayFigures {
    int plays = 0;           ///< games started
    int wins = 0;            ///< games won
    int losses = 0;          ///< games lost for good (the loss screen shown)
    double meanShots = 0;    ///< over the games that ended
    double meanSeconds = 0;  ///< over the games that ended
};

struct AnalyticsSummary {
    std::map<int, LevelPlayFigures> levels;
    int unreadableLines = 0;  ///< lines that were not one of the file's objects
};

/// Reads JSON Lines as the reporter writes them; lines it cannot read are counted and skipped.
AnalyticsSummary SummarizeAnalytics(std::istream& lines);

}  // namespace hexpop
