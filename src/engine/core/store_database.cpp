/*
 * Keeps the store in one SQLite table and protects a file that could not be read. `load` opens and
 * reads it; a damaged file is renamed by `setAside`, while after other failures it stays in place
 * and is marked as unread. `write` first asks `mayWrite`, which reopens the file if need be and
 * refuses if earlier progress turns up. `succeeded` records the error and whether it means damage,
 * and these later steps depend on that record.
 */
#include "engine/core/store_database.h"

#include <sqlite3.h>

#include <filesystem>

#include "engine/core/log.h"

namespace engine {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// When preparing fails the pointer is null; callers test for that and fetch the reason with
// `sqlite3_errcode`.
Statement prepare(sqlite3* connection, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
    return {statement, &sqlite3_finalize};
}

std::string textAt(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    // The length comes from SQLite, so text with zero bytes inside survives whole.
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

void bind(sqlite3_stmt* statement, int place, std::int64_t value) {
    sqlite3_bind_int64(statement, place, value);
}
void bind(sqlite3_stmt* statement, int place, double value) {
    sqlite3_bind_double(statement, place, value);
}
void bind(sqlite3_stmt* statement, int place, const std::string& value) {
    // The null destructor means that SQLite keeps no copy: the string must live, unchanged, until
    // the statement has been stepped.
    sqlite3_bind_text(statement, place, value.data(), static_cast<int>(value.size()), nullptr);
}

}  // namespace

void StoreDatabase::Close::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

bool StoreDatabase::succeeded(int code) {
    if (code == SQLITE_OK || code == SQLITE_DONE || code == SQLITE_ROW) return true;
    error_ = sqlite3_errstr(code);
    // Our own statements are sound, so a plain error means that the file holds some other table.
    damaged_ = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    return false;
}

bool StoreDatabase::execute(const char* sql) {
    return succeeded(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

// With a write-ahead log a commit needs no sync to be atomic, which keeps it cheap enough for every frame. The
// exclusive lock spares the log its shared-memory file, so that progress can still be read on a full disk.
bool StoreDatabase::open() {
    sqlite3* connection = nullptr;
    const int code = sqlite3_open(path_.c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails, and that one must be closed
    // too, so it is owned before the code is checked.
    connection_.reset(connection);
    if (succeeded(code) && execute("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL;"
                                   "PRAGMA synchronous = NORMAL;"
                                   "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value) WITHOUT ROWID")) {
        return true;
    }
    // A connection that is kept is thus one with its settings and table in place, which `mayWrite`
    // relies on.
    connection_.reset();
    return false;
}

std::optional<StringMap<StoredValue>> StoreDatabase::readAll() {
    const Statement check = prepare(connection_.get(), "PRAGMA quick_check(1)");
    const Statement rows = prepare(connection_.get(), "SELECT key, value FROM store");
    // If either statement could not be prepared there is nothing to step, and the connection's own
    // error is judged instead.
    if (!succeeded(rows && check ? sqlite3_step(check.get()) : sqlite3_errcode(connection_.get()))) return std::nullopt;
    // The check itself ran, but its row reports a problem. Passing SQLITE_CORRUPT to `succeeded`
    // gives false and records the damage for `load`.
    if (textAt(check.get(), 0) != "ok" && !succeeded(SQLITE_CORRUPT)) return std::nullopt;

    StringMap<StoredValue> values;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const std::string key = textAt(rows.get(), 0);
        switch (sqlite3_column_type(rows.get(), 1)) {
            case SQLITE_INTEGER: values[key] = std::int64_t{sqlite3_column_int64(rows.get(), 1)}; break;
            case SQLITE_FLOAT: values[key] = sqlite3_column_double(rows.get(), 1); break;
            case SQLITE_TEXT: values[key] = textAt(rows.get(), 1); break;
            // NULLs and blobs have no counterpart in `StoredValue` and are left out.
            default: break;
        }
    }
    // The loop also ends on an error. Half a table must not pass for the whole, so nothing is
    // returned then.
    if (!succeeded(code)) return std::nullopt;
    return values;
}

StringMap<StoredValue> StoreDatabase::load() {
    if (open()) {
        if (auto values = readAll()) return std::move(*values);
    }
    if (damaged_) {
        setAside();
    } else {
        log("The saved progress in {} cannot be opened ({}).", path_, error_);
        // The cause may pass, so the file is left alone and `mayWrite` looks at it again before
        // the first write.
        unread_ = Unread::unknown;
    }
    return {};
}

void StoreDatabase::setAside() {
    // Closing would fold the log into the damaged file and delete it; both are kept as they are.
    if (connection_) sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    connection_.reset();

    std::error_code ignored;
    std::string aside = path_ + ".damaged";
    // Earlier copies are not overwritten: the names run ".damaged", ".damaged-2", ".damaged-3".
    for (int n = 2; std::filesystem::exists(aside, ignored); ++n) aside = fmt::format("{}.damaged-{}", path_, n);
    // SQLite looks for the log under the database's name plus "-wal", so both are renamed alike to
    // stay a pair.
    for (const char* suffix : {"", "-wal"}) std::filesystem::rename(path_ + suffix, aside + suffix, ignored);
    log("The saved progress is damaged ({}). It is kept as {}, and the game starts afresh.", error_, aside);
}

// A run that could not read the file has started afresh, and must not put that over the player's real progress.
bool StoreDatabase::mayWrite() {
    if (unread_ == Unread::progress || (!connection_ && !open())) return false;
    if (unread_ == Unread::nothing) return true;

    // Reached only while it is unknown what the file holds. An empty table permits writing from
    // now on; a single row forbids it for as long as this object lives.
    const auto values = readAll();
    if (!values) return false;
    unread_ = values->empty() ? Unread::nothing : Unread::progress;
    if (unread_ == Unread::progress) error_ = "earlier progress is in the way; restart the game to load it";
    return unread_ == Unread::nothing;
}

bool StoreDatabase::write(const StringMap<StoredValue>& values, const std::set<std::string, std::less<>>& keys) {
    if (!mayWrite() || !execute("BEGIN")) return false;

    const Statement put = prepare(connection_.get(), "INSERT OR REPLACE INTO store VALUES (?, ?)");
    bool written = put || succeeded(sqlite3_errcode(connection_.get()));
    for (auto key = keys.begin(); written && key != keys.end(); ++key) {
        bind(put.get(), 1, *key);
        // Each key must be in `values`, or `at` throws. `Store::set` ensures this by storing the
        // value before it notes the key.
        std::visit([&](const auto& value) { bind(put.get(), 2, value); }, values.at(*key));
        written = succeeded(sqlite3_step(put.get()));
        // A stepped statement must be reset before the next key can be bound to it.
        sqlite3_reset(put.get());
    }
    if (written && execute("COMMIT")) return true;
    // Bypasses `execute`, so that `error_` keeps the cause of the failure. Without the rollback a
    // transaction could stay open and make the next BEGIN fail.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

bool StoreDatabase::syncToDisk() {
    // Under `synchronous = NORMAL` a commit may still be unsynced in the log; a checkpoint syncs
    // the log and then copies it into the main file. Without a connection there is nothing to
    // sync, which counts as success.
    return !connection_ || execute("PRAGMA wal_checkpoint");
}

}  // namespace engine
