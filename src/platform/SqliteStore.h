#pragma once
// The player's store on disk: one SQLite table of key -> int or float, in WAL mode.
// Writes gather in an open transaction that Flush() commits, so a killed process loses only what it
// wrote since its last flush. Destroying the store is a clean shutdown and commits the open writes too.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/KeyValueStore.h"

struct sqlite3_stmt;

namespace hexpop {

namespace detail {
struct SqliteConnection;
}

/// No store could be opened at all (the folder cannot be created, the file cannot be opened or moved).
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SqliteStore final : public KeyValueStore {
public:
    /// Opens or creates the store at `path`, creating missing folders. A damaged file is moved aside to
    /// `path.damaged-<timestamp>` (with its journal), a warning is logged and a fresh store starts.
    /// Throws StoreError when no store can be opened.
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

    const std::filesystem::path& path() const { return path_; }

private:
    SqliteStore(std::filesystem::path path, std::unique_ptr<detail::SqliteConnection> connection);

    /// Steps the lookup of `key`; calls `onRow` with the statement when the key exists.
    template <typename OnRow>
    bool lookUp(const std::string& key, OnRow&& onRow);
    template <typename Bind>
    void write(const std::string& key, Bind&& bindValue);
    void ensureTransaction();

    std::filesystem::path path_;
    std::unique_ptr<detail::SqliteConnection> connection_;
};

}  // namespace hexpop
