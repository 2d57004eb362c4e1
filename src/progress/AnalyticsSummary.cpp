/*
 * Folds a stream of JSON lines into per-level figures in two passes. The first counts plays, wins
 * and losses and sums shots and seconds in a side table. The second turns those sums into means,
 * which need the final number of ended games.
 */
#include "progress/AnalyticsSummary.h"

#include <nlohmann/json.hpp>
#include <string>

namespace hexpop {
namespace {

struct Totals {
    long shots = 0;
    long seconds = 0;
};

}  // namespace

AnalyticsSummary SummarizeAnalytics(std::istream& lines) {
    AnalyticsSummary summary;
    std::map<int, Totals> totals;
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        // With exceptions switched off, malformed text parses to a discarded value, which is not
        // an object and so is counted as unreadable below.
        const nlohmann::json object = nlohmann::json::parse(line, nullptr, false);
        if (!object.is_object()) {
            ++summary.unreadableLines;
            continue;
        }
        // A missing field, a wrong type or a level that is not a number throws, and the handler
        // counts the line.
        try {
            if (object.value("property", "") == "current_level") {
                ++summary.levels[std::stoi(object.at("value").get<std::string>())].plays;
            } else if (object.value("event", "") == "data_collect_ev") {
                const nlohmann::json& p = object.at("params");
                const int level = p.at("data_collect_ev_level").get<int>();
                LevelPlayFigures& figures = summary.levels[level];
                (p.at("data_collect_ev_is_win").get<int>() == 1 ? figures.wins : figures.losses) += 1;
                totals[level].shots += p.at("data_collect_ev_level_shots").get<long>();
                totals[level].seconds += p.at("data_collect_ev_level_time_to_play").get<long>();
            }
        } catch (const std::exception&) {
            ++summary.unreadableLines;
        }
    }
    for (auto& [level, figures] : summary.levels) {
        const int ended = figures.wins + figures.losses;
        // A level started but never ended keeps zero means instead of dividing by zero.
        if (ended == 0) continue;
        // The cast comes before the division to keep the fraction: 90 shots over 4 ended games
        // give 22.5.
        figures.meanShots = static_cast<double>(totals[level].shots) / ended;
        figures.meanSeconds = static_cast<double>(totals[level].seconds) / ended;
    }
    return summary;
}

}  // namespace hexpop
