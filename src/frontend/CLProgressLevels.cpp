// The progress operations of CLProgress beside updateLevel, which the game
// scene uses; these two have no caller in the game.
#include "director/CLProgress.h"

#include "platform/Engine.h"
#include "settings/SettingsKeys.h"

int CLProgress::getUpdatedLevel(const std::string& key, int currentLevel) {
    updateLevel(key, currentLevel);
    return engine().settings().getInt(key);
}

void CLProgress::ResetData() { engine().settings().setInt(keys::SavedQuest, 0); }
