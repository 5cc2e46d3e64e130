#pragma once
// Parametric parts: boxes (straight or tapered), prisms along an axis and
// low balls, each added to a primitive in one colour on one joint.
#include "Draft.h"

namespace bc::modelgen {

struct Paint {
    DraftPrimitive* into = nullptr;
    glm::vec4 color{1.0f};
    int joint = 0;
};

// A box centred at `centre`; `size` is its full extent.
void box(const Paint& paint, Vec3 centre, Vec3 size);
// A box whose bottom face is `bottom` (x, z) wide and top face `top`,
// standing `height` tall on `base` (the middle of its bottom face).
void taperedBox(const Paint& paint, Vec3 base, glm::vec2 bottom, glm::vec2 top, float height);
// A prism of `sides` sides around an axis (0 x, 1 y, 2 z), centred.
void prism(const Paint& paint, Vec3 centre, float radius, float length, int axis, int sides);
// A low ball of the given radii.
void ball(const Paint& paint, Vec3 centre, Vec3 radii, int rings = 4, int segments = 8);

// sRGB 0..255 to the linear colour glTF stores.
glm::vec4 rgb(int r, int g, int b, float alpha = 1.0f);

}  // namespace bc::modelgen
