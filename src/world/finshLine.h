#pragma once
// A finish line that ends a walk: when the steered avatar (tag "Player")
// steps over it, it stops the stick and, by stage, places the avatar,
// turns the couple to the one they pay, and runs the paying sequence, at
// whose end the stage succeeds and the line removes itself. In stages
// without a finish reaction (0, 5, 9, 11 to 14) the line does nothing and
// stays. Its sequences end early when the line is destroyed or hidden.
#include "platform/Component.h"
#include "platform/Sequence.h"

class GameManager;

namespace bc {
class Collider;
}

class finshLine : public bc::Behaviour {
public:
    BC_COMPONENT(finshLine, bc::Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(bc::FieldList& in) override;
    const bc::OperationTable& operations() const override;

    GameManager* GM = nullptr;

    void onTriggerEnter(bc::Collider& other) override;

    // The partner turns to foundedPerson.target, the player avatar to Woman.target.
    void lookTOtarget();
    // The couple stands ready to pay; the sequence for the stage follows.
    void look();

    bc::Sequence wait2();
    bc::Sequence wait_thirdLevel();   // the partner pays
    bc::Sequence wait_secondLevel();  // stage 2: the avatar hands over, the partner pays

    // Whether the stage pays at the line (3, 4, 6, 7, 8, 10).
    static bool paysAtLine(int stage);

private:
    void stopWalking();
    void setPayer(bool stand, bool calculate, bool give);
    void succeed();
};
