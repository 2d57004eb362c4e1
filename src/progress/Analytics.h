#pragma once
// The analytics service the game reports to: events with named integer or text values, and user
// properties. A null reporter takes every call until a real one is installed.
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
    /// The service's own name for its select-content event.
    static constexpr const char* EventSelectContent = "select_content";

    virtual ~Analytics() = default;

    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) = 0;
    /// An event with one integer value.
    void LogEvent(const std::string& name, const std::string& param, std::int64_t value) {
        LogEvent(name, {{param, value}});
    }

    /// The installed reporter, or the null one.
    static Analytics& Get();
    /// Installs a reporter (null restores the null one); the caller keeps it alive while installed.
    static void Install(Analytics* analytics);
};

class NullAnalytics final : public Analytics {
public:
    void SetUserProperty(const std::string&, const std::string&) override {}
    void LogEvent(const std::string&, const std::vector<AnalyticsParam>&) override {}
};

}  // namespace hexpop
