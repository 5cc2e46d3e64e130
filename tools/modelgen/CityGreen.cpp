// Trees, hedges, flowers and the park's pieces: its benches, fountain,
// pond and playground.
#include <cmath>

#include "CityParts.h"

namespace bc::modelgen {
namespace {

const glm::vec4 kBark = rgb(110, 75, 45), kLeaf = rgb(70, 150, 60), kLeafDark = rgb(50, 120, 50);
const glm::vec4 kStone = rgb(180, 176, 168), kWater = rgb(70, 150, 200), kWood = rgb(150, 100, 60);

// A round street tree 5.5 m tall with a crown 3.6 m across.
Draft roundTree() {
    Draft d = staticModel("city_tree");
    taperedBox(inMesh(d, kBark), {0, 0, 0}, {0.42f, 0.42f}, {0.28f, 0.28f}, 2.6f);
    ball(inMesh(d, kLeafDark), {0, 3.5f, 0}, {1.8f, 1.45f, 1.8f}, 5, 9);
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

// Two metres of hedge 1.1 m tall and 0.8 m deep, tiled along its X.
Draft hedge() {
    Draft d = staticModel("city_hedge");
    box(inMesh(d, kLeafDark), {0, 0.5f, 0}, {2.0f, 1.0f, 0.8f});
    for (float x : {-0.5f, 0.5f}) ball(inMesh(d, kLeaf), {x, 1.0f, 0}, {0.5f, 0.1f, 0.38f}, 3, 8);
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

// A flowering shrub of the grown park, 1.2 m across and 1.6 m tall.
Draft grownPlant() {
    Draft d = staticModel("city_grown_plant");
    taperedBox(inMesh(d, kBark), {0, 0, 0}, {0.16f, 0.16f}, {0.1f, 0.1f}, 0.5f);
    ball(inMesh(d, kLeaf), {0, 1.0f, 0}, {0.6f, 0.6f, 0.6f}, 4, 8);
    for (int i = 0; i < 8; ++i) {
        const float a = 0.785f * static_cast<float>(i);
        ball(inMesh(d, i % 2 ? rgb(250, 140, 190) : rgb(255, 235, 120)),
             {0.5f * std::cos(a), 1.05f + 0.25f * std::sin(a * 2), 0.5f * std::sin(a)}, {0.1f, 0.08f, 0.1f}, 2, 5);
    }
    return d;
}

// A raised bed of flowers 4 m by 2 m in a timber edge, 0.3 m high.
Draft flowerBed() {
    Draft d = staticModel("city_flower_bed");
    box(inMesh(d, kWood), {0, 0.12f, 0}, {4, 0.24f, 2});
    box(inMesh(d, rgb(95, 65, 40)), {0, 0.245f, 0}, {3.8f, 0.01f, 1.8f});
    const glm::vec4 petals[] = {rgb(240, 80, 100), rgb(250, 210, 60), rgb(170, 110, 220), rgb(250, 250, 250)};
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 3; ++j) {
            const Vec3 at{-1.5f + 0.5f * static_cast<float>(i), 0.25f, -0.55f + 0.55f * static_cast<float>(j)};
            box(inMesh(d, kLeaf), at + Vec3(0, 0.015f, 0), {0.1f, 0.03f, 0.1f});
            ball(inMesh(d, petals[(i + j) % 4]), at + Vec3(0, 0.035f, 0), {0.1f, 0.015f, 0.1f}, 2, 5);
        }
    return d;
}

// A park bench 1.8 m long, its seat 0.45 m high facing +Z, the back behind
// it; `facingX` turns it to face +X instead (long along Z).
Draft parkBench(const char* name, bool facingX) {
    Draft d = staticModel(name);
    auto part = [&](glm::vec4 colour, Vec3 centre, Vec3 size) {
        if (facingX) {
            centre = {centre.z, centre.y, -centre.x};
            size = {size.z, size.y, size.x};
        }
        box(inMesh(d, colour), centre, size);
    };
    const glm::vec4 iron = rgb(50, 55, 60);
    for (float x : {-0.75f, 0.75f}) {
        part(iron, {x, 0.21f, 0.15f}, {0.06f, 0.42f, 0.06f});
        part(iron, {x, 0.21f, -0.2f}, {0.06f, 0.42f, 0.06f});
        part(iron, {x, 0.62f, -0.24f}, {0.06f, 0.42f, 0.06f});
        part(iron, {x, 0.44f, -0.02f}, {0.06f, 0.05f, 0.48f});
    }
    for (int slat = 0; slat < 3; ++slat)
        part(kWood, {0, 0.45f, 0.17f - 0.15f * static_cast<float>(slat)}, {1.8f, 0.04f, 0.12f});
    for (int slat = 0; slat < 2; ++slat)
        part(kWood, {0, 0.62f + 0.16f * static_cast<float>(slat), -0.26f}, {1.8f, 0.12f, 0.04f});
    return d;
}

// The park's fountain: a round basin 3 m across and a metre high with a
// column and its bowl, water in both.
Draft fountain() {
    Draft d = staticModel("city_fountain");
    prism(inMesh(d, kStone), {0, 0.25f, 0}, 1.5f, 0.5f, 1, 16);
    prism(inMesh(d, kWater), {0, 0.45f, 0}, 1.32f, 0.02f, 1, 16);
    prism(inMesh(d, kStone), {0, 0.7f, 0}, 0.18f, 0.5f, 1, 8);
    prism(inMesh(d, kStone), {0, 0.9f, 0}, 0.5f, 0.12f, 1, 12);
    prism(inMesh(d, rgb(150, 210, 240)), {0, 0.97f, 0}, 0.12f, 0.06f, 1, 8);
    return d;
}

// The pond: water 8 m across in a ring of stones, reeds and lily pads.
Draft pond() {
    Draft d = staticModel("city_pond");
    prism(inMesh(d, kWater), {0, 0.02f, 0}, 4.0f, 0.04f, 1, 20);
    for (int i = 0; i < 20; ++i) {
        const float a = 0.314f * static_cast<float>(i);
        ball(inMesh(d, i % 3 ? kStone : rgb(160, 156, 150)), {4.05f * std::cos(a), 0.06f, 4.05f * std::sin(a)},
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

// A climbing frame with a slide, 3 m square and 2.5 m tall.
Draft playground() {
    Draft d = staticModel("city_playground");
    const glm::vec4 red = rgb(220, 60, 50), yellow = rgb(250, 200, 40), blue = rgb(50, 120, 210);
    for (float x : {-1.4f, 0.2f})
        for (float z : {-1.4f, 0.2f}) box(inMesh(d, blue), {x, 1.25f, z}, {0.1f, 2.5f, 0.1f});
    box(inMesh(d, yellow), {-0.6f, 1.2f, -0.6f}, {1.7f, 0.08f, 1.7f});            // the deck
    taperedBox(inMesh(d, red), {-0.6f, 2.0f, -0.6f}, {1.9f, 1.9f}, {0.1f, 0.1f}, 0.5f);  // its roof
    for (int rung = 0; rung < 4; ++rung)
        box(inMesh(d, yellow), {-1.45f, 0.25f + 0.25f * static_cast<float>(rung), -0.6f}, {0.05f, 0.05f, 0.8f});
    // The slide down towards +X, +Z.
    for (int step = 0; step < 6; ++step) {
        const float t = static_cast<float>(step) / 5.0f;
        box(inMesh(d, red), {0.45f + 1.0f * t, 1.15f - 1.0f * t, 0.55f + 0.9f * t}, {0.5f, 0.06f, 0.5f});
    }
    return d;
}

}  // namespace

std::vector<Draft> buildGreen() {
    return {roundTree(), coneTree(), hedge(), bush(), grownPlant(), flowerBed(),
            parkBench("city_bench", false), parkBench("city_bench_side", true), fountain(), pond(), playground()};
}

}  // namespace bc::modelgen
