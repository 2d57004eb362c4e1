#pragma once
// A progress line for long runs on stderr: rewritten in place on a terminal, one line per tenth of
// the run otherwise.
#include <chrono>
#include <string>

namespace hexpop::app {

class ProgressLine {
public:
    ProgressLine(std::string what, int total);
    /// Shows `done` of the total, with `note` (for example "2 not forged") after it.
    void update(int done, const std::string& note = {});
    /// Ends the line.
    void finish();
    double elapsedSeconds() const;

private:
    std::string what_;
    int total_;
    int lastTenth_ = -1;
    bool terminal_;
    std::chrono::steady_clock::time_point start_;
};

/// "1m05s" style durations.
std::string FormatDuration(double seconds);

}  // namespace hexpop::app
