// The household errands: taking the tea cup and handing it over, riding the
// lift with the dealer, and packing or unpacking the luggage room by room.
// A goal's reaction has already stopped the player and shown the errand's
// button; its press starts a sequence that plays the scene change and gives
// the controls back (the tea hand-over gives the discussion button instead).
// "Child a" is child a of the stage root.
#include "director/GameManager.h"
#include "director/ScriptLinks.h"
#include "platform/Animator.h"
#include "platform/CharacterAiDriver.h"
#include "platform/physics/Collider.h"
#include "platform/Engine.h"
#include "platform/OperationGuard.h"
#include "platform/NavAgent.h"
#include "platform/ui/Text.h"

namespace {

void putAt(bc::GameObject* object, const bc::GameObject* place) { object->transform().copyPose(place->transform()); }

// The hand pose of the tea errand: 0.45 takes the cup, 0.63 hands it over,
// 0.9 sits down with it.
void handPose(bc::Animator* anim, float take) {
    anim->setBool("Pick", true);
    anim->setFloat("Take", take);
}

// What walks the couple while they are not in the lift: both navigation
// agents, the partner's follower and the player avatar's AI driver.
void setLiftWalkers(GameManager& d, bool enabled) {
    d.partner()->getComponent<bc::NavAgent>()->setEnabled(enabled);
    d.playerAvatar()->getComponent<bc::NavAgent>()->setEnabled(enabled);
    d.familyScripts.setEnabled(d.partner(), FamilyScript::FollowPlayer, enabled);
    d.playerAvatar()->getComponent<bc::CharacterAiDriver>()->setEnabled(enabled);
}

// One room of the luggage errand, r being 0 hall, 1 bedroom, 2 kitchen.
void handleRoom(GameManager& d, int room) {
    bc::GameObject* oldHome[] = {d.Hall[0], d.BedRoom[0], d.Kitchen[0]};
    bc::GameObject* newHome[] = {d.HallnewHome, d.BedRoomnewHome, d.KitchennewHome};
    if (d.Level == 5) {  // packing up the old home
        show(oldHome[room], false);
        show(d.Box[room], true);
    } else if (d.Level == 8) {  // unpacking in the new home
        show(newHome[room], true);
        show(d.NewHomeBox[room], false);
    } else {  // unpacking in the old home
        show(oldHome[room], true);
        show(d.Box[room], false);
    }
}

}  // namespace

void GameManager::bringTeaCup() {
    show(takeTeaCupbtn, false);
    OnClick();
    handPose(animatorOf(playerAvatar()), 0.45f);
    inDialogue = false;
    startSequence(aftertakingCup());
}

bc::Sequence GameManager::aftertakingCup() {
    co_await bc::wait(1);

    bc::Animator* anim = animatorOf(playerAvatar());
    anim->setBool("Pick", false);
    anim->setLayerWeight(1, 1);  // the carrying layer
    anim->setBool("WalkWith", true);
    show(cups[0], false);
    show(cups[pno + 1], true);
    co_await bc::wait(2);

    JoySticOn();
}

void GameManager::PassTeaCup() {
    OnClick();
    show(passTeaCupbtn, false);
    startSequence(TeacupPass());
}

// inDialogue stays set from the "passTea" goal on: a later sequence clears it.
bc::Sequence GameManager::TeacupPass() {
    co_await bc::wait(0.2);

    bc::Animator* anim = animatorOf(playerAvatar());
    anim->setLayerWeight(1, 0);
    anim->setBool("WalkWith", false);
    co_await bc::wait(1);

    handPose(anim, 0.63f);
    show(cups[pno + 1], false);
    show(cups[3], true);
    sitChair->getComponent<bc::Collider>()->setTrigger(true);  // the chair no longer blocks the avatar
    co_await bc::wait(1);

    if (Level == 11) {
        putAt(playerAvatar(), Lvl10WomenSitPosition);  // keeps the hand-over pose
    } else {
        putAt(playerAvatar(), sitPostion);
        handPose(anim, 0.9f);
    }
    co_await bc::wait(3);

    show(discubtn, true);
    ButtonActiveSound();
}

// Stages 10 and 12 have the lift: the floor indicator (child 1/0 of the
// stage root), the couple's places at the top (otherPLayers[0]'s children 0 and 1)
// and the house the dealer waits at.
bool GameManager::liftReady(const char* operation) const {
    bc::OperationGuard guard(engine().log(), std::string("GameManager.") + operation);
    bc::GameObject* arrival = otherPLayers.empty() ? nullptr : otherPLayers[0];
    return guard.object(Lift, "lift") &&
           guard.object(stageChild(1, 0), "stage " + std::to_string(Level) + " floor indicator (child 1/0)") &&
           guard.object(arrival ? arrival->child(1) : nullptr, "arrival places (otherPLayers[0]'s children 0 and 1)") &&
           houseReady(operation);
}

// The dealer waits at child 5 of the stage root.
bool GameManager::houseReady(const char* operation) const {
    bc::OperationGuard guard(engine().log(), std::string("GameManager.") + operation);
    return guard.object(Dealer, "dealer") &&
           guard.object(stageChild(5), "stage " + std::to_string(Level) + " house place (child 5)") &&
           guard.check(!otherPLayers.empty(), "no otherPLayers[0]");
}

void GameManager::sitOnTheLift() {
    if (!liftReady("sitOnTheLift")) return;
    OnClick();
    show(sitInLiftbtn, false);
    show(joystick, false);
    // The slow fade is dark from about 0.5 s to 1.5 s, over the lift appearing at 1 s.
    startSequence(StartCFader());
    startSequence(waitSitLift());
}

bc::Sequence GameManager::waitSitLift() {
    if (!liftReady("waitSitLift")) co_return;
    co_await bc::wait(1);

    GUIOF();
    show(Lift, true);
    setLiftWalkers(*this, false);
    show(stageChild(1), true);
    co_await bc::wait(2);

    // The floor indicator stops in the pose it has reached.
    engine().destroy(stageChild(1)->child(0)->getComponent<bc::Animator>());
    co_await bc::wait(3);

    playerAtHouse();
    show(stageChild(1), false);
    putAt(partner(), otherPLayers[0]->child(0));
    putAt(playerAvatar(), otherPLayers[0]->child(1));
    animatorOf(partner())->setBool("walk", false);
    co_await bc::wait(1);

    show(joystick, true);
    setLiftWalkers(*this, true);
    animatorOf(partner())->setBool("walk", true);
    inDialogue = false;
    GUION();
}

void GameManager::playerAtHouse() {
    if (!houseReady("playerAtHouse")) return;
    putAt(Dealer, stageChild(5));
    show(otherPLayers[0], true);
}

void GameManager::collecLagaue() {
    show(cLbtn, false);
    ImageFade();
    startSequence(waitLaugae());
}

// One room per press, in the order of collectLaguage; once the three rooms
// are done every press gathers the boxes again.
bc::Sequence GameManager::waitLaugae() {
    co_await bc::wait(1);

    if (collectLaguage >= 0 && collectLaguage <= 2) {
        handleRoom(*this, collectLaguage);
        ++collectLaguage;
        co_await bc::wait(3);
    } else if (collectLaguage == 3) {
        co_await bc::wait(1);
        show(discusionbackground, true);
        discusion->setText("Now collect all the Box....");
        co_await bc::wait(2);

        show(discusionbackground, false);
        ImageFade();
        co_await bc::wait(1);

        show(Box[0], false);
        show(Box[3], true);
        co_await bc::wait(3);
    } else {
        co_await bc::wait(3);
    }

    inDialogue = false;
    show(joystick, true);
}
