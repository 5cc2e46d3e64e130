#include "platform/store/SqliteStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "platform/store/MemoryStore.h"

// Opening a store file is done in two passes. The first looks at the file
// through a read-only connection that never checkpoints, so a file that turns
// out not to be a store is moved aside byte for byte as we found it. The
// second opens it for writing, switches on the write-ahead journal and
// prepares the statements. Whatever fails is sorted into "not a store" (move
// it aside, start fresh) or "cannot be used" (keep it, run in memory).

namespace fs = std::filesystem;

namespace bc {

// Owning handles; outside the file-local namespace because the store's
// connection (declared in the header) holds them.
namespace sqlite {

struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

}  // namespace sqlite

using sqlite::Database;
using sqlite::Statement;

namespace {

constexpr int kBusyTimeoutMs = 2000;
constexpr int kRunBusyTimeoutMs = 100;
constexpr int kMaxCorruptCopies = 10000;
constexpr const char* kJournalSuffixes[] = {"-wal", "-shm", "-journal"};

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)";
constexpr const char* kSelectValue = "SELECT value FROM settings WHERE key = ?1";
constexpr const char* kUpsertValue =
    "INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* kDeleteKey = "DELETE FROM settings WHERE key = ?1";

enum class Verdict {
    Ready,      // open, checked and prepared
    NotAStore,  // something is at the path that is no store of ours: move it aside
    Unusable,   // the location cannot be read or written: leave it alone
};

struct Failure {
    Verdict verdict;
    std::string reason;
};

// Damage and foreign files are the only failures that moving the file aside
// can cure; locks, permissions and I/O errors are not the file's fault.
Failure failureOf(int code, sqlite3* db) {
    int primary = code & 0xff;
    std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) return {Verdict::NotAStore, reason};
    return {Verdict::Unusable, reason};
}

// Binds nothing and returns the first column of the first row, if any.
int queryText(sqlite3* db, const char* sql, std::string* firstColumn) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    Statement statement(raw);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(raw);
    if (rc == SQLITE_ROW && firstColumn) {
        const unsigned char* text = sqlite3_column_text(raw, 0);
        *firstColumn = text ? reinterpret_cast<const char*>(text) : "";
    }
    return rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
}

Database openDatabase(const std::string& path, int flags, int& rc) {
    sqlite3* raw = nullptr;
    rc = sqlite3_open_v2(path.c_str(), &raw, flags | SQLITE_OPEN_EXRESCODE, nullptr);
    Database db(raw);
    if (db) sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    return db;
}

// The only objects a store holds are the settings table and the index of its
// primary key, and the table has exactly the two columns we write.
Failure checkSchema(sqlite3* db) {
    const Failure foreign{Verdict::NotAStore, "a database whose tables are not those of a settings store"};
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db,
                                "SELECT count(*) FROM sqlite_schema WHERE NOT "
                                "((type = 'table' AND name = 'settings') OR "
                                "(type = 'index' AND name = 'sqlite_autoindex_settings_1'))",
                                -1, &raw, nullptr);
    Statement others(raw);
    if (rc == SQLITE_OK) rc = sqlite3_step(raw);
    if (rc != SQLITE_ROW) return failureOf(rc, db);
    if (sqlite3_column_int(raw, 0) != 0) return foreign;

    rc = sqlite3_prepare_v2(db, "SELECT name, upper(type), pk FROM pragma_table_info('settings') ORDER BY cid", -1,
                            &raw, nullptr);
    Statement columns(raw);
    if (rc != SQLITE_OK) return failureOf(rc, db);
    const char* expected[][3] = {{"key", "TEXT", "1"}, {"value", "INTEGER", "0"}};
    int count = 0;
    for (; (rc = sqlite3_step(raw)) == SQLITE_ROW; ++count) {
        if (count == 2) return foreign;
        for (int column = 0; column < 3; ++column) {
            const unsigned char* text = sqlite3_column_text(raw, column);
            if (!text || std::strcmp(reinterpret_cast<const char*>(text), expected[count][column]) != 0)
                return foreign;
        }
    }
    if (rc != SQLITE_DONE) return failureOf(rc, db);
    if (count != 0 && count != 2) return foreign;  // no table yet (a fresh file) or ours
    return {Verdict::Ready, {}};
}

// SQLite writes its file in whole pages; any other size means the end was
// cut off (a copy or a disk that stopped short), whatever the checks say.
Failure checkWholePages(sqlite3* db, const std::string& path) {
    std::string pageSize;
    int rc = queryText(db, "PRAGMA page_size", &pageSize);
    if (rc != SQLITE_OK) return failureOf(rc, db);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    const std::uintmax_t page = std::strtoull(pageSize.c_str(), nullptr, 10);
    if (!error && page > 0 && size % page != 0)
        return {Verdict::NotAStore, "damaged: " + std::to_string(size) + " bytes is no whole number of pages"};
    return {Verdict::Ready, {}};
}

