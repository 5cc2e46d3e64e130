// The avatar's goal reactions, in the order of the tag table.
#include "characters/Woman.h"

#include <array>
#include <string>

#include "characters/AvatarParts.h"
#include "director/GameManager.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/CarController.h"
#include "platform/physics/Collider.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/NavAgent.h"
#include "settings/SettingsKeys.h"
#include "director/CheckpointList.h"
#include "director/GoalCoins.h"

void Woman::inspect(bc::FieldList& in) {
    in.ref("GM", GM);
    in.ref("target", target);
    in.ref("g", g);
    in.ref("anim", anim);
}

const bc::OperationTable& Woman::operations() const {
    // Built on the first call and shared by all instances. The strings are the names the
    // operations are looked up by, so renaming a method must leave its string alone.
    static const auto table = bc::makeOperations<Woman>({
        {"CoinCollection", &Woman::CoinCollection},
        {"wait11", &Woman::wait11},
        {"wait0", &Woman::wait0},
        {"wait1", &Woman::wait1},
        {"wait2", &Woman::wait2},
        {"wait3", &Woman::wait3},
        {"sitOnChair", &Woman::sitOnChair},
        {"waits", &Woman::waits},
        {"playerSit", &Woman::playerSit},
        {"waitTosit", &Woman::waitTosit},
        {"playersPosition", &Woman::playersPosition},
        {"playerOf", &Woman::playerOf},
        {"playerOn", &Woman::playerOn},
        {"OffAnim", &Woman::OffAnim},
    });
    return table;
}

void Woman::start() {
    // The animator set in the scene is kept when the avatar has none of its own.
    if (bc::Animator* own = ownAnimator(&gameObject())) anim = own;
    engine().setTimeScale(1);
}

// Rows pair a goal's tag with a member function; "finsh" and the stops "-1" to "3" lead to the
// reactions in WomanFinish.cpp.
std::span<const Woman::Reaction> Woman::reactionTable() {
    // The size must match the number of rows: too small does not compile, and too large leaves
    // rows with an empty tag and a null reaction.
    static constexpr std::array<Reaction, 19> table{{
        {"piks", &Woman::piks},
        {"CoinCollection", &Woman::coinCollection},
        {"Plants", &Woman::plants},
        {"piksFirst", &Woman::piksFirst},
        {"PhoneCall", &Woman::phoneCall},
        {"finsh", &Woman::finsh},
        {"buycar", &Woman::buycar},
        {"car", &Woman::car},
        {"clu", &Woman::clu},
        {"bathDoor", &Woman::bathDoor},
        {"-1", &Woman::stopMinus1},
        {"0", &Woman::stop0},
        {"1", &Woman::stop1},
        {"2", &Woman::stop2},
        {"3", &Woman::stop3},
        {"takeTea", &Woman::takeTea},
        {"passTea", &Woman::passTea},
        {"dealerTalk", &Woman::dealerTalk},
        {"place", &Woman::place},
    }};
    return table;
}

// The match is exact, so renaming either avatar in the scene means changing the name here as well.
bool Woman::opensDealerTalk(std::string_view avatarName) {
    return avatarName == "rp_lunara_animated_003_idling" || avatarName == "ManANew";
}

void Woman::onTriggerEnter(bc::Collider& other) {
    if (!enabled() || !GM) return;
    bc::GameObject& goal = other.gameObject();
    // The loop goes on after a match and reads the goal's tag again for each later row, so the
    // goal object has to outlive the reaction that consumed it.
    for (const Reaction& row : reactionTable())
        if (goal.tag() == row.tag) (this->*row.react)(goal);
}

// ---- shared steps ----

void Woman::joystickOff() { show(GM->joystick, false); }

void Woman::markerOff(bc::GameObject& goal) { show(goal.child(0), false); }

void Woman::remember(bc::GameObject& goal) { g = &goal; }

// The four image steps that also begin the director's mapOff; the rest of
// the HUD stays.
void Woman::hideMinimap() {
    // The map object must exist, but its frame may be missing; null is then handed to the helpers
    // in place of the frame's children.
    bc::GameObject* frame = GM->map->child(0);
    setPartEnabled<bc::Image>(frame, false);
    show(frame ? frame->child(0) : nullptr, false);
    setPartEnabled<bc::Image>(frame ? frame->child(1) : nullptr, false);
    setPartEnabled<bc::Image>(GM->map->child(1), false);
}

bc::Sequence Woman::CoinCollection() {
    show(GM->coinColection1, true);
    co_await bc::wait(1);
    show(GM->coinColection1, false);
}

// ---- reactions ----

void Woman::piks(bc::GameObject& goal) {
    advanceCheckpointList(*GM);
    consumeGoal(goal);
}

// The flash runs on as a sequence while the sound, the list and the coins are dealt with at once.
// The director's object must carry an AudioSource.
void Woman::coinCollection(bc::GameObject& goal) {
    startSequence(CoinCollection());
    consumeGoal(goal);
    GM->gameObject().getComponent<bc::AudioSource>()->playOneShot(GM->sound_touch);
    advanceCheckpointList(*GM);
    grantGoalCoins(*GM);
}

void Woman::plants(bc::GameObject& goal) {
    hideMinimap();
    joystickOff();
    // Both camera objects go off before the stage cutscene starts. level2Obj needs at least 14
    // entries, as index 13 is used.
    show(GM->mainCam, false);
    show(GM->mainCamera, false);
    GM->twoDCheck = true;
    show(GM->level2Obj[13], true);
    startStageCutscene(*GM);
    consumeGoal(goal);
    advanceCheckpointList(*GM);
}

