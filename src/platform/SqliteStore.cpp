/*
 * Answers reads from one map in memory and collects changes since the last flush in a second one.
 * Opening the store fills the first map from disk and settles whether there is a writer; a store
 * without one behaves the same during play but loses its changes at exit. Setters update both
 * maps, and Flush() hands the second to the writer, whose own thread does the disk work. The maps
 * have no lock, so calls on one store must not overlap.
 */
#include "platform/SqliteStore.h"

#include <stdexcept>
#include <system_error>

#include "platform/Log.h"
#include "platform/SqliteFile.h"
#include "platform/SqliteWriter.h"
#include "platform/StoreConversion.h"

namespace hexpop {
namespace {

constexpr const char* kNotSaved = "Your progress cannot be saved on this computer";
constexpr const char* kPlayOn = "You can play on; progress is kept until the game closes.";

std::string rescued(std::size_t count) {
    return count == 0 ? "none of it could be read, so you start afresh."
                      : "what could be read (" + std::to_string(count) + " entries) is kept.";
}

}  // namespace

SqliteStore::SqliteStore(std::filesystem::path path) : path_(std::move(path)) {}

std::unique_ptr<SqliteStore> SqliteStore::open(const std::filesystem::path& path) {
    std::unique_ptr<SqliteStore> store(new SqliteStore(path));
    // Ends opening without a writer. It moves `store` out, so values_ has to be filled before the
    // call and the result returned straight after it.
    auto inMemory = [&](const std::string& why, const std::string& reason) {
        log::warning("store " + path.string() + ": " + reason + "; progress is kept in memory only");
        store->openNotice_ = std::string(kNotSaved) + " (" + why + "). " + kPlayOn;
        return std::move(store);
    };

    if (path.empty()) return inMemory("no save folder was found", "no path");
    std::error_code ec;
    // A bare file name has no parent folder to create. A folder that already exists is no error,
    // so ec stays clear for it.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) return inMemory("the save folder cannot be created", ec.message());
    // A path that does not exist yet gives false here, and whatever error this leaves in ec is not
    // read again.
    if (std::filesystem::is_directory(path, ec)) return inMemory("the save file is a folder", "a folder");

    sqlitefile::Opened opened = sqlitefile::OpenForWriting(path);
    using sqlitefile::Outcome;
    if (opened.outcome == Outcome::ReadOnly || opened.outcome == Outcome::Busy) {
        // What is on disk still counts for this run.
        store->values_ = sqlitefile::ReadWhatCan(path);
        return inMemory(opened.outcome == Outcome::Busy ? "another program holds the save file"
                                                        : "the save folder or file is read-only",
                        opened.message);
    }
    if (opened.outcome == Outcome::Damaged || opened.outcome == Outcome::Foreign) {
        std::filesystem::path copy;
        // The old file has to leave `path` before a fresh one can be created there. If it cannot
        // be moved, its readable entries serve this run from memory and no writer is made.
        try {
            copy = sqlitefile::MoveAside(path);
        } catch (const std::exception& e) {
            store->values_ = sqlitefile::ReadWhatCan(path);
            return inMemory("a damaged save file cannot be set aside", e.what());
        }
        sqlitefile::Entries salvage = sqlitefile::ReadWhatCan(copy);
        log::warning("store " + path.string() + " is " +
                     (opened.outcome == Outcome::Damaged ? "damaged" : "not the game's own") + " (" +
                     opened.message + "); moved it to " + copy.string() + ", kept " +
                     std::to_string(salvage.size()) + " readable entries and started a fresh store");
        store->openNotice_ =
            std::string(opened.outcome == Outcome::Damaged ? "The save file was damaged"
                                                           : "The save file was not this game's") +
            " and was set aside; " + rescued(salvage.size());
        opened = sqlitefile::OpenForWriting(path);
        if (opened.outcome != Outcome::Ok) {
            store->values_ = std::move(salvage);
            // inMemory overwrites openNotice_, so the message about the file set aside is kept
            // here and put in front of the new one.
            std::string earlier = store->openNotice_;
            auto degraded = inMemory("a fresh save file cannot be made", opened.message);
            degraded->openNotice_ = earlier + " " + degraded->openNotice_;
            return degraded;
        }
        // Copied because the entries are needed twice: as the values in memory, and as the first
        // batch for the fresh file, queued at once without waiting for a Flush().
        opened.entries = salvage;
        store->writer_ = std::make_unique<SqliteWriter>(std::move(opened.connection));
        store->writer_->write(std::move(salvage));
        store->values_ = std::move(opened.entries);
        return store;
    }
    store->values_ = std::move(opened.entries);
    store->writer_ = std::make_unique<SqliteWriter>(std::move(opened.connection));
    return store;
}

SqliteStore::~SqliteStore() {
    // Destruction is a clean shutdown: what was written is kept even without a last flush.
    Flush();
}

// Both maps hold one entry per key, so setting a key to 1, 2 and 3 between two flushes sends just
// the 3 to the writer.
void SqliteStore::set(const std::string& key, StoreValue value) {
    values_.insert_or_assign(key, value);
    unflushed_.insert_or_assign(key, value);
}

// Reads across types: a stored real 2.6 gives 3, and a stored integer 3000000000 is clamped to
// 2147483647 where int has 32 bits.
int SqliteStore::GetInt(const std::string& key, int defaultValue) {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    switch (it->second.kind) {
        case StoreValue::Kind::Integer:
            return store::clampToInt(it->second.integer);
        case StoreValue::Kind::Real:
            return store::floatToInt(it->second.real, defaultValue);
        default:
            return defaultValue;  // not a value the game wrote
    }
}

float SqliteStore::GetFloat(const std::string& key, float defaultValue) {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (it->second.kind == StoreValue::Kind::Integer) return static_cast<float>(it->second.integer);
    if (it->second.kind == StoreValue::Kind::Real) return static_cast<float>(it->second.real);
    return defaultValue;
}

void SqliteStore::SetInt(const std::string& key, int value) {
    set(key, StoreValue::Integer(value));
}

void SqliteStore::SetFloat(const std::string& key, float value) {
    // SQLite keeps a NaN as NULL, which reads back as the caller's default.
    set(key, value != value ? StoreValue{} : StoreValue::Real(value));
}

// True also for an entry of kind Null, although GetInt and GetFloat return the default for it.
bool SqliteStore::HasKey(const std::string& key) {
    return values_.count(key) > 0;
}

void SqliteStore::Flush() {
    if (unflushed_.empty()) return;
    if (writer_) writer_->write(std::move(unflushed_));
    // A moved-from map has unspecified contents, so it is emptied before reuse. Without a writer
    // the changes are dropped here and live on in values_.
    unflushed_.clear();
}

std::string SqliteStore::notice() {
    std::string failure = writer_ ? writer_->failure() : "";
    if (failure.empty()) return openNotice_;
    std::string notice = std::string(kNotSaved) + " (writing the save file failed). " + kPlayOn;
    return openNotice_.empty() ? notice : openNotice_ + " " + notice;
}

// Covers flushed writes; changes still in unflushed_ are not waited for. Without a writer there is
// nothing to wait for, so the result is true.
bool SqliteStore::waitUntilWritten(std::chrono::milliseconds timeout) {
    return !writer_ || writer_->waitUntilWritten(timeout);
}

// Can turn false during play, when a commit fails for good, so callers should not keep the answer.
bool SqliteStore::persistent() {
    return writer_ && writer_->failure().empty();
}

}  // namespace hexpop
