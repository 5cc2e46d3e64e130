/*
 * Steps an index through a list of waypoints and sends the agent to the chosen one; start and
 * SetNewTarget both go through sendToWaypoint, which does the checking.
 */
#include "characters/AiBallFollow.h"

#include <string>

#include "platform/Engine.h"
#include "platform/NavAgent.h"

void AiBallFollow::inspect(bc::FieldList& in) {
    in.ref("agent", agent);
    in.refs("target", target);
    in.field("posCount", posCount);
}

const bc::OperationTable& AiBallFollow::operations() const {
    static const auto table = bc::makeOperations<AiBallFollow>({
        {"SetNewTarget", &AiBallFollow::SetNewTarget},
    });
    return table;
}

void AiBallFollow::start() {
    agent = gameObject().getComponentInChildren<bc::NavAgent>();
    if (!agent) {
        engine().log().warning("AiBallFollow on " + gameObject().name() + " has no navigation agent; the ball stays");
        return;
    }
    agent->updateRotation = false;
    agent->updatePosition = true;
    sendToWaypoint();
}

void AiBallFollow::SetNewTarget() {
    // The wrap is fixed and does not depend on the list's size: 2 gives 3, and 3 gives 0.
    posCount = posCount > 2 ? 0 : posCount + 1;
    sendToWaypoint();
}

void AiBallFollow::sendToWaypoint() {
    if (!agent) return;
    // With two waypoints listed, posCount 2 only logs a warning and sets no new destination; later
    // calls still count on through 3 to 0.
    bool known = posCount >= 0 && posCount < static_cast<int>(target.size()) && target[posCount];
    if (!known) {
        engine().log().warning("AiBallFollow on " + gameObject().name() + ": no waypoint " + std::to_string(posCount) +
                               " (the scene gives " + std::to_string(target.size()) + ")");
        return;
    }
    agent->setDestination(target[posCount]->position());
}
