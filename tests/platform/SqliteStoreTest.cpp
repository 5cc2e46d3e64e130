/*
 * Tests the SQLite settings store against real files, processes and disks. In the cases here
 * SqliteStore::open() gives a store that works: one backed by the file, or one in memory when the
 * path cannot be used, and the tests tell them apart by type. A damaged or foreign file is
 * expected beside its old place under a ".corrupt-N" name, with a fresh store where it was.
 * Problems show up as error lines in a DebugLog, so the tests count those lines as well as check
 * values. Where a run must be killed, limited or stripped of rights, a forked child plays the
 * game.
 */
#include "platform/store/SqliteStore.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/store/MemoryStore.h"

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace bc {
namespace {

// A file that cannot be opened reads as an empty string, so a match with known bytes also proves
// that the file is there.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The same size and seed give the same bytes on every run, so a failure can be repeated. Unsigned
// arithmetic wraps by definition, and the byte comes from the middle of the seed because the low
// bits of such a generator repeat after a few steps.
std::string garbage(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        seed = seed * 1103515245u + 12345u;
        byte = static_cast<char>(seed >> 16);
    }
    return bytes;
}

// A cast of a null pointer gives null, so a missing store answers false to both questions.
bool isFileStore(const SettingsStore* store) { return dynamic_cast<const SqliteStore*>(store) != nullptr; }
bool isMemoryStore(const SettingsStore* store) { return dynamic_cast<const MemoryStore*>(store) != nullptr; }

std::vector<std::string> errorLines(const DebugLog& log) {
    std::vector<std::string> errors;
    // Searching backwards from position 0 can match only at the very start, so a line that merely
    // mentions "error: " further on is not counted.
    for (const std::string& line : log.all())
        if (line.rfind("error: ", 0) == 0) errors.push_back(line);
    return errors;
}

std::string numberedKey(int i) {
    std::string digits = std::to_string(i);
    // Pads to four digits: 7 becomes "Key0007" and 1299 becomes "Key1299". The min() keeps the
    // unsigned subtraction from wrapping for longer numbers, so 12345 simply gives "Key12345".
    return "Key" + std::string(4 - std::min<std::size_t>(4, digits.size()), '0') + digits;
}

// Leaves a closed store at `file` holding Key0000.. with values 1..count.
void makeStoreFile(const fs::path& file, int count) {
    DebugLog log;
    auto store = SqliteStore::open(file.string(), log);
    // Values start at 1 because a key that is not there reads as 0. The store closes when the
    // function returns, and its log is separate, so nothing here counts among a test's own errors.
    for (int i = 0; i < count; ++i) store->setInt(numberedKey(i), i + 1);
}

// Runs SQL on a file behind the store's back, as another program would.
void runSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // SQLite allocates this text when the statement fails, and it has to go back through
    // sqlite3_free(), which also accepts null.
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

// A folder of its own for every test, under BC_TEST_TMP when the build sets it.
class SqliteStoreTest : public testing::Test {
protected:
    void SetUp() override {
        const char* base = std::getenv("BC_TEST_TMP");
        fs::path root = base && base[0] != '\0' ? fs::path(base) : fs::path("/tmp");
        fs::create_directories(root);
        // mkdtemp() replaces the six X characters in place, so it needs a writable buffer;
        // afterwards `pattern` holds the real folder name.
        std::string pattern = (root / "SqliteStoreTest-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << "cannot make a test folder under " << root;
        folder_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        // A test may have taken rights away, so the owner's are put back before deleting. Errors
        // are ignored because failed tidying should not fail a test.
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder_, ignored);
    }

    std::string storePath() const { return (folder_ / "settings.db").string(); }
    // Every store opened this way writes to the same log, so error lines add up over a test until
    // it clears them.
    std::unique_ptr<SettingsStore> openStore(const std::string& path) { return SqliteStore::open(path, log_); }

    fs::path folder_;
    DebugLog log_;
};

struct Entry {
    std::string key;
    std::int32_t value;
};

// The keys are near misses of one another: swapped letters, a different case, and "nul" beside a
// key that goes on after a NUL character. That one is built with its length, 10, because a plain
// literal would stop at the NUL. "SeenOnly" holds 0, the value an absent key also reads as, so
// only hasKey() can tell it is there.
const std::vector<Entry>& sampleEntries() {
    static const std::vector<Entry> entries = {
        {"TotalScore", 1250},
        {"Rent", -1000},
        {"Lowest", std::numeric_limits<std::int32_t>::min()},
        {"Highest", std::numeric_limits<std::int32_t>::max()},
        {"SeenOnly", 0},
        {"Tutorial", 1},
        {"Toturial", 7},
        {"tutorial", -7},
        {"it's \"quoted\"; DROP TABLE settings; --", 3},
        {std::string("nul\0inside", 10), 11},
        {"nul", 12},
        {"", 13},
        {"Grüße ключ", 14},
    };
    return entries;
}

TEST_F(SqliteStoreTest, ValuesRoundTripExactlyAndSurviveReopening) {
    // None of these folders exist, so opening the store has to create the whole chain.
    const std::string path = (folder_ / "not" / "made" / "yet" / "settings.db").string();
    auto store = openStore(path);
    ASSERT_TRUE(isFileStore(store.get()));
    for (const Entry& entry : sampleEntries()) store->setInt(entry.key, entry.value);

    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "same store" : "after reopening");
        for (const Entry& entry : sampleEntries()) {
            EXPECT_EQ(store->getInt(entry.key), entry.value) << "key \"" << entry.key << "\"";
            EXPECT_TRUE(store->hasKey(entry.key)) << "key \"" << entry.key << "\"";
        }
        // This spelling was never written, so the lookup must respect case, just as it must not
        // ignore the trailing space tried below.
        EXPECT_EQ(store->getInt("TUTORIAL"), 0);
        EXPECT_FALSE(store->hasKey("TUTORIAL"));
        EXPECT_FALSE(store->hasKey("Tutorial "));
        // Closed before the next open; with the assignment alone, the new store would be opened
        // while the old one still had the file.
        store.reset();
        store = openStore(path);
        ASSERT_TRUE(isFileStore(store.get()));
    }
    EXPECT_TRUE(fs::is_regular_file(path));
    EXPECT_THAT(errorLines(log_), testing::IsEmpty());
}

