#pragma once
// The thread that puts the store's flushed writes on disk, so that no frame waits for the file.
// Batches are committed in order, one transaction each; while another program holds the file
// locked, the writes wait in memory and are retried, merged with later ones.
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/SqliteFile.h"

namespace hexpop {

class SqliteWriter {
public:
    explicit SqliteWriter(std::unique_ptr<sqlitefile::Connection> connection);
    /// Commits what is still waiting; a file that stays locked is given up after a few seconds.
    ~SqliteWriter();
    SqliteWriter(const SqliteWriter&) = delete;
    SqliteWriter& operator=(const SqliteWriter&) = delete;

    /// Queues the entries for the next commit; returns at once.
    void write(sqlitefile::Entries batch);
    /// Waits until nothing is waiting to be written; false when `timeout` ran out first.
    bool waitUntilWritten(std::chrono::milliseconds timeout);
    /// Why writes stopped for good (the file became unwritable); empty while they go on.
    std::string failure();

private:
    enum class Result { Written, Busy, Failed };

    void run();
    Result commit(const sqlitefile::Entries& batch, std::string& error);

    std::unique_ptr<sqlitefile::Connection> connection_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    sqlitefile::Entries pending_;
    bool writing_ = false;
    bool closing_ = false;
    std::string failure_;
    std::thread thread_;
};

}  // namespace hexpop
