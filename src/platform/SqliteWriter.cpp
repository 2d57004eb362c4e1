/*
 * Carries queued entries to the database through one background thread, which alone uses the
 * connection once it has started. write() merges entries into pending_, the thread takes the whole
 * map as a batch, and commit() runs without the mutex held, so callers do not wait for the disk.
 * The mutex guards pending_, writing_, closing_ and failure_. A busy result puts the batch back
 * for another try, while any other error ends writing for the rest of the object's life.
 */
#include "platform/SqliteWriter.h"

#include "platform/Log.h"

namespace hexpop {
namespace {

constexpr auto kRetryDelay = std::chrono::milliseconds(200);
constexpr auto kGiveUpAtShutdown = std::chrono::seconds(3);

// The low byte of an extended result code is its primary code: SQLITE_BUSY_SNAPSHOT is 517, and
// 517 & 0xff is 5, SQLITE_BUSY.
bool isBusy(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

}  // namespace

SqliteWriter::SqliteWriter(std::unique_ptr<sqlitefile::Connection> connection)
    : connection_(std::move(connection)) {
    // Off the main thread a short wait for a lock costs no frame; longer locks are retried.
    sqlite3_busy_timeout(connection_->db, 100);
    thread_ = std::thread([this] { run(); });
}

SqliteWriter::~SqliteWriter() {
    {
        // Set under the mutex, so the thread cannot miss the change between testing its wait
        // condition and going to sleep.
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void SqliteWriter::write(sqlitefile::Entries batch) {
    {
        std::lock_guard lock(mutex_);
        if (!failure_.empty()) return;
        for (auto& [key, value] : batch)
            pending_.insert_or_assign(key, value);
    }
    wake_.notify_all();
}

bool SqliteWriter::waitUntilWritten(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // writing_ is tested too because pending_ can be empty while a batch is being committed. A
    // failure also ends the wait with true, so failure() is needed to tell the two apart.
    return idle_.wait_for(lock, timeout,
                          [this] { return (pending_.empty() && !writing_) || !failure_.empty(); });
}

std::string SqliteWriter::failure() {
    std::lock_guard lock(mutex_);
    return failure_;
}

void SqliteWriter::run() {
    std::unique_lock lock(mutex_);
    bool retrying = false;
    auto closingSince = std::chrono::steady_clock::time_point{};
    for (;;) {
        if (retrying) {
            // During shutdown the condition already holds, so retries follow one another without
            // this pause.
            wake_.wait_for(lock, kRetryDelay, [this] { return closing_; });
        } else {
            wake_.wait(lock, [this] { return closing_ || !pending_.empty(); });
        }
        if (pending_.empty()) {
            if (closing_) return;
            retrying = false;
            continue;
        }
        // The default time point means "not set": the shutdown clock starts at the first pass that
        // finds closing_ set and entries waiting.
        if (closing_ && closingSince == std::chrono::steady_clock::time_point{})
            closingSince = std::chrono::steady_clock::now();
        sqlitefile::Entries batch = std::move(pending_);
        pending_.clear();
        writing_ = true;
        lock.unlock();
        std::string error;
        const Result result = commit(batch, error);
        lock.lock();
        writing_ = false;
        retrying = result == Result::Busy;
        if (result == Result::Busy) {
            // Later writes are newer than the batch that waited.
            for (auto& [key, value] : batch)
                pending_.try_emplace(key, value);
            if (closing_ && std::chrono::steady_clock::now() - closingSince > kGiveUpAtShutdown) {
                log::error("store: the file stayed locked; the last " + std::to_string(pending_.size()) +
                           " changes were not saved");
                // With nothing pending, the next pass reaches the return above and the
                // destructor's join can finish.
                pending_.clear();
            }
        } else if (result == Result::Failed) {
            failure_ = error;
            // Also drops what was queued while the commit was running; from now on write() ignores
            // new batches.
            pending_.clear();
            log::error("store: writing failed, progress is kept in memory only: " + error);
        }
        if (pending_.empty() || !failure_.empty()) idle_.notify_all();
    }
}

SqliteWriter::Result SqliteWriter::commit(const sqlitefile::Entries& batch, std::string& error) {
    sqlite3* db = connection_->db;
    auto fail = [&](int code) {
        // Read before the ROLLBACK, which sets an error state of its own. If BEGIN failed there is
        // no transaction to roll back, and that second error is ignored.
        error = connection_->lastError();
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return isBusy(code) ? Result::Busy : Result::Failed;
    };
    // IMMEDIATE asks for the write lock now, so another writer's lock shows up before any row is
    // inserted.
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_stmt* s = nullptr;
    rc = sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO entries (key, value) VALUES (?1, ?2)", -1, &s,
                            nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    for (const auto& [key, value] : batch) {
        // SQLITE_STATIC means SQLite does not copy the text; the key stays valid because `batch`
        // is unchanged until the step is done.
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value.kind == StoreValue::Kind::Integer)
            sqlite3_bind_int64(s, 2, value.integer);
        else if (value.kind == StoreValue::Kind::Real)
            sqlite3_bind_double(s, 2, value.real);
        else
            sqlite3_bind_null(s, 2);
        rc = sqlite3_step(s);
        sqlite3_reset(s);
        if (rc != SQLITE_DONE) {
            sqlite3_finalize(s);
            return fail(rc);
        }
    }
    sqlite3_finalize(s);
    rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    return Result::Written;
}

}  // namespace hexpop