TEST_F(SqliteStoreTest, OverwritesAndDeletesAreKeptAcrossReopening) {
    auto store = openStore(storePath());
    store->setInt("Quest", 3);
    store->setInt("HousePurchased", 1);
    store->setInt("Tutorial", 1);
    store->setInt("Quest", -4);
    store->deleteKey("HousePurchased");
    // Deleting a key that was never written must pass silently, which the check for error lines at
    // the end confirms.
    store->deleteKey("NeverWritten");
    EXPECT_FALSE(store->hasKey("HousePurchased"));
    EXPECT_EQ(store->getInt("HousePurchased"), 0);

    store.reset();
    store = openStore(storePath());
    EXPECT_EQ(store->getInt("Quest"), -4);
    EXPECT_FALSE(store->hasKey("HousePurchased"));
    EXPECT_EQ(store->getInt("HousePurchased"), 0);
    EXPECT_TRUE(store->hasKey("Tutorial"));
    EXPECT_FALSE(store->hasKey("NeverWritten"));
    store->setInt("HousePurchased", 1);
    EXPECT_EQ(store->getInt("HousePurchased"), 1);
    EXPECT_THAT(errorLines(log_), testing::IsEmpty());
}

TEST_F(SqliteStoreTest, EmptyFileBecomesAStoreWithoutComplaint) {
    // SQLite takes a file of zero length for a new, empty database, so this is a valid start and
    // not damage to be moved aside.
    writeBytes(storePath(), "");
    auto store = openStore(storePath());
    ASSERT_TRUE(isFileStore(store.get()));
    store->setInt("Quest", 2);
    EXPECT_EQ(store->getInt("Quest"), 2);
    EXPECT_FALSE(fs::exists(storePath() + ".corrupt-1"));
    EXPECT_THAT(errorLines(log_), testing::IsEmpty());
}

// --- Durability against a killed process ---

std::string roundKey(int round, std::int32_t i) { return "Round" + std::to_string(round) + "." + std::to_string(i); }
// One key per round that is overwritten at each step, so the kill test covers updates as well as
// the new rows made under roundKey().
std::string counterKey(int round) { return "Counter" + std::to_string(round); }

// The child acknowledges a write only after setInt() has returned.
[[noreturn]] void writeUntilKilled(const std::string& path, int round, int ackFd) {
    DebugLog log;
    auto store = SqliteStore::open(path, log);
    // Each way the child can end by itself has its own exit code, which the parent prints. _exit()
    // skips destructors and the test framework's own shutdown, which belong to the parent.
    if (!isFileStore(store.get())) ::_exit(2);
    for (std::int32_t i = 0; i < 1000000; ++i) {
        store->setInt(roundKey(round, i), i + 1);
        store->setInt(counterKey(round), i);
        if (log.errorCount() > 0) ::_exit(3);
        // A pipe takes a write this small whole or not at all, so the parent never sees half a
        // number. When the pipe is full the child waits here for the parent to read.
        if (::write(ackFd, &i, sizeof i) != sizeof i) ::_exit(4);
    }
    ::_exit(5);
}

