/*
 * Writes progress to stderr with the elapsed time and an estimate of the rest. Whether stderr is a
 * terminal is settled once, at construction, and decides between rewriting and appending.
 */
#include "app/ProgressLine.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>

namespace hexpop::app {

// Rounds before splitting, so 59.6 seconds reads 1m00s rather than 60s; negative times show as 0s.
std::string FormatDuration(double seconds) {
    long s = std::lround(std::max(seconds, 0.0));
    char buffer[32];
    if (s >= 60)
        std::snprintf(buffer, sizeof buffer, "%ldm%02lds", s / 60, s % 60);
    else
        std::snprintf(buffer, sizeof buffer, "%lds", s);
    return buffer;
}

ProgressLine::ProgressLine(std::string what, int total)
    : what_(std::move(what)),
      total_(total),
      terminal_(isatty(STDERR_FILENO) != 0),
      start_(std::chrono::steady_clock::now()) {}

double ProgressLine::elapsedSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void ProgressLine::update(int done, const std::string& note) {
    // An empty run counts as complete, which also avoids dividing by zero.
    const int tenth = total_ > 0 ? done * 10 / total_ : 10;
    if (!terminal_ && tenth == lastTenth_) return;
    lastTenth_ = tenth;
    const double elapsed = elapsedSeconds();
    // Assumes a steady pace: 10 of 40 done in 30 seconds leaves about 1m30s.
    std::string eta = done > 0 && done < total_
                          ? ", about " + FormatDuration(elapsed / done * (total_ - done)) + " left"
                          : "";
    std::fprintf(stderr, "%s%s: %d/%d (%d%%)%s%s, %s%s", terminal_ ? "\r" : "", what_.c_str(), done, total_,
                 total_ > 0 ? done * 100 / total_ : 100, note.empty() ? "" : ", ", note.c_str(),
                 FormatDuration(elapsed).c_str(), eta.c_str());
    // Erases to the end of the line, or a shorter text would leave the old one's tail.
    std::fprintf(stderr, terminal_ ? "\033[K" : "\n");
    std::fflush(stderr);
}

void ProgressLine::finish() {
    if (terminal_) std::fprintf(stderr, "\n");
}

}  // namespace hexpop::app
