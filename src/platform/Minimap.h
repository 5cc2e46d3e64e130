#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace bc {

class MinimapMarker;
class Transform;

// The minimap: a top view centred on the tracked player transform, showing
// the shown markers of the scene. zoom is the number of map pixels per
// metre.
class Minimap : public Behaviour {
public:
    BC_COMPONENT(Minimap, Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(FieldList& in) override;

    Transform* player() const { return player_; }
    void setPlayer(Transform* player) { player_ = player; }
    float zoom() const { return zoom_; }
    void setZoom(float pixelsPerMetre) { zoom_ = pixelsPerMetre; }

    // The markers the map shows now, in creation order.
    std::vector<MinimapMarker*> shownMarkers() const;
    // A world position as a map offset from the centre, in map pixels: +x
    // to the east (+X), +y to the south (-Z), as the screen's y goes down.
    Vec2 toMap(Vec3 world) const;

private:
    Transform* player_ = nullptr;
    float zoom_ = 2.0f;
};

}  // namespace bc
