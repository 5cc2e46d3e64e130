// The director's HUD: the instruction and info panels, the in-stage
// tutorial, the HUD and joystick switches, where the cameras and the
// minimap look, and the button sounds.
#include <string>

#include "director/AdCalls.h"
#include "director/GameManager.h"
#include "director/ScriptLinks.h"
#include "platform/AudioSource.h"
#include "platform/CarController.h"
#include "platform/CharacterUserInput.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/JoystickDriver.h"
#include "platform/Minimap.h"
#include "platform/NavAgent.h"
#include "platform/OrbitCamera.h"
#include "platform/ui/Text.h"

namespace {

// Switches the Image component alone: the object stays active, and so do its children. The object
// must carry an Image, as the result of the lookup is used unchecked.
void enableImage(bc::GameObject* object, bool on) { object->getComponent<bc::Image>()->setEnabled(on); }

// The instruction text of each stage, as the player reads it (the spaces at
// the end of stage 5's and the start of stage 11's are the game's own).
const char* const kInstructions[] = {
    "Children were Playing in the Garden , Suddenly Their Ball goes out on Road Talk to Mom about it.",
    "Some objects are fallen due to Heavy RainFall , Pick and Place them on Their Positions",
    "Your house is damaged . Find the property dealer and talk to him about new house.",
    "Go to park and get more coins to rent a new House...",
    "Sit in your car and go to dealer to visit new House.",
    "Pack up your Luggage for house shifiting.. ",
    "Go to your new house...",
    "Set the Luggage & furniture at your new house...",
    "call furniture shop and bring new chairs in your home...",
    "Look out side your childs are happy to play in new ground...",
    "Go and Do shopping in shopping center....",
    " we can't live here anymore. Call the Dealer for new house at ground floor..",
    "Go and Meet the dealer for new house....",
    "Vist another house with dealear....",
    "Open your packed Luggage and set it.....",
};

}  // namespace

// ---- the instruction panel ----

void GameManager::StartFunction() { startSequence(StartInstruction()); }

// Prepares the stage, then a frame later opens the instruction panel and stops game time. StartOk
// is the other half: it closes the panel and sets the time scale back to 1.
bc::Sequence GameManager::StartInstruction() {
    show(CutSceneSkip, false);
    playerSet();
    show(FirstCheckPoint[Level], true);
    show(stageTimeline(0), false);
    show(CutSceneObj[Level], false);
    // okTtorial sets the time scale to 1 right after starting this sequence. Waiting a frame puts
    // the stop below after that, so the panel opens with time stopped; without the wait the order
    // could turn round.
    co_await bc::nextFrame();

    show(joystick, false);
    show(instructionPopUp, true);
    show(pausebutton, false);
    show(Infobtn, false);
    Set_infoText();
    setTimeScale(0);
    if (AdCalls* ads = adCalls(engine())) ads->ShowNativeBanner();
}

void GameManager::Set_infoText() {
    // StartInstruction and InfoFunction call this directly, past the stage guard of the operation
    // table, so the range is tested here too. A Level outside 0 to 14 leaves both texts as they
    // were.
    if (Level < 0 || Level >= static_cast<int>(std::size(kInstructions))) return;
    Info_Text->setText(kInstructions[Level]);
    inst_Text->setText(kInstructions[Level]);
}

// Closes the instruction panel and starts play. The HUD is set up by kind of stage first, and time
// runs again only once the panel is hidden.
void GameManager::StartOk() {
    const bool flatStage = Level == 1 || Level == 7;  // the pick-and-place stages play without joystick
    show(discusionbackground, false);
    Play_ButtonClickSound();
    startSequence(vehicleCameraOnOff());

    if (flatStage) {
        setMinimapImages(false);
        show(TimerBar, true);
        show(pausebutton, true);
        show(Infobtn, true);
        show(level2Obj[Level == 1 ? 11 : 13], true);
    } else {
        mapOn();
    }

    if (sittingInCar || inDialogue)
        car()->getComponent<bc::CarController>()->setEnabled(true);
    else
        show(joystick, true);

    // Stages 1 and 7 hide the joystick again here, since the branch above may just have shown it.
    if (flatStage) {
        show(joystick, false);
    } else if (Level == 2) {
        show(stageChild(0), true);
        show(joystick, true);
        show(RateusCanvas, true);
    } else if (Level == 4 || Level == 12) {
        // The partner needs both the follower script and the navigation agent to walk along;
        // setLiftWalkers switches the same two off during the lift ride.
        familyScripts.setEnabled(partner(), FamilyScript::FollowPlayer, true);
        partner()->getComponent<bc::NavAgent>()->setEnabled(true);
        show(joystick, true);
    } else {
        show(joystick, true);
    }

    show(instructionPopUp, false);
    if (flatStage) {
        // The pick-and-place stages get the score but no minimap pictures, so they must not go
        // through GUION, which would switch the pictures on.
        setMinimapImages(false);
        show(scoreBg, true);
    } else {
        show(pausebutton, true);
        show(Infobtn, true);
        GUION();
    }
    timer_Text->setEnabled(true);
    setTimeScale(1);

    // adCalls can give null; the stage then starts in the same way without the ad calls.
    if (AdCalls* ads = adCalls(engine())) {
        ads->HideNativeBanner();
        ads->ShowAdmobInterstial();
    }
    logStageEvent("Game_Sart_Level_");
    logStageLine("Start level ", 3);
}