// A creation killed before its first commit leaves a rollback journal that
// only a writing connection can roll back; a read-only look would fail on it
// at every start. Rolling it back first is what SQLite does on any write.
Failure rollBackJournal(const std::string& path) {
    std::error_code error;
    if (!fs::exists(path + "-journal", error)) return {Verdict::Ready, {}};
    int rc = SQLITE_OK;
    Database db = openDatabase(path, SQLITE_OPEN_READWRITE, rc);
    if (rc == SQLITE_OK) rc = queryText(db.get(), "SELECT count(*) FROM sqlite_schema", nullptr);
    if (rc == SQLITE_OK) return {Verdict::Ready, {}};
    Failure failure = failureOf(rc, db.get());
    failure.reason = "its rollback journal could not be rolled back: " + failure.reason;
    return failure;
}

// Reads the whole file once: the header, every page's structure and the
// schema. The store is a few dozen keys, so this costs next to nothing.
Failure inspectExisting(const std::string& path) {
    int rc = SQLITE_OK;
    Database db = openDatabase(path, SQLITE_OPEN_READONLY, rc);
    if (rc != SQLITE_OK) return failureOf(rc, db.get());
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // The full check, not quick_check: a file cut short can still pass the
    // quick one with a key lost from the index, which then reads as absent
    // and is written a second time.
    std::string check;
    rc = queryText(db.get(), "PRAGMA integrity_check", &check);
    if (rc != SQLITE_OK) return failureOf(rc, db.get());
    if (check != "ok") return {Verdict::NotAStore, "damaged: " + check};
    Failure cut = checkWholePages(db.get(), path);
    if (cut.verdict != Verdict::Ready) return cut;
    return checkSchema(db.get());
}

Failure prepare(sqlite3* db, const char* sql, Statement& statement) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement.reset(raw);
    if (rc != SQLITE_OK) return failureOf(rc, db);
    return {Verdict::Ready, {}};
}

}  // namespace

struct SqliteStore::Connection {
    Database db;
    Statement select;
    Statement upsert;
    Statement remove;
};

namespace {

Failure openForWriting(const std::string& path, SqliteStore::Connection& connection) {
    int rc = SQLITE_OK;
    connection.db = openDatabase(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, rc);
    sqlite3* db = connection.db.get();
    if (rc != SQLITE_OK) return failureOf(rc, db);
    // SQLite quietly falls back to read-only when the file is write-protected.
    if (sqlite3_db_readonly(db, "main") == 1) return {Verdict::Unusable, "the file is read-only"};

    std::string mode;
    rc = queryText(db, "PRAGMA journal_mode = WAL", &mode);
    if (rc != SQLITE_OK) return failureOf(rc, db);
    if (mode != "wal") return {Verdict::Unusable, "this file system cannot hold a write-ahead journal"};
    if ((rc = queryText(db, "PRAGMA synchronous = NORMAL", nullptr)) != SQLITE_OK) return failureOf(rc, db);
    if ((rc = queryText(db, kCreateTable, nullptr)) != SQLITE_OK) return failureOf(rc, db);

    Failure result = prepare(db, kSelectValue, connection.select);
    if (result.verdict == Verdict::Ready) result = prepare(db, kUpsertValue, connection.upsert);
    if (result.verdict == Verdict::Ready) result = prepare(db, kDeleteKey, connection.remove);
    return result;
}

Failure ensureFolder(const fs::path& file) {
    fs::path folder = file.parent_path();
    if (folder.empty()) return {Verdict::Ready, {}};
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return {Verdict::Unusable, "cannot create the folder " + folder.string() + ": " + error.message()};
    return {Verdict::Ready, {}};
}

Failure tryOpen(const std::string& path, SqliteStore::Connection& connection) {
    // "saves/" or "." names a folder the user meant to keep, not a store file
    // that happens to be a folder: never move that aside.
    fs::path name = fs::path(path).filename();
    if (name.empty() || name == "." || name == "..")
        return {Verdict::Unusable, "the path names a folder, not a file"};
    Failure folder = ensureFolder(path);
    if (folder.verdict != Verdict::Ready) return folder;

    std::error_code error;
    fs::file_status status = fs::status(path, error);
    // A folder holds the user's files, whoever put it there: never moved.
    if (fs::is_directory(status)) return {Verdict::Unusable, "it is a folder, which is left as it is"};
    if (fs::exists(status) && !fs::is_regular_file(status))
        return {Verdict::Unusable, "it is not a regular file"};  // a device or pipe is never ours to move
    if (fs::exists(status)) {
        Failure journal = rollBackJournal(path);
        if (journal.verdict == Verdict::NotAStore) return journal;
    }
    if (fs::exists(status) && fs::file_size(path, error) > 0) {
        Failure inspected = inspectExisting(path);
        if (inspected.verdict != Verdict::Ready) return inspected;
    }
    return openForWriting(path, connection);
}

bool pathTaken(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// rename() would silently replace an existing target; RENAME_NOREPLACE makes
// the check and the move one step. Where the file system lacks it we check
// first and accept the small race.
int renameWithoutReplacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    if (pathTaken(to)) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

bool familyTaken(const std::string& base) {
    if (pathTaken(base)) return true;
    for (const char* suffix : kJournalSuffixes)
        if (pathTaken(base + suffix)) return true;
    return false;
}

// Moves the file and its journals to the first free PATH.corrupt-N. The
// journals go along: a stale journal left beside a fresh store would be
// replayed into it or deleted, and it may hold the newest of the old data.
std::string moveAside(const std::string& path, std::string& problem) {
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(path, error))) {
        problem = "only a regular file is ever moved";
        return {};
    }
    for (int n = 1; n <= kMaxCorruptCopies; ++n) {
        std::string target = path + ".corrupt-" + std::to_string(n);
        if (familyTaken(target)) continue;
        int code = renameWithoutReplacing(path, target);
        if (code == EEXIST) continue;
        if (code != 0) {
            problem = std::strerror(code);
            return {};
        }
        for (const char* suffix : kJournalSuffixes) {
            if (!pathTaken(path + suffix)) continue;
            if ((code = renameWithoutReplacing(path + suffix, target + suffix)) != 0) {
                problem = "moved the file to " + target + " but not its journal " + path + suffix + ": " +
                          std::strerror(code);
                return {};
            }
        }
        return target;
    }
    problem = "every name up to .corrupt-" + std::to_string(kMaxCorruptCopies) + " is taken";
    return {};
}