// One read() may return less than was asked for, so it goes on until the buffer is full. The end
// of the pipe and a read error both give false, even after part of the data.
bool readWhole(int fd, void* buffer, std::size_t size) {
    auto* bytes = static_cast<char*>(buffer);
    while (size > 0) {
        ssize_t got = ::read(fd, bytes, size);
        if (got <= 0) return false;
        bytes += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

struct KilledWriter {
    std::vector<std::int32_t> acknowledged;
    int status = 0;
};

KilledWriter runWriterAndKill(const std::string& path, int round, std::size_t killAfter) {
    KilledWriter result;
    int fds[2];
    // The empty result has status 0, which is not a death by signal, so the caller's first
    // assertion catches this.
    if (::pipe(fds) != 0) return result;
    pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        writeUntilKilled(path, round, fds[1]);
    }
    ::close(fds[1]);
    // The parent has just closed its copy of the writing end. With that copy open, the loop below
    // would never see the end of the pipe after the child's death.
    std::int32_t i = 0;
    bool killed = false;
    // Acknowledgements already in the pipe when the kill lands still count.
    while (readWhole(fds[0], &i, sizeof i)) {
        result.acknowledged.push_back(i);
        // The signal is sent once and the loop keeps reading, so the list ends up holding
        // everything the child managed to report and may be longer than killAfter.
        if (!killed && result.acknowledged.size() >= killAfter) killed = ::kill(child, SIGKILL) == 0;
    }
    ::close(fds[0]);
    ::waitpid(child, &result.status, 0);
    return result;
}

TEST_F(SqliteStoreTest, EveryAcknowledgedWriteSurvivesSigkill) {
    const std::string path = storePath();
    // Kills land at the first write, early on, mid-stream and past the
    // journal's first automatic checkpoint (about 1000 pages).
    const std::size_t killPoints[] = {1, 40, 300, 1500};
    // All rounds use the same file, so each child opens a store whose last writer was killed, and
    // keys of earlier rounds have to survive the later kills as well.
    for (int round = 0; round < 4; ++round) {
        std::size_t killAfter = killPoints[round];
        SCOPED_TRACE("killed after " + std::to_string(killAfter) + " acknowledged writes");
        KilledWriter writer = runWriterAndKill(path, round, killAfter);
        ASSERT_TRUE(WIFSIGNALED(writer.status) && WTERMSIG(writer.status) == SIGKILL)
            << "writer ended on its own, status " << writer.status;
        ASSERT_GE(writer.acknowledged.size(), killAfter);

        auto store = openStore(path);
        ASSERT_TRUE(isFileStore(store.get()));
        std::size_t lost = 0;
        // The child stored i + 1 under the key for i, so an acknowledged 299 must read back as
        // 300; a lost write would read as 0.
        for (std::int32_t acked : writer.acknowledged)
            if (store->getInt(roundKey(round, acked)) != acked + 1) ++lost;
        EXPECT_EQ(lost, 0u) << "of " << writer.acknowledged.size() << " acknowledged writes";
        std::int32_t last = writer.acknowledged.back();
        // The child may have finished one more write than it could report.
        EXPECT_GE(store->getInt(counterKey(round)), last - 1);
        // The counter can be one ahead: if 299 was the last number reported, the child may have
        // stored 300 and died before reporting it. It cannot have reached 301, since that comes
        // only after 300 was reported.
        EXPECT_LE(store->getInt(counterKey(round)), last + 1);
        for (int earlier = 0; earlier < round; ++earlier) EXPECT_TRUE(store->hasKey(roundKey(earlier, 0)));
    }
    EXPECT_THAT(errorLines(log_), testing::IsEmpty());
}

// --- Files that are not stores ---

struct BadFile {
    const char* name;
    std::function<void(const fs::path&)> make;
};

// The cases run from bytes that were never a database to valid SQLite files whose tables are not
// the store's own. The makers check their own setup too, because a store that came out too small
// would not show the damage meant.
std::vector<BadFile> badFiles() {
    return {
        {"garbage bytes", [](const fs::path& file) { writeBytes(file, garbage(3000, 7)); }},
        {"store cut in half",
         [](const fs::path& file) {
             makeStoreFile(file, 800);
             // More than 16384 bytes means at least five pages of 4096, so cutting the file in
             // half takes away whole pages of data.
             ASSERT_GT(fs::file_size(file), 16384u);
             fs::resize_file(file, fs::file_size(file) / 2);
         }},
        {"store with scrambled pages behind an intact first page",
         [](const fs::path& file) {
             makeStoreFile(file, 800);
             std::string bytes = readBytes(file);
             ASSERT_GT(bytes.size(), 16384u);
             // The first 4096 bytes stay as they were and the size does not change, so neither the
             // header nor the length gives the damage away; opening has to look at the later
             // pages.
             bytes.replace(4096, bytes.size() - 4096, garbage(bytes.size() - 4096, 3));
             writeBytes(file, bytes);
         }},
        {"store cut inside its header",
         [](const fs::path& file) {
             makeStoreFile(file, 10);
             // An SQLite header is 100 bytes long, so 60 bytes leave the magic text in place and
             // the rest of the header incomplete.
             fs::resize_file(file, 60);
         }},
        {"store cut short by one byte",
         [](const fs::path& file) {
             makeStoreFile(file, 200);
             fs::resize_file(file, fs::file_size(file) - 1);
         }},
        {"database of another program",
         [](const fs::path& file) { runSql(file, "CREATE TABLE settings (name TEXT, amount REAL)"); }},
        {"store with a foreign table",
         [](const fs::path& file) {
             // The store's own table stays whole here; one table it does not know is enough for
             // the file to be refused.
             makeStoreFile(file, 3);
             runSql(file, "CREATE TABLE scores (player TEXT, points INTEGER)");
         }},
    };
}

// What must come through the move unchanged.
std::string contentsOf(const fs::path& path) { return readBytes(path); }

TEST_F(SqliteStoreTest, InvalidFileIsMovedAsideAndAFreshStoreTakesItsPlace) {
    for (const BadFile& bad : badFiles()) {
        SCOPED_TRACE(bad.name);
        // A folder for each case, so the numbering of moved files starts at 1 every time and no
        // case sees another's leftovers.
        const fs::path case_folder = folder_ / bad.name;
        fs::create_directory(case_folder);
        const std::string path = (case_folder / "settings.db").string();
        bad.make(path);
        // Taken before the store touches the file, so the comparison after the move would reveal
        // any repair or write made on the way.
        const std::string before = contentsOf(path);
        log_.clear();

        auto store = openStore(path);
        ASSERT_TRUE(isFileStore(store.get())) << testing::PrintToString(log_.all());
        const std::string moved = path + ".corrupt-1";
        std::vector<std::string> errors = errorLines(log_);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], HasSubstr(moved));
        EXPECT_EQ(contentsOf(moved), before);

        // Several of the bad files held this key, and none of their values may be carried into the
        // fresh store.
        EXPECT_FALSE(store->hasKey(numberedKey(0)));
        store->setInt("Quest", 4);
        store.reset();
        store = openStore(path);
        ASSERT_TRUE(isFileStore(store.get()));
        EXPECT_EQ(store->getInt("Quest"), 4);
        // Still the one line from the first opening, as the log was not cleared in between.
        EXPECT_EQ(errorLines(log_).size(), 1u) << "the fresh store must open without complaint";
        EXPECT_FALSE(fs::exists(path + ".corrupt-2"));
    }
}

