#pragma once
// Records story progress, on the director's scene object.
#include <string>

#include "platform/Component.h"

class CLProgress : public bc::Behaviour {
public:
    BC_COMPONENT(CLProgress, bc::Behaviour)
    unsigned hooks() const override { return 0; }

    // Level `currentLevel` was completed: the next level becomes the one to
    // play (stored under `key`), and "SavedQuest" is raised to it, never
    // lowered, so replaying an early level keeps later levels open.
    void updateLevel(const std::string& key, int currentLevel);

    // The same for a stage of the second chapter, whose own key is
    // "SavedQuest2" (settings/StoryChapters.h); "SavedQuest" is left alone.
    // After the chapter's last stage `key` keeps that stage: there is no
    // stage after it to play.
    void updateSecondChapter(const std::string& key, int currentLevel);

    // The same as updateLevel, then the new value stored under `key`.
    // (frontend/CLProgressLevels.cpp; nothing in the game calls these two.)
    int getUpdatedLevel(const std::string& key, int currentLevel);
    // "SavedQuest" back to 0: only level 0 open.
    void ResetData();
};