std::unique_ptr<SettingsStore> runInMemory(DebugLog& log, const std::string& text) {
    log.error(text + "; using a store in memory: nothing of this run will be saved");
    return std::make_unique<MemoryStore>();
}

// Every key and value of the store the connection reads; nullopt when it
// cannot be read to the end.
std::optional<std::vector<std::pair<std::string, std::int32_t>>> readAll(sqlite3* db) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &raw, nullptr);
    Statement rows(raw);
    if (rc != SQLITE_OK) return std::nullopt;
    std::vector<std::pair<std::string, std::int32_t>> entries;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        const char* key = static_cast<const char*>(sqlite3_column_blob(raw, 0));
        const int size = sqlite3_column_bytes(raw, 0);
        const sqlite3_int64 value = sqlite3_column_int64(raw, 1);
        if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
            continue;  // read as absent, as getInt() does
        entries.emplace_back(std::string(key ? key : "", static_cast<std::size_t>(size)),
                             static_cast<std::int32_t>(value));
    }
    if (rc != SQLITE_DONE) return std::nullopt;
    return entries;
}

std::unique_ptr<MemoryStore> memoryCopy(const std::vector<std::pair<std::string, std::int32_t>>& entries) {
    auto copy = std::make_unique<MemoryStore>();
    for (const auto& [key, value] : entries) copy->setInt(key, value);
    return copy;
}

// A store that can be read but not written (a read-only file, a full disk, a
// lock held by another program) still holds the player's progress: the run
// plays on a copy of it in memory.
std::unique_ptr<SettingsStore> playOnACopy(const std::string& path, DebugLog& log, const std::string& reason) {
    int rc = SQLITE_OK;
    Database db = openDatabase(path, SQLITE_OPEN_READONLY, rc);
    std::optional<std::vector<std::pair<std::string, std::int32_t>>> entries;
    if (rc == SQLITE_OK && checkSchema(db.get()).verdict == Verdict::Ready) entries = readAll(db.get());
    if (!entries) return runInMemory(log, "cannot open settings store " + path + " (" + reason + ")");
    log.error("cannot write settings store " + path + " (" + reason +
              "); playing on with its saved progress in memory: nothing of this run will be saved");
    return memoryCopy(*entries);
}

fs::path homeFolder() {
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return ".";
}

}  // namespace

