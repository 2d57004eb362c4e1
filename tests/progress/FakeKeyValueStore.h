/*
 * Writes land in one map that the getters read at once. A flush copies that whole map into a
 * second one, and durableInt looks only there, so a test can tell a value that was merely set from
 * one that was also flushed. The maps and the flush count are public for tests to inspect.
 */
#pragma once
// An in-memory store that keeps what the last flush made durable apart from pending writes.
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/KeyValueStore.h"

namespace hexpop::testing {

class FakeKeyValueStore : public KeyValueStore {
public:
    using Value = std::variant<int, float>;

    int GetInt(const std::string& key, int defaultValue = 0) override {
        auto it = live.find(key);
        // A key held with the other type reads as the default: after SetFloat("a", 2), GetInt("a",
        // 7) gives 7.
        return it != live.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second)
                                                                           : defaultValue;
    }
    void SetInt(const std::string& key, int value) override { live[key] = value; }
    float GetFloat(const std::string& key, float defaultValue = 0) override {
        auto it = live.find(key);
        return it != live.end() && std::holds_alternative<float>(it->second) ? std::get<float>(it->second)
                                                                             : defaultValue;
    }
    void SetFloat(const std::string& key, float value) override { live[key] = value; }
    bool HasKey(const std::string& key) override { return live.count(key) > 0; }
    void Flush() override {
        // Copies everything, so keys erased from live vanish from durable too.
        durable = live;
        ++flushes;
    }

    /// The integer a restart would read, or nothing.
    std::optional<int> durableInt(const std::string& key) const {
        auto it = durable.find(key);
        if (it == durable.end() || !std::holds_alternative<int>(it->second)) return std::nullopt;
        return std::get<int>(it->second);
    }

    std::map<std::string, Value> live;
    std::map<std::string, Value> durable;
    int flushes = 0;
};

}  // namespace hexpop::testing
