#include "platform/SqliteStore.h"

#include <sqlite3.h>

#include <ctime>
#include <system_error>

#include "platform/Log.h"
#include "platform/StoreConversion.h"

namespace hexpop {

struct detail::SqliteConnection {
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;

    SqliteConnection() = default;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;
    ~SqliteConnection() {
        sqlite3_finalize(select);
        sqlite3_finalize(upsert);
        sqlite3_close(db);
    }
    std::string lastError() const { return db ? sqlite3_errmsg(db) : "out of memory"; }
};

namespace {

// No column type on `value`, so SQLite keeps ints as INTEGER and floats as REAL.
constexpr const char* kSetup =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";

struct OpenFailure {
    int code = SQLITE_OK;
    std::string message;
};

bool isDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

int collectFirstColumn(void* out, int columns, char** values, char**) {
    auto& text = *static_cast<std::string*>(out);
    if (columns > 0 && text.empty()) text = values[0] ? values[0] : "";
    return 0;
}

using detail::SqliteConnection;

bool run(SqliteConnection& c, const char* sql, OpenFailure& failure) {
    int rc = sqlite3_exec(c.db, sql, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return true;
    failure = {rc, c.lastError()};
    return false;
}

bool prepare(SqliteConnection& c, const char* sql, sqlite3_stmt** statement, OpenFailure& failure) {
    int rc = sqlite3_prepare_v3(c.db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
    if (rc == SQLITE_OK) return true;
    failure = {rc, c.lastError()};
    return false;
}

std::unique_ptr<SqliteConnection> connect(const std::filesystem::path& path, OpenFailure& failure) {
    auto c = std::make_unique<SqliteConnection>();
    int rc = sqlite3_open_v2(path.c_str(), &c->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        failure = {rc, c->lastError()};
        return nullptr;
    }
    sqlite3_extended_result_codes(c->db, 1);
    // A second instance of the game waits briefly for the first one's write lock instead of failing.
    sqlite3_busy_timeout(c->db, 2000);

    std::string verdict;
    rc = sqlite3_exec(c->db, "PRAGMA quick_check", collectFirstColumn, &verdict, nullptr);
    if (rc != SQLITE_OK) {
        failure = {rc, c->lastError()};
        return nullptr;
    }
    if (verdict != "ok") {
        failure = {SQLITE_CORRUPT, "integrity check: " + verdict};
        return nullptr;
    }
    if (!run(*c, kSetup, failure)) return nullptr;
    if (!prepare(*c, "SELECT value FROM entries WHERE key = ?1", &c->select, failure)) return nullptr;
    if (!prepare(*c, "INSERT OR REPLACE INTO entries (key, value) VALUES (?1, ?2)", &c->upsert, failure))
        return nullptr;
    return c;
}

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

std::filesystem::path withSuffix(const std::filesystem::path& path, const std::string& suffix) {
    std::filesystem::path result = path;
    result += suffix;
    return result;
}

/// Moves the damaged file and its WAL files aside, keeping them for inspection; returns the new name.
std::filesystem::path moveAside(const std::filesystem::path& path) {
    const std::filesystem::path base = withSuffix(path, ".damaged-" + timestamp());
    std::filesystem::path copy = base;
    for (int n = 2; std::filesystem::exists(copy); ++n)
        copy = withSuffix(base, "-" + std::to_string(n));

    std::error_code ec;
    std::filesystem::rename(path, copy, ec);
    if (ec) throw StoreError("cannot move the damaged store " + path.string() + " aside: " + ec.message());
    // A WAL left behind would be replayed into the fresh store, so it must move with its file.
    for (const char* side : {"-wal", "-shm"}) {
        std::filesystem::path from = withSuffix(path, side);
        if (!std::filesystem::exists(from)) continue;
        std::filesystem::rename(from, withSuffix(copy, side), ec);
        if (ec) throw StoreError("cannot move " + from.string() + " aside: " + ec.message());
    }
    return copy;
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::open(const std::filesystem::path& path) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) throw StoreError("cannot create the folder " + path.parent_path().string() + ": " + ec.message());

    OpenFailure failure;
    auto connection = connect(path, failure);
    if (!connection && isDamage(failure.code)) {
        std::filesystem::path copy = moveAside(path);
        log::warning("store " + path.string() + " is damaged (" + failure.message + "); moved it to " +
                     copy.string() + " and started a fresh store");
        connection = connect(path, failure);
    }
    if (!connection) throw StoreError("cannot open the store " + path.string() + ": " + failure.message);
    return std::unique_ptr<SqliteStore>(new SqliteStore(path, std::move(connection)));
}

SqliteStore::SqliteStore(std::filesystem::path path, std::unique_ptr<detail::SqliteConnection> connection)
    : path_(std::move(path)), connection_(std::move(connection)) {}

SqliteStore::~SqliteStore() {
    // Destruction is a clean shutdown: what was written is kept even without a last flush.
    Flush();
}

template <typename OnRow>
bool SqliteStore::lookUp(const std::string& key, OnRow&& onRow) {
    sqlite3_stmt* s = connection_->select;
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    int rc = sqlite3_step(s);
    bool found = rc == SQLITE_ROW;
    if (found) {
        onRow(s);
    } else if (rc != SQLITE_DONE) {
        log::error("store: cannot read \"" + key + "\": " + connection_->lastError());
    }
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return found;
}

template <typename Bind>
void SqliteStore::write(const std::string& key, Bind&& bindValue) {
    ensureTransaction();
    sqlite3_stmt* s = connection_->upsert;
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    bindValue(s);
    if (sqlite3_step(s) != SQLITE_DONE)
        log::error("store: cannot write \"" + key + "\": " + connection_->lastError());
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
}

void SqliteStore::ensureTransaction() {
    if (!sqlite3_get_autocommit(connection_->db)) return;
    if (sqlite3_exec(connection_->db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        log::error("store: cannot begin a transaction: " + connection_->lastError());
}

int SqliteStore::GetInt(const std::string& key, int defaultValue) {
    int result = defaultValue;
    lookUp(key, [&](sqlite3_stmt* s) {
        switch (sqlite3_column_type(s, 0)) {
            case SQLITE_INTEGER:
                result = store::clampToInt(sqlite3_column_int64(s, 0));
                break;
            case SQLITE_FLOAT:
                result = store::floatToInt(sqlite3_column_double(s, 0), defaultValue);
                break;
            default:
                break;  // NULL, text or a blob was not written by the game
        }
    });
    return result;
}

float SqliteStore::GetFloat(const std::string& key, float defaultValue) {
    float result = defaultValue;
    lookUp(key, [&](sqlite3_stmt* s) {
        int type = sqlite3_column_type(s, 0);
        if (type == SQLITE_INTEGER) result = static_cast<float>(sqlite3_column_int64(s, 0));
        if (type == SQLITE_FLOAT) result = static_cast<float>(sqlite3_column_double(s, 0));
    });
    return result;
}

void SqliteStore::SetInt(const std::string& key, int value) {
    write(key, [value](sqlite3_stmt* s) { sqlite3_bind_int(s, 2, value); });
}

void SqliteStore::SetFloat(const std::string& key, float value) {
    // SQLite binds a NaN as NULL, which reads back as the caller's default.
    write(key, [value](sqlite3_stmt* s) { sqlite3_bind_double(s, 2, value); });
}

bool SqliteStore::HasKey(const std::string& key) {
    return lookUp(key, [](sqlite3_stmt*) {});
}

void SqliteStore::Flush() {
    if (sqlite3_get_autocommit(connection_->db)) return;  // nothing written since the last flush
    if (sqlite3_exec(connection_->db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        log::error("store: flush failed: " + connection_->lastError());
}

}  // namespace hexpop
