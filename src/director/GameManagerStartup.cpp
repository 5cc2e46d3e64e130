// The director's state: creation, the start-up with the set-up of each
// quest stage, placing the family, and the frame update with the timer.
#include <cmath>
#include <cstdio>

#include "director/CarColourChoice.h"
#include "director/GameManager.h"
#include "director/ScriptLinks.h"
#include "director/Tutorials.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/ui/Canvas.h"
#include "platform/CarController.h"
#include "platform/CharacterMotor.h"
#include "platform/CharacterUserInput.h"
#include "platform/Engine.h"
#include "platform/JoystickDriver.h"
#include "platform/NavAgent.h"
#include "platform/OrbitCamera.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "settings/GameSettings.h"
#include "settings/SettingsKeys.h"

// Set in awake() and cleared in onDestroy(), so it is null while no manager is alive.
GameManager* GameManager::instance = nullptr;
int GameManager::dialogueCounter = 0;
// Static, so it outlives the manager: HomeSuccess sets it after asking for the main menu, and
// start() does not reset it as it does dialogueCounter.
bool GameManager::loadingCanvas = false;

namespace {

// The stage timer in seconds, by stage.
constexpr float kStageTime[] = {300, 100, 180, 400, 190, 140, 220, 220, 210, 150, 210, 150, 130, 190, 130};
// Must equal the number of entries in kStageTime, because stageKnown() is the check that keeps
// start() from reading past the table.
constexpr int kStageCount = 15;

// Round to the nearest whole number, halves to the even neighbour.
int roundHalfEven(double value) {
    // floor keeps the remainder between 0 and 1 for negative values too. Thus 2.5 gives 2, 3.5
    // gives 4, and -0.5 splits into -1 and 0.5, where the odd -1 moves up to 0.
    const double lower = std::floor(value);
    const double rest = value - lower;
    if (rest > 0.5) return static_cast<int>(lower) + 1;
    if (rest < 0.5) return static_cast<int>(lower);
    const int even = static_cast<int>(lower);
    return even % 2 == 0 ? even : even + 1;
}

}  // namespace

// The position in this list is the stage number: SuccessWait reads unLockInap[Level] for the
// reward's settings key, so inserting or removing an entry shifts the rewards of the later stages.
GameManager::GameManager()
    : unLockInap{"UnlockCar01", "", "UnlockCar02", "", "UnLockPlayer", "", "UnlockCar10", "", "UnlockCar11", "UnlockCar12"} {}

GameManager::~GameManager() = default;

void GameManager::awake() { instance = this; }

void GameManager::onDestroy() {
    // If a newer manager has already run awake(), instance points to that one, and the departing
    // manager must not wipe it.
    if (instance == this) instance = nullptr;
}

// ---- the shared terms ----

bc::GameObject* GameManager::playerAvatar() const { return woman1[pno]; }
bc::GameObject* GameManager::partner() const { return man1[pno]; }
bc::GameObject* GameManager::car() const { return Vehical[carNo]; }
bool GameManager::stageKnown() const { return Level >= 0 && Level < kStageCount; }
// Indexes levels without a check, so stageKnown() has to hold before this or stageChild is called.
bc::GameObject* GameManager::stageRoot() const { return levels[Level]; }
bc::GameObject* GameManager::stageChild(int index) const { return stageRoot()->child(index); }
bc::GameObject* GameManager::stageChild(int index, int sub) const {
    bc::GameObject* set = stageChild(index);
    return set ? set->child(sub) : nullptr;
}
// Stages have timelines of their own number; an operation of another stage finds none.
bc::GameObject* GameManager::stageTimeline(int k) const {
    // Only k is checked against the list; Level itself must already be a valid index into
    // timeLine.
    const std::vector<bc::GameObject*>& list = timeLine[Level].timeLine;
    return k >= 0 && k < static_cast<int>(list.size()) ? list[k] : nullptr;
}

