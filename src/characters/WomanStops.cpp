// The avatar's timed sequences: the guided stops of a house tour, the
// dealer's closing question, the three sittings down that end a stage, and
// the one-step operations the scene's timelines call. All waits are in game
// time, so a pause holds them.
//
// A stop owns the couple from its goal reaction (stick off, inDialogue set)
// to its last step, which hands the walk back, makes the couple follow
// again, destroys the goal (`g`) and reveals the next one. The stops differ
// in exactly what they switch back on; each is written out in full.
#include <array>

#include "characters/AvatarParts.h"
#include "characters/Woman.h"
#include "director/GameManager.h"
#include "platform/Animator.h"
#include "platform/CharacterAiDriver.h"
#include "platform/Engine.h"
#include "platform/NavAgent.h"
#include "platform/ui/Text.h"
#include "director/CheckpointList.h"

namespace {

// One column of the stand-point table: a director entry and the partner's
// child in it (the player avatar takes the next child).
struct StandPlace {
    bool inOtherPlayerPositions;  // otherwise otherPLayers
    int entry;
    int partnersChild;
};

// The rows by stop (Woman::Stand order), the columns by stage: stage 2,
// stage 5, any other stage. Stage 5 shares one entry between the second
// bedroom wording and the kitchen.
struct StandRow {
    StandPlace stage2, stage5, other;
};
constexpr std::array<StandRow, 6> kStandPoints{{
    {{false, 7, 0}, {false, 7, 0}, {false, 7, 0}},    // wait11: the garden, every stage
    {{false, 0, 2}, {true, 0, 0}, {false, 8, 0}},     // wait0
    {{false, 1, 0}, {true, 1, 0}, {false, 9, 2}},     // wait1
    {{false, 2, 0}, {true, 2, 0}, {false, 10, 4}},    // wait2
    {{false, 3, 0}, {true, 2, 0}, {false, 11, 6}},    // wait3
    {{false, 4, 0}, {true, 3, 0}, {false, 12, 8}},    // waits
}};

const StandPlace& standPlace(Woman::Stand stop, int stage) {
    const StandRow& row = kStandPoints[static_cast<std::size_t>(stop)];
    return stage == 2 ? row.stage2 : stage == 5 ? row.stage5 : row.other;
}

bc::GameObject* entryOf(const std::vector<bc::GameObject*>& list, int index) {
    return index < static_cast<int>(list.size()) ? list[index] : nullptr;
}

// The player avatar sits with the cup ("Pick" with "Take" at 0.9) and
// gets up again.
void holdCupPose(bc::Animator* animator, bool held) {
    if (!animator) return;
    animator->setBool("Pick", held);
    animator->setFloat("Take", held ? 0.9f : 0.0f);
}

}  // namespace

bc::GameObject* Woman::standPoint(Stand stop, int stage, bool ofPlayerAvatar) const {
    const StandPlace& at = standPlace(stop, stage);
    bc::GameObject* set = entryOf(at.inOtherPlayerPositions ? GM->OtherPlayerPositions : GM->otherPLayers, at.entry);
    return set ? set->child(at.partnersChild + (ofPlayerAvatar ? 1 : 0)) : nullptr;
}

// ---- shared steps ----

// The partner first, then the player avatar, each at its own stand point.
// A scene without the points leaves the couple where it is and says so.
void Woman::placeCouple(Stand stop) {
    bc::GameObject* partners = standPoint(stop, GM->Level, false);
    bc::GameObject* players = standPoint(stop, GM->Level, true);
    if (!partners || !players) {
        engine().log().warning("Woman: the stand points of this stop are missing; the couple stays where it is");
        return;
    }
    placeAt(*GM->partner(), *partners);
    placeAt(*GM->playerAvatar(), *players);
}

void Woman::say(const char* line) { GM->discusion->setText(line); }

void Woman::showDialogue(bool shown) { show(GM->discusionbackground, shown); }

void Woman::coupleAgentsOn() {
    setPartEnabled<bc::NavAgent>(GM->partner(), true);
    setPartEnabled<bc::NavAgent>(GM->playerAvatar(), true);
}

