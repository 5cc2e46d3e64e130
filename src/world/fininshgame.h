#pragma once
// The hand-over finish: when the steered avatar (tag "Player") steps on it,
// in any stage, it stops the stick, puts the avatar on the spot, plays the
// "pass" hand-over while the prop (stage-root child 1) disappears, then
// gives the stick back, removes itself and advances the checkpoint list.
#include "platform/Component.h"
#include "platform/Sequence.h"

class GameManager;

namespace bc {
class Collider;
}

class fininshgame : public bc::Behaviour {
public:
    BC_COMPONENT(fininshgame, bc::Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(bc::FieldList& in) override;
    const bc::OperationTable& operations() const override;

    GameManager* GM = nullptr;

    void onTriggerEnter(bc::Collider& other) override;
    bc::Sequence placecleaner();
};
