#pragma once
// The script of the avatar the player steers through a quest stage. It sits
// on both player avatars, both partners and the dealer; the stage start-up
// and the camera switches enable, disable or destroy it so that it is live
// on whoever walks into the stage's goals. When that avatar walks into a
// goal (a tagged trigger), the reaction for the goal's tag runs at once:
// it advances the checkpoint list, shows the next action button, starts a
// cutscene or a guided stop, grants coins, or ends the stage through the
// director's Success flag. Every reaction acts on the chosen couple through
// the director, whichever avatar carries the script.
//
// Reactions run only while the script is enabled (the physics reports
// trigger contacts to disabled scripts too). The tags are tested in the
// fixed order of reactionTable(), each on the same goal, reading its tag
// afresh, so a goal retagged "Untagged" by one reaction is ignored by the
// rest and by any other avatar touching it in the same frame.
#include <span>
#include <string_view>

#include "director/ScriptLinks.h"
#include "platform/Component.h"
#include "platform/Sequence.h"

class GameManager;

namespace bc {
class Animator;
class Collider;
class GameObject;
class Transform;
}  // namespace bc

class Woman : public bc::Behaviour, public HoldsAnimator {
public:
    BC_COMPONENT(Woman, bc::Behaviour)
    unsigned hooks() const override { return kStart; }
    void inspect(bc::FieldList& in) override;
    const bc::OperationTable& operations() const override;
    bc::Animator* heldAnimator() const override { return anim; }

    GameManager* GM = nullptr;
    bc::Transform* target = nullptr;  // faced when a finish line stops the avatar
    bc::GameObject* g = nullptr;      // the goal of the current stop or finish
    bc::Animator* anim = nullptr;     // the avatar's own animator

    void start() override;
    void onTriggerEnter(bc::Collider& other) override;

    // The one-second coin flash: the director's coinColection1 shown, then hidden.
    bc::Sequence CoinCollection();

    // The guided stops of a house tour (started by the goals "-1" to "3")
    // and the stage-13 seat (started by its "finsh"), in WomanStops.cpp:
    // the dealer shows the couple a room in a few timed lines on the
    // dialogue panel, then hands the walk back and reveals the next goal.
    bc::Sequence wait11();
    bc::Sequence wait0();
    bc::Sequence wait1();
    bc::Sequence wait2();
    bc::Sequence wait3();
    bc::Sequence sitOnChair();

    // The closing sequences that the scene's timelines start: the dealer's
    // closing question and the two sittings down. Each ends the stage.
    bc::Sequence waits();
    bc::Sequence playerSit();
    bc::Sequence waitTosit();

    // One-step operations the scene's timelines call: playerOf and playerOn
    // act on the played pair through the director (so any Woman may be
    // called), playersPosition on the current goal, OffAnim on this avatar.
    void playersPosition();  // shows children 0 and 1 of g
    void playerOf();         // hides the player avatar, then the partner
    void playerOn();         // shows the player avatar, then the partner
    void OffAnim();          // "Pick" false on anim

    // The stops whose couple stands at stand points, in the order of their
    // rows in the stand-point table (WomanStops.cpp).
    enum class Stand { Garden, Hall, Bedroom, BedroomAgain, Kitchen, Closing };
    // The stand point at that stop in that stage: the partner's (an even
    // child) or the player avatar's (the next one); nullptr when the scene
    // lacks it.
    bc::GameObject* standPoint(Stand stop, int stage, bool ofPlayerAvatar) const;

    // One row of the tag table: the goal tag and its reaction.
    struct Reaction {
        std::string_view tag;
        void (Woman::*react)(bc::GameObject& goal);
    };
    // The reactions in the order they are tested.
    static std::span<const Reaction> reactionTable();
    // The avatar names for which the "dealerTalk" goal opens the conversation.
    static bool opensDealerTalk(std::string_view avatarName);

private:
    void piks(bc::GameObject& goal);
    void coinCollection(bc::GameObject& goal);
    void plants(bc::GameObject& goal);
    void piksFirst(bc::GameObject& goal);
    void phoneCall(bc::GameObject& goal);
    void finsh(bc::GameObject& goal);
    void buycar(bc::GameObject& goal);
    void car(bc::GameObject& goal);
    void clu(bc::GameObject& goal);
    void bathDoor(bc::GameObject& goal);
    void stopMinus1(bc::GameObject& goal);
    void stop0(bc::GameObject& goal);
    void stop1(bc::GameObject& goal);
    void stop2(bc::GameObject& goal);
    void stop3(bc::GameObject& goal);
    void takeTea(bc::GameObject& goal);
    void passTea(bc::GameObject& goal);
    void dealerTalk(bc::GameObject& goal);
    void place(bc::GameObject& goal);

    // The stage finish, by stage, after the common steps.
    void finishOnFoot();          // stages 7, 10, 12
    void finishHidingAll();       // stage 4
    void finishHidingCouple();    // stage 6

    // Shared steps.
    void joystickOff();
    void markerOff(bc::GameObject& goal);
    void remember(bc::GameObject& goal);
    void hideMinimap();
    void startStop(bc::Sequence stop);

    // Steps of the timed sequences (WomanStops.cpp).
    void placeCouple(Stand stop);
    void say(const char* line);
    void showDialogue(bool shown);
    void coupleAgentsOn();
    void dropGoal();
    void endStop();
    void walkOnTogether();
};
