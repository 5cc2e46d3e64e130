#pragma once
// The first-visit hint of the level selection. It shows until the player closes it
// once; the choice is stored, and the menu's reset keeps it.
#include "platform/Component.h"

namespace bc {
class GameObject;
}

class OnBoardCr : public bc::Behaviour {
public:
    BC_COMPONENT(OnBoardCr, bc::Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(bc::FieldList& in) override;
    const bc::OperationTable& operations() const override;

    bc::GameObject* mainPanel = nullptr;  // the screen's panel under the overlay (left as it is)
    bc::GameObject* onBoard = nullptr;    // the overlay

    void OnBoardingCr();     // shows the overlay (the screen calls it while "OnBoardCR" is absent)
    void OnBoardingCroff();  // close button: stores "OnBoardCR" = 1 and hides the overlay
};
