#include "desktop/PropFit.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace bc::desktop {
namespace {

constexpr float kFlat = 1e-4f;

// The matrix that takes box `from` onto box `to`, keeping the size (and
// the base) on an axis where either is flat. `axisScale` is the world's
// scale on each axis, so a kept size is kept in metres.
glm::mat4 boxOnto(const Bounds& from, const Bounds& to, Vec3 axisScale) {
    Vec3 scale, offset;
    for (int a = 0; a < 3; ++a) {
        const float source = from.hi[a] - from.lo[a], target = to.hi[a] - to.lo[a];
        if (source < kFlat || target < kFlat) {
            scale[a] = axisScale[a] > kFlat ? 1.0f / axisScale[a] : 1.0f;
            offset[a] = a == 1 ? to.lo[a] - from.lo[a] * scale[a] : (to.lo[a] + to.hi[a]) * 0.5f - (from.lo[a] + from.hi[a]) * 0.5f * scale[a];
        } else {
            scale[a] = target / source;
            offset[a] = to.lo[a] - from.lo[a] * scale[a];
        }
    }
    return glm::scale(glm::translate(glm::mat4(1.0f), offset), scale);
}

Vec3 columnLengths(const glm::mat4& m) {
    return {glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))};
}

glm::mat4 unscaled(const glm::mat4& m) {
    glm::mat4 r(1.0f);
    const Vec3 lengths = columnLengths(m);
    for (int c = 0; c < 3; ++c) r[c] = lengths[c] > 0 ? m[c] / lengths[c] : glm::vec4(0);
    r[3] = m[3];
    return r;
}

// Copies keep their own size within this; past it, whole copies at their
// own size are ended by one cut short.
constexpr float kMostStretch = 0.10f;

// The lengths, as shares of `length` from its start, of the copies of a
// repeat `own` long along it: as many equal ones as come nearest when that
// stretches them by no more than kMostStretch, else the whole ones that fit
// and a shorter one for the rest.
std::vector<float> shares(float length, float own) {
    if (own <= kFlat || length <= kFlat) return {1.0f};
    const int nearest = std::max(1, static_cast<int>(std::lround(length / own)));
    if (std::abs(length / (own * static_cast<float>(nearest)) - 1.0f) <= kMostStretch)
        return std::vector<float>(static_cast<std::size_t>(nearest), 1.0f / static_cast<float>(nearest));
    const int whole = static_cast<int>(std::floor(length / own));
    std::vector<float> out(static_cast<std::size_t>(whole), own / length);
    out.push_back(1.0f - static_cast<float>(whole) * own / length);
    return out;
}

void tile(const glm::mat4& shapeWorld, const Bounds& unit, const Bounds& model, std::vector<glm::mat4>& out) {
    const Vec3 scale = columnLengths(shapeWorld);
    const Vec3 size = (unit.hi - unit.lo) * scale;
    const int axis = size.x >= size.z ? 0 : 2;
    // Along Z the model's X is turned onto the box's Z.
    const glm::mat4 turn = axis == 0 ? glm::mat4(1.0f) : glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), Vec3(0, 1, 0));
    const Bounds turned = worldBounds(turn, model);
    // A flat shape (a floor) is tiled across its other level side too; a
    // tall wall is storeys of the panel.
    const bool flat = size.y < kFlat;
    const int other = flat ? 2 - axis : 1;
    const std::vector<float> along = shares(size[axis], model.hi.x - model.lo.x);
    const std::vector<float> across = shares(size[other], turned.hi[other] - turned.lo[other]);
    const float length = unit.hi[axis] - unit.lo[axis], height = unit.hi[other] - unit.lo[other];
    float up = 0;
    for (float rise : across) {
        float on = 0;
        for (float step : along) {
            Bounds part = unit;
            part.lo[axis] = unit.lo[axis] + length * on;
            part.hi[axis] = unit.lo[axis] + length * (on + step);
            if (height > kFlat) {
                part.lo[other] = unit.lo[other] + height * up;
                part.hi[other] = unit.lo[other] + height * (up + rise);
            }
            out.push_back(shapeWorld * boxOnto(turned, part, scale) * turn);
            on += step;
        }
        up += rise;
    }
}

}  // namespace

Bounds unitBounds(MeshRenderer::Shape shape) {
    switch (shape) {
        case MeshRenderer::Shape::Plane: return {{-5, 0, -5}, {5, 0, 5}};
        case MeshRenderer::Shape::Capsule:
        case MeshRenderer::Shape::Cylinder: return {{-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}};
        default: return {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
    }
}

void fitProp(models::Fit fit, const glm::mat4& shapeWorld, const Bounds& unit, const Bounds& model,
             std::vector<glm::mat4>& out) {
    switch (fit) {
        case models::Fit::Box: out.push_back(shapeWorld * boxOnto(model, unit, columnLengths(shapeWorld))); return;
        case models::Fit::Native: {
            const Vec3 base = Vec3(shapeWorld * glm::vec4(0, unit.lo.y, 0, 1));
            glm::mat4 m = unscaled(shapeWorld);
            m[3] = glm::vec4(base, 1.0f);
            out.push_back(glm::translate(m, Vec3(0, -model.lo.y, 0)));
            return;
        }
        case models::Fit::Tile: tile(shapeWorld, unit, model, out); return;
    }
}

Bounds worldBounds(const glm::mat4& world, const Bounds& local) {
    Bounds b{Vec3(1e30f), Vec3(-1e30f)};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 p((corner & 1) ? local.hi.x : local.lo.x, (corner & 2) ? local.hi.y : local.lo.y,
                     (corner & 4) ? local.hi.z : local.lo.z);
        const Vec3 w = Vec3(world * glm::vec4(p, 1.0f));
        b.lo = glm::min(b.lo, w);
        b.hi = glm::max(b.hi, w);
    }
    return b;
}

bool roofCutAway(const Bounds& roof, Vec3 eye, Vec3 forward) { return models::roofLeftOut(roof.lo, roof.hi, eye, forward); }

}  // namespace bc::desktop
