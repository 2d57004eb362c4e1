#pragma once
// The analytics reporter of this game: every event and user property becomes one JSON object on a
// line of a file in the player's data folder. Nothing leaves the machine.
#include <cstdio>
#include <filesystem>
#include <string>

#include "progress/Analytics.h"

namespace hexpop {

class JsonlAnalytics final : public Analytics {
public:
    /// Appends to `file`; when it cannot be opened, one warning is logged and events are dropped.
    explicit JsonlAnalytics(const std::filesystem::path& file);
    ~JsonlAnalytics() override;
    JsonlAnalytics(const JsonlAnalytics&) = delete;
    JsonlAnalytics& operator=(const JsonlAnalytics&) = delete;

    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) override;

    bool isOpen() const { return file_ != nullptr; }

private:
    void writeLine(const std::string& body);

    std::FILE* file_ = nullptr;
};

/// The analytics file's name inside the data folder.
inline constexpr char AnalyticsFileName[] = "analytics.jsonl";

}  // namespace hexpop
