#pragma once
// Where the copies of a static model stand for the scene shape they
// replace, and when a roof is left out for the camera. Plain geometry:
// no GL, so it is tested without a window.
#include <vector>

#include "models/PropCast.h"
#include "platform/Math.h"
#include "platform/MeshRenderer.h"

namespace bc::desktop {

// An axis-aligned box.
struct Bounds {
    Vec3 lo{0.0f}, hi{0.0f};
};

// The unit primitive's own box (a plane is flat: its y range is empty).
Bounds unitBounds(MeshRenderer::Shape shape);

// The world matrices of the model's copies for a shape at `shapeWorld`.
// Box: the model's bounds fill the shape's box. Native: the model keeps
// its size and heading, its origin over the shape's centre and its lowest
// point on the shape's base. Tile: copies side by side along the box's
// longer level side (the model's X turned onto it), together filling the
// box, and rows of them up a wall's height, or across a flat shape's other
// level side (a floor's tiles): on each, as many as come nearest to the
// model's own size if that stretches them by 10 % at most, else the whole
// copies that fit at its own size and one cut short for the rest. On an
// axis where either box is flat, the model keeps its own size, from the base.
void fitProp(models::Fit fit, const glm::mat4& shapeWorld, const Bounds& unit, const Bounds& model,
             std::vector<glm::mat4>& out);

// The world box of `local` moved by `world`.
Bounds worldBounds(const glm::mat4& world, const Bounds& local);

// Whether a roof whose world box is `roof` is left out: the eye stands
// inside its footprint below its top, or looks down through its top.
bool roofCutAway(const Bounds& roof, Vec3 eye, Vec3 forward);

}  // namespace bc::desktop
