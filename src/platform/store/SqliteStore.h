#pragma once
#include <memory>
#include <string>

#include "platform/DebugLog.h"
#include "platform/store/SettingsStore.h"

namespace bc {

// The settings store kept in an SQLite file: one table of key and integer
// value, a write-ahead journal, and every write its own transaction, so a
// value is in the file when setInt() returns. Statements are prepared once and
// take keys as bound parameters only.
//
// Durability: the journal runs with synchronous=NORMAL. A commit has been
// handed to the kernel (write() into the journal) before setInt() returns, so
// it survives the game being killed at any moment; only a power cut or an OS
// crash can lose the last few writes, and even then the file stays a valid
// store. synchronous=FULL would add an fsync to every write: on the disk of
// the development machine that is six times the cost (about 140 µs instead of 23),
// and milliseconds on slower disks, paid on the main thread between frames
// for a risk the game does not need to cover.
//
// Run-time failures (disk full, file damaged under us) write an error line to
// the log and never throw; a read that fails returns 0 (hasKey() false).
// Not thread-safe: the game reads and writes the store on its main thread.
class SqliteStore : public SettingsStore {
public:
    // Opens the store at `path` and never fails:
    // - a missing folder is created, a missing file becomes a fresh store;
    // - a rollback journal left by a killed creation is rolled back;
    // - a file at `path` that is not a store (not a database, damaged or cut
    //   short as the full integrity check and the page count tell, a database
    //   of another schema) is renamed to the first free "PATH.corrupt-N"
    //   (with its journal files), never replacing anything; an error line
    //   names the new path and a fresh store is made at `path`;
    // - a store that can be read but not written (a read-only file, a full
    //   disk, a lock held by another program) gives an error line and a
    //   MemoryStore holding a copy of it: the saved progress is shown and
    //   played, and nothing of the run is saved;
    // - a location that cannot be used at all (no permission, a folder that
    //   cannot be made, a folder at `path`, which is never moved, a device, a
    //   path such as "saves/" that names a folder) gives an error line and an
    //   empty MemoryStore: the run plays normally but saves nothing.
    // After the start, a write that fails (the disk fills, another program
    // takes a lock, waited for 0.1 s at most) is logged once and the rest of
    // the run plays on a copy of the store in memory, so a write is always
    // visible to the reads after it.
    // `log` must outlive the returned store.
    static std::unique_ptr<SettingsStore> open(const std::string& path, DebugLog& log);

    // The open database and its prepared statements; only open() makes one.
    struct Connection;
    SqliteStore(std::unique_ptr<Connection> connection, std::string path, DebugLog& log);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    std::int32_t getInt(std::string_view key) const override;
    void setInt(std::string_view key, std::int32_t value) override;
    bool hasKey(std::string_view key) const override;
    void deleteKey(std::string_view key) override;

    const std::string& path() const { return path_; }

private:
    void reportFailure(const char* action, std::string_view key) const;
    void playOnInMemory(const char* action, std::string_view key);

    std::unique_ptr<Connection> connection_;
    std::unique_ptr<SettingsStore> fallback_;  // after a failed write: the rest of the run
    std::string path_;
    DebugLog& log_;
};

// The store file in the user's data folder: $XDG_DATA_HOME (when absolute)
// or ~/.local/share, then "brindlecove/settings.db".
std::string defaultStorePath();

}  // namespace bc
