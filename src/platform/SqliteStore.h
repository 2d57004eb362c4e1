#pragma once
// The player's store on disk: one SQLite table of key -> int or float, in WAL mode.
//
// Every entry is read into memory when the store opens; reads and writes never wait for the disk.
// Flush() hands the writes since the last flush to a writer thread, which commits them as one
// transaction, so a killed process keeps the state of a whole flush or of the one before it. A locked
// file is retried off the main thread until it frees. When the file cannot be written at all
// (a read-only folder or file, a full disk), play goes on with the progress in memory, and notice()
// says so. A damaged or foreign file is set aside (kept, not deleted), every entry that can still be
// read is carried into a fresh store, and notice() says that too. Destroying the store is a clean
// shutdown: the open writes are committed.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/KeyValueStore.h"
#include "platform/StoreValue.h"

namespace hexpop {

class SqliteWriter;

class SqliteStore final : public KeyValueStore {
public:
    /// Opens or creates the store at `path`, creating missing folders. Never fails: what could not be
    /// done is in notice().
    static std::unique_ptr<SqliteStore> open(const std::filesystem::path& path);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    int GetInt(const std::string& key, int defaultValue = 0) override;
    void SetInt(const std::string& key, int value) override;
    float GetFloat(const std::string& key, float defaultValue = 0) override;
    void SetFloat(const std::string& key, float value) override;
    bool HasKey(const std::string& key) override;
    void Flush() override;
    std::string notice() override;

    /// Waits until every flushed write is on disk or cannot be; false when `timeout` ran out first.
    bool waitUntilWritten(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    /// False when progress lives in memory only.
    bool persistent();
    const std::filesystem::path& path() const { return path_; }

private:
    explicit SqliteStore(std::filesystem::path path);
    void set(const std::string& key, StoreValue value);

    std::filesystem::path path_;
    std::unordered_map<std::string, StoreValue> values_;
    std::unordered_map<std::string, StoreValue> unflushed_;
    std::string openNotice_;                ///< what opening the store had to do
    std::unique_ptr<SqliteWriter> writer_;  ///< null when the file cannot be written
};

}  // namespace hexpop
