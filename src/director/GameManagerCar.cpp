// The director's car use within a stage: getting in (own car, chosen car,
// bought car), the delayed driving controls, and getting out at the
// stage's drop-off places.
#include "director/GameManager.h"
#include "director/ScriptLinks.h"
#include "platform/ui/Canvas.h"
#include "platform/CarController.h"
#include "platform/Engine.h"
#include "platform/OperationGuard.h"
#include "platform/Minimap.h"
#include "platform/NavAgent.h"
#include "platform/OrbitCamera.h"
#include "platform/ui/Text.h"
#include "settings/GameSettings.h"
#include "settings/SettingsKeys.h"

namespace {

// Takes over the place's whole pose, so the object also turns the way the marker faces. Both
// pointers are dereferenced unchecked and must not be null.
void placeAt(bc::GameObject* object, const bc::GameObject* place) { object->transform().copyPose(place->transform()); }

void setAgentEnabled(bc::GameObject* object, bool on) { object->getComponent<bc::NavAgent>()->setEnabled(on); }

// The comparison in BuyOtherCar is strict: a score of 1001 buys the car, exactly 1000 gets the
// refusal.
constexpr int kCarPrice = 1000;

}  // namespace

// ---- getting in ----

void GameManager::sitInTheCar() {
    show(mainCamera, false);
    show(buyCarPanel, false);  // getting in also closes an open purchase offer
    sittingInCar = true;
    OnClick();
    show(sitCarbtn, false);
    ImageFade();
    // Passing true asks for the extra stage 3 steps, which the car chosen through SelectCar does
    // without.
    getIntoCar(true);
}

void GameManager::SelectCar(int chosen) {
    bc::OperationGuard guard(engine().log(), "GameManager.SelectCar");
    // The index is checked before anything changes, so a number outside Vehical leaves the choice
    // panel open and the stored car as it was.
    if (!guard.index(chosen, Vehical.size(), "car")) return;
    show(selectCar, false);
    engine().settings().setInt(keys::carNo, chosen);
    carNo = engine().settings().getInt(keys::carNo);
    show(mainCamera, false);
    sittingInCar = true;
    OnClick();
    ImageFade();
    getIntoCar(false);
}

// The family disappears into the car, which the player then drives.
void GameManager::getIntoCar(bool stage3Stops) {
    show(partner(), false);
    show(playerAvatar(), false);
    // Both conditions must hold: on stage 3 a call with false leaves stage child 1, the partner's
    // walking script and the agent untouched.
    if (stage3Stops && Level == 3) {
        show(stageChild(1), false);
        familyScripts.setEnabled(partner(), FamilyScript::walkingPlayer, false);
        setAgentEnabled(partner(), false);
    }
    car()->getComponent<bc::CarController>()->setEnabled(true);
    vehicalCameAngel();
    // The car's controller is already on here, but the driving controls only appear when wait()
    // has run its 2 seconds.
    startSequence(wait());
}

void GameManager::BuyOtherCar() {
    if (Score > kCarPrice) {
        StartFader();
        show(buyCarPanel, false);
        startSequence(CarPurchaseWait());
        return;
    }
    // The refusal is shown in the purchase panel itself, which stays open: its first child must
    // have at least five children, with the text in 0, the entries hidden in 1 to 3 and the one
    // shown instead in 4.
    bc::GameObject* content = buyCarPanel->child(0);
    content->child(0)->getComponent<bc::Text>()->setText("You did not have enough amount to buy this car");
    for (int i = 1; i <= 3; ++i) show(content->child(i), false);
    show(content->child(4), true);
}

bc::Sequence GameManager::CarPurchaseWait() {
    bc::SettingsStore& store = engine().settings();
    // Price, unlock and car choice are all settled before the first pause, so a sequence stopped
    // during the messages does not leave the purchase half done.
    addCoins(store, Score, -kCarPrice);
    store.setInt(keys::UnlockCar10, 1);
    store.setInt(keys::carNo, 1);
    carNo = store.getInt(keys::carNo);
    co_await bc::wait(1);

    show(mainCamera, false);
    show(stageChild(2), true);
    discusion->setText("Oh now you have not enough amount to rent a new house...");
    show(discusionbackground, true);
    co_await bc::wait(3);

    show(stageChild(2), false);
    show(stageChild(3), true);
    discusion->setText("Perform this park task to get more coins...");
    co_await bc::wait(3);

    show(discusionbackground, false);
    show(stageChild(3), false);
    // Getting in is written out here instead of going through getIntoCar, because stage child 1 is
    // left alone even on stage 3. The pauses add up to 1 + 3 + 3 = 7 seconds before this point,
    // and wait() brings the controls at about 9.
    sittingInCar = true;
    OnClick();
    ImageFade();
    show(partner(), false);
    show(playerAvatar(), false);
    car()->getComponent<bc::CarController>()->setEnabled(true);
    if (Level == 3) {
        familyScripts.setEnabled(partner(), FamilyScript::walkingPlayer, false);
        setAgentEnabled(partner(), false);
    }
    vehicalCameAngel();
    startSequence(wait());
}

