#pragma once
#include "desktop/WorldRenderer.h"

namespace bc {
class Engine;
class Transform;
}  // namespace bc

namespace bc::desktop {

// The view of the scene's active camera for a viewport of the given size in
// pixels; a scene without a camera is seen from above and behind the origin.
View cameraView(const Engine& engine, int width, int height);

// A view straight down onto `centre`, `metresWide` across, with screen-up
// to the north (+Z): the minimap.
View topDownView(Vec3 centre, float metresWide, float metresHigh, int width, int height);

// The view matrix of an eye at a transform's pose (engine space).
glm::mat4 viewFromPose(Vec3 position, Quat rotation);

}  // namespace bc::desktop
