/*
 * Runs the main menu: the way in through the privacy policy and a timed loading bar, then the
 * buttons that swap panels, change scenes or open links. A stored acceptance starts the bar from
 * awake(); otherwise AcceptPolicy() stores it and starts the same bar, whose last step reveals the
 * menu. The choices are kept in the settings store, and start() rebuilds the sound state from it
 * on each visit. The coin label is shared through the static Score, which the timed reward also
 * writes.
 */
#include "frontend/mainmenu.h"

#include "ads/Idspack.h"
#include "ads/ManageConsent.h"
#include "ads/MediationManager.h"
#include "frontend/ClickSound.h"
#include "frontend/OnBoardMm.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "settings/SettingsKeys.h"

// Set in awake() and cleared in onDestroy(), so code outside the menu must test it for null before
// writing.
bc::Text* mainmenu::Score = nullptr;
bool mainmenu::soundOn = true;

void mainmenu::inspect(bc::FieldList& in) {
    in.ref("sound", sound);
    in.sprites("soundImg", soundImg);
    in.ref("BgSound", BgSound);
    in.ref("exitScreen", exitScreen);
    in.ref("resetPanel", resetPanel);
    in.ref("SettingPanel", SettingPanel);
    in.field("sound_touch", sound_touch);
    in.ref("scoretxt", scoretxt);
    in.ref("RateusPanel", RateusPanel);
    in.ref("LoadingPanel", LoadingPanel);
    in.ref("privacyPolicy", privacyPolicy);
    in.ref("loadingBar", loadingBar);
    in.ref("MainMenu", MainMenu);
    in.ref("timeReward", timeReward);
    in.field("mailto", mailto);
    in.field("subject", subject);
    in.field("body", body);
    in.field("soundOn", soundOn);
    in.ref("Score", Score);
}

const bc::OperationTable& mainmenu::operations() const {
    static const auto table = bc::makeOperations<mainmenu>({
        {"AcceptPolicy", &mainmenu::AcceptPolicy},
        {"mute", &mainmenu::mute},
        {"PlayLevel", &mainmenu::PlayLevel},
        {"OpenSetting", &mainmenu::OpenSetting},
        {"CloseSetting", &mainmenu::CloseSetting},
        {"OpenReset", &mainmenu::OpenReset},
        {"CloseReset", &mainmenu::CloseReset},
        {"ResetGame", &mainmenu::ResetGame},
        {"Exiitscreen", &mainmenu::Exiitscreen},
        {"noexit", &mainmenu::noexit},
        {"Exit", &mainmenu::Exit},
        {"OpenRateus", &mainmenu::OpenRateus},
        {"HideRateus", &mainmenu::HideRateus},
        {"RateUs", &mainmenu::RateUs},
        {"SendEmail", &mainmenu::SendEmail},
        {"ShowManageConsent", &mainmenu::ShowManageConsent},
        {"Play_ButtonClickSound", &mainmenu::Play_ButtonClickSound},
        {"Loading", &mainmenu::Loading},
    });
    return table;
}

// Creation, before the first frame: the coin label, and straight to the
// loading bar once the policy has been accepted.
void mainmenu::awake() {
    const bool accepted = engine().settings().getInt(keys::PrivacyPolicy) == 1;
    Score = scoretxt;
    scoretxt->setText(std::to_string(engine().settings().getInt(keys::TotalScore)));
    if (accepted) startLoading();
}

void mainmenu::start() {
    bc::SettingsStore& store = engine().settings();
    if (!store.hasKey(keys::OnBoardMM))
        if (auto* overlay = gameObject().getComponent<OnBoardMm>()) overlay->OnBoardingM();
    exitScreen->setActive(false);
    // A first visit gets the same 0 that ResetGame() writes; a stored value is left alone.
    if (!store.hasKey(keys::Toturial)) store.setInt(keys::Toturial, 0);
    // The loading bar advances by deltaTime, so a time scale of 0 left by an earlier scene would
    // hold it still.
    engine().setTimeScale(1);
    // The key stands for silence: mute() stores 1 when it turns the music off and deletes the key
    // when it turns it on.
    if (store.hasKey(keys::BgSound)) BgSound->setEnabled(false);
    // mute() toggles, so starting from the opposite of the stored choice
    // re-applies it and sets the button's picture to match.
    soundOn = store.getInt(keys::BgSound) == 1;
    // With 1 stored, soundOn is true here, so mute() takes its first branch: music off, 1 written
    // again, soundOn false. With no key it takes the second and ends with the music on. As with a
    // tap, the click and the button's animation play too.
    mute();
}

void mainmenu::onDestroy() {
    // Clears only its own label; if another menu's awake() has already pointed Score elsewhere,
    // that pointer must stay.
    if (Score == scoretxt) Score = nullptr;
}

// Shared by both ways in: a policy accepted on an earlier run and one accepted just now.
void mainmenu::startLoading() {
    LoadingPanel->setActive(true);
    privacyPolicy->setActive(false);
    startSequence(Loading());
}

