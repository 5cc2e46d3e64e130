#pragma once
// What the errand triggers share (the lift, the two bank-card spots, the
// cash machine, the shop counter, the trolley): a trigger object with the
// director in `GM` that reacts to the collider of one tag entering it, and
// removes itself as part of its reaction, so it fires once per stage. Until
// its object is gone at the end of the frame a second entry (another
// collider in the same physics step) is ignored. Reactions run only while
// the script is enabled; the physics reports contacts to disabled scripts
// too.
#include <string>
#include <utility>

#include "platform/Component.h"

class GameManager;

namespace bc {
class Collider;
}

class ErrandTrigger : public bc::Behaviour {
public:
    BC_COMPONENT_TYPE(ErrandTrigger, bc::Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(bc::FieldList& in) override;

    GameManager* GM = nullptr;

    void onTriggerEnter(bc::Collider& other) override;

protected:
    explicit ErrandTrigger(std::string tag) : tag_(std::move(tag)) {}
    // The trigger's own steps, run once when the tagged collider enters.
    virtual void react() = 0;

    void joystickOff();
    // Destroys the trigger's object (at the end of the frame).
    void removeSelf();

private:
    std::string tag_;
};
