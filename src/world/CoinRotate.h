#pragma once
// A coin spinning about the vertical (its parent's upright axis) at
// `speed2` degrees per second, however it is tipped.
#include "platform/Component.h"

class CoinRotate : public bc::Behaviour {
public:
    BC_COMPONENT(CoinRotate, bc::Behaviour)
    unsigned hooks() const override { return kUpdate; }
    void inspect(bc::FieldList& in) override { in.field("speed2", speed2); }

    float speed2 = 160;

    void update() override;
};
