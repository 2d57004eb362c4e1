/*
 * Keeps the entries in memory, with a second copy standing for what has been made durable. Writes
 * change only entries_; Flush copies it to flushed_, and simulateCrash copies it back, dropping
 * everything written since.
 */
#include "platform/MemoryStore.h"

#include <cmath>

#include "platform/StoreConversion.h"

namespace hexpop {

int MemoryStore::GetInt(const std::string& key, int defaultValue) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return defaultValue;
    if (const int* i = std::get_if<int>(&it->second)) return *i;
    // The entry was stored as a float, so the shared conversion decides the result and receives
    // the default as well.
    return store::floatToInt(std::get<float>(it->second), defaultValue);
}

void MemoryStore::SetInt(const std::string& key, int value) {
    // Replaces a float stored under the same key, since a key holds one value of either type.
    entries_[key] = value;
    ++unflushedWrites_;
}

float MemoryStore::GetFloat(const std::string& key, float defaultValue) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return defaultValue;
    // A stored NaN reads as the default, although HasKey still reports the key.
    if (const float* f = std::get_if<float>(&it->second)) return std::isnan(*f) ? defaultValue : *f;
    // Integers beyond 2^24 may be rounded here: 16777217 reads as 16777216.
    return static_cast<float>(std::get<int>(it->second));
}

void MemoryStore::SetFloat(const std::string& key, float value) {
    entries_[key] = value;
    ++unflushedWrites_;
}

bool MemoryStore::HasKey(const std::string& key) {
    return entries_.contains(key);
}

void MemoryStore::Flush() {
    flushed_ = entries_;
    ++flushCount_;
    unflushedWrites_ = 0;
}

void MemoryStore::simulateCrash() {
    entries_ = flushed_;
    unflushedWrites_ = 0;
}

}  // namespace hexpop