// Makes the checkpoint list visible without advancing it, unlike "piks".
void Woman::piksFirst(bc::GameObject& goal) {
    consumeGoal(goal);
    show(checkpointList(*GM), true);
}

void Woman::phoneCall(bc::GameObject& goal) {
    consumeGoal(goal);
    advanceCheckpointList(*GM);
    joystickOff();
    // The partner's walk and run flags are cleared so that it does not keep striding on the spot
    // while the call button waits.
    setBools(followerAnimator(GM->partner()), {{"walk", false}, {"run", false}});
    show(GM->Callbtn, true);
}

void Woman::buycar(bc::GameObject& goal) {
    // A stored value of 0 for UnlockCar10 opens the buying panel; any other value opens the car
    // selection.
    show(engine().settings().getInt(keys::UnlockCar10) != 0 ? GM->selectCar : GM->buyCarPanel, true);
    show(GM->Indoor, false);
    GM->sittingInCar = true;
    goal.setTag("Untagged");
    joystickOff();
    GM->ButtonActiveSound();
    consumeGoal(goal);
    advanceCheckpointList(*GM);
}

void Woman::car(bc::GameObject& goal) {
    GM->sittingInCar = true;
    goal.setTag("Untagged");
    show(GM->Indoor, false);
    joystickOff();
    setPartEnabled<bc::CarController>(GM->car(), true);
    // The partner's walking script and its navigation agent both go off, so neither moves it while
    // the couple is getting into the car.
    GM->familyScripts.setEnabled(GM->partner(), FamilyScript::walkingPlayer, false);
    setPartEnabled<bc::NavAgent>(GM->partner(), false);
    joystickOff();
    show(GM->sitCarbtn, true);
    GM->ButtonActiveSound();
    consumeGoal(goal);
    advanceCheckpointList(*GM);
}

void Woman::clu(bc::GameObject& goal) {
    GM->inDialogue = true;
    // The strings must equal the animator's parameter names letter for letter, "Idel" included.
    setBools(womanAnimator(GM->partner()), {{"walk", false}, {"run", false}, {"Idel", true}});
    joystickOff();
    show(GM->cLbtn, true);
    consumeGoal(goal);
    advanceCheckpointList(*GM);
}

void Woman::bathDoor(bc::GameObject& goal) {
    consumeGoal(goal);
    advanceCheckpointList(*GM);
}

void Woman::takeTea(bc::GameObject& goal) {
    GM->inDialogue = true;
    joystickOff();
    stopLocomotion(ownAnimator(GM->playerAvatar()));
    // The avatar's walking is stopped before it is moved to its mark. The mark is cups[4], so cups
    // needs at least five entries.
    placeAt(*GM->playerAvatar(), *GM->cups[4]);
    show(GM->takeTeaCupbtn, true);
    GM->ButtonActiveSound();
    joystickOff();
    consumeGoal(goal);
    advanceCheckpointList(*GM);
}

// Unlike "takeTea", the list is not advanced: the story goes on by buttons.
void Woman::passTea(bc::GameObject& goal) {
    joystickOff();
    stopLocomotion(ownAnimator(GM->playerAvatar()));
    GM->inDialogue = true;
    // Stage 10 has a standing place of its own; the other stages use cups[5].
    placeAt(*GM->playerAvatar(), GM->Level == 10 ? *GM->Lvl10WomenPosition : *GM->cups[5]);
    show(GM->passTeaCupbtn, true);
    GM->ButtonActiveSound();
    joystickOff();
    consumeGoal(goal);
}

// Both couples are placed for every avatar, but only the two player avatars
// open the conversation and use the goal up.
void Woman::dealerTalk(bc::GameObject& goal) {
    GM->inDialogue = true;
    joystickOff();
    bc::GameObject* stick = GM->joystick->child(0);
    // Goes down three levels of first children from the joystick to the stick; a missing level
    // ends the descent with null and skips the loop.
    stick = stick ? stick->child(0) : nullptr;
    stick = stick ? stick->child(0) : nullptr;
    if (stick)
        for (const auto& component : stick->components())
            if (auto* control = bc::componentCast<bc::Behaviour>(component.get())) control->setEnabled(false);
    bc::GameObject* player = GM->playerAvatar();
    placeAt(*player, goal);
    // Child 3 of the player avatar marks the partner's place. It is read after the avatar has been
    // placed, because the child moves with its parent. Only the position is copied, so the partner
    // keeps its rotation.
    if (bc::GameObject* side = player->child(3)) GM->partner()->transform().setPosition(side->transform().position());
    // From here the partner's following script faces and keeps near the dealer instead of its
    // earlier target.
    GM->familyScripts.setFollowTarget(GM->partner(), FamilyScript::FollowPlayer, &GM->Dealer->transform());
    // For another avatar the goal remains, so a player avatar can still set it off later.
    if (!opensDealerTalk(gameObject().name())) return;
    GM->dealerTalk();
    consumeGoal(goal);
}

void Woman::place(bc::GameObject& goal) {
    setBools(womanAnimator(GM->playerAvatar()), {{"walk", false}, {"run", false}, {"Idel", true}});
    consumeGoal(goal);
    advanceCheckpointList(*GM);
    // The talk starts last, when the avatar is already idle and the list has moved on.
    GM->TalkForHouse3();
}
