#pragma once
// A trigger band where the couple talk about calling the dealer. It reacts
// to the partner's capsule (tag "woman") each time it enters: the joystick
// goes, the dialogue panel shows the talk line by line, and at the end the
// panel is shown again together with child 1 of the stage root, which
// carries on (its content hands the joystick back). The talk runs on this
// component, so the dialogue skip button does not stop it.
#include "platform/Component.h"

class GameManager;

class TalkforHouse : public bc::Behaviour {
public:
    BC_COMPONENT(TalkforHouse, bc::Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(bc::FieldList& in) override;

    GameManager* GM = nullptr;

    void onTriggerEnter(bc::Collider& other) override;

private:
    bc::Sequence talk();
};