bc::Sequence GameManager::wait() {
    // Inside the class a plain wait would name this member, so the pause needs its bc:: prefix.
    co_await bc::wait(2);
    carControlsCanvas->setEnabled(true);
}

// ---- getting out ----

void GameManager::LeavTheCar() {
    show(mainCam, false);
    show(mainCamera, true);
    sittingInCar = false;
    show(joystick, true);
    OnClick();
    // The car's controller stays enabled: the destination trigger has braked it.
    if (Level == 10) {
        // Stage 10 returns early with its own exit, so the dealer is not shown and wait1 does not
        // run.
        carControlsCanvas->setEnabled(false);
        show(leavCarbtn, false);
        ImageFade();
        startSequence(lvl9carexit());
        return;
    }
    show(Dealer, true);
    carControlsCanvas->setEnabled(false);
    show(leavCarbtn, false);
    ImageFade();
    startSequence(wait1());
}

bc::Sequence GameManager::lvl9carexit() {
    setAgentEnabled(partner(), false);
    show(playerAvatar(), true);
    // Only the position is taken over; unlike with placeAt, the avatar keeps its rotation.
    playerAvatar()->transform().setPosition(Lvl9carExitPosition->transform().position());
    co_await bc::wait(0.1);

    bc::Transform* avatar = &playerAvatar()->transform();
    trackOnMinimap(avatar);
    pointOrbitCamera(avatar);
    ControllsOn();
}

bc::Sequence GameManager::wait1() {
    co_await bc::wait(1);
    // The numbers in the position names do not follow Level: stage 2 uses the Level3 places, stage
    // 6 the Level7 ones and stage 12 the Lvl11 ones. After the switch each stage, listed or not,
    // gets the player camera and the joystick.
    switch (Level) {
    case 2:
        placeAt(playerAvatar(), Level3playerpos);
        show(playerAvatar(), true);
        placeAt(partner(), Level3otherpos);
        show(partner(), true);
        show(mainCamera, true);
        pointOrbitCamera(&playerAvatar()->child(2)->transform());
        // Runs as a sequence of its own, so wait1 goes on without waiting for the camera to come
        // back on.
        startSequence(vehicleCameraOnOff());
        break;
    case 3:
        // Just the player gets out on stage 3; the partner, hidden on getting in, is not shown
        // again here.
        placeAt(playerAvatar(), Level4playerpos);
        show(playerAvatar(), true);
        break;
    case 4:
        show(playerAvatar(), true);
        show(partner(), true);
        placeAt(playerAvatar(), Level5playerpos);
        placeAt(partner(), Level5otherpos);
        // The partner is moved first and the agent switched on after a short pause, so that it
        // starts from the new place.
        co_await bc::wait(0.1);
        setAgentEnabled(partner(), true);
        break;
    case 6:
        placeAt(playerAvatar(), Level7playerpos);
        show(playerAvatar(), true);
        placeAt(partner(), Level7otherpos);
        show(partner(), true);
        show(joystick, true);
        playerCameAngel();
        break;
    case 12:
        show(playerAvatar(), true);
        show(partner(), true);
        placeAt(playerAvatar(), Lvl11WomenPosition);
        placeAt(partner(), Lvl11manPosition);
        co_await bc::wait(0.1);
        show(partner(), false);
        familyScripts.setEnabled(partner(), FamilyScript::walkingPlayer, true);
        setAgentEnabled(partner(), true);
        break;
    default:
        break;  // nothing is shown or moved: only the camera and the joystick return
    }
    playerCameAngel();
    JoySticOn();
}

// The orbit camera takes up its target afresh when it is enabled again.
bc::Sequence GameManager::vehicleCameraOnOff() {
    setOrbitCameraEnabled(false);
    // Without this pause the camera would go off and on in the same step.
    co_await bc::wait(0.01);
    setOrbitCameraEnabled(true);
}