// A car without a CarController counts as switched off, so the pause and outcome code then skips
// showCarChild5.
bool GameManager::carControllerEnabled() const {
    auto* controller = car()->getComponent<bc::CarController>();
    return controller && controller->enabled();
}

void GameManager::setTimeScale(float scale) { engine().setTimeScale(scale); }

bc::Animator* GameManager::animatorOf(bc::GameObject* object) const { return animatorOn(object); }

std::string GameManager::timerText(float seconds) {
    // Whole seconds first, so a remainder that rounds up to 60 carries into
    // the minutes (299.6 s is "05:00", not "04:60").
    const int total = roundHalfEven(static_cast<double>(seconds));
    const int minutes = total / 60;
    const int rest = total % 60;
    char text[32];
    // The fixed 0 gives two-digit minutes only below ten minutes. The longest stage time, 400 s,
    // splits into 6 and 40 and reads "06:40".
    std::snprintf(text, sizeof text, "0%d:%02d", minutes, rest);
    return text;
}

// ---- start-up ----

void GameManager::start() {
    bc::SettingsStore& store = engine().settings();
    // Comes first because pno picks the avatar, the partner and the cut-scene actor in the set-up
    // steps below.
    pno = pairFromSettings(store, pno);
    if (store.getInt(keys::PlantGrow) == 1) show(parkPlants, true);
    twoDCheck = false;
    setTimeScale(1);
    dialogueCounter = 0;
    set_time = 100;
    timeControl = true;
    show(woman, false);
    show(man, false);

    // The bounds are the valid indexes of Vehical. carNo also indexes carMaterials and carColors
    // right after, so those lists need an entry for every car.
    carNo = readChecked(store, engine().log(), keys::carNo, 0, static_cast<int>(Vehical.size()) - 1, 0);
    carMaterials[carNo]->setColor(carColors[carNo].Color[chosenCarColour(engine())]);
    carControlsCanvas->setEnabled(false);
    show(car(), true);

    Score = store.getInt(keys::TotalScore);
    ScoreText->setText(std::to_string(Score));
    // The same setting decides in setUpStage0 between the opening cut scene and the tutorial, so
    // at 0 the skip control stays hidden.
    show(CutSceneSkip, store.getInt(keys::Tutorial) != 0);
    Level = store.getInt(keys::Quest);
    // Only the presence of the key counts, not its value: a stored 0 switches sManager off as
    // well.
    if (store.hasKey(keys::BgSound)) sManager->setEnabled(false);
    mapOff();
    show(joystick, false);
    show(instructionPopUp, false);

    // Stages outside 0 to 14 get no set-up: the timer stays at 100.
    if (!stageKnown()) {
        engine().log().warning("settings: \"Quest\" holds " + std::to_string(Level) +
                               ", which is no stage (0 to 14); the stage is not set up");
        return;
    }
    show(stageRoot(), true);
    setUpStage();
    // Replaces the provisional 100 from above, and comes after setUpStage, so a time set there
    // would be overwritten.
    set_time = kStageTime[Level];
}

// Relies on start() having rejected unknown stages; the final branch would otherwise take any
// number above 9.
void GameManager::setUpStage() {
    if (Level == 0)
        setUpStage0();
    else if (Level <= 3)
        setUpStage1To3();
    else if (Level <= 9)
        setUpStage4To9();
    else
        setUpStage10To14();
}

void GameManager::setUpStage0() {
    show(car(), false);
    Levels_Positions();
    // A non-zero value hides the first checkpoints and opens the cut scene; 0 hands the stage to
    // Tutorials instead. The family is already placed in both cases.
    if (engine().settings().getInt(keys::Tutorial) != 0) {
        for (bc::GameObject* first : FirstCheckPoint) show(first, false);
        openTimeline0();
        show(CutSceneObj[0], true);
    } else {
        gameObject().getComponent<Tutorials>()->tutorialOk();
    }
}

