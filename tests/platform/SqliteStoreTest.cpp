/*
 * Exercises a key-value store kept in an SQLite file through clean shutdown, sudden kills, damaged
 * or foreign files, unwritable paths and a lock held by another connection. The tests share one
 * pattern: open a store in a fresh temporary folder, disturb the file or its surroundings, then
 * check the values together with notice() and persistent(). A store must be destroyed before a
 * reopen that expects its last writes, so the inner scopes and reset() calls matter. The kill
 * tests fork a child that writes, and a pipe tells the parent how far the child has come before it
 * sends SIGKILL.
 */
#include "platform/SqliteStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <vector>

#include "platform/Log.h"
#include "platform/TempFolder.h"

namespace hexpop {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, since the iterator then starts at the end.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opening for reading and writing keeps the bytes already there, so a write at an offset patches
// the file in place. That mode fails on a missing file, and the second open then creates it.
void writeFile(const fs::path& path, const std::string& bytes, std::streamoff at = 0) {
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!out) out.open(path, std::ios::binary | std::ios::out);
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Looks beside the store for names such as "store.sqlite3.damaged-...". SQLite's "-wal" and "-shm"
// companions are skipped, so one store set aside counts as one copy.
std::vector<fs::path> damagedCopies(const fs::path& store) {
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(store.parent_path())) {
        std::string name = entry.path().filename().string();
        if (name.starts_with(store.filename().string() + ".damaged-") && !name.ends_with("-wal") &&
            !name.ends_with("-shm"))
            copies.push_back(entry.path());
    }
    return copies;
}

// Diverts the log into `lines` for the life of the object and puts the previous sink back at the
// end. The sink holds `this`, so the object must stay where it was made.
struct CapturedLog {
    std::vector<std::pair<log::Level, std::string>> lines;
    // Members are initialised in order of declaration, so `lines` already exists when the sink
    // that fills it is installed.
    log::Sink previous = log::setSink([this](log::Level l, std::string_view s) { lines.emplace_back(l, s); });
    ~CapturedLog() { log::setSink(std::move(previous)); }
};

// The volume and level 13 are set after the only Flush(), so closing the store has to write them,
// and 13 must win over the flushed 12.
TEST(SqliteStore, CleanShutdownKeepsFlushedAndUnflushedWritesAndCreatesTheFolder) {
    testing::TempFolder dir;
    const fs::path path = dir / "nested/data/store.sqlite3";
    {
        auto store = SqliteStore::open(path);
        store->SetInt("currentlevel", 12);
        store->Flush();
        store->SetFloat("volume", 0.25f);
        store->SetInt("currentlevel", 13);
        EXPECT_EQ(store->GetInt("currentlevel"), 13);
    }
    auto store = SqliteStore::open(path);
    EXPECT_EQ(store->GetInt("currentlevel"), 13);
    EXPECT_FLOAT_EQ(store->GetFloat("volume"), 0.25f);
}

// SIGKILL runs no destructor, so the closing write that the clean shutdown relies on never happens
// here. What the parent finds afterwards can only come from the child's writes while it ran.
TEST(SqliteStore, AKilledProcessKeepsExactlyTheFlushedWrites) {
    testing::TempFolder dir;
    const fs::path path = dir / "store.sqlite3";
    constexpr int kLevels = 100;
    constexpr int kUnflushedBeforeKill = 100000;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        try {
            auto store = SqliteStore::open(path);
            for (int i = 0; i < kLevels; ++i)
                store->SetInt("level" + std::to_string(i), i);
            store->SetFloat("volume", 0.25f);
            store->Flush();
            // Flush() may return before the data is in the file, so the child waits for the write
            // to finish before it makes changes that must be lost. The child leaves through
            // _exit(), which skips destructors and exit handlers, so it cannot run the parent's
            // test teardown.
            if (!store->waitUntilWritten()) _exit(3);
            // Changing flushed keys as well shows whether an unflushed value replaced a flushed
            // one: level0 must come back as 0, not -1.
            store->SetInt("level0", -1);
            store->SetFloat("volume", 1.0f);
            // The loop has no end. The byte goes out once, when i reaches 100000, and the writes
            // continue until the kill arrives.
            for (int i = 0;; ++i) {
                store->SetInt("unflushed" + std::to_string(i), i);
                if (i == kUnflushedBeforeKill && write(ready[1], "k", 1) != 1) _exit(2);
            }
        } catch (...) {
            _exit(1);
        }
    }
    // The parent must drop its own write end. Otherwise the read below would wait forever if the
    // child died without sending its byte, instead of returning 0 at end of file.
    close(ready[1]);
    char signal = 0;
    const bool childReady = read(ready[0], &signal, 1) == 1;
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Checked only after the child is killed and reaped, so a failure here leaves no process
    // behind.
    ASSERT_TRUE(childReady) << "the child stopped before its unflushed writes";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // Looked at before the store is reopened, because SQLite normally folds the WAL into the main
    // file and deletes it when the last connection closes.
    EXPECT_GT(fs::file_size(dir / "store.sqlite3-wal"), 0u) << "the flush should be committed to the WAL";

    auto store = SqliteStore::open(path);
    // The fallback -99 is neither a stored level nor the child's -1, so a missing key and a leaked
    // write fail with different values.
    for (int i = 0; i < kLevels; ++i)
        EXPECT_EQ(store->GetInt("level" + std::to_string(i), -99), i);
    EXPECT_FLOAT_EQ(store->GetFloat("volume"), 0.25f);
    EXPECT_FALSE(store->HasKey("unflushed0"));
    EXPECT_FALSE(store->HasKey("unflushed" + std::to_string(kUnflushedBeforeKill)));
}