TEST_F(SqliteStoreTest, LaterCorruptFilesNeverOverwriteEarlierOnes) {
    const std::string path = storePath();
    const std::string first = garbage(2000, 1);
    const std::string second = garbage(5000, 2);
    writeBytes(path, first);
    // Opened only for its effect: it moves the first file to ".corrupt-1" and leaves a fresh store
    // at the path, which is closed at once so that the path can be overwritten below.
    openStore(path).reset();
    // Takes the next number with a file the store did not make, so the second damaged file has to
    // skip to 3.
    writeBytes(path + ".corrupt-2", "someone's own file");
    writeBytes(path, second);

    auto store = openStore(path);
    ASSERT_TRUE(isFileStore(store.get()));
    EXPECT_EQ(readBytes(path + ".corrupt-1"), first);
    EXPECT_EQ(readBytes(path + ".corrupt-2"), "someone's own file");
    EXPECT_EQ(readBytes(path + ".corrupt-3"), second);
    std::vector<std::string> errors = errorLines(log_);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr(path + ".corrupt-1"));
    EXPECT_THAT(errors[1], HasSubstr(path + ".corrupt-3"));
}

// Leaves writes in the journal beside `file`, as a game killed mid-run does.
void leaveWritesInJournal(const fs::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The last connection to close normally copies the journal into the database and deletes it.
    // This switch leaves it on disk, and turning off automatic checkpoints keeps the insert in the
    // journal until then.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    EXPECT_EQ(sqlite3_exec(db, "PRAGMA wal_autocheckpoint = 0; INSERT INTO settings VALUES ('Quest', 9)", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

TEST_F(SqliteStoreTest, JournalMovesAsideWithItsDamagedFile) {
    const std::string path = storePath();
    makeStoreFile(path, 3);
    leaveWritesInJournal(path);
    const std::string journal = readBytes(path + "-wal");
    ASSERT_GT(journal.size(), 0u);
    std::string damaged = readBytes(path);
    // Overwrites exactly the 16 bytes of SQLite's magic text with 16 others, so the size stays the
    // same and only the identity of the file is lost.
    damaged.replace(0, 16, "not a store file");
    writeBytes(path, damaged);

    auto store = openStore(path);
    ASSERT_TRUE(isFileStore(store.get()));
    EXPECT_EQ(readBytes(path + ".corrupt-1"), damaged);
    // The journal's new name is the moved file's name plus "-wal", which is where SQLite looks for
    // it, so the two still belong together.
    EXPECT_EQ(readBytes(path + ".corrupt-1-wal"), journal);
    // The journal holds 9 for this key, so any other answer than 0 would mean that it had been
    // applied to the new file.
    EXPECT_EQ(store->getInt("Quest"), 0) << "the old journal must not be replayed into the fresh store";
}

// --- Locations that cannot hold a store ---

void expectWorkingMemoryStore(SettingsStore* store) {
    // A null store fails here as well, and the assertion then leaves this helper before the
    // pointer is used. It does not end the calling test.
    ASSERT_TRUE(isMemoryStore(store));
    store->setInt("TotalScore", -20);
    EXPECT_EQ(store->getInt("TotalScore"), -20);
    EXPECT_TRUE(store->hasKey("TotalScore"));
    store->deleteKey("TotalScore");
    EXPECT_FALSE(store->hasKey("TotalScore"));
}

// A socket file stands in for a device: as root, moving /dev/null aside by
// mistake would break the machine, and opening a pipe would hang.
void makeSocketFile(const fs::path& file) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address has a fixed-size path field. The length must be strictly smaller, so that the
    // copy below also has room for its closing NUL.
    ASSERT_LT(file.string().size(), sizeof address.sun_path) << "socket path too long";
    std::strcpy(address.sun_path, file.c_str());
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    // Binding is what creates the file, and it stays in the folder after the descriptor is closed.
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

TEST_F(SqliteStoreTest, UnwritableLocationLogsAnErrorAndRunsInMemory) {
    const fs::path plain = folder_ / "plain.txt";
    const fs::path socket = folder_ / "socket";
    writeBytes(plain, "not a folder");
    makeSocketFile(socket);
    struct Place {
        const char* name;
        std::string path;
    };
    // None of these can become a store. Each must give exactly one error line that names the path,
    // a memory store that works, and no attempt to move anything aside.
    const Place places[] = {
        {"folder is a regular file", (plain / "settings.db").string()},
        {"folder path runs through a regular file", (plain / "saves" / "settings.db").string()},
        {"folder cannot be made in /proc", "/proc/brindlecove/settings.db"},
        {"path is a socket, not a file", socket.string()},
        {"path names a folder by its trailing slash", folder_.string() + "/"},
        {"path names the current folder", (folder_ / ".").string()},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        log_.clear();
        auto store = openStore(place.path);
        expectWorkingMemoryStore(store.get());
        std::vector<std::string> errors = errorLines(log_);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], HasSubstr(place.path));
        EXPECT_FALSE(fs::exists(place.path + ".corrupt-1"));
    }
    EXPECT_EQ(readBytes(plain), "not a folder");
    EXPECT_TRUE(fs::is_socket(socket));
    EXPECT_TRUE(fs::is_directory(folder_));
}