void GameManager::setUpStage1To3() {
    switch (Level) {
    case 1:
        openTimeline0();
        show(CutSceneObj[1], true);
        break;
    case 2:
        freezeDealer();
        partnerFollows();
        dressCutsceneFigure();
        openTimeline0();
        show(CutSceneObj[2], true);
        Levels_Positions();
        break;
    case 3:
        // Cars 0 and 1 are shown besides the chosen one. If carNo is 0 or 1, that car is among
        // them, and Levels_Positions moves only it to the stage's car position.
        show(Vehical[0], true);
        show(Vehical[1], true);
        freezeDealer();
        show(phone[0], true);
        show(phone[2], true);
        dressCutsceneFigure();
        seatAndWake();
        // The avatar is still posed by Levels_Positions below, so it stands in its place when
        // playerSet shows it.
        show(playerAvatar(), false);
        openTimeline0();
        show(CutSceneObj[3], true);
        Levels_Positions();
        break;
    }
}

void GameManager::setUpStage4To9() {
    switch (Level) {
    case 4: {
        bc::SettingsStore& store = engine().settings();
        // The rent of the new house, charged at every start and without a floor.
        if (store.getInt(keys::HousePurchased) == 0) {
            // With 500 coins stored, the total becomes -500. Score must be read back afterwards,
            // because grantGoalCoins saves Score as the whole total and an old value there would
            // cancel the rent.
            store.setInt(keys::TotalScore, addSaturated(store.getInt(keys::TotalScore), -1000));
            Score = store.getInt(keys::TotalScore);
        }
        show(partner(), true);
        partnerFollows();
        // Destroyed here, not just disabled as in freezeDealer, so later code in this stage cannot
        // switch these components on again.
        engine().destroy(Dealer->getComponent<bc::CharacterUserInput>());
        engine().destroy(Dealer->getComponent<bc::CharacterMotor>());
        engine().destroy(Dealer->getComponent<bc::Rigidbody>());
        show(Dealer, true);
        familyScripts.destroy(partner(), FamilyScript::Woman);
        familyScripts.destroy(partner(), FamilyScript::PersonSit);
        openTimeline0();
        Levels_Positions();
        break;
    }
    case 5:
        show(Dealer, false);
        show(playerAvatar(), false);
        show(car(), false);
        openTimeline0();
        Levels_Positions();
        break;
    case 6:
        partnerFollows();
        openTimeline0();
        Levels_Positions();
        // Together with hideOldHomeRooms this leaves the listed rooms of both homes hidden.
        showNewHome(false);
        hideOldHomeRooms();
        break;
    case 7:
        // Stored as the stage starts, not when it is won. start() has already made its PlantGrow
        // check by now, so the setting takes effect there from the next start on.
        engine().settings().setInt(keys::PlantGrow, 1);
        // Makes Resume leave the joystick and the car controls hidden after a pause.
        twoDCheck = true;
        openTimeline0();
        Levels_Positions();
        break;
    case 8:
        openTimeline0();
        show(playerAvatar(), false);
        DealerCameAngel();
        dealerPhones();
        show(Level9chair1, false);
        show(Level9chair2, false);
        show(pno == 0 ? MobileinHand : MobileinHand1, true);
        house0InPlace();
        Levels_Positions();
        break;
    case 9:
        openTimeline0();
        Levels_Positions();
        showNewHome(true);
        house0InPlace();
        show(car(), false);
        show(Dealer, false);
        break;
    }
}

