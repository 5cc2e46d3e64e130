#pragma once
// A cut-scene figure of one of the played couple: child 0 is its look for
// avatar pair 0, child 1 for pair 1. Whenever the figure comes into view it
// shows the look of the pair being played and hides the other, so the
// figures of a set always match the avatars the player chose.
#include "platform/Component.h"

class GameManager;

class PairDressing : public bc::Behaviour {
public:
    BC_COMPONENT(PairDressing, bc::Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(bc::FieldList& in) override;

    GameManager* GM = nullptr;  // the director, whose pno names the pair

    void onEnable() override;
};
