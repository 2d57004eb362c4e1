/*
 * Turns each reporter call into one compact JSON object and appends it to a log file. The two
 * public calls build the object and share writeLine, which does the output. The file is held open
 * from construction to destruction, and when it could not be opened the calls still build their
 * text but write nothing.
 */
#include "progress/JsonlAnalytics.h"

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace hexpop {
namespace {

/// UTC wall time with milliseconds, as "2026-12-25T03:50:00.123Z".
std::string Timestamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // The remainder of the milliseconds since the epoch is the part within the current second,
    // which time_t cannot hold.
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    char full[40];
    // Padding to three digits keeps the fraction right: 7 ms becomes ".007", not ".7".
    std::snprintf(full, sizeof full, "%s.%03dZ", text, static_cast<int>(ms));
    return full;
}

}  // namespace

JsonlAnalytics::JsonlAnalytics(const std::filesystem::path& file) {
    // Append mode keeps the lines of earlier runs and creates the file when it is absent.
    file_ = std::fopen(file.c_str(), "a");
    if (!file_) log::warning("Analytics are not recorded: " + file.string() + " cannot be written.");
}

JsonlAnalytics::~JsonlAnalytics() {
    if (file_) std::fclose(file_);
}

void JsonlAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    nlohmann::json line = {{"ts", Timestamp()}, {"property", name}, {"value", value}};
    // An indent of -1 keeps the object on one line, and the replace handler swaps invalid UTF-8
    // for a replacement character where the default would throw.
    writeLine(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void JsonlAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) {
    // Parameters keep their order, which is part of the contract with whoever reads the file.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    // A name that occurs twice keeps its first place but takes the last value.
    for (const AnalyticsParam& p : params) {
        if (const auto* number = std::get_if<std::int64_t>(&p.value))
            values[p.name] = *number;
        else
            values[p.name] = std::get<std::string>(p.value);
    }
    nlohmann::ordered_json line = {{"ts", Timestamp()}, {"event", name}, {"params", values}};
    writeLine(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// `body` must hold no raw newline, or one record would span two lines; dump escapes those inside
// strings.
void JsonlAnalytics::writeLine(const std::string& body) {
    if (!file_) return;
    // One whole line per write, flushed, so a crash never leaves half an event behind.
    const std::string text = body + "\n";
    std::fwrite(text.data(), 1, text.size(), file_);
    std::fflush(file_);
}

}  // namespace hexpop
