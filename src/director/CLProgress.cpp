/*
 * Writes story progress into the engine's settings store, keyed by the caller.
 */
#include "director/CLProgress.h"

#include "platform/Engine.h"
#include "settings/SettingsKeys.h"
#include "settings/StoryChapters.h"

void CLProgress::updateLevel(const std::string& key, int currentLevel) {
    bc::SettingsStore& store = engine().settings();
    store.setInt(key, currentLevel + 1);
    // Completing level 3 stores 4; SavedQuest then becomes 4 only if it held less, so a stored 7
    // survives.
    const int next = store.getInt(key);
    if (store.getInt(keys::SavedQuest) < next) store.setInt(keys::SavedQuest, next);
}

void CLProgress::updateSecondChapter(const std::string& key, int currentLevel) {
    bc::SettingsStore& store = engine().settings();
    if (currentLevel < chapters::kSecondChapterLastStage) store.setInt(key, currentLevel + 1);
    chapters::raiseSecondChapter(store, currentLevel);
}
