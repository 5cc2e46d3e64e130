#pragma once
// Where the window keeps the settings: an SQLite file on the desktop, the
// browser's storage on the page (each front-end builds its own definition).
#include <memory>

#include "desktop/DesktopApp.h"
#include "platform/DebugLog.h"
#include "platform/store/SettingsStore.h"

namespace bc::desktop {

std::unique_ptr<SettingsStore> openDesktopStore(const DesktopOptions& options, DebugLog& log);

}  // namespace bc::desktop
