// The wasm build has no SQLite: a store file asked for is not opened, and
// the run keeps its values in memory (the scenario files use none).
#include <cstdlib>

#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteStore.h"

namespace bc {

std::unique_ptr<SettingsStore> SqliteStore::open(const std::string& path, DebugLog& log) {
    log.error("This build has no SQLite: " + path + " is not opened, the values are kept in memory.");
    return std::make_unique<MemoryStore>();
}

std::string defaultStorePath() {
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/brindlecove/settings.db";
}

}  // namespace bc