// Writes come in flushes while the process is killed at random moments: every trial must find a
// store that opens clean and holds one whole flush, never a mix of two. `make soak` runs 200 trials.
TEST(SqliteStore, KillsDuringSavesLeaveOneWholeFlush) {
    // atoi() gives 0 for text that is not a number, and max() raises that to 1, so at least one
    // trial runs.
    const char* fromEnv = std::getenv("HEXPOP_KILL_TRIALS");
    const int trials = fromEnv ? std::max(1, std::atoi(fromEnv)) : 20;
    testing::TempFolder dir;
    const fs::path path = dir / "store.sqlite3";
    constexpr int kKeys = 40;
    // The fixed seed repeats the same series of delays in each run, though the scheduling of the
    // child still varies.
    std::mt19937 random(20261225);
    int lastRound = 0;
    for (int trial = 0; trial < trials; ++trial) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            auto store = SqliteStore::open(path);
            // The child goes on from the round found in the file. Each flush covers 40 keys and
            // "round", all with the same number, so a mix of two flushes shows up as a key that
            // differs from "round".
            for (int round = store->GetInt("round") + 1;; ++round) {
                for (int k = 0; k < kKeys; ++k)
                    store->SetInt("key" + std::to_string(k), round);
                store->SetInt("round", round);
                store->Flush();
                // `lastRound` is the value copied at the fork. With 0 saved so far the rounds
                // start at 1, and the byte goes out after the Flush() of round 3, so the kill
                // falls among later saves.
                if (round == lastRound + 3 && write(ready[1], "k", 1) != 1) _exit(2);
            }
        }
        close(ready[1]);
        char signal = 0;
        const bool childReady = read(ready[0], &signal, 1) == 1;
        close(ready[0]);
        // A further wait of 0 to 20 ms moves the kill to a different point of the saving in each
        // trial.
        usleep(std::uniform_int_distribution<useconds_t>(0, 20000)(random));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(childReady) << "trial " << trial;

        CapturedLog log;
        auto store = SqliteStore::open(path);
        EXPECT_EQ(store->notice(), "") << "trial " << trial;
        const int round = store->GetInt("round");
        // An equal round is allowed, because a flush may still be on its way to the file when the
        // kill comes. A lower one would mean that a round found by an earlier trial was lost.
        EXPECT_GE(round, lastRound) << "trial " << trial;
        for (int k = 0; k < kKeys; ++k)
            ASSERT_EQ(store->GetInt("key" + std::to_string(k)), round) << "trial " << trial << " key " << k;
        lastRound = round;
    }
    // Guards against an empty success: if no trial had saved anything, "round" and the keys would
    // agree at their default.
    EXPECT_GT(lastRound, 0);
}

