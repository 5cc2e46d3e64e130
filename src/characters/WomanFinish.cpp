// The avatar's reactions that hand the couple to a scripted step: the stage
// finish ("finsh", by stage) and the guided stops "-1" to "3".
#include <string>

#include "characters/AvatarParts.h"
#include "characters/Woman.h"
#include "director/GameManager.h"
#include "platform/CharacterAiDriver.h"
#include "platform/CharacterUserInput.h"
#include "platform/Engine.h"
#include "platform/Minimap.h"
#include "platform/NavAgent.h"
#include "director/CheckpointList.h"

// Takes the sequence by value and moves it on, so the caller's temporary is handed over to
// startSequence.
void Woman::startStop(bc::Sequence stop) { startSequence(std::move(stop)); }

// ---- the stage finish ----

void Woman::finsh(bc::GameObject& goal) {
    markerOff(goal);
    remember(goal);
    GM->inDialogue = true;
    switch (GM->Level) {
    case 4: finishHidingAll(); break;
    case 5:
        GM->GUIOF();
        joystickOff();
        // Box needs at least four entries, since index 3 is hidden before the cutscene.
        show(GM->Box[3], false);
        startStageCutscene(*GM);
        break;
    case 6: finishHidingCouple(); break;
    case 7:
    case 10:
    case 12:
        remember(goal);
        finishOnFoot();
        break;
    case 8:
        GM->ImageFade();
        joystickOff();
        GM->GUIOF();
        GM->Success = true;
        break;
    case 9:
        joystickOff();
        show(GM->playerAvatar(), false);
        show(GM->mainCamera, false);
        show(GM->mainCam, false);
        startStageCutscene(*GM);
        consumeGoal(goal);
        break;
    case 11:
        GM->ImageFade();
        joystickOff();
        // Only the player avatar's walk is stopped here; the partner's animator is left alone.
        setBools(followerAnimator(GM->playerAvatar()), {{"walk", false}, {"run", false}});
        GM->Success = true;
        break;
    case 13:
        GM->ImageFade();
        joystickOff();
        startStop(sitOnChair());
        break;
    default:  // 0, 1, 2, 3, 14: the goal stays and the stage goes on
        break;
    }
}

// Differs from finishHidingCouple in that the dealer disappears too. The figures are hidden before
// the cutscene starts, so they do not stand in its picture.
void Woman::finishHidingAll() {
    joystickOff();
    show(GM->Dealer, false);
    show(GM->playerAvatar(), false);
    show(GM->partner(), false);
    GM->GUIOF();
    startStageCutscene(*GM);
}

void Woman::finishHidingCouple() {
    show(GM->partner(), false);
    show(GM->playerAvatar(), false);
    joystickOff();
    GM->GUIOF();
    startStageCutscene(*GM);
}

// The couple stops walking on its own and the steered avatar takes the
// stick's input again, under a slow fade that closes the stage.
void Woman::finishOnFoot() {
    bc::GameObject* player = GM->playerAvatar();
    bc::GameObject* partner = GM->partner();
    setPartEnabled<bc::NavAgent>(partner, false);
    setPartEnabled<bc::NavAgent>(player, false);
    GM->familyScripts.setEnabled(partner, FamilyScript::FollowPlayer, false);
    // The navigation agent and the AI driver both go off, so that the user input enabled next is
    // not competing with them for the avatar.
    setPartEnabled<bc::CharacterAiDriver>(player, false);
    setPartEnabled<bc::CharacterUserInput>(player, true);
    // The minimap is pointed at the steered avatar; the map object must carry a Minimap component.
    GM->map->getComponent<bc::Minimap>()->setPlayer(&player->transform());
    joystickOff();
    setBools(followerAnimator(partner), {{"walk", false}});
    GM->StartFader();
    GM->Success = true;
}

// ---- the guided stops ----

void Woman::stopMinus1(bc::GameObject& goal) {
    GM->inDialogue = true;
    markerOff(goal);
    joystickOff();
    setBools(followerAnimator(GM->playerAvatar()), {{"walk", false}});
    setBools(followerAnimator(GM->partner()), {{"walk", false}});
    remember(goal);
    GM->ImageFade();
    startStop(wait11());
}

void Woman::stop0(bc::GameObject& goal) {
    GM->inDialogue = true;
    remember(goal);
    markerOff(goal);
    joystickOff();
    // Here the partner's agent is switched off as well, and its animator is taken from the partner
    // itself instead of from its follower script.
    setPartEnabled<bc::NavAgent>(GM->partner(), false);
    setBools(ownAnimator(GM->partner()), {{"walk", false}});
    GM->StartFader();
    startStop(wait0());
}

// Leaves the partner's agent enabled and clears only its walk flag; the timed part is wait1's.
void Woman::stop1(bc::GameObject& goal) {
    GM->inDialogue = true;
    joystickOff();
    markerOff(goal);
    setBools(followerAnimator(GM->partner()), {{"walk", false}});
    remember(goal);
    GM->StartFader();
    startStop(wait1());
}

void Woman::stop2(bc::GameObject& goal) {
    GM->inDialogue = true;
    markerOff(goal);
    joystickOff();
    remember(goal);
    setBools(followerAnimator(GM->partner()), {{"walk", false}});
    // This stop and "-1" use ImageFade, while "0", "1" and "3" use StartFader.
    GM->ImageFade();
    startStop(wait2());
}

// Follows the same pattern as stop2 apart from the fade and the sequence. The goal is not consumed
// here, so it still exists when wait3 begins.
void Woman::stop3(bc::GameObject& goal) {
    GM->inDialogue = true;
    markerOff(goal);
    joystickOff();
    remember(goal);
    setBools(followerAnimator(GM->partner()), {{"walk", false}});
    GM->StartFader();
    startStop(wait3());
}
