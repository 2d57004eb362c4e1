/*
 * Builds an SVG text with two stacked panels over a shared level axis, win rate above and shots
 * below. WinRatePlotSvg splits the points into parallel value lists and hands them to a Panel,
 * which turns levels and values into coordinates and appends elements to the one output stream.
 * Later elements cover earlier ones, so a panel's frame comes first, then dots, then the mean
 * line. NeighbourMean stands apart from the drawing and serves callers that compare a level with
 * those around it.
 */
#include "app/WinRatePlot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace hexpop::app {
namespace {

constexpr double Width = 1000;
constexpr double PanelHeight = 220;
constexpr double Left = 60;
constexpr double Right = 20;
constexpr double Top = 40;
constexpr double Gap = 50;

std::string number(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", v);
    return buffer;
}

// The window runs from five before i to four after it and includes i itself, unlike NeighbourMean.
// It shrinks at the ends: with 12 values, i = 7 averages indices 2 to 11, while i = 0 averages
// just 0 to 4.
std::vector<double> runningMean(const std::vector<double>& values) {
    std::vector<double> out(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::size_t from = i >= 5 ? i - 5 : 0;
        std::size_t to = std::min(values.size(), i + 5);
        double sum = 0;
        for (std::size_t j = from; j < to; ++j)
            sum += values[j];
        out[i] = sum / static_cast<double>(to - from);
    }
    return out;
}

class Panel {
public:
    // The last level is pushed at least one past the first, so a single-level plot does not divide
    // by zero in x(). The stream is held by reference and must outlive the panel.
    Panel(std::ostringstream& out, double top, int firstLevel, int lastLevel, double maxValue)
        : out_(out),
          top_(top),
          first_(firstLevel),
          last_(std::max(lastLevel, firstLevel + 1)),
          max_(maxValue) {}

    // For levels 1 to 101, level 51 lands at 60 + 50 / 100 * 920 = 520.
    double x(double level) const {
        return Left + (level - first_) / (last_ - first_) * (Width - Left - Right);
    }
    // SVG's y grows downwards, so 0 sits on the bottom edge and max_ on the top one. With top 50
    // and maximum 100, the value 25 gives 50 + 220 - 55 = 215. A maximum of 0 must not reach this
    // division.
    double y(double value) const { return top_ + PanelHeight - value / max_ * PanelHeight; }

    void frame(const std::string& label, double tickStep, const std::string& unit) {
        out_ << "<rect x='" << Left << "' y='" << top_ << "' width='" << Width - Left - Right << "' height='"
             << PanelHeight << "' fill='#fbfbfd' stroke='#888'/>\n";
        // The small allowance keeps the tick at max_ itself from being lost to rounding.
        for (double v = 0; v <= max_ + 1e-9; v += tickStep) {
            out_ << "<line x1='" << Left << "' x2='" << Width - Right << "' y1='" << number(y(v)) << "' y2='"
                 << number(y(v)) << "' stroke='#ddd'/>\n";
            out_ << "<text x='" << Left - 6 << "' y='" << number(y(v) + 4)
                 << "' font-size='11' text-anchor='end'>" << std::lround(v) << unit << "</text>\n";
        }
        int step = (last_ - first_) > 200 ? 100 : (last_ - first_) > 40 ? 10 : 1;
        // Starts at the first multiple of step inside the range: from level 7 with step 10, (7 +
        // 9) / 10 * 10 = 10. Level 10 stays 10.
        for (int level = (first_ + step - 1) / step * step; level <= last_; level += step) {
            out_ << "<text x='" << number(x(level)) << "' y='" << number(top_ + PanelHeight + 14)
                 << "' font-size='11' text-anchor='middle'>" << level << "</text>\n";
        }
        out_ << "<text x='" << Left << "' y='" << top_ - 8 << "' font-size='13' font-weight='bold'>" << label
             << "</text>\n";
    }

