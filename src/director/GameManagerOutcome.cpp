// The end of a stage: the success and failure panels, the stage reward, the
// outcome buttons and the scenes they load, the pause and rate-us panels,
// the analytics events and the ad calls.
#include <string>

#include "director/AdCalls.h"
#include "director/CLProgress.h"
#include "director/GameManager.h"
#include "director/watchvideo.h"
#include "platform/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "settings/GameSettings.h"
#include "settings/SettingsKeys.h"
#include "settings/StoryChapters.h"

namespace {

constexpr int kBonus = 500;
constexpr int kFirstChapterEnd = chapters::kFirstChapterLastStage;
constexpr int kLastStage = chapters::kSecondChapterLastStage;

}  // namespace

// ---- analytics ----

// Events name the level, counted from 1: the first chapter's always, the
// second chapter's once it is open; stages 10 to 14 played before that log
// none.
void GameManager::logStageEvent(const char* prefix) const {
    if (Level < 0 || (Level > kFirstChapterEnd && !playsSecondChapter())) return;
    engine().analytics().logEvent(prefix + std::to_string(Level + 1));
}

void GameManager::logStageLine(const char* prefix, int lastStage) const {
    if (Level < 0 || Level > lastStage) return;
    engine().log().info(prefix + std::to_string(Level + 1));
}

bool GameManager::playsSecondChapter() const { return chapters::playsSecondChapter(engine().settings(), Level); }

void GameManager::recordProgress() {
    auto* progress = gameObject().getComponent<CLProgress>();
    if (playsSecondChapter())
        progress->updateSecondChapter("Quest", Level);
    else
        progress->updateLevel("Quest", Level);
}

// The next-level, home and shop buttons of the success panel record the
// stage as completed, except after a chapter's last stage, whose progress
// only the final panel's home button records, and except in stages 10 to 14
// while the second chapter is closed.
bool GameManager::leavingRecordsProgress() const {
    return Level < kFirstChapterEnd || (playsSecondChapter() && Level != kLastStage);
}

// The final home button records the last stage of a chapter; stages 10 to
// 14 reach it with the second chapter closed too, and record nothing then.
bool GameManager::finalHomeRecordsProgress() const { return Level <= kFirstChapterEnd || playsSecondChapter(); }

// ---- success and failure ----

void GameManager::LevelSuccess() { Success = true; }

void GameManager::LevelComplete() {
    GUIOF();
    show(joystick, false);
    carControlsCanvas->setEnabled(false);
    if (carControllerEnabled()) showCarChild5(false);
    show(TimerBar, false);
    hideTaskPrompts();
    startSequence(SuccessWait());
}

// The screen prompts of a hands-on task (stage 1's hint and icon tray, the
// tap hint) have done their work once the stage is won; left up, they would
// show through the success panel's shade.
void GameManager::hideTaskPrompts() {
    for (std::size_t k : {kPuzzlePrompts, kTapHint})
        if (k < level2Obj.size()) show(level2Obj[k], false);
}

bc::Sequence GameManager::SuccessWait() {
    bc::SettingsStore& store = engine().settings();
    store.setInt(keys::FromSuccess, 1);
    if (bc::Animator* anim = animatorOf(partner())) {
        anim->setBool("walk", false);
        anim->setBool("run", false);
    }
    co_await bc::wait(4);

    show(game_Success, true);
    auto* button = rewardBtn->getComponent<bc::Button>();
    auto* picture = rewardBtn->getComponent<bc::Image>();
    // Stages 10, 12 and 14 have no reward key; they are paid like a reward
    // already given, so every second-chapter stage pays 500 on the panel.
    const std::string key = Level < static_cast<int>(unLockInap.size()) ? unLockInap[Level] : "";
    if (Level % 2 == 1 && Level != kFirstChapterEnd) {
        addCoins(store, Score, kBonus);
        button->setInteractable(false);
        picture->setSprite(rewardImg[Level]);
    } else if (key.empty() || store.getInt(key) == 1) {
        addCoins(store, Score, kBonus);
        button->setInteractable(false);
        picture->setSprite(rewardImg[1]);
    } else {
        button->setInteractable(true);
        store.setInt(key, 1);
        picture->setSprite(rewardImg[Level]);
    }
    if (AdCalls* ads = adCalls(engine())) ads->ShowNativeBanner();
    co_await bc::wait(2);

    logStageEvent("Success_Level_");
    logStageLine("success level ", 4);
    setTimeScale(0);
}

bc::Sequence GameManager::waitPopup() {
    GUIOF();
    timeControl = false;
    // Keeps the clock above the 0.1 that update tests, and with timeControl off it stays there.
    set_time = 1;
    show(joystick, false);
    if (carControllerEnabled()) showCarChild5(false);
    co_await bc::wait(0.5);

    if (AdCalls* ads = adCalls(engine())) ads->ShowNativeBanner();
    logStageEvent("Failed_Level_");
    logStageLine("fail level ", 3);
    setTimeScale(0);
}

