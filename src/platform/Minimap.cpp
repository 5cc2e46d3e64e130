/*
 * Selects the markers to draw and projects world positions onto the map around the player, or
 * around the world origin without a live one.
 */
#include "platform/Minimap.h"

#include "platform/Engine.h"
#include "platform/MinimapMarker.h"

namespace bc {

void Minimap::inspect(FieldList& in) {
    GameObject* player = player_ ? &player_->gameObject() : nullptr;
    in.ref("player", player);
    in.field("zoom", zoom_);
}

std::vector<MinimapMarker*> Minimap::shownMarkers() const {
    std::vector<MinimapMarker*> out;
    for (MinimapMarker* m : engine().findObjectsOfType<MinimapMarker>())
        if (m->isShown() && !m->isPendingDestroy()) out.push_back(m);
    return out;
}

Vec2 Minimap::toMap(Vec3 world) const {
    const Vec3 centre = player_ && !player_->gameObject().isDestroyed() ? player_->position() : Vec3(0);
    // With zoom 2 and the player at x 10, z 5, a point at x 13, z 9 maps to (6, -8).
    return Vec2(world.x - centre.x, -(world.z - centre.z)) * zoom_;
}

}  // namespace bc
