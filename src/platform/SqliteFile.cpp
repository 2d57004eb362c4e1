#include "platform/SqliteFile.h"

#include <ctime>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace hexpop::sqlitefile {
namespace {

// No column type on `value`, so SQLite keeps ints as INTEGER and floats as REAL.
constexpr const char* kSetup =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";

Outcome classify(int code) {
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return Outcome::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Outcome::Busy;
        default:
            // Cannot open, read-only, permission, I/O and disk-full failures all mean the file
            // cannot be written here.
            return Outcome::ReadOnly;
    }
}

Opened failed(Outcome outcome, std::string message) {
    Opened opened;
    opened.outcome = outcome;
    opened.message = std::move(message);
    return opened;
}

int collectFirstColumn(void* out, int columns, char** values, char**) {
    auto& text = *static_cast<std::string*>(out);
    if (columns > 0 && text.empty()) text = values[0] ? values[0] : "";
    return 0;
}

// The columns of the store's table, in order; empty when there is no such table.
std::vector<std::string> entryColumns(sqlite3* db) {
    std::vector<std::string> columns;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('entries')", -1, &s, nullptr) != SQLITE_OK)
        return columns;
    while (sqlite3_step(s) == SQLITE_ROW)
        columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    return columns;
}

StoreValue valueOf(sqlite3_stmt* s, int column) {
    switch (sqlite3_column_type(s, column)) {
        case SQLITE_INTEGER:
            return StoreValue::Integer(sqlite3_column_int64(s, column));
        case SQLITE_FLOAT:
            return StoreValue::Real(sqlite3_column_double(s, column));
        default:
            return {};
    }
}

// Reads rows in key order (or reversed) until the end or the first error; the error code, if any.
int scan(sqlite3* db, bool descending, Entries& into) {
    const char* sql = descending ? "SELECT key, value FROM entries ORDER BY key DESC"
                                 : "SELECT key, value FROM entries ORDER BY key ASC";
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        if (sqlite3_column_type(s, 0) != SQLITE_TEXT) continue;
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                        static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
        into.try_emplace(std::move(key), valueOf(s, 1));
    }
    sqlite3_finalize(s);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool hasStoreColumns(const std::vector<std::string>& columns) {
    bool key = false, value = false;
    for (const std::string& c : columns) {
        key = key || c == "key";
        value = value || c == "value";
    }
    return key && value;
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

}  // namespace

Opened OpenForWriting(const std::filesystem::path& path) {
    auto c = std::make_unique<Connection>();
    int rc = sqlite3_open_v2(path.c_str(), &c->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return failed(classify(rc), c->lastError());
    sqlite3_extended_result_codes(c->db, 1);
    // Opening happens once, before play: a short wait for another program's lock is fine here.
    sqlite3_busy_timeout(c->db, 500);
    if (sqlite3_db_readonly(c->db, "main") == 1) return failed(Outcome::ReadOnly, "the file is read-only");

    std::string verdict;
    rc = sqlite3_exec(c->db, "PRAGMA quick_check", collectFirstColumn, &verdict, nullptr);
    if (rc != SQLITE_OK) return failed(classify(rc), c->lastError());
    if (verdict != "ok") return failed(Outcome::Damaged, "integrity check: " + verdict);

    std::vector<std::string> columns = entryColumns(c->db);
    if (!columns.empty() && columns != std::vector<std::string>{"key", "value"})
        return failed(Outcome::Foreign, "its table has other columns");
    rc = sqlite3_exec(c->db, kSetup, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failed(classify(rc), c->lastError());

    Opened opened;
    rc = scan(c->db, false, opened.entries);
    if (rc != SQLITE_OK) return failed(classify(rc), c->lastError());
    opened.connection = std::move(c);
    return opened;
}

namespace {

Entries readWith(const std::string& name, int flags) {
    Entries entries;
    Connection c;
    if (sqlite3_open_v2(name.c_str(), &c.db, flags, nullptr) != SQLITE_OK) return entries;
    if (!hasStoreColumns(entryColumns(c.db))) return entries;
    // A damaged page stops a scan; reading from both ends keeps what lies on either side of it.
    if (scan(c.db, false, entries) != SQLITE_OK) scan(c.db, true, entries);
    return entries;
}

}  // namespace

Entries ReadWhatCan(const std::filesystem::path& path) {
    Entries entries = readWith(path.string(), SQLITE_OPEN_READONLY);
    if (!entries.empty()) return entries;
    // In a folder that cannot be written SQLite cannot make the shared-memory file a normal read
    // needs; a file closed cleanly reads as well without it.
    std::string uri = "file:";
    for (char ch : std::filesystem::absolute(path).string()) {
        if (ch == '?' || ch == '#' || ch == '%')
            uri += ch == '?' ? "%3f" : ch == '#' ? "%23" : "%25";
        else
            uri += ch;
    }
    return readWith(uri + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

std::filesystem::path MoveAside(const std::filesystem::path& path) {
    const std::filesystem::path base = withSuffix(path, ".damaged-" + timestamp());
    std::filesystem::path copy = base;
    for (int n = 2; std::filesystem::exists(copy); ++n)
        copy = withSuffix(base, "-" + std::to_string(n));

    std::error_code ec;
    std::filesystem::rename(path, copy, ec);
    if (ec) throw std::runtime_error("cannot move " + path.string() + " aside: " + ec.message());
    // A WAL left behind would be replayed into the fresh store, so it must move with its file.
    for (const char* side : {"-wal", "-shm"}) {
        std::filesystem::path from = withSuffix(path, side);
        if (!std::filesystem::exists(from)) continue;
        std::filesystem::rename(from, withSuffix(copy, side), ec);
        if (ec) throw std::runtime_error("cannot move " + from.string() + " aside: " + ec.message());
    }
    return copy;
}

}  // namespace hexpop::sqlitefile
