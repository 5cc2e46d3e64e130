// "MainMenu": the 3D neighbourhood with the family in front of its house,
// seen through the menu camera (or the intro camera on the first visit of a
// run), and the menu's canvases over it.
#include <string>

#include "content/FrontEndProps.h"
#include "content/FrontEndScenes.h"
#include "content/UiKit.h"
#include "frontend/DailyRewardManage.h"
#include "frontend/OnBoardMm.h"
#include "frontend/RateUsStarManager.h"
#include "frontend/TakeScreenshot.h"
#include "frontend/TimeReward.h"
#include "frontend/mainmenu.h"
#include "frontend/timescripit.h"
#include "frontend/vidmngr.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "world/CoinRotate.h"

namespace bc {

namespace {

using namespace ui;

constexpr int kDays = 6;
// These amounts only make the labels on the day buttons. They are not passed to DailyRewardManage,
// so a change here alters the text and not what is paid out.
constexpr int kDayRewards[kDays] = {100, 200, 300, 400, 500, 600};
constexpr int kTimedRewardMinutes = 5;

// Creates the menu's manager and hands the mainmenu component back through the reference. It must
// run before the panel builders, which store their objects in that component.
GameObject& buildMenuManager(Engine& e, mainmenu*& menu) {
    GameObject& manager = e.createObject("MenuManager");
    manager.addComponent<AudioSource>();  // the click sounds
    menu = &manager.addComponent<mainmenu>();
    menu->sound_touch = "ButtonClick";
    // The order counts: index 0 is the sprite for sound off, index 1 for sound on. The check at
    // the end of the build wants exactly these two.
    menu->soundImg = {Sprite{"sound_off"}, Sprite{"sound_on"}};
    GameObject& music = e.createObject("MenuMusic", &manager);
    auto& source = music.addComponent<AudioSource>();
    source.setClip("MenuMusic");
    source.setLoop(true);
    source.setVolume(0.6f);
    source.setPlayOnAwake(true);
    menu->BgSound = &source;
    return manager;
}

// Sets up the 3D view and returns the intro camera through the reference, so that the scene
// builder can hand it to the intro and switch it off.
void buildBackdrop(Engine& e, GameObject*& introCamera) {
    props::neighbourhood(e);
    props::family(e, "Family", {-3.3f, 0, 1}, {0.9f, 0.35f, 0.6f, 1}, {0.2f, 0.4f, 0.85f, 1});
    props::car(e, "FamilyCar", {3.4f, 0.8f, 1.5f}, props::material("MenuCar", {0.85f, 0.12f, 0.12f, 1}));
    props::camera(e, "MenuCamera", {0, 3.5f, -10}, {0, 2, 6});
    // Depth 1 puts this camera above the menu camera at depth 0, so while it is active its view is
    // the one on top.
    introCamera = &props::camera(e, "IntroCamera", {-9, 6, -6}, {0, 1.5f, 6}, 1);
}

void buildCoinBar(Engine& e, GameObject& parent, mainmenu& menu) {
    GameObject& bar = image(e, "CoinBar", parent, topRight({-24, 20 + kTopBannerBand}, {230, 64}), kCard, "coin_bar").gameObject();
    image(e, "CoinIcon", bar, left({10, 0}, {44, 44}), kGold, "coin");
    menu.scoretxt = &label(e, "CoinText", bar, right({-16, 0}, {150, 50}), "0", 32);
}

// Six day buttons: children 0 (coin) and 1 (amount) while claimable, 2 the
// claimed mark, then the day's name.
void buildDailyReward(Engine& e, GameObject& parent) {
    GameObject& panel = image(e, "DailyRewardPanel", parent, left({24, 30}, {300, 500}), kCard, "card").gameObject();
    label(e, "Title", panel, top({0, 12}, {280, 44}), "Daily Reward", 30);
    // The script lives on a root object rather than under the panel, so hiding the menu panel does
    // not deactivate it.
    auto& daily = e.createObject("DailyReward").addComponent<DailyRewardManage>();
    for (int i = 0; i < kDays; ++i) {
        // The days fill two columns row by row. Day 4 has i = 3, so x = 20 + 140 = 160 and y = 64
        // + 118 = 182. With buttons of 120 by 108 this leaves gaps of 20 and 10.
        const float x = 20.0f + 140.0f * static_cast<float>(i % 2);
        const float y = 64.0f + 118.0f * static_cast<float>(i / 2);
        // The caption must stay empty: a caption would add a label as child 0 and push the coin
        // and the amount off the indices they are found by.
        Button& day = button(e, "Day" + std::to_string(i + 1), panel, topLeft({x, y}, {120, 108}), "", kOrange, "day");
        // All the days call the same operation without an index, so the click does not say which
        // day was pressed. The buttons start disabled, and only a day that may be claimed should
        // be enabled.
        day.bind(daily, "AvailDailyReward");
        day.setInteractable(false);
        GameObject& dayObject = day.gameObject();
        dayObject.addComponent<Animator>();
        GameObject& coin = image(e, "Coin", dayObject, top({0, 8}, {48, 48}), kGold, "coin").gameObject();
        // It spins while its day can be claimed (the daily reward enables it).
        auto& spin = coin.addComponent<CoinRotate>();
        spin.setEnabled(false);
        // coinSpins, DayCoin and CoinRotate each grow by one entry per day, so an index means the
        // same day in all three.
        daily.coinSpins.emplace_back(spin);
        std::string amount = "+";  // appended, not "+" + ...: GCC 12 warns falsely about the latter here
        amount += std::to_string(kDayRewards[i]);
        label(e, "Amount", dayObject, bottom({0, -24}, {110, 30}), amount, 24, kWhite);
        image(e, "Claimed", dayObject, centre({0, 0}, {70, 70}), kGreen, "tick").gameObject().setActive(false);
        // The name is made last, as child 3. A new child has to go after it, or the indices of the
        // coin, amount and claimed mark shift.
        label(e, "DayName", dayObject, bottom({0, -2}, {110, 22}), "Day " + std::to_string(i + 1), 18, kWhite);
        daily.DayCoin.push_back(&dayObject);
        daily.CoinRotate.push_back(&coin);
    }
    Image& ring = image(e, "Countdown", panel, bottomLeft({20, -16}, {56, 56}), kBlue, "ring");
    ring.setFillMethod(Image::FillMethod::Radial);
    daily.myImage = &ring;
    daily.timer = &label(e, "Timer", panel, bottomLeft({84, -30}, {200, 30}), "", 24);
    daily.coinText = &label(e, "RewardMessage", panel, bottomLeft({84, -4}, {200, 24}), "", 18, kGreen);
}

// Returns the rate-us button, which the star animation binds to as well.
Button& buildMainPanel(Engine& e, GameObject& canvas, mainmenu& menu) {
    // The panel is stored in menu.MainMenu, under which the welcome hint is built later, so this
    // builder has to come before buildOnboarding. It starts hidden, and with it the coin bar and
    // the daily rewards inside.
    GameObject& panel = cover(e, "MainMenuPanel", canvas);
    menu.MainMenu = &panel;
    label(e, "Title", panel, top({0, 24 + kTopBannerBand}, {700, 90}), "Brindlecove", 72, kWhite);
    buildCoinBar(e, panel, menu);
    buildDailyReward(e, panel);
    button(e, "PlayButton", panel, centre({0, 130}, {260, 96}), "PLAY", kGreen).bind(menu, "PlayLevel");
    button(e, "SettingsButton", panel, bottom({-240, -36}, {210, 80}), "Settings", kBlue).bind(menu, "OpenSetting");
    Button& rate = button(e, "RateUsButton", panel, bottom({0, -36}, {210, 80}), "Rate Us", kOrange);
    rate.bind(menu, "OpenRateus");
    button(e, "ResetButton", panel, bottom({240, -36}, {210, 80}), "Reset", kRed).bind(menu, "OpenReset");
    panel.setActive(false);
    return rate;
}

// Builds the free-coins panel, its countdown script and the message shown after a claim. The
// script sits on a root object, so it is not deactivated when the panel is hidden.
void buildTimedReward(Engine& e, GameObject& canvas, mainmenu& menu) {
    GameObject& panel = image(e, "TimedRewardPanel", canvas, right({-24, 30}, {260, 230}), kCard, "card").gameObject();
    menu.timeReward = &panel;
    label(e, "Title", panel, top({0, 12}, {240, 40}), "Free Coins", 30);
    auto& timed = e.createObject("TimedReward").addComponent<timescripit>();
    timed.timeInMinutes = kTimedRewardMinutes;
    timed.displayText = &label(e, "TimedCountdown", panel, top({0, 60}, {220, 44}), "", 34);
    // The 30 in the caption is plain text and is not handed to the script, so it has to be kept in
    // step with the amount really paid. The button stays disabled until it is enabled through
    // timed.claimButtom.
    Button& claim = button(e, "ClaimButton", panel, bottom({0, -20}, {200, 70}), "Claim 30", kGreen);
    claim.bind(timed, "tim");
    claim.setInteractable(false);
    timed.claimButtom = &claim;
    // The message is a child of the canvas and not of the small panel, so its shade covers the
    // whole screen and it does not vanish when the panel is hidden.
    GameObject& claimed = modal(e, "TimedRewardClaimed", canvas, {520, 260}, "Timed Reward");
    timed.coinText = &label(e, "Message", cardOf(claimed), centre({0, -10}, {460, 50}), "", 30);
    button(e, "TimedRewardOkButton", cardOf(claimed), bottom({0, -20}, {180, 64}), "OK", kGreen)
        .bind([panel = &claimed] { panel->setActive(false); }, "TimedRewardClaimed.close");
    claimed.setActive(false);
    timed.claimPanel = &claimed;
    panel.setActive(false);
    // After the panel registers: the countdown reads the panel's interval
    // when it starts.
    e.createObject("TimeReward").addComponent<TimeReward>();
}

void buildLoadingPanel(Engine& e, GameObject& canvas, mainmenu& menu) {
    GameObject& panel = cover(e, "LoadingPanel", canvas, kPanelShade, "loading_background");
    menu.LoadingPanel = &panel;
    label(e, "Title", panel, centre({0, -120}, {800, 100}), "Brindlecove", 80, kWhite);
    label(e, "LoadingText", panel, centre({0, 60}, {400, 40}), "Loading...", 30, kWhite);
    GameObject& back = image(e, "LoadingBarBack", panel, centre({0, 120}, {640, 34}), kGrey, "bar").gameObject();
    // The fill is 632 by 26 inside a back of 640 by 34, which leaves an even rim of 4 on all
    // sides.
    Image& fill = image(e, "LoadingBar", back, centre({0, 0}, {632, 26}), kGreen, "bar_fill");
    fill.setFillMethod(Image::FillMethod::Horizontal);
    fill.setFillAmount(0);
    menu.loadingBar = &fill;
    panel.setActive(false);
}

// Unlike the other panels on the main canvas, this one is left active here. The menu can reach it
// through menu.privacyPolicy to hide it.
void buildPrivacyPanel(Engine& e, GameObject& canvas, mainmenu& menu) {
    GameObject& panel = modal(e, "PrivacyPolicyPanel", canvas, {760, 460}, "Privacy Policy");
    menu.privacyPolicy = &panel;
    label(e, "Body", cardOf(panel), centre({0, -20}, {680, 220}),
          "We keep your progress on this device. Ads may use your device's advertising identifier, as you choose in "
          "the privacy settings. Please accept the privacy policy to play.",
          26);
    button(e, "AcceptButton", cardOf(panel), bottom({0, -28}, {260, 80}), "Accept", kGreen).bind(menu, "AcceptPolicy");
}

void buildSettingsPanel(Engine& e, GameObject& canvas, mainmenu& menu) {
    GameObject& panel = modal(e, "SettingPanel", canvas, {560, 420}, "Settings");
    menu.SettingPanel = &panel;
    GameObject& card = cardOf(panel);
    // The first picture is "sound_on", the same sprite as soundImg[1]. menu.sound is the button's
    // object, which also carries the Image and the Animator.
    Button& sound = button(e, "SoundButton", card, centre({0, -50}, {110, 110}), "", kBlue, "sound_on");
    sound.bind(menu, "mute");
    sound.gameObject().addComponent<Animator>();
    menu.sound = &sound.gameObject();
    label(e, "SoundLabel", card, centre({0, 22}, {300, 30}), "Sound", 26);
    button(e, "PrivacySettingsButton", card, centre({0, 90}, {320, 70}), "Privacy Settings", kGrey)
        .bind(menu, "ShowManageConsent");
    button(e, "SettingsCloseButton", card, topRight({-14, 14}, {56, 56}), "X", kRed).bind(menu, "CloseSetting");
    panel.setActive(false);
}

void buildResetPanel(Engine& e, GameObject& canvas, mainmenu& menu) {
    GameObject& panel = modal(e, "ResetPanel", canvas, {620, 360}, "Reset Game");
    menu.resetPanel = &panel;
    label(e, "Question", cardOf(panel), centre({0, -20}, {560, 100}),
          "Your levels and coins will be lost. Reset the game?", 28);
    button(e, "ResetYesButton", cardOf(panel), bottom({-130, -28}, {220, 76}), "Reset", kRed).bind(menu, "ResetGame");
    button(e, "ResetNoButton", cardOf(panel), bottom({130, -28}, {220, 76}), "Cancel", kGreen).bind(menu, "CloseReset");
    panel.setActive(false);
}

// Builds the panel with five stars and returns its star component, so that the caller can bind the
// main menu's rate button to it.
RateUsStarManager& buildRateUsPanel(Engine& e, GameObject& canvas, mainmenu& menu) {
    GameObject& panel = modal(e, "RateusPanel", canvas, {700, 420}, "Enjoying Brindlecove?");
    menu.RateusPanel = &panel;
    GameObject& card = cardOf(panel);
    auto& stars = panel.addComponent<RateUsStarManager>();
    // Both values are read from the menu at this moment, so they must already be set on it when
    // the panel is built.
    stars.mailto = menu.mailto;
    stars.subject = menu.subject;
    for (int i = 0; i < 5; ++i) {
        // The stars are centred on the card: x runs -220, -110, 0, 110, 220, with a gap of 20
        // between widths of 90. Names count from 1, but OnClicked receives the index from 0, which
        // matches the position in stars.stars.
        Button& star = button(e, "Star" + std::to_string(i + 1), card,
                              centre({-220.0f + 110.0f * static_cast<float>(i), -40}, {90, 90}), "", kGold, "star");
        star.bind(stars, "OnClicked", i);
        stars.stars.push_back(&star.gameObject());
    }
    // Rate Now and Write to Us lie on the same rect, so only one should be visible at a time. The
    // star component gets both objects so that it can switch between them.
    Button& rate = button(e, "RateButton", card, bottom({0, -30}, {280, 80}), "Rate Now", kGreen);
    rate.bind(menu, "RateUs");
    stars.buttonRateUs = &rate.gameObject();
    Button& write = button(e, "WriteUsButton", card, bottom({0, -30}, {280, 80}), "Write to Us", kBlue);
    write.bind(menu, "SendEmail");
    stars.buttonWriteUs = &write.gameObject();
    button(e, "RateUsCloseButton", card, topRight({-14, 14}, {56, 56}), "X", kRed).bind(menu, "HideRateus");
    panel.setActive(false);
    return stars;
}

void buildExitScreen(Engine& e, GameObject& canvas, mainmenu& menu) {
    GameObject& panel = modal(e, "ExitScreen", canvas, {600, 340}, "Quit Game?");
    menu.exitScreen = &panel;
    label(e, "Question", cardOf(panel), centre({0, -20}, {540, 60}), "Do you really want to leave?", 28);
    button(e, "ExitYesButton", cardOf(panel), bottom({-130, -28}, {220, 76}), "Quit", kRed).bind(menu, "Exit");
    button(e, "ExitNoButton", cardOf(panel), bottom({130, -28}, {220, 76}), "Stay", kGreen).bind(menu, "noexit");
    panel.setActive(false);
}

// Under the menu panel, so the hint shows once the menu does.
void buildOnboarding(Engine& e, mainmenu& menu) {
    // The component goes on the menu's manager and not on the hint, so it is active even while the
    // hint is hidden. menu.MainMenu is dereferenced for the hint's parent and must be set by now.
    auto& overlay = menu.gameObject().addComponent<OnBoardMm>();
    GameObject& hint = modal(e, "OnBoardMM", *menu.MainMenu, {640, 340}, "Welcome!");
    label(e, "Hint", cardOf(hint), centre({0, -20}, {580, 120}),
          "Tap PLAY to start your family's story. Claim free coins every day on the left.", 28);
    button(e, "GotItButton", cardOf(hint), bottom({0, -26}, {220, 76}), "Got it", kGreen)
        .bind(overlay, "OnBoardingMoff");
    hint.setActive(false);
    overlay.onBoard = &hint;
}

// The quit button sits on a canvas of its own, which the intro leaves off
// during the first visit of a run. It and the welcome line draw under the
// main canvas, so the shade of an open panel covers them as well.
constexpr int kUnderMainCanvas = -1;

// Returns the Canvas component rather than the object, because the intro's ExitCanvas field takes
// that type.
Canvas& buildExitCanvas(Engine& e, mainmenu& menu) {
    GameObject& root = canvas(e, "ExitCanvas", kUnderMainCanvas);
    button(e, "QuitButton", root, topLeft({20, 20 + kTopBannerBand}, {64, 64}), "X", kRed, "quit").bind(menu, "Exiitscreen");
    return *root.getComponent<Canvas>();
}

GameObject& buildWelcomeCanvas(Engine& e) {
    GameObject& root = canvas(e, "WelcomeCanvas", kUnderMainCanvas);
    label(e, "WelcomeBack", root, bottomLeft({24, -20}, {300, 36}), "Welcome back!", 24, kWhite);
    return root;
}

// Runs on the finished menu, so a builder that forgot to store its object shows up when the scene
// is built, under the name of the field. Add a line here for each new field the menu relies on.
void checkMenu(const mainmenu& m) {
    require(m.sound, "mainmenu.sound");
    require(m.BgSound, "mainmenu.BgSound");
    require(m.exitScreen, "mainmenu.exitScreen");
    require(m.resetPanel, "mainmenu.resetPanel");
    require(m.SettingPanel, "mainmenu.SettingPanel");
    require(m.scoretxt, "mainmenu.scoretxt");
    require(m.RateusPanel, "mainmenu.RateusPanel");
    require(m.LoadingPanel, "mainmenu.LoadingPanel");
    require(m.privacyPolicy, "mainmenu.privacyPolicy");
    require(m.loadingBar, "mainmenu.loadingBar");
    require(m.MainMenu, "mainmenu.MainMenu");
    require(m.timeReward, "mainmenu.timeReward");
    if (m.soundImg.size() != 2) failMissing("mainmenu.soundImg[1]");
}

}  // namespace

// The manager comes first among the UI steps because the panels fill its fields. After that, the
// order of the calls decides what draws on top, since later children of the canvas cover earlier
// ones.
void buildMainMenuScene(Engine& e) {
    GameObject* introCamera = nullptr;
    buildBackdrop(e, introCamera);
    mainmenu* menu = nullptr;
    buildMenuManager(e, menu);
    GameObject& main = canvas(e, "MainCanvas");
    // The free-coins panel first: the welcome hint (under the menu panel)
    // and every later panel draw their shade over it.
    buildTimedReward(e, main, *menu);
    // The button is kept because its second binding needs the star component, which does not exist
    // until the rate-us panel is built.
    Button& rateButton = buildMainPanel(e, main, *menu);
    buildLoadingPanel(e, main, *menu);
    // Opening the rate-us panel also plays its star animation.
    rateButton.bind(buildRateUsPanel(e, main, *menu), "test");
    buildSettingsPanel(e, main, *menu);
    buildResetPanel(e, main, *menu);
    buildExitScreen(e, main, *menu);
    // Built after the other panels on this canvas, so its shade lies over them. The welcome hint
    // is made later still but lives inside the menu panel, so it stays underneath.
    buildPrivacyPanel(e, main, *menu);
    buildOnboarding(e, *menu);

    auto& intro = e.createObject("IntroManager").addComponent<vidmngr>();
    intro.mainCanvas = &main;
    intro.Canvas1 = &buildWelcomeCanvas(e);
    intro.ExitCanvas = &buildExitCanvas(e, *menu);
    intro.maincam = introCamera;
    // The scene starts with the menu camera alone. The intro keeps a pointer to this one and can
    // switch it on.
    introCamera->setActive(false);
    e.createObject("ScreenshotKey").addComponent<TakeScreenshot>();
    checkMenu(*menu);
}

}  // namespace bc
