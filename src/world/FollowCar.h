#pragma once
// The car's goal reactions: the car's object carries this script, and the
// goals of a drive are triggers across the carriageway or over a parking
// bay. Tags are tested in the fixed order of reactionTable(), each on the
// same goal. A goal at which the car stops sets the car's drag to 10, so
// it coasts to a halt. Reactions run only while the script is enabled.
#include <span>
#include <string_view>

#include "platform/Component.h"
#include "platform/Sequence.h"

class GameManager;

namespace bc {
class Collider;
class GameObject;
}  // namespace bc

class FollowCar : public bc::Behaviour {
public:
    BC_COMPONENT(FollowCar, bc::Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(bc::FieldList& in) override;

    GameManager* GM = nullptr;

    void onTriggerEnter(bc::Collider& other) override;

    // The car's one-second coin flash on the director's coinColection.
    bc::Sequence CoinFlash();

    struct Reaction {
        std::string_view tag;
        void (FollowCar::*react)(bc::GameObject& goal);
    };
    static std::span<const Reaction> reactionTable();

    static constexpr float kStopDrag = 10.0f;

private:
    void piks(bc::GameObject& goal);
    void coinCollection(bc::GameObject& goal);
    void place(bc::GameObject& goal);
    void leavePark(bc::GameObject& goal);
    void leave(bc::GameObject& goal);
    void coast();
};