// Permissions do not stop root, so the child drops to an ordinary account.
// It reports what it got ("memory" or "file") and then its error lines.
std::optional<std::string> openAsOrdinaryUser(const std::string& path) {
    int fds[2];
    if (::pipe(fds) != 0) return std::nullopt;
    pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        // The group has to go first, since a process that has given up root may no longer change
        // it. Exit code 77 stands for "cannot be tried here" and reaches the caller as an empty
        // result.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(77);
        // Checks that the ordinary account can enter the folder at all; otherwise a refusal would
        // say nothing about the file's own permissions.
        if (::access(fs::path(path).parent_path().c_str(), X_OK) != 0) ::_exit(77);
        DebugLog log;
        auto store = SqliteStore::open(path, log);
        std::string report = isMemoryStore(store.get()) ? "memory\n" : "file\n";
        // Tells a run that read the saved store from an empty one: Key0004 is 5 in a file made by
        // makeStoreFile() and 0 when nothing was loaded.
        report += "Key0004=" + std::to_string(store->getInt(numberedKey(4))) + "\n";
        for (const std::string& line : errorLines(log)) report += line + "\n";
        ssize_t written = ::write(fds[1], report.data(), report.size());
        ::_exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
    }
    ::close(fds[1]);
    std::string report;
    char buffer[512];
    // The pipe is read to its end before waiting for the child. Waiting first could block both
    // sides if the report were larger than the pipe.
    for (ssize_t got; (got = ::read(fds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, got);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) return std::nullopt;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    return report;
}