bc::Sequence mainmenu::Loading() {
    if (loadingBar->fillAmount() < 1) {
        loadingBar->setFillAmount(loadingBar->fillAmount() + engine().deltaTime() * 0.25f);
        // The wait lets time pass between steps; without it the calls would follow one another at
        // once and the bar would never be seen filling.
        co_await bc::wait(0.0001);
        // A fresh sequence for the next step; this one ends here.
        startSequence(Loading());
        co_return;
    }
    timeReward->setActive(true);
    MainMenu->setActive(true);
    LoadingPanel->setActive(false);
    // The banner is asked for only now, when the menu has replaced the loading panel. The manager
    // may be absent, and the menu then works without it.
    if (MediationManager::Instance) MediationManager::Instance->ShowTopBanner();
}

void mainmenu::AcceptPolicy() {
    Play_ButtonClickSound();
    engine().settings().setInt(keys::PrivacyPolicy, 1);
    startLoading();
}

void mainmenu::mute() {
    Play_ButtonClickSound();
    if (auto* animator = sound->getComponent<bc::Animator>()) animator->play("Volum");
    auto* picture = sound->getComponent<bc::Image>();
    // soundOn still holds the state before the tap, so true means turn the music off. Picture 0
    // goes with silence and picture 1 with music, so soundImg needs both entries.
    if (soundOn) {
        BgSound->setEnabled(false);
        engine().settings().setInt(keys::BgSound, 1);
        soundOn = false;
        if (picture) picture->setSprite(soundImg[0]);
    } else {
        BgSound->setEnabled(true);
        engine().settings().deleteKey(keys::BgSound);
        soundOn = true;
        if (picture) picture->setSprite(soundImg[1]);
    }
}

void mainmenu::PlayLevel() {
    Play_ButtonClickSound();
    engine().scenes().loadScene("Inappurchase");
    engine().analytics().logEvent("Play_Game");
}

void mainmenu::OpenSetting() {
    Play_ButtonClickSound();
    SettingPanel->setActive(true);
}

void mainmenu::CloseSetting() {
    Play_ButtonClickSound();
    SettingPanel->setActive(false);
}

void mainmenu::OpenReset() {
    Play_ButtonClickSound();
    MainMenu->setActive(false);
    resetPanel->setActive(true);
}

void mainmenu::CloseReset() {
    Play_ButtonClickSound();
    MainMenu->setActive(true);
    resetPanel->setActive(false);
}

// Erases progress only: the sound choice, the accepted policy, the hints,
// the reward clock and the ownership keys stay.
void mainmenu::ResetGame() {
    Play_ButtonClickSound();
    bc::SettingsStore& store = engine().settings();
    store.setInt(keys::LevelKey, 0);
    store.setInt(keys::SavedQuest, 0);
    // The second chapter starts over with the first; a store that never
    // reached it is left without the key.
    if (store.hasKey(keys::SavedQuest2)) store.setInt(keys::SavedQuest2, 0);
    store.setInt(keys::TotalScore, 0);
    store.setInt(keys::car1, 0);
    store.setInt(keys::car2, 0);
    store.deleteKey(keys::FreeModeLock);
    store.setInt(keys::Toturial, 0);
    // Loading the scene again runs awake() and start() afresh, so the coin label is redrawn from
    // the stored 0. The accepted policy is kept, so the new menu goes straight to the loading bar.
    engine().scenes().loadScene("MainMenu");
    engine().analytics().logEvent("Game_Reset");
}

// Only opens the question: Exit() does the quitting, and noexit() brings the menu back.
void mainmenu::Exiitscreen() {
    Play_ButtonClickSound();
    MainMenu->setActive(false);
    exitScreen->setActive(true);
    if (MediationManager::Instance) MediationManager::Instance->ShowAdmobInterstial();
    engine().analytics().logEvent("Game_Exit");
}

void mainmenu::noexit() {
    Play_ButtonClickSound();
    MainMenu->setActive(true);
    exitScreen->setActive(false);
}

void mainmenu::Exit() {
    Play_ButtonClickSound();
    engine().requestQuit();
}

void mainmenu::OpenRateus() {
    Play_ButtonClickSound();
    MainMenu->setActive(false);
    RateusPanel->setActive(true);
}

void mainmenu::HideRateus() {
    Play_ButtonClickSound();
    MainMenu->setActive(true);
    RateusPanel->setActive(false);
}

void mainmenu::RateUs() {
    Play_ButtonClickSound();
    // The panels are switched back before the link opens, so the menu is what the player finds on
    // returning.
    MainMenu->setActive(true);
    RateusPanel->setActive(false);
    // The market scheme is handled by a store app on the device, unlike the web address that
    // RateUsStarManager opens.
    engine().links().open("market://details?id=" + Idspack::PACKAGE_NAME);
}

// The parts are joined as they are: the mail client gets them unescaped.
void mainmenu::SendEmail() {
    Play_ButtonClickSound();
    MainMenu->setActive(true);
    RateusPanel->setActive(false);
    engine().links().open("mailto:" + mailto + "?subject=" + subject + "&body=" + body);
}

void mainmenu::ShowManageConsent() {
    Play_ButtonClickSound();
    if (ManageConsent::instance) ManageConsent::instance->ShowConsentFormIfAccepted();
}

void mainmenu::SendActionButtonPressedEvent(const std::string&) {}

void mainmenu::Play_ButtonClickSound() { playOnOwnSource(*this, sound_touch, 0.7f); }
