#pragma once
// The game's reports to an analytics service, narrowed to what the game calls. Until the service
// and the per-level record exist, the null reporter takes every call and sends nothing.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace hexpop {

struct AnalyticsParam {
    std::string name;
    std::variant<std::int64_t, std::string> value;

    bool operator==(const AnalyticsParam&) const = default;
};

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) = 0;
    /// A game starts: the level's per-game counts restart and its play count rises.
    virtual void ResetInNewLevel() = 0;
    /// A game is won, or its loss screen shows: the level's record is sent.
    virtual void LogLevelRecord(bool isWin) = 0;

    /// The installed reporter, or the null one.
    static Analytics& Get();
    /// Installs a reporter (null restores the null one); the caller keeps it alive while installed.
    static void Install(Analytics* analytics);
};

class NullAnalytics final : public Analytics {
public:
    void SetUserProperty(const std::string&, const std::string&) override {}
    void LogEvent(const std::string&, const std::vector<AnalyticsParam>&) override {}
    void ResetInNewLevel() override {}
    void LogLevelRecord(bool) override {}
};

}  // namespace hexpop