TEST_F(SqliteStoreTest, WithoutWritePermissionTheRunUsesMemoryAndLeavesFilesAlone) {
    // mkdtemp() opens the folder to its owner alone, so it is widened here to let the child's
    // account pass through.
    fs::permissions(folder_, fs::perms::all);
    const fs::path locked = folder_ / "locked";
    const fs::path readOnly = folder_ / "read-only";
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    fs::create_directory(readOnly);
    // The folder is writable for everyone and only the file in it is locked. Moving the file aside
    // would therefore be possible, which gives the check for ".corrupt-1" at the end its meaning.
    fs::permissions(readOnly, fs::perms::all);
    makeStoreFile(readOnly / "settings.db", 5);
    fs::permissions(readOnly / "settings.db",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string savedBytes = readBytes(readOnly / "settings.db");

    for (const fs::path& path : {locked / "settings.db", readOnly / "settings.db"}) {
        SCOPED_TRACE(path.string());
        std::optional<std::string> report = openAsOrdinaryUser(path.string());
        // The helper has no result only when the account could not be set up, so the test is
        // skipped and not failed.
        if (!report) GTEST_SKIP() << "no ordinary account can reach " << folder_;
        EXPECT_THAT(*report, testing::StartsWith("memory\n"));
        EXPECT_THAT(*report, HasSubstr("error: "));
        EXPECT_THAT(*report, HasSubstr(path.string()));
    }
    // The read-only store's progress is still there to be shown and played.
    std::optional<std::string> readOnlyReport = openAsOrdinaryUser((readOnly / "settings.db").string());
    ASSERT_TRUE(readOnlyReport);
    EXPECT_THAT(*readOnlyReport, HasSubstr("Key0004=5\n"));
    EXPECT_THAT(*readOnlyReport, HasSubstr("playing on with its saved progress in memory: nothing of this run will be saved"));
    // In the locked folder no file could be made, and the store must not have appeared by some
    // other way either.
    EXPECT_FALSE(fs::exists(locked / "settings.db"));
    EXPECT_EQ(readBytes(readOnly / "settings.db"), savedBytes);
    EXPECT_FALSE(fs::exists(readOnly / "settings.db.corrupt-1"));
}

// --- Failures while the game runs ---

TEST_F(SqliteStoreTest, WriteThatDoesNotFitOnDiskIsLoggedAndTheGameGoesOn) {
    // A file-size limit makes the journal's writes fail as on a full disk.
    const std::string path = storePath();
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        DebugLog log;
        auto store = SqliteStore::open(path, log);
        store->setInt("Before", 1);
        ::signal(SIGXFSZ, SIG_IGN);
        // The limit applies to the child alone. With SIGXFSZ ignored, a write beyond 64 KB returns
        // an error, where the default action would kill the process.
        rlimit limit{64 * 1024, 64 * 1024};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(77);
        // Goes well past the limit: if each write adds just one page of 4096 bytes to the journal,
        // only about 16 fit into 64 KB.
        for (int i = 0; i < 100; ++i) store->setInt(numberedKey(i), i);
        // Reads one value saved before the failure and one written long after it, so both have to
        // be served by the same running store. The report still gets out because file-size limits
        // do not apply to pipes.
        std::string report = "Before=" + std::to_string(store->getInt("Before")) + "\n";
        report += "Key0099=" + std::to_string(store->getInt(numberedKey(99))) + "\n";
        for (const std::string& line : errorLines(log)) report += line + "\n";
        ssize_t written = ::write(fds[1], report.data(), report.size());
        ::_exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
    }
    ::close(fds[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t got; (got = ::read(fds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, got);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot limit file sizes here";
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the writer crashed, status " << status;
    EXPECT_THAT(report, testing::StartsWith("Before=1\nKey0099=99\n"));
    EXPECT_THAT(report, HasSubstr("error: settings store " + path + ": could not write \"Key"));
    EXPECT_THAT(report, HasSubstr("nothing more of this run will be saved"));
    // Two lines with values and one error make three, although most of the 100 writes came after
    // the first failure.
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 3) << "one error line for the whole run";
}

TEST_F(SqliteStoreTest, ReadOfAFileDamagedWhileOpenReturnsZeroAndIsLogged) {
    const std::string path = storePath();
    makeStoreFile(path, 2000);
    auto store = openStore(path);
    ASSERT_TRUE(isFileStore(store.get()));
    // Confirms that the store reads correctly before the damage, so the zero expected next can
    // only come from it.
    EXPECT_EQ(store->getInt(numberedKey(0)), 1);

    fs::resize_file(path, 4096);  // only the first page is left
    // The last of 2000 keys lies on a page that is now gone. Its true value was 2000, so the 0 is
    // the answer to a failed read, and the next lookup likewise says that the key is absent.
    EXPECT_EQ(store->getInt(numberedKey(1999)), 0);
    EXPECT_FALSE(store->hasKey(numberedKey(1998)));
    std::vector<std::string> errors = errorLines(log_);
    // Each failed read logs its own line, in contrast to failed writes, which are reported once
    // for the whole run.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr("could not read \"" + numberedKey(1999) + "\""));
    EXPECT_THAT(errors[1], HasSubstr("could not look up \"" + numberedKey(1998) + "\""));
}

TEST_F(SqliteStoreTest, ValueOutsideThirtyTwoBitsReadsAsZeroAndIsLogged) {
    const std::string path = storePath();
    makeStoreFile(path, 1);
    // 4294967296 is 2 to the power of 32, so cutting it down to 32 bits would also give 0. The
    // value alone cannot show that the store noticed, which makes the error line the real check.
    runSql(path, "INSERT INTO settings VALUES ('Huge', 4294967296), ('Word', 'seven'), ('Half', 2.5)");
    auto store = openStore(path);
    ASSERT_TRUE(isFileStore(store.get()));
    for (const char* key : {"Huge", "Word", "Half"}) {
        SCOPED_TRACE(key);
        log_.clear();
        EXPECT_EQ(store->getInt(key), 0);
        // The row exists even though its value cannot be used, so the two calls rightly disagree
        // about it.
        EXPECT_TRUE(store->hasKey(key));
        std::vector<std::string> errors = errorLines(log_);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], HasSubstr(std::string("\"") + key + "\" does not hold a 32-bit integer"));
    }
    // One unusable row must not affect its neighbours.
    EXPECT_EQ(store->getInt(numberedKey(0)), 1);
}

// --- Where the store lives ---