    // Reads values by the index of points, so the two lists must be equally long and in the same
    // order.
    void dots(const std::vector<PlotPoint>& points, const std::vector<double>& values, const char* colour) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            out_ << "<circle cx='" << number(x(points[i].level)) << "' cy='" << number(y(values[i]))
                 << "' r='2.2' fill='" << colour << "' fill-opacity='0.55'/>\n";
        }
    }

    void line(const std::vector<PlotPoint>& points, const std::vector<double>& values, const char* colour) {
        out_ << "<polyline fill='none' stroke='" << colour << "' stroke-width='2' points='";
        for (std::size_t i = 0; i < points.size(); ++i)
            out_ << number(x(points[i].level)) << ',' << number(y(values[i])) << ' ';
        out_ << "'/>\n";
    }

private:
    std::ostringstream& out_;
    double top_;
    int first_, last_;
    double max_;
};

}  // namespace

double NeighbourMean(const std::vector<double>& values, std::size_t i) {
    // A lone value is its own mean, so a comparison against it shows no difference.
    if (values.size() < 2) return i < values.size() ? values[i] : 0;
    const std::size_t want = std::min<std::size_t>(10, values.size() - 1);
    std::size_t from = i >= want / 2 ? i - want / 2 : 0;
    // Slides the window of want + 1 values back inside the list. With 30 values and i = 28, from
    // drops from 23 to 19, and indices 19 to 29 without 28 make ten. With 4 values, want is 3 and
    // all the others are used.
    from = std::min(from, values.size() - want - 1);
    double sum = 0;
    std::size_t count = 0;
    for (std::size_t j = from; count < want; ++j) {
        if (j == i) continue;
        sum += values[j];
        ++count;
    }
    return sum / static_cast<double>(want);
}

std::string WinRatePlotSvg(const std::vector<PlotPoint>& points, const std::string& title) {
    std::ostringstream out;
    const double height = Top + 2 * PanelHeight + Gap + 40;
    out << "<?xml version='1.0' encoding='utf-8'?>\n<svg xmlns='http://www.w3.org/2000/svg' width='" << Width
        << "' height='" << height << "' viewBox='0 0 " << Width << ' ' << height
        << "' font-family='DejaVu Sans, sans-serif'>\n<rect width='100%' height='100%' fill='white'/>\n";
    out << "<text x='" << Width / 2 << "' y='20' font-size='15' text-anchor='middle'>" << title
        << "</text>\n";
    if (points.empty()) {
        out << "</svg>\n";
        return out.str();
    }
    // The axis ends come from the first and last point, so points must be sorted by level.
    const int first = points.front().level;
    const int last = points.back().level;
    std::vector<double> rates, shots;
    for (const PlotPoint& p : points) {
        rates.push_back(p.winRate * 100);
        shots.push_back(p.shots);
    }
    Panel rate(out, Top + 10, first, last, 100);
    rate.frame("Win rate of the greedy bot (dots: levels; line: ten-level mean)", 25, "%");
    rate.dots(points, rates, "#2a6fdb");
    rate.line(points, runningMean(rates), "#123d82");

    // Dereferencing the maximum needs a non-empty list, which the early return above ensures.
    double maxShots = *std::max_element(shots.begin(), shots.end());
    double step = maxShots > 100 ? 25 : maxShots > 40 ? 10 : 5;
    // Rounds up to a whole tick so the top grid line meets the frame: 33 becomes 35 in steps of 5,
    // 47 becomes 50 in steps of 10. If no level was won, the maximum is one step rather than 0.
    maxShots = std::max(step, std::ceil(maxShots / step) * step);
    Panel shot(out, Top + 10 + PanelHeight + Gap, first, last, maxShots);
    shot.frame("Shots the bot needed to win (mean of its won games)", step, "");
    shot.dots(points, shots, "#e07b16");
    shot.line(points, runningMean(shots), "#8a4300");
    out << "<text x='" << Width / 2 << "' y='" << height - 6
        << "' font-size='12' text-anchor='middle'>level</text>\n";
    out << "</svg>\n";
    return out.str();
}

}  // namespace hexpop::app
