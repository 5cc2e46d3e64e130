#pragma once
// The one shared direction arrow (stage 3's walk): a later copy destroys
// its own object. Every frame it turns to face its target while that is
// set and not destroyed; the goals carrying AssignArrow hand it on.
#include "platform/Component.h"

namespace bc {
class Transform;
}

class ArrowDirection : public bc::Behaviour {
public:
    BC_COMPONENT(ArrowDirection, bc::Behaviour)
    unsigned hooks() const override { return kUpdate; }
    void inspect(bc::FieldList& in) override;

    bc::Transform* target = nullptr;

    // The live shared arrow, or nullptr.
    static ArrowDirection* instance;

    // Whether the target is set and its object not yet destroyed (a goal
    // consumed this frame still counts until the end of the frame).
    bool hasLiveTarget() const;

    void update() override;

protected:
    void awake() override;
    void onDestroy() override;
};
