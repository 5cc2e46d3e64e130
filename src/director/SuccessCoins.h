#pragma once
// The coins a stage gave, written on the success panel as it comes up: the
// director's running Score rises as coin goals pay out and as the panel
// gives its reward; every rise since the stage loaded is counted, what the
// stage charges is not. Sits on an object that stays active (the panels'
// canvas), since the panel itself is hidden while the coins come in.
#include "platform/Component.h"

namespace bc {
class Text;
}  // namespace bc

class GameManager;

class SuccessCoins : public bc::Behaviour {
public:
    BC_COMPONENT(SuccessCoins, bc::Behaviour)
    unsigned hooks() const override { return kUpdate; }
    void inspect(bc::FieldList& in) override;

    GameManager* director = nullptr;
    bc::Text* label = nullptr;  // on the success panel; empty while nothing was won
    int won = 0;

    void update() override;

private:
    int last_ = 0;
    bool counting_ = false;
};
