#pragma once
// The level selection screen ("CrazylevelScene"): one button per level
// under `container` (child i is level i), showing the level's picture while
// it is unlocked ("SavedQuest" >= i) and the lock otherwise. The second
// chapter's buttons are under `container2` (child j is stage 10 + j): all
// locked, with `lockedLine` saying how to open them, until the first chapter
// is finished, then unlocked up to "SavedQuest2" (settings/StoryChapters.h).
// An unlocked level is stored as the one to play and "Loading" opens; the
// skip button asks for a rewarded video that unlocks the next level.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/ui/Sprite.h"

namespace bc {
class AudioSource;
class GameObject;
}  // namespace bc

class CLManager : public bc::Behaviour {
public:
    BC_COMPONENT(CLManager, bc::Behaviour)
    unsigned hooks() const override { return kStart; }
    void inspect(bc::FieldList& in) override;
    const bc::OperationTable& operations() const override;

    bc::GameObject* mainPanel = nullptr;   // recoloured by changeColor
    int level = 0;                         // the levelKey value when the screen opened
    std::string levelKey = "Quest";
    std::vector<bc::Sprite> levelIcons;    // picture of level i
    bc::GameObject* container = nullptr;   // the level buttons, in level order
    bc::Sprite lockImage;
    std::string sound_touch;
    bc::AudioSource* sManager = nullptr;   // the screen's background sound
    bc::GameObject* container2 = nullptr;  // the second chapter's level buttons, in level order
    std::vector<bc::Sprite> levelIcons2;   // picture of the second chapter's level j
    bc::GameObject* lockedLine = nullptr;  // shown while the second chapter is locked

    void setLevel(int selectedLevel);
    void WatchVideo();
    void BackToInApp();
    void Play_ButtonClickSound();
    void changeColor();

    void start() override;

private:
    void showLevelPictures();
    void showSecondChapter();
};
