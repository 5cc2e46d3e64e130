#pragma once
// The ball of the ball play: its navigation agent rolls it to waypoint
// `posCount`; each time a child catches up (AIChildControl) it goes on to
// the next one, 0, 1, 2, 3 and back to 0. A posCount above 3 from the
// scene also wraps to 0 at the next catch.
#include <vector>

#include "platform/Component.h"

namespace bc {
class NavAgent;
class Transform;
}  // namespace bc

class AiBallFollow : public bc::Behaviour {
public:
    BC_COMPONENT(AiBallFollow, bc::Behaviour)
    unsigned hooks() const override { return kStart; }
    void inspect(bc::FieldList& in) override;
    const bc::OperationTable& operations() const override;

    bc::NavAgent* agent = nullptr;         // on the object or below it, found at start
    std::vector<bc::Transform*> target;    // the waypoints; the cycle uses 0 to 3
    int posCount = 0;                      // the current waypoint

    void start() override;
    // Sends the ball to the next waypoint of the cycle.
    void SetNewTarget();

private:
    void sendToWaypoint();
};
