#pragma once
// Sits on the goals the shared arrow is to point at: every frame, while the
// shared arrow still has a live target, this object becomes its target. So
// the goal shown by a reaction takes the arrow over in the frame its
// predecessor is consumed (the consumed goal still exists until the end of
// that frame); once the arrow's target is gone, nobody takes it over.
#include "platform/Component.h"

class AssignArrow : public bc::Behaviour {
public:
    BC_COMPONENT(AssignArrow, bc::Behaviour)
    unsigned hooks() const override { return kUpdate; }

    void update() override;
};
