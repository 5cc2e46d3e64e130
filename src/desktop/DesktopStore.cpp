/*
 * Opens the desktop's SQLite settings store, at the default path when the options name none.
 */
#include "desktop/DesktopStore.h"

#include "platform/store/SqliteStore.h"

namespace bc::desktop {

std::unique_ptr<SettingsStore> openDesktopStore(const DesktopOptions& options, DebugLog& log) {
    return SqliteStore::open(options.storePath.empty() ? defaultStorePath() : options.storePath, log);
}

}  // namespace bc::desktop
