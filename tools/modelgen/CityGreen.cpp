// Trees, hedges and bushes, and the park's pond (its benches, fountain,
// flower beds and playground are the furniture family's).
#include <cmath>

#include "CityParts.h"

namespace bc::modelgen {
namespace {

const glm::vec4 kBark = rgb(110, 75, 45), kLeaf = rgb(70, 150, 60), kLeafDark = rgb(50, 120, 50);
const glm::vec4 kStone = rgb(180, 176, 168), kWater = rgb(70, 150, 200);

// A round street tree 5.5 m tall with a crown 3.6 m across.
Draft roundTree() {
    Draft d = staticModel("city_tree");
    taperedBox(inMesh(d, kBark), {0, 0, 0}, {0.42f, 0.42f}, {0.28f, 0.28f}, 2.6f);
    ball(inMesh(d, kLeafDark), {0, 3.5f, 0}, {1.8f, 1.45f, 1.8f}, 4, 8);
    ball(inMesh(d, kLeaf), {0.5f, 4.3f, 0.3f}, {1.25f, 1.2f, 1.25f}, 4, 8);
    ball(inMesh(d, kLeaf), {-0.6f, 4.0f, -0.4f}, {1.1f, 1.0f, 1.1f}, 4, 8);
    return d;
}

// A conifer 6 m tall: three tiers of green on a short trunk.
Draft coneTree() {
    Draft d = staticModel("city_tree_cone");
    taperedBox(inMesh(d, kBark), {0, 0, 0}, {0.34f, 0.34f}, {0.24f, 0.24f}, 1.2f);
    const glm::vec4 green = rgb(40, 110, 70);
    taperedBox(inMesh(d, green), {0, 0.9f, 0}, {2.6f, 2.6f}, {0.9f, 0.9f}, 2.0f);
    taperedBox(inMesh(d, rgb(50, 125, 78)), {0, 2.5f, 0}, {2.0f, 2.0f}, {0.6f, 0.6f}, 1.9f);
    taperedBox(inMesh(d, green), {0, 4.0f, 0}, {1.3f, 1.3f}, {0.02f, 0.02f}, 2.0f);
    return d;
}

// Four metres of hedge 1.1 m tall and 0.8 m deep, tiled along its X.
Draft hedge() {
    Draft d = staticModel("city_hedge");
    box(inMesh(d, kLeafDark), {0, 0.5f, 0}, {4.0f, 1.0f, 0.8f});
    for (float x : {-1.0f, 1.0f}) ball(inMesh(d, kLeaf), {x, 1.0f, 0}, {0.95f, 0.1f, 0.38f}, 3, 6);
    return d;
}

// A round bush with a few flowers, 1.2 m across and a metre tall.
Draft bush() {
    Draft d = staticModel("city_bush");
    ball(inMesh(d, kLeaf), {0, 0.5f, 0}, {0.6f, 0.5f, 0.6f}, 4, 8);
    const glm::vec4 petals[] = {rgb(240, 90, 120), rgb(250, 220, 80), rgb(250, 250, 250)};
    for (int i = 0; i < 6; ++i) {
        const float a = 1.047f * static_cast<float>(i);
        ball(inMesh(d, petals[i % 3]), {0.48f * std::cos(a), 0.6f + 0.12f * static_cast<float>(i % 2), 0.48f * std::sin(a)},
             {0.09f, 0.07f, 0.09f}, 2, 5);
    }
    return d;
}

// The pond: water 8 m across in a ring of stones, reeds and lily pads.
Draft pond() {
    Draft d = staticModel("city_pond");
    prism(inMesh(d, kWater), {0, 0.02f, 0}, 4.0f, 0.04f, 1, 20);
    for (int i = 0; i < 20; ++i) {
        const float a = 0.314f * static_cast<float>(i);
        ball(inMesh(d, i % 3 ? kStone : rgb(160, 156, 150)), {4.05f * std::cos(a), 0.14f, 4.05f * std::sin(a)},
             {0.35f, 0.14f, 0.3f}, 3, 6);
    }
    for (int i = 0; i < 7; ++i) {
        const float a = 2.2f + 0.16f * static_cast<float>(i);
        box(inMesh(d, rgb(90, 130, 50)), {3.5f * std::cos(a), 0.5f, 3.5f * std::sin(a)}, {0.05f, 1.0f, 0.05f});
        box(inMesh(d, rgb(120, 80, 40)), {3.5f * std::cos(a), 0.95f, 3.5f * std::sin(a)}, {0.08f, 0.2f, 0.08f});
    }
    for (const Vec3 pad : {Vec3(1, 0.045f, 1.5f), Vec3(-1.5f, 0.045f, 0.5f), Vec3(0.5f, 0.045f, -2)})
        prism(inMesh(d, rgb(60, 140, 60)), pad, 0.35f, 0.01f, 1, 8);
    return d;
}

}  // namespace

std::vector<Draft> buildGreen() {
    return {roundTree(), coneTree(), hedge(), bush(), pond()};
}

}  // namespace bc::modelgen
