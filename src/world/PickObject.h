#pragma once
// The player avatar's pick-ups. Both player avatars carry this script; the
// steered one walks into the stage's pick-up spots, tagged:
//   "Pick"          a lift: the item goes from where it lies into the hands
//                   and on to its place (the spot's HandObjects); the
//                   avatar's own lift button Pick_Button runs Pick;
//   "Pickobject"    pick up and carry (PickBtn / PickBtn1 run PickObjects);
//   "PickAnimation" a short handling animation at the spot (PickAnimBtn /
//                   PickAnimBtn1 run PickAnimationObject);
//   "Chat"          step up to someone: placed at the spot, the talk
//                   button discubtn comes up.
// Entering a spot remembers it in Other_Object, stops the stick and shows
// the button; the button's sequence plays the pick-up and hands the stage
// on. A spot's EnableDisableObjects (shown and hidden objects, IsIk for the
// carrying pose, IsSuccess to complete the stage) and HandObjects describe
// what the pick-up does.
//
// Which pair's animator (Anim / Anim1) and hand item a lift uses follows the
// settings "car1"/"car2" (pair 0 only for "car1" = 1 and "car2" = 0), while
// the buttons shown follow the director's pair index `pno`. Reactions run
// only while the script is enabled.
#include "platform/Component.h"
#include "platform/Sequence.h"

class GameManager;

namespace bc {
class Animator;
class Collider;
class GameObject;
}  // namespace bc

class PickObject : public bc::Behaviour {
public:
    BC_COMPONENT(PickObject, bc::Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(bc::FieldList& in) override;
    const bc::OperationTable& operations() const override;

    GameManager* GM = nullptr;
    bc::Animator* Anim = nullptr;             // pair 0's player avatar's animator
    bc::Animator* Anim1 = nullptr;            // pair 1's player avatar's animator
    bc::GameObject* Pick_Button = nullptr;    // the lift button shown at a "Pick" spot
    bc::GameObject* Other_Object = nullptr;   // the spot currently offered

    void onTriggerEnter(bc::Collider& other) override;
    void onTriggerExit(bc::Collider& other) override;

    // Button operations; each starts the sequence of the same name with _Delay.
    // Pick does nothing while no "Pick" spot is remembered.
    void Pick();
    void PickObjects();
    void PickAnimationObject();

    bc::Sequence Pick_Delay();
    bc::Sequence PickObject_Delay();
    bc::Sequence PickAnimationObject_Delay();

    // True for pair 0 by the settings ("car1" = 1 and "car2" = 0).
    bool playsPair0() const;

private:
    void offer(bc::GameObject& spot, bc::Collider& volume);
    bc::Animator* pairAnimator() const;
};