void GameManager::setUpStage10To14() {
    switch (Level) {
    case 10: {
        openTimeline0();
        // The same dressing as dressCutsceneFigure, but the figure is the first child of the
        // cut-scene object instead of an entry of CutScenePlayer.
        bc::GameObject* figure = CutSceneObj[10]->child(0);
        animatorOf(figure)->setAvatar(CutSceneActor[pno]);
        show(figure->child(pno), true);
        show(playerAvatar(), false);
        Dealer->getComponent<bc::CharacterUserInput>()->setEnabled(false);
        Dealer->getComponent<bc::CharacterMotor>()->setEnabled(false);
        house0InPlace();
        Levels_Positions();
        break;
    }
    case 11:
        dealerPhones();
        familyScripts.setEnabled(partner(), FamilyScript::walkingPlayer, false);
        seatAndWake();
        house0InPlace();
        // Stages 11 to 14 begin with this sequence where the earlier ones open timeline 0.
        startSequence(StartInstruction());
        Levels_Positions();
        break;
    case 12: {
        auto* orbit = mainCamera->getComponent<bc::OrbitCamera>();
        // The orbit target and the smart-follow orientation are separate links; both have to name
        // the current avatar, or the camera would circle one object and turn with another.
        orbit->setTarget(&playerAvatar()->transform());
        orbit->setSmartFollowOrientation(&playerAvatar()->transform());
        show(partner(), true);
        show(Dealer, true);
        show(phone[2], true);
        familyScripts.setEnabled(partner(), FamilyScript::walkingPlayer, true);
        startSequence(StartInstruction());
        Levels_Positions();
        break;
    }
    case 13:
        // Destruction lands at the end of the frame, so DealerCameAngel below
        // still reaches the partner's Woman, harmlessly.
        familyScripts.destroy(partner(), FamilyScript::walkingPlayer);
        familyScripts.destroy(partner(), FamilyScript::Woman);
        engine().destroy(partner()->getComponent<bc::JoystickDriver>());
        familyScripts.destroy(partner(), FamilyScript::PersonSit);
        familyScripts.destroy(playerAvatar(), FamilyScript::Woman);
        engine().destroy(playerAvatar()->getComponent<bc::JoystickDriver>());
        // Control passes to Dealer: the avatar and the partner have just lost their JoystickDriver
        // and Woman, and Dealer gets both enabled.
        Dealer->getComponent<bc::JoystickDriver>()->setEnabled(true);
        familyScripts.setEnabled(Dealer, FamilyScript::Woman, true);
        startSequence(StartInstruction());
        DealerCameAngel();
        show(otherPLayers[7], true);
        Levels_Positions();
        break;
    case 14:
        startSequence(StartInstruction());
        Levels_Positions();
        hideOldHomeRooms();
        show(Box[0], true);
        show(Box[1], true);
        show(Box[2], true);
        house0InPlace();
        show(playerAvatar(), false);
        show(car(), false);
        show(Dealer, false);
        DealerCameAngel();
        break;
    }
}

// ---- the composite set-up steps ----

void GameManager::openTimeline0() { show(stageTimeline(0), true); }

// Disables the two components but keeps them, so they can be enabled again.
void GameManager::freezeDealer() {
    Dealer->getComponent<bc::CharacterMotor>()->setEnabled(false);
    Dealer->getComponent<bc::CharacterUserInput>()->setEnabled(false);
}

// The follow script needs its target as well as being enabled. The result of setFollowTarget is
// dropped here; a missing script has already been logged by setEnabled.
void GameManager::partnerFollows() {
    partner()->getComponent<bc::NavAgent>()->setEnabled(true);
    familyScripts.setEnabled(partner(), FamilyScript::FollowPlayer, true);
    familyScripts.setFollowTarget(partner(), FamilyScript::FollowPlayer, &playerAvatar()->transform());
}

// Needs an entry in CutScenePlayer for Level, and the figure's children in the order of pno, so
// that the avatar set on the animator matches the body shown.
void GameManager::dressCutsceneFigure() {
    bc::GameObject* figure = CutScenePlayer[Level];
    animatorOf(figure)->setAvatar(CutSceneActor[pno]);
    show(figure->child(pno), true);
}

void GameManager::seatAndWake() {
    familyScripts.setEnabled(partner(), FamilyScript::PersonSit, true);
    familyScripts.setEnabled(Dealer, FamilyScript::Dealer, true);
}

// Also brings up the new home's rooms, which is why stages 8 and 11 do not call showNewHome
// themselves.
void GameManager::dealerPhones() {
    animatorHeldBy(Dealer, "Dealer")->setBool("call", true);
    showNewHome(true);
}

