#pragma once
// A car driving itself along the navigation path to `desti` (the ice-cream
// van on the park's service lane).
#include "platform/Component.h"

namespace bc {
class GameObject;
class NavAgent;
}  // namespace bc

class CarWalk : public bc::Behaviour {
public:
    BC_COMPONENT(CarWalk, bc::Behaviour)
    unsigned hooks() const override { return kUpdate; }
    void inspect(bc::FieldList& in) override;

    bc::NavAgent* Agent = nullptr;
    bc::GameObject* desti = nullptr;

    void update() override;
};