// ---- the info panel ----

void GameManager::InfoFunction() {
    Play_ButtonClickSound();
    timeControl = false;
    // While the tutorial shows, the timer stays stopped until a panel restarts it.
    if (tutorialShowing) return;
    show(pausebutton, false);
    show(Infobtn, false);
    show(joystick, false);
    show(infoPopUp, true);
    // The car's child 5 is hidden only while the car controller is enabled, and infoOk uses the
    // same test to show it again.
    if (carControllerEnabled()) showCarChild5(false);
    Set_infoText();
    GUIOF();
    if (AdCalls* ads = adCalls(engine())) ads->ShowNativeBanner();
    setTimeScale(0);
    startSequence(vehicleCameraOnOff());
}

void GameManager::infoOk() {
    Play_ButtonClickSound();
    timeControl = true;
    setTimeScale(1);
    show(infoPopUp, false);
    show(Infobtn, true);
    show(pausebutton, true);
    show(TimerBar, true);
    // In stage 1, or with twoDCheck set, only the timer bar and the two buttons return; the map
    // that GUIOF hid stays hidden.
    if (Level != 1 && !twoDCheck) {
        GUION();
        startSequence(vehicleCameraOnOff());
        if (!sittingInCar && !inDialogue) show(joystick, true);
        if (carControllerEnabled()) showCarChild5(true);
    }
    if (AdCalls* ads = adCalls(engine())) ads->HideNativeBanner();
}

// ---- the in-stage tutorial ----

void GameManager::tutorial() {
    if (x != 0) return;
    setTimeScale(0);
    show(toturial, true);
    show(TimerBar, true);
    show(toturial->child(0), true);
}

// Each press moves one page on, with y as the memory: from y 0, three presses show children 1, 2
// and 3, and the fourth closes the tutorial and opens the instruction panel.
void GameManager::okTtorial() {
    switch (y) {
    case 0:
        show(toturial->child(0), false);
        show(toturial->child(1), true);
        show(TimerBar, false);
        y = 1;
        break;
    case 1:
        show(toturial->child(1), false);
        show(toturial->child(2), true);
        y = 2;
        break;
    case 2:
        show(joystick, true);
        show(toturial->child(2), false);
        show(toturial->child(3), true);
        y = 3;
        break;
    default:
        // The counter stays at 3, so a further press repeats this step.
        show(toturial->child(3), false);
        startSequence(StartInstruction());
        show(toturial, false);
        show(TimerBar, true);
        setTimeScale(1);
        // InfoFunction returns early while this flag is set, so clearing it lets the info panel
        // open again.
        tutorialShowing = false;
        set_time = 200;
        break;
    }
}

// Leaves the tutorial without paging through it. The time scale is not touched here:
// StartInstruction stops time for its panel and StartOk starts it.
void GameManager::nottoturial() {
    startSequence(StartInstruction());
    show(toturial, false);
    show(TimerBar, true);
    show(joystick, true);
    set_time = 200;
}

// ---- HUD switches ----

void GameManager::setMinimapImages(bool on) {
    // Needs a fixed hierarchy: map's children 0 and 1 carry an Image, and so does child 1 of the
    // frame, while the frame's child 0 is switched as a whole object. The map object itself is
    // left alone.
    bc::GameObject* frame = map->child(0);
    enableImage(frame, on);
    show(frame->child(0), on);
    enableImage(frame->child(1), on);
    enableImage(map->child(1), on);
}