// The goal that started the sequence goes (at the end of the frame).
void Woman::dropGoal() {
    if (g && !g->isDestroyed()) consumeGoal(*g);
    g = nullptr;
}

// The stop's goal goes, and the next one appears.
void Woman::endStop() {
    dropGoal();
    advanceCheckpointList(*GM);
}

// ---- the tour stops ----

bc::Sequence Woman::wait11() {
    co_await bc::wait(1);
    placeCouple(Stand::Garden);
    showDialogue(true);
    say("Dealer:This is Garden..");
    co_await bc::wait(3);
    say("Client:ok..");
    co_await bc::wait(2);
    say("Dealer:Lets go inside the house");
    co_await bc::wait(2);
    showDialogue(false);
    walkOnTogether();
}

bc::Sequence Woman::wait0() {
    co_await bc::wait(1);
    placeCouple(Stand::Hall);
    GM->GUIOF();
    showDialogue(true);
    say("Dealer:This is hall..");
    co_await bc::wait(3);
    say("Client:ok....nice");
    show(GM->like, true);
    co_await bc::wait(2);
    show(GM->like, false);
    say("Dealer:Let's come I show you the bedroom..");
    co_await bc::wait(2);
    showDialogue(false);
    co_await bc::wait(2);
    GM->inDialogue = false;
    GM->GUION();
    show(GM->joystick, true);
    coupleAgentsOn();
    GM->familyScripts.setEnabled(GM->partner(), FamilyScript::FollowPlayer, true);
    setBools(followerAnimator(GM->partner()), {{"walk", true}});
    endStop();
}

bc::Sequence Woman::wait1() {
    co_await bc::wait(1);
    placeCouple(Stand::Bedroom);
    GM->GUIOF();
    showDialogue(true);
    say("Dealer:This is the BedRoom....");
    co_await bc::wait(3);
    say("Client:ok..");
    show(GM->like, true);
    co_await bc::wait(2);
    show(GM->like, false);
    say("Dealer:Let's come I show you the Kitchen....");
    co_await bc::wait(2);
    showDialogue(false);
    co_await bc::wait(1);
    GM->GUION();
    GM->inDialogue = false;
    show(GM->joystick, true);
    coupleAgentsOn();
    GM->familyScripts.setEnabled(GM->partner(), FamilyScript::FollowPlayer, true);
    setPartEnabled<bc::CharacterAiDriver>(GM->playerAvatar(), true);
    endStop();
}

// The second wording of the bedroom stop keeps the HUD as it is and makes
// both spouses follow.
bc::Sequence Woman::wait2() {
    co_await bc::wait(1);
    placeCouple(Stand::BedroomAgain);
    showDialogue(true);
    say("Dealer:This is the bed room..");
    co_await bc::wait(3);
    say("Client:ok..");
    show(GM->like, true);
    co_await bc::wait(2);
    show(GM->like, false);
    say("Dealer:Let's come I show you the kitchen");
    co_await bc::wait(2);
    showDialogue(false);
    co_await bc::wait(1);
    walkOnTogether();
}

bc::Sequence Woman::wait3() {
    co_await bc::wait(1);
    placeCouple(Stand::Kitchen);
    GM->GUIOF();
    showDialogue(true);
    say("Dealer:This is your kitchen");
    co_await bc::wait(3);
    say("Client:ok..");
    show(GM->like, true);
    co_await bc::wait(2);
    show(GM->like, false);
    showDialogue(false);
    co_await bc::wait(1);
    GM->GUION();
    show(GM->joystick, true);
    GM->inDialogue = false;
    coupleAgentsOn();
    GM->familyScripts.setEnabled(GM->partner(), FamilyScript::FollowPlayer, true);
    setPartEnabled<bc::CharacterAiDriver>(GM->playerAvatar(), true);
    setBools(followerAnimator(GM->partner()), {{"walk", true}});
    endStop();
}

// ---- the closing question and the sittings down ----

