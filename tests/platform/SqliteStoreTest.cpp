#include "platform/SqliteStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/Log.h"
#include "platform/TempFolder.h"

namespace hexpop {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, const std::string& bytes, std::streamoff at = 0) {
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!out) out.open(path, std::ios::binary | std::ios::out);
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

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

struct CapturedLog {
    std::vector<std::pair<log::Level, std::string>> lines;
    log::Sink previous = log::setSink([this](log::Level l, std::string_view s) { lines.emplace_back(l, s); });
    ~CapturedLog() { log::setSink(std::move(previous)); }
};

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

TEST(SqliteStore, AKilledProcessKeepsExactlyTheFlushedWrites) {
    testing::TempFolder dir;
    const fs::path path = dir / "store.sqlite3";
    constexpr int kLevels = 100;
    constexpr int kUnflushedBeforeKill = 100000;  // enough to spill uncommitted pages into the WAL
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
            store->SetInt("level0", -1);
            store->SetFloat("volume", 1.0f);
            for (int i = 0;; ++i) {
                store->SetInt("unflushed" + std::to_string(i), i);
                if (i == kUnflushedBeforeKill && write(ready[1], "k", 1) != 1) _exit(2);
            }
        } catch (...) {
            _exit(1);
        }
    }
    close(ready[1]);
    char signal = 0;
    const bool childReady = read(ready[0], &signal, 1) == 1;
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(childReady) << "the child stopped before its unflushed writes";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_GT(fs::file_size(dir / "store.sqlite3-wal"), 0u)
        << "the kill should hit uncommitted pages on disk";

    auto store = SqliteStore::open(path);
    for (int i = 0; i < kLevels; ++i)
        EXPECT_EQ(store->GetInt("level" + std::to_string(i), -99), i);
    EXPECT_FLOAT_EQ(store->GetFloat("volume"), 0.25f);
    EXPECT_FALSE(store->HasKey("unflushed0"));
    EXPECT_FALSE(store->HasKey("unflushed" + std::to_string(kUnflushedBeforeKill)));
}

TEST(SqliteStore, ADamagedFileIsMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> damage;
    };
    const Case cases[] = {
        {"not a database", [](const fs::path& p) { writeFile(p, "these are not the bytes of a store\n"); }},
        {"garbage the size of pages", [](const fs::path& p) { writeFile(p, std::string(8192, '\x5a')); }},
        // A torn leaf page that plain reads of other keys would not notice; the check at open does.
        {"a torn page",
         [](const fs::path& p) {
             {
                 auto store = SqliteStore::open(p);
                 for (int i = 0; i < 2000; ++i)
                     store->SetInt("level" + std::to_string(i), i);
             }
             ASSERT_GE(fs::file_size(p), 10u * 4096);
             writeFile(p, std::string(4096, '\xff'), 9 * 4096);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempFolder dir;
        const fs::path path = dir / "store.sqlite3";
        c.damage(path);
        const std::string damagedBytes = readFile(path);

        CapturedLog log;
        auto store = SqliteStore::open(path);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].first, log::Level::Warning);
        EXPECT_NE(log.lines[0].second.find(path.string()), std::string::npos) << log.lines[0].second;
        EXPECT_NE(log.lines[0].second.find("damaged"), std::string::npos) << log.lines[0].second;

        auto copies = damagedCopies(path);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(readFile(copies[0]), damagedBytes);
        EXPECT_NE(log.lines[0].second.find(copies[0].string()), std::string::npos);

        EXPECT_FALSE(store->HasKey("level0"));
        store->SetInt("currentlevel", 3);
        store.reset();
        EXPECT_EQ(SqliteStore::open(path)->GetInt("currentlevel"), 3);
        EXPECT_EQ(log.lines.size(), 1u);
    }
}

TEST(SqliteStore, ThrowsWhenNoStoreCanBeOpened) {
    testing::TempFolder dir;
    fs::create_directory(dir / "a-folder");
    writeFile(dir / "a-file", "x");
    EXPECT_THROW(SqliteStore::open(dir / "a-folder"), StoreError);
    EXPECT_THROW(SqliteStore::open(dir / "a-file/store.sqlite3"), StoreError);
}

}  // namespace
}  // namespace hexpop
