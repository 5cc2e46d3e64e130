#pragma once
// The partner's pick-ups. Both partners carry this script; a spot shown
// around the standing partner (or one he walks into) offers him a job:
//   "PhoneCall"     the spot is consumed, the list advanced, the call
//                   button Callbtn comes up;
//   "Pickobject"    pick up and carry (PickBtn / PickBtn1, bound to his
//                   PickObject in the stages that use it);
//   "PickAnimation" play the PickAnimation clip at the spot (PickAnimBtn /
//                   PickAnimBtn1, bound to his PickAnimationObject);
//   "Chat"          placed at the spot, the talk button discubtn.
// Each stops him first: his FollowPlayer off, the stick off, "walk" and
// "run" off on his follower animator. Unlike the player avatar's reactions
// these leave the spot's volume in place. The buttons follow the director's
// pair index `pno`. Reactions run only while the script is enabled.
#include <string>

#include "platform/Component.h"
#include "platform/Sequence.h"

class GameManager;

namespace bc {
class Collider;
class GameObject;
}  // namespace bc

class OnTriggerotherObject : public bc::Behaviour {
public:
    BC_COMPONENT(OnTriggerotherObject, bc::Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(bc::FieldList& in) override;
    const bc::OperationTable& operations() const override;

    GameManager* GM = nullptr;
    bc::GameObject* OtherObject = nullptr;  // the spot currently offered
    // The clip whose name is the animator state played at a "PickAnimation" spot.
    std::string PickAnimation;

    void onTriggerEnter(bc::Collider& other) override;

    // Button operations; each starts the sequence of the same name with _Delay.
    void PickObject();
    void PickAnimationObject();

    bc::Sequence PickObject_Delay();
    bc::Sequence PickAnimationObject_Delay();

private:
    void stopPartner();
};
