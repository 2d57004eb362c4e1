#pragma once
// The store's file as SQLite sees it: opening it for writing and telling why that failed, reading
// every entry that can still be read, and setting a bad file aside.
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/StoreValue.h"

namespace hexpop::sqlitefile {

using Entries = std::unordered_map<std::string, StoreValue>;

struct Connection {
    sqlite3* db = nullptr;
    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { sqlite3_close_v2(db); }
    std::string lastError() const { return db ? sqlite3_errmsg(db) : "out of memory"; }
};

enum class Outcome {
    Ok,
    ReadOnly,  ///< the file or its folder cannot be written
    Busy,      ///< another program holds the file locked
    Damaged,   ///< not a database, or a damaged one
    Foreign,   ///< a database whose table is not the store's
};

struct Opened {
    Outcome outcome = Outcome::Ok;
    std::string message;                     ///< SQLite's reason, when not Ok
    std::unique_ptr<Connection> connection;  ///< set when Ok
    Entries entries;                         ///< every entry, when Ok
};

/// Opens (or creates) the store for writing and reads every entry.
Opened OpenForWriting(const std::filesystem::path& path);
/// Every entry of the file that can be read, opening it read-only; empty when none can.
Entries ReadWhatCan(const std::filesystem::path& path);
/// Moves the file and its WAL files to `path.damaged-<timestamp>`; returns the new name.
/// Throws std::runtime_error when it cannot.
std::filesystem::path MoveAside(const std::filesystem::path& path);

}  // namespace hexpop::sqlitefile