bc::Sequence Woman::waits() {
    co_await bc::wait(1);
    placeCouple(Stand::Closing);
    GM->GUIOF();
    showDialogue(true);
    say("Dealer:Do you Like this house?");
    co_await bc::wait(2);
    show(GM->like, true);
    say("Client:yes we liked it");
    co_await bc::wait(2);
    show(GM->like, false);
    say("Dealer:So when did you want shift here?");
    co_await bc::wait(2);
    say("Client:We will shift here tomorrow");
    co_await bc::wait(2);
    say("Dealer:Ok..");
    co_await bc::wait(2);
    showDialogue(false);
    GM->Success = true;
    GM->GUIOF();
    dropGoal();
}

// The partner sits in the armchair (child 1 of the stage root). The seat
// owns him from then to the end of the stage, so his follower and its agent
// stop: wherever the player avatar ends up behind the dealer, nothing walks
// him out of the chair.
bc::Sequence Woman::sitOnChair() {
    co_await bc::wait(1);
    bc::GameObject* partner = GM->partner();
    GM->familyScripts.setEnabled(partner, FamilyScript::FollowPlayer, false);
    setPartEnabled<bc::NavAgent>(partner, false);
    if (bc::GameObject* seat = GM->stageChild(1)) placeAt(*partner, *seat);
    setBools(ownAnimator(partner), {{"walk", false}, {"run", false}, {"sit", true}});
    co_await bc::wait(2);
    GM->Success = true;
    GM->GUIOF();
    dropGoal();
}

// The player avatar rests on a seat (child 1 of the stage root) with the
// cup; pair 0 has a cup on the seat's arm as well (child 3); child 2 shows
// what it looks at.
bc::Sequence Woman::playerSit() {
    co_await bc::wait(1);
    bc::GameObject* player = GM->playerAvatar();
    if (bc::GameObject* seat = GM->stageChild(1)) placeAt(*player, *seat);
    show(GM->partner(), false);
    if (GM->pno == 0) show(GM->stageChild(3), true);
    holdCupPose(ownAnimator(player), true);
    co_await bc::wait(2);
    show(GM->stageChild(2), true);
    co_await bc::wait(2);
    holdCupPose(ownAnimator(player), false);
    GM->Success = true;
    GM->GUIOF();
}

// Under a quick fade the couple sits down side by side: the player avatar
// at child 1 of the stage root, the partner at child 2.
bc::Sequence Woman::waitTosit() {
    co_await bc::wait(2);
    GM->ImageFade();
    co_await bc::wait(1);
    bc::GameObject* player = GM->playerAvatar();
    bc::GameObject* partner = GM->partner();
    if (bc::GameObject* seat = GM->stageChild(1)) placeAt(*player, *seat);
    if (bc::GameObject* seat = GM->stageChild(2)) placeAt(*partner, *seat);
    setPartEnabled<bc::NavAgent>(partner, false);
    setBools(animatorHeldBy(partner, "walkingPlayer"), {{"walk", false}, {"sit", true}});
    holdCupPose(ownAnimator(player), true);
    co_await bc::wait(2.5);
    holdCupPose(ownAnimator(player), false);
    GM->Success = true;
    dropGoal();
}

// ---- one-step operations ----

void Woman::playersPosition() {
    if (!g) return;
    show(g->child(0), true);
    show(g->child(1), true);
}

void Woman::playerOf() {
    show(GM->playerAvatar(), false);
    show(GM->partner(), false);
}

void Woman::playerOn() {
    show(GM->playerAvatar(), true);
    show(GM->partner(), true);
}

void Woman::OffAnim() { setBools(anim, {{"Pick", false}}); }

// The end of a walk-through stop: the controls come back and the couple
// follows on again behind the dealer.
void Woman::walkOnTogether() {
    GM->inDialogue = false;
    show(GM->joystick, true);
    coupleAgentsOn();
    GM->familyScripts.setEnabled(GM->partner(), FamilyScript::FollowPlayer, true);
    GM->familyScripts.setEnabled(GM->playerAvatar(), FamilyScript::FollowPlayer, true);
    setBools(followerAnimator(GM->playerAvatar()), {{"walk", true}});
    setBools(followerAnimator(GM->partner()), {{"walk", true}});
    endStop();
}
