/*
 * Execute switches two lists of scene objects on and off, skipping null entries. Hiding runs
 * second, so an object in both lists ends up inactive.
 */
#include "world/EnableDisableObjects.h"

#include "platform/Engine.h"
#include "platform/MinimapMarker.h"

void EnableDisableObjects::inspect(bc::FieldList& in) {
    in.refs("EnableObjects", EnableObjects);
    in.refs("DisableObjects", DisableObjects);
    in.field("IsSuccess", IsSuccess);
    in.field("IsIk", IsIk);
}

const bc::OperationTable& EnableDisableObjects::operations() const {
    static const auto table = bc::makeOperations<EnableDisableObjects>({
        {"Execute", &EnableDisableObjects::Execute},
    });
    return table;
}

void EnableDisableObjects::Execute() {
    for (bc::GameObject* o : EnableObjects)
        if (o) o->setActive(true);
    for (bc::GameObject* o : DisableObjects) {
        if (o) o->setActive(false);
        // The marker is looked up on each pass, after the null check on the entry, so an empty
        // DisableObjects leaves it in place.
        if (auto* marker = gameObject().getComponent<bc::MinimapMarker>()) engine().destroy(marker);
    }
}
