#pragma once
// The difficulty picture of the level range: the bot's win rate and the shots it needed per level,
// each with a ten-level running mean, as an SVG document of our own drawing.
#include <string>
#include <vector>

namespace hexpop::app {

struct PlotPoint {
    int level = 0;
    double winRate = 0;  ///< 0 … 1
    double shots = 0;    ///< mean shots of the won games; 0 when none was won
};

/// The SVG text; `title` heads the picture.
std::string WinRatePlotSvg(const std::vector<PlotPoint>& points, const std::string& title);

/// Mean of the values of the ten levels nearest to index `i` (five on each side, moved inwards at
/// the ends of the range), leaving `i` itself out.
double NeighbourMean(const std::vector<double>& values, std::size_t i);

}  // namespace hexpop::app
