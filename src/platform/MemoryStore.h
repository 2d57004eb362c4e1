#pragma once
// An in-memory store for tests and headless runs. It remembers what was flushed, so a test can
// assert "wrote and flushed" or drop the unflushed writes as a crash would.
#include <map>
#include <string>
#include <variant>

#include "platform/KeyValueStore.h"

namespace hexpop {

class MemoryStore final : public KeyValueStore {
public:
    int GetInt(const std::string& key, int defaultValue = 0) override;
    void SetInt(const std::string& key, int value) override;
    float GetFloat(const std::string& key, float defaultValue = 0) override;
    void SetFloat(const std::string& key, float value) override;
    bool HasKey(const std::string& key) override;
    void Flush() override;

    int flushCount() const { return flushCount_; }
    /// Writes since the last flush (a write of an unchanged value still counts).
    int unflushedWrites() const { return unflushedWrites_; }
    /// Forgets every write since the last flush, as a killed process would.
    void simulateCrash();

private:
    using Value = std::variant<int, float>;
    std::map<std::string, Value> entries_;
    std::map<std::string, Value> flushed_;
    int flushCount_ = 0;
    int unflushedWrites_ = 0;
};

}  // namespace hexpop