class EnvironmentGuard {
public:
    explicit EnvironmentGuard(const char* name) : name_(name) {
        // Copied into a string at once, because the memory getenv() points to may change when the
        // variable is set again. The name is kept only as a pointer, so it should be a literal.
        if (const char* value = std::getenv(name)) saved_ = value;
    }
    // Keeps unset and empty apart: a variable that did not exist before is removed again and not
    // left as an empty string.
    ~EnvironmentGuard() {
        if (saved_)
            ::setenv(name_, saved_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    // Null removes the variable, while "" sets it to an empty value; the cases for the default
    // path need both.
    void set(const char* value) {
        if (value)
            ::setenv(name_, value, 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

// --- The store's fault cases, with real files and processes ---

// A child process stands in for a run of the game that is killed.
template <class Body>
int inChild(Body body) {
    // Returns the raw status from waitpid(), to be read with WIFSIGNALED and its relatives. A body
    // that comes to its end exits with 0, without running the parent's destructors.
    pid_t child = ::fork();
    if (child == 0) {
        body();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

TEST_F(SqliteStoreTest, ACreationKilledBeforeItsFirstCommitIsRolledBackAndTheFileIsUsed) {
    const std::string path = storePath();
    makeStoreFile(path, 3);
    // Killed in the middle of a transaction that has already written pages
    // into the file (a tiny cache spills them): a hot rollback journal stays.
    const int status = inChild([&] {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        // The store file keeps its changes in a "-wal" journal, so the mode is switched to get a
        // rollback journal. The transaction opened here is never committed.
        sqlite3_exec(db, "PRAGMA journal_mode = DELETE; PRAGMA cache_size = 1; BEGIN", nullptr, nullptr, nullptr);
        for (int i = 0; i < 500; ++i) {
            const std::string sql = "INSERT INTO settings VALUES ('Lost" + std::to_string(i) + "', " +
                                    std::to_string(i) + ")";
            sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        }
        ::raise(SIGKILL);
    });
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // These two checks guard the setup: without a journal on disk there would be nothing to roll
    // back and the rest would pass for the wrong reason.
    ASSERT_TRUE(fs::exists(path + "-journal")) << "the kill left no journal";
    ASSERT_GT(fs::file_size(path + "-journal"), 0u);

    // The first start has to undo the unfinished transaction; the second shows that the file was
    // left in a state that opens normally.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "first start after the kill" : "the start after that");
        log_.clear();
        auto store = openStore(path);
        ASSERT_TRUE(isFileStore(store.get())) << testing::PrintToString(log_.all());
        EXPECT_EQ(store->getInt(numberedKey(2)), 3);
        // The 500 rows were never committed, so they must be gone, while Key0002 keeps the 3 it
        // had before.
        EXPECT_FALSE(store->hasKey("Lost0"));
        store->setInt("Quest", 4 + start);
        EXPECT_TRUE(errorLines(log_).empty()) << testing::PrintToString(log_.all());
    }
    EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
}

TEST_F(SqliteStoreTest, AStoreCutByOneByteIsTreatedAsDamaged) {
    const std::string path = storePath();
    makeStoreFile(path, 200);
    const std::uintmax_t size = fs::file_size(path);
    fs::resize_file(path, size - 1);
    auto store = openStore(path);
    ASSERT_TRUE(isFileStore(store.get()));
    std::vector<std::string> errors = errorLines(log_);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("moved it to " + path + ".corrupt-1"));
    // The moved file is still one byte short, so it was neither padded nor repaired on the way.
    EXPECT_EQ(fs::file_size(path + ".corrupt-1"), size - 1);
}

TEST_F(SqliteStoreTest, AFolderAtTheStorePathIsRefusedAndNeverMoved) {
    const fs::path path = storePath();
    fs::create_directory(path);
    // A file inside lets the test show that the folder was neither replaced nor emptied.
    writeBytes(path / "keep.txt", "kept");
    auto store = openStore(path.string());
    expectWorkingMemoryStore(store.get());
    std::vector<std::string> errors = errorLines(log_);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("it is a folder, which is left as it is"));
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_EQ(readBytes(path / "keep.txt"), "kept");
    EXPECT_FALSE(fs::exists(path.string() + ".corrupt-1"));
}

// Another process that takes the store's write lock and keeps it until
// released (or until this test's end, however it ends).
class LockHolder {
public:
    explicit LockHolder(const std::string& path) {
        // `ready` carries one byte from the child that says whether it got the lock. Nothing is
        // ever written to `release`; closing it is the signal to stop.
        int ready[2];
        int release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0) return;
        child_ = ::fork();
        if (child_ == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            sqlite3* db = nullptr;
            sqlite3_open(path.c_str(), &db);
            // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the
            // first write.
            const char answer = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK ? 'y' : 'n';
            if (::write(ready[1], &answer, 1) != 1) ::_exit(1);
            char done = 0;
            (void)::read(release[0], &done, 1);  // returns when the test closes its end
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        release_ = release[1];
        char answer = 0;
        // Waits for the child's answer, so holding() is settled when the constructor returns. If
        // fork() failed, child_ is negative and the read is not even tried.
        holding_ = child_ > 0 && ::read(ready[0], &answer, 1) == 1 && answer == 'y';
        ::close(ready[0]);
    }
    ~LockHolder() { release(); }
    // A copy would close the same descriptor and wait for the same child a second time.
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool holding() const { return holding_; }
    // May be called again, as the destructor does after an early release, because both members are
    // reset to -1. It returns only after the child has ended, and by then its lock is gone.
    void release() {
        if (release_ >= 0) ::close(release_);
        release_ = -1;
        if (child_ > 0) ::waitpid(child_, nullptr, 0);
        child_ = -1;
    }

private:
    pid_t child_ = -1;
    int release_ = -1;
    bool holding_ = false;
};

// Another process takes the store's write lock and keeps it: the saved
// progress is still read, the first write waits a moment and fails, the run
// goes on in memory, and no later write waits at all.
TEST_F(SqliteStoreTest, ALockHeldByAnotherProcessCostsOneShortWaitAndLosesNoWriteOfTheRun) {
    const std::string path = storePath();
    makeStoreFile(path, 5);
    LockHolder holder(path);
    ASSERT_TRUE(holder.holding()) << "the other process could not take the lock";

    auto store = openStore(path);
    // A held write lock does not stop reading, so the saved progress has to be there from the
    // start.
    EXPECT_EQ(store->getInt(numberedKey(4)), 5);
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < 20; ++i) store->setInt("Written" + std::to_string(i), i);
    store->deleteKey(numberedKey(0));
    const auto waited = std::chrono::steady_clock::now() - started;
    // There are 21 changes in this span. The limit of two seconds leaves room for one short wait
    // but not for a noticeable wait at each change.
    EXPECT_LT(waited, std::chrono::seconds(2)) << "a write must not wait for the lock again and again";
    EXPECT_EQ(store->getInt("Written19"), 19);
    EXPECT_FALSE(store->hasKey(numberedKey(0)));
    // Was never written in this run, so its 4 shows that the saved values came along when the
    // store went over to memory.
    EXPECT_EQ(store->getInt(numberedKey(3)), 4);
    std::vector<std::string> errors = errorLines(log_);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("could not write \"Written0\""));
    EXPECT_THAT(errors[0], HasSubstr("nothing more of this run will be saved"));

    holder.release();
    store.reset();
    store = openStore(path);
    EXPECT_FALSE(store->hasKey("Written0")) << "nothing of the run was saved, as the line said";
    // The deletion was part of the unsaved run too, so the key is back with its old value.
    EXPECT_EQ(store->getInt(numberedKey(0)), 1);
}

// A real full file system: a tmpfs of 128 KB mounted for the test (root
// only). The store opened on it plays on in memory once the disk is full.
TEST_F(SqliteStoreTest, AFullSmallFileSystemKeepsTheProgressAndTheRunsWrites) {
    const fs::path mountPoint = folder_ / "small";
    fs::create_directory(mountPoint);
    // The right to mount is checked first, so that mount is tried only as root; its messages are
    // hidden because failure here means a skipped test.
    if (::geteuid() != 0 ||
        std::system(("mount -t tmpfs -o size=128k tmpfs '" + mountPoint.string() + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "cannot mount a small file system here (needs root and tmpfs)";
    // Unmounted however the test ends.
    struct Unmount {
        std::string point;
        // Unmounting fails while a file on the mount is open. The stores therefore live in inner
        // blocks, which end before this destructor runs.
        ~Unmount() { EXPECT_EQ(std::system(("umount '" + point + "'").c_str()), 0); }
    } unmount{mountPoint.string()};
    const std::string path = (mountPoint / "settings.db").string();
    {
        makeStoreFile(path, 5);
        auto store = openStore(path);
        ASSERT_TRUE(isFileStore(store.get()));
        // Four times as much as the mount can hold. The stream stops without an exception when
        // space runs out, and that leaves the disk full.
        writeBytes(mountPoint / "filler", std::string(512 * 1024, 'x'));  // fills what is left
        // The 200 extra characters make the rows large: 300 of them need over 60,000 bytes, so
        // small gaps on the disk cannot take them all.
        for (int i = 0; i < 300; ++i) store->setInt(numberedKey(1000 + i) + std::string(200, 'k'), i);
        EXPECT_EQ(store->getInt(numberedKey(4)), 5);
        // Key number 1000 + 299 was the last one written, long after the disk was full, so it can
        // only be read from memory.
        EXPECT_EQ(store->getInt(numberedKey(1299) + std::string(200, 'k')), 299);
        std::vector<std::string> errors = errorLines(log_);
        ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(log_.all());
        EXPECT_THAT(errors[0], HasSubstr("nothing more of this run will be saved"));
    }
    log_.clear();
    {
        // A start on the full disk still shows the saved progress.
        auto store = openStore(path);
        EXPECT_EQ(store->getInt(numberedKey(4)), 5);
        store->setInt("Quest", 3);
        EXPECT_EQ(store->getInt("Quest"), 3);
    }
}

TEST(DefaultStorePath, LivesInTheUsersDataFolder) {
    struct Case {
        const char* dataHome;
        const char* home;
        const char* expected;
    };
    // Only an absolute data folder is used. Unset, empty and relative values all fall back to
    // ".local/share" under the home folder.
    const Case cases[] = {
        {"/data/ana", "/home/ana", "/data/ana/brindlecove/settings.db"},
        {nullptr, "/home/ana", "/home/ana/.local/share/brindlecove/settings.db"},
        {"", "/home/ana", "/home/ana/.local/share/brindlecove/settings.db"},
        {"relative/data", "/home/ana", "/home/ana/.local/share/brindlecove/settings.db"},
    };
    // The guards put both variables back when the test ends, since other tests in this process
    // would otherwise see the changed values.
    EnvironmentGuard dataHome("XDG_DATA_HOME");
    EnvironmentGuard home("HOME");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataHome ? c.dataHome : "(unset)");
        dataHome.set(c.dataHome);
        home.set(c.home);
        EXPECT_EQ(defaultStorePath(), c.expected);
    }
}

}  // namespace
}  // namespace bc