void GameManager::showNewHome(bool shown) {
    show(BedRoomnewHome, shown);
    show(HallnewHome, shown);
    show(KitchennewHome, shown);
}

void GameManager::house0InPlace() {
    show(Houses[0], true);
    show(Houses[1], false);
}

void GameManager::hideOldHomeRooms() {
    show(BedRoom[0], false);
    show(Hall[0], false);
    show(Kitchen[0], false);
}

// ---- placing the family ----

void GameManager::Levels_Positions() {
    // Each position list is indexed by Level and needs an entry for every stage that calls this.
    // pno and carNo must be settled first, as they decide which partner, avatar and car are moved.
    child->transform().copyPose(ChildPosition[Level]->transform());
    playerAvatar()->transform().copyPose(LevelPositions[Level]->transform());
    partner()->transform().copyPose(player2Positions[Level]->transform());
    car()->transform().copyPose(VehicalPositions[Level]->transform());
    Dealer->transform().copyPose(DealerPositions[Level]->transform());
}

void GameManager::playerSet() {
    setDialogueText();
    if (Level == 0) {
        show(child, true);
        show(mainCamera, true);
        // The camera aims at the third child of the figure, while the minimap follows its root.
        pointOrbitCamera(&child->child(2)->transform());
        trackOnMinimap(&child->transform());
        return;
    }
    if (Level == 1) {
        // Stages 1 and 7 show their task objects and return, leaving the avatars and the main
        // camera as they are. The loop needs at least eleven entries in level2Obj, and stage 7
        // needs thirteen.
        for (int i = 0; i <= 10; ++i) show(level2Obj[i], true);
        return;
    }
    if (Level == 7) {
        show(level2Obj[12], true);
        return;
    }
    // The avatar to hide is chosen by the settings, the one to show by pno; both must mean the
    // same pair, or the wrong avatar stays visible.
    const int pair = pairFromSettings(engine().settings(), pno);
    if (pair == 0) show(woman1[1], false);
    if (pair == 1) show(woman1[0], false);
    show(playerAvatar(), true);
    show(partner(), true);
    show(mainCamera, true);
    pointOrbitCamera(&playerAvatar()->child(2)->transform());
    trackOnMinimap(&playerAvatar()->transform());
}

void GameManager::ActiveCar() {
    GUION();
    // Resume reads this flag, so the walking joystick does not come back after a pause while the
    // player is driving.
    sittingInCar = true;
    carControlsCanvas->setEnabled(true);
    car()->getComponent<bc::Rigidbody>()->drag = 0.1f;
    vehicalCameAngel();
}

// ---- the frame ----

void GameManager::update() {
    updateTimer();
    // The label rounds, so it has read "00:00" since half a second was left.
    if (set_time <= 0.1f) {
        set_time = 1;  // so the failure does not fire again
        show(TimerBar, false);
        show(game_fail, true);
        startSequence(waitPopup());
    }
    // LevelSuccess only raises this flag; clearing it before the call makes LevelComplete run once
    // per win.
    if (Success) {
        Success = false;
        // Stops the clock, so a won stage cannot run out of time during the waits in SuccessWait.
        timeControl = false;
        LevelComplete();
    }
}

void GameManager::updateTimer() {
    // While stopped, both the remaining time and the label keep their last values.
    if (!timeControl) return;
    set_time -= engine().deltaTime();
    timer_Text->setText(shownTimerText(set_time));
}

const std::string& GameManager::shownTimerText(float seconds) {
    const int total = roundHalfEven(static_cast<double>(seconds));
    // Rebuilds the text only when the rounded second changes, not every frame. The rounding must
    // match timerText, or the cached text would lag; the empty check covers the first call, before
    // shownTotal_ means anything.
    if (shownTimer_.empty() || total != shownTotal_) {
        shownTimer_ = timerText(seconds);
        shownTotal_ = total;
    }
    return shownTimer_;
}