std::unique_ptr<SettingsStore> SqliteStore::open(const std::string& path, DebugLog& log) {
    auto connection = std::make_unique<Connection>();
    Failure failure = tryOpen(path, *connection);
    if (failure.verdict == Verdict::NotAStore) {
        connection = std::make_unique<Connection>();  // closes our handles before the file moves
        std::string problem;
        std::string moved = moveAside(path, problem);
        if (moved.empty())
            return runInMemory(log, "settings store " + path + " is not a valid store (" + failure.reason +
                                        ") and could not be moved aside (" + problem + ")");
        log.error("settings store " + path + " is not a valid store (" + failure.reason + "); moved it to " + moved +
                  " and started a fresh store");
        failure = tryOpen(path, *connection);
    }
    if (failure.verdict != Verdict::Ready) {
        connection = std::make_unique<Connection>();
        std::error_code error;
        if (fs::is_regular_file(path, error) && fs::file_size(path, error) > 0)
            return playOnACopy(path, log, failure.reason);
        return runInMemory(log, "cannot open settings store " + path + " (" + failure.reason + ")");
    }
    // Waiting for another program's lock freezes the game: after the start,
    // a write waits a moment only, and a failed one moves the run to memory.
    sqlite3_busy_timeout(connection->db.get(), kRunBusyTimeoutMs);
    return std::make_unique<SqliteStore>(std::move(connection), path, log);
}

SqliteStore::SqliteStore(std::unique_ptr<Connection> connection, std::string path, DebugLog& log)
    : connection_(std::move(connection)), path_(std::move(path)), log_(log) {}

SqliteStore::~SqliteStore() = default;

namespace {

// Resets a statement when the call is done with it, so no read transaction
// stays open between calls (it would hold back the journal's checkpoints).
class Use {
public:
    explicit Use(sqlite3_stmt* statement) : statement_(statement) {}
    ~Use() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

    int bindKey(std::string_view key) {
        return sqlite3_bind_text64(statement_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int stepAfter(int bindResult) { return bindResult == SQLITE_OK ? sqlite3_step(statement_) : bindResult; }
    sqlite3_stmt* get() const { return statement_; }

private:
    sqlite3_stmt* statement_;
};

}  // namespace

std::int32_t SqliteStore::getInt(std::string_view key) const {
    if (fallback_) return fallback_->getInt(key);
    Use use(connection_->select.get());
    int rc = use.stepAfter(use.bindKey(key));
    if (rc == SQLITE_DONE) return 0;
    if (rc != SQLITE_ROW) {
        reportFailure("read", key);
        return 0;
    }
    bool integer = sqlite3_column_type(use.get(), 0) == SQLITE_INTEGER;  // ask before any conversion
    sqlite3_int64 value = sqlite3_column_int64(use.get(), 0);
    if (!integer || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        log_.error("settings store " + path_ + ": \"" + std::string(key) +
                   "\" does not hold a 32-bit integer; reading it as 0");
        return 0;
    }
    return static_cast<std::int32_t>(value);
}

void SqliteStore::setInt(std::string_view key, std::int32_t value) {
    if (fallback_) return fallback_->setInt(key, value);
    bool written = false;
    {
        Use use(connection_->upsert.get());
        int rc = use.bindKey(key);
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(use.get(), 2, value);
        written = use.stepAfter(rc) == SQLITE_DONE;
    }
    if (!written) {
        playOnInMemory("write", key);
        fallback_->setInt(key, value);
    }
}

bool SqliteStore::hasKey(std::string_view key) const {
    if (fallback_) return fallback_->hasKey(key);
    Use use(connection_->select.get());
    int rc = use.stepAfter(use.bindKey(key));
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) reportFailure("look up", key);
    return rc == SQLITE_ROW;
}

void SqliteStore::deleteKey(std::string_view key) {
    if (fallback_) return fallback_->deleteKey(key);
    bool deleted = false;
    {
        Use use(connection_->remove.get());
        deleted = use.stepAfter(use.bindKey(key)) == SQLITE_DONE;
    }
    if (!deleted) {
        playOnInMemory("delete", key);
        fallback_->deleteKey(key);
    }
}

// A write that fails (full disk, a lock held by another program, a file made
// read-only) must not be lost from the run: a write is visible to every
// later read. The run goes on with a copy of the store in memory, said once.
void SqliteStore::playOnInMemory(const char* action, std::string_view key) {
    const std::string reason = sqlite3_errmsg(connection_->db.get());
    std::optional<std::vector<std::pair<std::string, std::int32_t>>> entries = readAll(connection_->db.get());
    fallback_ = entries ? memoryCopy(*entries) : std::make_unique<MemoryStore>();
    log_.error("settings store " + path_ + ": could not " + action + " \"" + std::string(key) + "\": " + reason +
               (entries ? "; playing on with its saved progress in memory: nothing more of this run will be saved"
                        : "; its progress cannot be read either: playing on with an empty store in memory"));
}

void SqliteStore::reportFailure(const char* action, std::string_view key) const {
    log_.error("settings store " + path_ + ": could not " + action + " \"" + std::string(key) +
               "\": " + sqlite3_errmsg(connection_->db.get()));
}

std::string defaultStorePath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // Relative values are invalid for XDG folders and must be ignored.
    fs::path base = dataHome && dataHome[0] == '/' ? fs::path(dataHome) : homeFolder() / ".local" / "share";
    return (base / "brindlecove" / "settings.db").string();
}

}  // namespace bc
