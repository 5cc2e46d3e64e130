/*
 * Turns a finished level into stored progress under two settings keys.
 */
#include "director/CLProgress.h"

#include "platform/Engine.h"
#include "settings/SettingsKeys.h"

void CLProgress::updateLevel(const std::string& key, int currentLevel) {
    bc::SettingsStore& store = engine().settings();
    store.setInt(key, currentLevel + 1);
    const int next = store.getInt(key);
    // Replaying level 2 with 9 stored gives next = 3, so 9 stays.
    if (store.getInt(keys::SavedQuest) < next) store.setInt(keys::SavedQuest, next);
}
