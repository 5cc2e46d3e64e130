#pragma once
// The main menu's first-visit hint. It shows until the player closes it
// once; the choice is stored, and the menu's reset keeps it.
#include "platform/Component.h"

namespace bc {
class GameObject;
}

class OnBoardMm : public bc::Behaviour {
public:
    BC_COMPONENT(OnBoardMm, bc::Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(bc::FieldList& in) override;
    const bc::OperationTable& operations() const override;

    bc::GameObject* onBoard = nullptr;  // the overlay

    void OnBoardingM();     // shows the overlay (the menu calls it while "OnBoardMM" is absent)
    void OnBoardingMoff();  // close button: stores "OnBoardMM" = 1 and hides the overlay
};