TEST(SqliteStore, ADamagedOrForeignFileIsSetAsideAndWhatCanBeReadIsKept) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> damage;
        // Lower bound for the entries that must survive. It is not an exact count, as the torn
        // page takes an unstated number of entries with it.
        std::size_t leastKept;
        // Only a part of the expected notice, searched for within the whole text.
        const char* notice;
    };
    // Returns a damage step that runs `sql` on a new database, which gives a valid SQLite file
    // with the wrong table. The inner lambda keeps only the pointer, so `sql` must outlive it, as
    // the string literals below do.
    auto withTable = [](const char* sql) {
        return [sql](const fs::path& p) {
            sqlite3* db = nullptr;
            sqlite3_open(p.c_str(), &db);
            sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
            sqlite3_close(db);
        };
    };
    const Case cases[] = {
        {"not a database", [](const fs::path& p) { writeFile(p, "these are not the bytes of a store\n"); }, 0,
         "The save file was damaged and was set aside; none of it could be read"},
        {"garbage the size of pages", [](const fs::path& p) { writeFile(p, std::string(8192, '\x5a')); }, 0,
         "The save file was damaged"},
        // A torn leaf page that plain reads of other keys would not notice; the check at open does.
        // The entries on the other pages are carried over.
        {"a torn page",
         [](const fs::path& p) {
             {
                 // The inner scope closes the store before the file is patched, so the entries are
                 // in the main file and no open connection is still using it.
                 auto store = SqliteStore::open(p);
                 for (int i = 0; i < 2000; ++i)
                     store->SetInt("level" + std::to_string(i), i);
             }
             // The file needs at least ten pages of 4096 bytes for the page hit below to exist. A
             // failed assertion here leaves only this lambda, and the rest of the case still runs.
             ASSERT_GE(fs::file_size(p), 10u * 4096);
             // Overwrites bytes 36864 to 40959, the tenth page, and leaves the length and the
             // other pages as they were.
             writeFile(p, std::string(4096, '\xff'), 9 * 4096);
         },
         1500, "The save file was damaged and was set aside; what could be read"},
        {"another program's table", withTable("CREATE TABLE entries (id INTEGER PRIMARY KEY, name TEXT);"), 0,
         "The save file was not this game's and was set aside"},
        {"the store's columns and one more",
         withTable("CREATE TABLE entries (key TEXT, value, note TEXT);"
                   "INSERT INTO entries VALUES ('levelpass', 7, 'x'), ('scorelevel3', 900, 'y');"),
         2, "The save file was not this game's and was set aside; what could be read (2 entries)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempFolder dir;
        const fs::path path = dir / "store.sqlite3";
        c.damage(path);
        // Read before open() touches the file, to prove later that the copy set aside holds
        // exactly these bytes.
        const std::string damagedBytes = readFile(path);

        CapturedLog log;
        auto store = SqliteStore::open(path);
        // Must stop the test on failure, since the next checks index the first line.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].first, log::Level::Warning);
        EXPECT_NE(log.lines[0].second.find(path.string()), std::string::npos) << log.lines[0].second;
        EXPECT_NE(store->notice().find(c.notice), std::string::npos) << store->notice();
        EXPECT_TRUE(store->persistent());

        auto copies = damagedCopies(path);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(readFile(copies[0]), damagedBytes);
        EXPECT_NE(log.lines[0].second.find(copies[0].string()), std::string::npos);

        std::size_t kept = 0;
        // Each comparison adds 0 or 1. The fallback -1 equals no i, so a missing key adds nothing.
        for (int i = 0; i < 2000; ++i)
            kept += store->GetInt("level" + std::to_string(i), -1) == i;
        // This case has no keys from level0 to level1999, so the loop counts none. Its two entries
        // are checked by name and then counted by hand.
        if (std::string(c.what) == "the store's columns and one more") {
            EXPECT_EQ(store->GetInt("levelpass"), 7);
            EXPECT_EQ(store->GetInt("scorelevel3"), 900);
            kept = 2;
        }
        EXPECT_GE(kept, c.leastKept);
        store->SetInt("currentlevel", 3);
        // Closing the store writes the unflushed "currentlevel" before the file is opened again.
        store.reset();
        // The fresh store holds what was rescued and what was written since.
        auto reopened = SqliteStore::open(path);
        EXPECT_EQ(reopened->GetInt("currentlevel"), 3);
        EXPECT_EQ(reopened->notice(), "");
        // Only the torn page case has a bound this high. It shows that a rescued entry went into
        // the new file and not just into the first store's memory.
        if (c.leastKept >= 1500) {
            EXPECT_EQ(reopened->GetInt("level1999", -1), 1999);
        }
        // Still the one warning from the first open: opening the fresh store must log nothing.
        EXPECT_EQ(log.lines.size(), 1u);
    }
}

