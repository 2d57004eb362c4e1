#pragma once
// The persistent key-value store: flat int and float entries under text keys.
// Writes become durable at the next flush(); a process that dies before it loses only unflushed writes.
#include <string>

namespace hexpop {

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual int GetInt(const std::string& key, int defaultValue = 0) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual bool HasKey(const std::string& key) = 0;
    virtual void Flush() = 0;
    /// What the player should be told about the store (progress not being saved, a damaged file set
    /// aside); empty while all is well.
    virtual std::string notice() { return {}; }
};

}  // namespace hexpop
