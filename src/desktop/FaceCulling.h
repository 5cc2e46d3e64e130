#pragma once
#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace bc::desktop {

// A static model's triangles made safe to draw with back faces culled
// (which halves what a software rasteriser sets up and shades): every
// closed piece, whose edges each meet a neighbour running the other way,
// is wound to face outwards (counter-clockwise seen from outside, in
// right-handed model space), and every other triangle (an open strip, a
// crack drawn on a wall, a flat closed pair) gets a reversed copy, so it
// shows from both sides as it did without culling. The generator's
// winding does not matter: the lit shader turns each face to the eye.
// Positions closer than a tenth of a millimetre count as one corner.
std::vector<std::uint32_t> oneSidedIndices(const std::vector<Vec3>& positions, const std::vector<std::uint32_t>& indices);

// Whether GL_BACK culls the back faces of outward-wound triangles drawn
// with this view-projection and world matrix (else GL_FRONT does): the
// projective divide keeps orientation only where the matrices' product
// has a positive determinant, and GL's counter-clockwise front is seen
// from the other side of that.
inline bool cullsBack(const glm::mat4& viewProjection, const glm::mat4& world) {
    return glm::determinant(viewProjection) * glm::determinant(glm::mat3(world)) < 0.0f;
}

}  // namespace bc::desktop