// ---- the outcome buttons ----

void GameManager::nextLevel() {
    Play_ButtonClickSound();
    OnClick();
    bc::SettingsStore& store = engine().settings();
    store.setInt(keys::FromSuccess, 0);
    if (leavingRecordsProgress()) recordProgress();
    addCoins(store, Score, kBonus);
    show(game_Success, false);
    setTimeScale(1);
    if (!playsSecondChapter() && Level >= kFirstChapterEnd)
        show(game_Success_Last, true);
    else if (Level >= kLastStage)
        show(game_Success_Last2, true);
    else
        engine().scenes().loadScene("Loading");
    if (AdCalls* ads = adCalls(engine())) {
        ads->HideNativeBanner();
        ads->ShowAdmobInterstial();
    }
}

void GameManager::ReStart() {
    Play_ButtonClickSound();
    engine().settings().setInt(keys::FromSuccess, 0);
    timeControl = true;
    setTimeScale(1);
    // temp tells which panel is open: 2 for failure, 1 for success; with other values neither is
    // touched.
    if (temp == 2)
        show(game_fail, false);
    else if (temp == 1)
        show(game_Success, false);
    engine().scenes().loadScene("Loading");  // "Quest" is unchanged: the same stage again
    if (AdCalls* ads = adCalls(engine())) {
        ads->HideNativeBanner();
        ads->ShowAdmobInterstial();
    }
    logStageEvent("Restart_Level_");
    logStageLine("restart level ", 3);
}

void GameManager::Home() {
    timeControl = true;
    Play_ButtonClickSound();
    bc::SettingsStore& store = engine().settings();
    if (store.getInt(keys::FromSuccess) == 1) {
        if (leavingRecordsProgress()) recordProgress();
        // Fix: the flag is cleared in every stage, not only up to stage 8; a
        // flag left at 1 by stage 9 made a later unfinished stage's home
        // button record it as completed and pay the bonus.
        store.setInt(keys::FromSuccess, 0);
        addCoins(store, Score, kBonus);
    }
    engine().scenes().loadScene("MainMenu");
    if (AdCalls* ads = adCalls(engine())) {
        ads->HideNativeBanner();
        ads->HideTopBanner();
    }
    logStageEvent("Home_Level_");
    logStageLine("home level ", 3);
}

void GameManager::HomeSuccess() {
    addCoins(engine().settings(), Score, kBonus);
    engine().scenes().loadScene("MainMenu");
    loadingCanvas = true;
    if (finalHomeRecordsProgress()) recordProgress();
    if (AdCalls* ads = adCalls(engine())) {
        ads->HideNativeBanner();
        ads->HideTopBanner();
    }
}

void GameManager::InApp() {
    Play_ButtonClickSound();
    engine().settings().setInt(keys::FromSuccess, 0);
    if (leavingRecordsProgress()) recordProgress();
    show(game_Success, false);
    setTimeScale(1);
    engine().scenes().loadScene("Inappurchase");
    if (AdCalls* ads = adCalls(engine())) ads->HideNativeBanner();
}

// ---- pause ----

void GameManager::PauseMenue() {
    Play_ButtonClickSound();
    if (tutorialShowing) return;
    startSequence(vehicleCameraOnOff());
    OnClick();
    show(joystick, false);
    show(pause, true);
    if (carControllerEnabled()) showCarChild5(false);
    // Stops the countdown in updateTimer; Resume switches it on again together with the time
    // scale.
    timeControl = false;
    if (AdCalls* ads = adCalls(engine())) ads->ShowNativeBanner();
    setTimeScale(0);
}

void GameManager::PausePopup() { PauseMenue(); }

void GameManager::Resume() {
    Play_ButtonClickSound();
    engine().settings().setInt(keys::FromSuccess, 0);
    show(pause, false);
    if (Level != 1 && !twoDCheck) {
        // In the car or in a dialogue the joystick stays hidden, as it does in infoOk.
        if (!sittingInCar && !inDialogue) show(joystick, true);
        if (carControllerEnabled()) showCarChild5(true);
    }
    timeControl = true;
    setTimeScale(1);
    startSequence(waitPopup1());
    if (AdCalls* ads = adCalls(engine())) ads->HideNativeBanner();
}

bc::Sequence GameManager::waitPopup1() {
    setTimeScale(1);
    co_await bc::wait(1);
}

// ---- rate-us and video ----

void GameManager::RateUs() {
    Play_ButtonClickSound();
    show(RateusCanvas, true);
    if (AdCalls* ads = adCalls(engine())) ads->HideNativeBanner();
}

void GameManager::HideRateus() {
    Play_ButtonClickSound();
    show(RateusCanvas, false);
}

void GameManager::WatchVideo() { gameObject().getComponent<watchvideo>()->watchVideo(); }