// Makes a path immutable for the test's length (even root cannot write it then); false where the
// file system does not allow it.
class Immutable {
public:
    explicit Immutable(fs::path path) : path_(std::move(path)) {
        // chattr exits with 0 only if it set the flag. Its error output is dropped, so a refusal
        // shows only through ok().
        ok_ = std::system(("chattr +i '" + path_.string() + "' 2>/dev/null").c_str()) == 0;
    }
    // Declare the guard after the temporary folder, so that the flag is cleared before the folder
    // is removed. An immutable path cannot be deleted.
    ~Immutable() {
        if (ok_) std::system(("chattr -i '" + path_.string() + "'").c_str());
    }
    bool ok() const { return ok_; }

private:
    fs::path path_;
    bool ok_ = false;
};

TEST(SqliteStore, AStoreThatCannotBeWrittenKeepsProgressInMemory) {
    testing::TempFolder dir;
    fs::create_directory(dir / "a-folder");
    writeFile(dir / "a-file", "x");
    // Three ways to have no usable file: a folder in its place, a plain file where its parent
    // folder should be, and an empty path.
    for (const fs::path& path : {dir / "a-folder", dir / "a-file" / "store.sqlite3", fs::path()}) {
        SCOPED_TRACE(path.string());
        CapturedLog log;
        auto store = SqliteStore::open(path);
        EXPECT_FALSE(store->persistent());
        EXPECT_NE(store->notice().find("Your progress cannot be saved"), std::string::npos)
            << store->notice();
        store->SetInt("currentlevel", 4);
        store->Flush();
        EXPECT_EQ(store->GetInt("currentlevel"), 4);
    }
}

TEST(SqliteStore, AReadOnlyFolderOrFileStillShowsTheSavedProgress) {
    // An immutable folder blocks new files beside the store, such as a WAL, while an immutable
    // file blocks changes to the store itself.
    for (bool lockFolder : {true, false}) {
        SCOPED_TRACE(lockFolder ? "read-only folder" : "read-only file");
        testing::TempFolder dir;
        const fs::path folder = dir / "data";
        const fs::path path = folder / "store.sqlite3";
        // The temporary store is destroyed at the end of this statement, so the 9 is on disk
        // before anything is locked.
        SqliteStore::open(path)->SetInt("levelpass", 9);
        {
            // Made before the store and therefore destroyed after it, so the store's closing also
            // happens while the path is still locked.
            Immutable guard(lockFolder ? folder : path);
            if (!guard.ok()) GTEST_SKIP() << "the file system cannot make files immutable";
            CapturedLog log;
            auto store = SqliteStore::open(path);
            EXPECT_FALSE(store->persistent());
            EXPECT_NE(store->notice().find("Your progress cannot be saved"), std::string::npos)
                << store->notice();
            EXPECT_EQ(store->GetInt("levelpass"), 9);
            store->SetInt("levelpass", 10);
            store->Flush();
            EXPECT_EQ(store->GetInt("levelpass"), 10);
        }
        // Nothing was written behind the player's back, and the file is intact.
        auto reopened = SqliteStore::open(path);
        EXPECT_EQ(reopened->GetInt("levelpass"), 9);
        EXPECT_EQ(reopened->notice(), "");
    }
}

// Another program holds the file's write lock: flushing returns at once, the writes wait in memory
// and reach the file once the lock is gone.
TEST(SqliteStore, ALockedFileIsRetriedWithoutHoldingUpTheGame) {
    testing::TempFolder dir;
    const fs::path path = dir / "store.sqlite3";
    auto store = SqliteStore::open(path);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first write.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    store->SetInt("currentlevel", 6);
    store->Flush();
    EXPECT_EQ(store->GetInt("currentlevel"), 6);
    // The lock is held for the whole 300 ms, so the wait has to run out and report false.
    EXPECT_FALSE(store->waitUntilWritten(std::chrono::milliseconds(300)));
    store->SetInt("levelpass", 6);
    store->Flush();

    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Ten seconds is only the upper limit. By then both flushes made under the lock must be in the
    // file, and the lock must not have turned the store into a memory-only one.
    EXPECT_TRUE(store->waitUntilWritten(std::chrono::seconds(10)));
    EXPECT_TRUE(store->persistent());
    EXPECT_EQ(store->notice(), "");
    store.reset();
    auto reopened = SqliteStore::open(path);
    EXPECT_EQ(reopened->GetInt("currentlevel"), 6);
    EXPECT_EQ(reopened->GetInt("levelpass"), 6);
}

}  // namespace
}  // namespace hexpop