void GameManager::mapOff() {
    setMinimapImages(false);
    show(TimerBar, false);
    show(pausebutton, false);
    show(Infobtn, false);
    show(scoreBg, false);
}

void GameManager::mapOn() {
    setMinimapImages(true);
    show(TimerBar, true);
    show(pausebutton, true);
    show(Infobtn, true);
    show(scoreBg, true);
}

// Goes further than mapOff by hiding the map object too. After it, mapOn alone would enable the
// pictures inside a hidden map, so GUION has to undo it.
void GameManager::GUIOF() {
    show(map, false);
    mapOff();
    show(pausebutton, false);
    show(Infobtn, false);
}

void GameManager::GUION() {
    show(map, true);
    mapOn();
    show(pausebutton, true);
    show(Infobtn, true);
}

void GameManager::ControllsOff() { show(joystick, false); }
void GameManager::ControllsOn() { show(joystick, true); }
void GameManager::JoySticOn() { show(joystick, true); }
void GameManager::JoySticOff() { show(joystick, false); }

void GameManager::showCarChild5(bool shown) { show(car()->child(5), shown); }

// ---- cameras and minimap ----

void GameManager::pointOrbitCamera(bc::Transform* target) {
    auto* orbit = mainCamera->getComponent<bc::OrbitCamera>();
    orbit->setTarget(target);
    orbit->setSmartFollowOrientation(target);
}

void GameManager::trackOnMinimap(bc::Transform* target) { map->getComponent<bc::Minimap>()->setPlayer(target); }

void GameManager::setOrbitCameraEnabled(bool on) { mainCamera->getComponent<bc::OrbitCamera>()->setEnabled(on); }

void GameManager::playerCameAngel() {
    trackOnMinimap(&playerAvatar()->transform());
    // The orbit camera aims at the avatar's child 2, while the minimap follows the avatar itself.
    pointOrbitCamera(&playerAvatar()->child(2)->transform());
}

void GameManager::vehicalCameAngel() {
    show(mainCam, true);
    trackOnMinimap(&car()->transform());
    // The driving camera is whichever follower sits on mainCam.
    for (const auto& component : mainCam->components())
        if (auto* follower = dynamic_cast<FollowsTarget*>(component.get())) follower->setFollowTarget(&car()->transform());
}

void GameManager::DealerCameAngel() {
    // Stays null in a stage that neither branch names, and then the camera and the minimap keep
    // their present targets.
    bc::GameObject* followed = nullptr;
    if (Level == 6 || Level == 8 || Level == 13) {
        familyScripts.setEnabled(partner(), FamilyScript::Woman, true);
        followed = partner();
    } else if (Level == 5 || Level == 11 || Level == 12) {
        if (Level == 12) playerAvatar()->getComponent<bc::JoystickDriver>()->setEnabled(false);
        familyScripts.setEnabled(playerAvatar(), FamilyScript::Woman, false);
        followed = Dealer;
    }
    if (!followed) return;
    trackOnMinimap(&followed->transform());
    pointOrbitCamera(&followed->transform());
}

// Switches the orbit camera off for 0.1 s. It ends enabled even if it was off before the call.
bc::Sequence GameManager::FCameOnOf() {
    setOrbitCameraEnabled(false);
    co_await bc::wait(0.1);
    setOrbitCameraEnabled(true);
}

void GameManager::RumMe(bool runMe) { bc::CharacterUserInput::setRun(engine(), runMe); }

// ---- sounds ----

void GameManager::Play_ButtonClickSound() { gameObject().getComponent<bc::AudioSource>()->playOneShot(sound_touch, 1.0f); }

void GameManager::OnClick() { btnSound->getComponent<bc::AudioSource>()->playOneShot(AClip[1]); }

// Shows btnSound before playing from it, a step OnClick does not have. The two share one source
// but differ in clip: AClip[0] here, AClip[1] for a click.
void GameManager::ButtonActiveSound() {
    show(btnSound, true);
    btnSound->getComponent<bc::AudioSource>()->playOneShot(AClip[0]);
}

void GameManager::WalkingSound() { gameObject().getComponent<bc::AudioSource>()->playOneShot(walkSound, 0.3f); }

void GameManager::Running() { Play_ButtonClickSound(); }
