/*
 * Paints the level buttons when the screen starts and carries out its actions. start draws both
 * chapters from the settings store, and the public methods can be reached by name through
 * operations. setLevel tests the unlock state again, so the pictures are display and not the lock
 * itself. The store also hands data on: the chosen level and the pending skip are written there
 * before the next scene or the video is asked for.
 */
#include "frontend/CLManager.h"

#include "ads/MediationManager.h"
#include "director/DirectorSceneCheck.h"
#include "frontend/ClickSound.h"
#include "frontend/OnBoardCr.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/OperationGuard.h"
#include "platform/ui/Image.h"
#include "settings/SettingsKeys.h"
#include "settings/StoryChapters.h"

// The names given here are what driver references of the form Class.field look up, so renaming one
// breaks scripts that use it.
void CLManager::inspect(bc::FieldList& in) {
    in.ref("mainPanel", mainPanel);
    in.field("level", level);
    in.field("levelKey", levelKey);
    in.sprites("levelIcons", levelIcons);
    in.ref("container", container);
    in.sprite("lockImage", lockImage);
    in.field("sound_touch", sound_touch);
    in.ref("sManager", sManager);
    in.ref("container2", container2);
    in.sprites("levelIcons2", levelIcons2);
    in.ref("lockedLine", lockedLine);
}

const bc::OperationTable& CLManager::operations() const {
    static const auto table = bc::makeOperations<CLManager>({
        {"setLevel", &CLManager::setLevel},
        {"WatchVideo", &CLManager::WatchVideo},
        {"BackToInApp", &CLManager::BackToInApp},
        {"Play_ButtonClickSound", &CLManager::Play_ButtonClickSound},
        {"changeColor", &CLManager::changeColor},
    });
    return table;
}

void CLManager::start() {
    engine().setTimeScale(1);
    const bc::SettingsStore& store = engine().settings();
    level = store.getInt(levelKey);
    // The presence of the key decides, not its value: a stored 0 also switches the sound off.
    if (store.hasKey(keys::BgSound)) sManager->setEnabled(false);
    if (store.hasKey(keys::OnBoardCR))
        changeColor();
    else if (auto* overlay = gameObject().getComponent<OnBoardCr>())
        overlay->OnBoardingCr();
    showLevelPictures();
    showSecondChapter();
}

// A button of an unlocked level with no picture of its own keeps the one
// the scene gave it.
void CLManager::showLevelPictures() {
    const bc::SettingsStore& store = engine().settings();
    for (int i = 0; i < container->childCount(); ++i) {
        auto* picture = container->child(i)->getComponent<bc::Image>();
        if (!picture) continue;
        // With "SavedQuest" at 3, children 0 to 3 are unlocked and 4 onward get the lock. i is the
        // child index, so a child without an Image still uses up a level number. The rule is
        // written out here while setLevel asks chapters::stageUnlocked, so the two must stay in
        // step.
        const int unlocked = store.getInt(keys::SavedQuest);
        if (i <= unlocked && i < static_cast<int>(levelIcons.size())) picture->setSprite(levelIcons[static_cast<std::size_t>(i)]);
        if (i > unlocked) picture->setSprite(lockImage);
    }
}

void CLManager::showSecondChapter() {
    if (!container2) return;
    const bc::SettingsStore& store = engine().settings();
    if (lockedLine) lockedLine->setActive(!chapters::secondChapterOpen(store));
    for (int j = 0; j < container2->childCount(); ++j) {
        auto* picture = container2->child(j)->getComponent<bc::Image>();
        if (!picture) continue;
        // Buttons count from 0 but stage numbers run on through both chapters: j = 3 is stage 13,
        // the number setLevel tests with the same call.
        const bool unlocked = chapters::stageUnlocked(store, chapters::kSecondChapterFirstStage + j);
        if (!unlocked)
            picture->setSprite(lockImage);
        else if (j < static_cast<int>(levelIcons2.size()))
            picture->setSprite(levelIcons2[static_cast<std::size_t>(j)]);
    }
}

// Opaque white, written as 255 for every component the way the scene
// editor's byte colours are (it renders as full white).
void CLManager::changeColor() {
    const bc::Color white{255, 255, 255, 255};
    if (auto* picture = mainPanel->getComponent<bc::Image>()) picture->setColor(white);
    for (int i = 0; i < 3 && i < container->childCount(); ++i)
        if (auto* picture = container->child(i)->getComponent<bc::Image>()) picture->setColor(white);
}

void CLManager::setLevel(int selectedLevel) {
    bc::OperationGuard guard(engine().log(), "CLManager.setLevel");
    if (!guard.index(selectedLevel, kDirectorStageCount, "level")) return;
    // Comes before the lock test, so a locked level clicks too, while a rejected index plays
    // nothing.
    Play_ButtonClickSound();
    bc::SettingsStore& store = engine().settings();
    if (!chapters::stageUnlocked(store, selectedLevel)) {
        engine().log().info("Level locked");
        return;
    }
    store.setInt(levelKey, selectedLevel);
    engine().scenes().loadScene("Loading");
}

// The reward handler of the ads takes a pending "skiplvl" as a level skip
// instead of coins, whichever screen the earned video was shown on.
void CLManager::WatchVideo() {
    Play_ButtonClickSound();
    // The flag has to be stored before the video is asked for, or the reward could be handled as
    // coins.
    engine().settings().setInt(keys::skiplvl, 1);
    if (MediationManager::Instance) MediationManager::Instance->ShowAdmobRewardedVideo();
}

void CLManager::BackToInApp() {
    Play_ButtonClickSound();
    engine().scenes().loadScene("Inappurchase");
}

void CLManager::Play_ButtonClickSound() { playOnOwnSource(*this, sound_touch, 1.0f); }
