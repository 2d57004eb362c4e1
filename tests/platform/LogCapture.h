#pragma once
// Collects log lines for the lifetime of a test scope.
#include <string>
#include <vector>

#include "platform/Log.h"

namespace hexpop {

struct LogCapture {
    std::vector<std::string> lines;
    log::Sink previous;
    LogCapture() {
        previous = log::setSink([this](log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { log::setSink(previous); }
    bool contains(std::string_view text) const {
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
};

}  // namespace hexpop
