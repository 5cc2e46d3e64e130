// The gardens and the park: benches, the playground frame and the swing,
// the fountain, flower beds, shrubs, pots and plants, the garden table
// and chairs, and the garden things the storm knocks over (each upright
// and lying), the leaves and the broken branch, the wet lawn and its puddles.
#include <cmath>

#include "FurnitureFamilies.h"
#include "FurnitureKit.h"

namespace bc::modelgen {
// Named, not anonymous: the unity build puts the families in one unit.
namespace garden_parts {

using namespace colours;

const glm::vec4 kBlooms[] = {rgb(230, 70, 90), rgb(250, 210, 70), rgb(245, 245, 250), rgb(170, 90, 200), rgb(250, 140, 60)};

// A bench `length` long, its seat at 0.45 and its back at the back (-Z).
// Iron ends for the park's, wooden legs for a garden's.
Piece bench(const char* name, float length, bool iron, bool paintedSlats) {
    Piece p(name);
    const glm::vec4 frame = iron ? black() : darkWood();
    for (float sx : {-1.0f, 1.0f}) {
        const float x = sx * (length * 0.5f - 0.12f);
        p.box(frame, {x, 0.22f, 0.15f}, {0.06f, 0.44f, 0.06f});
        p.box(frame, {x, 0.42f, -0.2f}, {0.06f, 0.84f, 0.06f});
        p.box(frame, {x, 0.44f, -0.02f}, {0.06f, 0.05f, 0.48f});
        if (iron) p.box(frame, {x, 0.62f, 0.05f}, {0.06f, 0.04f, 0.36f});
    }
    auto slat = [&](Vec3 c, Vec3 s) {
        if (paintedSlats) p.paintBox(c, s);
        else p.box(oak(), c, s);
    };
    for (int k = 0; k < 3; ++k) slat({0, 0.475f, 0.13f - 0.13f * k}, {length, 0.04f, 0.1f});
    for (int k = 0; k < 2; ++k) slat({0, 0.62f + 0.14f * k, -0.23f}, {length, 0.1f, 0.03f});
    return p;
}

// The climbing frame: a tower with its roof, a ladder at the back and a
// slide down the front.
Piece playgroundFrame() {
    Piece p("playground_frame");
    const glm::vec4 post = rgb(60, 120, 200), deck = oak();
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) p.box(post, {sx * 0.6f - 0.6f, 0.95f, sz * 0.6f - 0.6f}, {0.1f, 1.9f, 0.1f});
    p.box(deck, {-0.6f, 1.0f, -0.6f}, {1.3f, 0.08f, 1.3f});
    for (float sz : {-1.0f, 1.0f}) p.box(rgb(240, 200, 60), {-0.6f, 1.3f, sz * 0.62f - 0.6f}, {1.3f, 0.06f, 0.04f});
    p.tapered(rgb(220, 60, 50), {-0.6f, 1.9f, -0.6f}, {1.5f, 1.5f}, {0.1f, 0.1f}, 0.6f);
    // The ladder behind the tower.
    for (float sx : {-1.0f, 1.0f}) p.box(rgb(240, 200, 60), {-0.6f + sx * 0.25f, 0.5f, -1.42f}, {0.06f, 1.0f, 0.06f});
    for (int r = 0; r < 4; ++r) p.box(rgb(240, 200, 60), {-0.6f, 0.2f + 0.25f * r, -1.42f}, {0.5f, 0.04f, 0.04f});
    // The slide: steps of its chute down to the ground, with rails.
    const int steps = 14;
    for (int s = 0; s < steps; ++s) {
        const float t = static_cast<float>(s) / steps;
        const float z = 0.1f + 1.3f * t, y = 1.0f - 0.9f * t;
        p.box(rgb(250, 170, 40), {0.2f, y, z}, {0.5f, 0.06f, 1.3f / steps + 0.02f});
        for (float sx : {-1.0f, 1.0f}) p.box(rgb(250, 170, 40), {0.2f + sx * 0.26f, y + 0.08f, z}, {0.04f, 0.12f, 1.3f / steps + 0.02f});
        p.box(post, {0.2f, y * 0.5f, z}, {0.04f, y, 0.04f});
    }
    // A sandpit beside it.
    p.box(oak(), {0.9f, 0.08f, -0.9f}, {1.1f, 0.16f, 1.1f});
    p.box(rgb(240, 220, 160), {0.9f, 0.12f, -0.9f}, {0.96f, 0.1f, 0.96f});
    return p;
}

Piece swing() {
    Piece p("swing");
    const glm::vec4 frame = rgb(60, 120, 200);
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) p.box(frame, {sx * 0.95f, 1.08f, sz * 0.11f}, {0.08f, 2.16f, 0.08f});
    p.box(frame, {0, 2.16f, 0}, {2.0f, 0.08f, 0.3f});
    for (float x : {-0.45f, 0.45f}) {
        for (float dx : {-0.17f, 0.17f}) p.box(darkSteel(), {x + dx, 1.34f, 0}, {0.02f, 1.6f, 0.02f});
        p.box(x < 0 ? rgb(220, 60, 50) : rgb(250, 200, 60), {x, 0.52f, 0}, {0.44f, 0.05f, 0.22f});
    }
    return p;
}

// The park's fountain: a round stone basin of water, a column and a bowl
// that spills.
Piece fountain() {
    Piece p("fountain");
    p.prism(stone(), {0, 0.25f, 0}, 1.5f, 0.5f, 1, 16);
    p.prism(water(), {0, 0.505f, 0}, 1.36f, 0.01f, 1, 16);
    p.prism(stone(), {0, 0.8f, 0}, 0.16f, 0.7f, 1, 8);
    p.prism(stone(), {0, 1.2f, 0}, 0.6f, 0.16f, 1, 12);
    p.prism(water(), {0, 1.285f, 0}, 0.52f, 0.01f, 1, 12);
    p.prism(stone(), {0, 1.4f, 0}, 0.07f, 0.24f, 1, 8);
    p.ball(rgb(200, 230, 255), {0, 1.58f, 0}, {0.14f, 0.1f, 0.14f});
    // Water spilling over the bowl's rim into the basin.
    for (int k = 0; k < 6; ++k) {
        const float a = 1.0472f * k;
        p.glassBox({0.62f * std::cos(a), 0.86f, 0.62f * std::sin(a)}, {0.06f, 0.68f, 0.06f}, rgb(200, 230, 255, 0.55f));
    }
    return p;
}

// A raised bed `w` x `d` of soil, its edging, and rows of flowers.
Piece flowerBed(const char* name, float w, float d) {
    Piece p(name);
    for (float sz : {-1.0f, 1.0f}) p.box(stone(), {0, 0.12f, sz * (d * 0.5f - 0.05f)}, {w, 0.24f, 0.1f});
    for (float sx : {-1.0f, 1.0f}) p.box(stone(), {sx * (w * 0.5f - 0.05f), 0.12f, 0}, {0.1f, 0.24f, d - 0.2f});
    p.box(soil(), {0, 0.11f, 0}, {w - 0.2f, 0.2f, d - 0.2f});
    const int cols = static_cast<int>((w - 0.3f) / 0.3f), rows = static_cast<int>((d - 0.3f) / 0.3f);
    for (int i = 0; i < cols; ++i)
        for (int j = 0; j < rows; ++j) {
            const float x = -(w - 0.3f) * 0.5f + (w - 0.3f) * (i + 0.5f) / cols;
            const float z = -(d - 0.3f) * 0.5f + (d - 0.3f) * (j + 0.5f) / rows;
            const float tall = 0.38f + 0.06f * static_cast<float>((i + 2 * j) % 3);
            p.ball(leaf(), {x, 0.28f, z}, {0.12f, 0.08f, 0.12f});
            p.box(darkLeaf(), {x, (0.2f + tall) * 0.5f, z}, {0.02f, tall - 0.2f, 0.02f});
            p.ball(kBlooms[(i + j * 3) % 5], {x, tall, z}, {0.07f, 0.05f, 0.07f});
        }
    return p;
}

// A grown shrub in flower, 1.2 across and 1.6 high.
Piece shrub() {
    Piece p("shrub");
    p.ball(darkLeaf(), {0, 0.55f, 0}, {0.6f, 0.55f, 0.6f}, 4, 10);
    for (float sx : {-1.0f, 1.0f}) p.ball(darkLeaf(), {sx * 0.3f, 0.3f, 0.1f * sx}, {0.3f, 0.3f, 0.35f}, 3, 8);
    p.ball(leaf(), {0.1f, 1.1f, -0.05f}, {0.42f, 0.5f, 0.42f}, 4, 10);
    for (int k = 0; k < 7; ++k) {
        const float a = 0.9f * k;
        p.ball(kBlooms[k % 5], {0.5f * std::cos(a), 0.75f + 0.1f * (k % 3), 0.5f * std::sin(a)}, {0.08f, 0.08f, 0.08f});
    }
    return p;
}

// A tall leafy plant in a pot, for rooms and halls.
Piece pottedPlant() {
    Piece p("potted_plant");
    p.tapered(terracotta(), {0, 0, 0}, {0.3f, 0.3f}, {0.4f, 0.4f}, 0.38f);
    p.box(soil(), {0, 0.37f, 0}, {0.36f, 0.02f, 0.36f});
    p.prism(darkWood(), {0, 0.6f, 0}, 0.02f, 0.5f, 1, 6);
    for (int k = 0; k < 6; ++k) {
        const float a = 1.047f * k;
        p.ball(k % 2 ? leaf() : darkLeaf(), {0.16f * std::cos(a), 0.75f + 0.07f * (k % 3), 0.16f * std::sin(a)}, {0.16f, 0.2f, 0.1f});
    }
    p.ball(leaf(), {0, 1.05f, 0}, {0.14f, 0.15f, 0.14f});
    return p;
}

// The stage-1 flower pot: a pot of red flowers.
Piece flowerPot() {
    Piece p("flower_pot");
    p.tapered(terracotta(), {0, 0, 0}, {0.28f, 0.28f}, {0.4f, 0.4f}, 0.32f);
    p.box(terracotta() * 0.85f, {0, 0.31f, 0}, {0.42f, 0.04f, 0.42f});
    p.box(soil(), {0, 0.33f, 0}, {0.34f, 0.01f, 0.34f});
    p.ball(leaf(), {0, 0.42f, 0}, {0.18f, 0.1f, 0.18f});
    for (int k = 0; k < 5; ++k) {
        const float a = 1.2566f * k;
        p.ball(kBlooms[0], {0.1f * std::cos(a), 0.5f, 0.1f * std::sin(a)}, {0.05f, 0.04f, 0.05f});
    }
    return p;
}

Piece gardenChair() {
    Piece p("garden_chair");
    const glm::vec4 metal = rgb(60, 130, 90), slat = white();
    for (float sx : {-1.0f, 1.0f}) {
        p.box(metal, {sx * 0.22f, 0.22f, 0.2f}, {0.04f, 0.44f, 0.04f});
        p.box(metal, {sx * 0.22f, 0.43f, -0.2f}, {0.04f, 0.86f, 0.04f});
        p.box(metal, {sx * 0.22f, 0.62f, 0.0f}, {0.04f, 0.04f, 0.4f});
    }
    for (int k = 0; k < 4; ++k) p.box(slat, {0, 0.45f, -0.16f + 0.11f * k}, {0.46f, 0.03f, 0.08f});
    for (int k = 0; k < 3; ++k) p.box(slat, {0, 0.58f + 0.1f * k, -0.21f}, {0.46f, 0.07f, 0.03f});
    return p;
}

Piece gardenTable() {
    Piece p("garden_table");
    p.prism(white(), {0, 0.735f, 0}, 0.6f, 0.03f, 1, 16);
    p.prism(rgb(60, 130, 90), {0, 0.37f, 0}, 0.04f, 0.7f, 1, 8);
    p.box(rgb(60, 130, 90), {0, 0.03f, 0}, {0.9f, 0.05f, 0.08f});
    p.box(rgb(60, 130, 90), {0, 0.03f, 0}, {0.08f, 0.05f, 0.9f});
    return p;
}

// The watering can: its body, the handle over it and the spout to +X.
Piece wateringCan() {
    Piece p("watering_can");
    const glm::vec4 green = rgb(70, 160, 90);
    p.prism(green, {-0.05f, 0.12f, 0}, 0.1f, 0.24f, 1, 10);
    p.box(green * 0.8f, {-0.05f, 0.25f, 0}, {0.04f, 0.06f, 0.04f});
    p.box(green, {-0.05f, 0.3f, 0}, {0.2f, 0.025f, 0.03f});
    p.box(green, {-0.15f, 0.22f, 0}, {0.025f, 0.15f, 0.03f});
    for (int s = 0; s < 4; ++s) p.box(green, {0.07f + 0.04f * s, 0.08f + 0.04f * s, 0}, {0.05f, 0.03f, 0.03f});
    p.box(steel(), {0.23f, 0.25f, 0}, {0.04f, 0.07f, 0.07f});
    return p;
}

Piece lantern() {
    Piece p("lantern");
    p.box(black(), {0, 0.02f, 0}, {0.2f, 0.04f, 0.2f});
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) p.box(black(), {sx * 0.085f, 0.16f, sz * 0.085f}, {0.02f, 0.24f, 0.02f});
    p.glassBox({0, 0.16f, 0}, {0.16f, 0.24f, 0.16f}, rgb(250, 240, 200, 0.5f));
    p.lightBox({0, 0.12f, 0}, {0.05f, 0.1f, 0.05f}, rgb(255, 220, 140));
    p.tapered(black(), {0, 0.28f, 0}, {0.22f, 0.22f}, {0.06f, 0.06f}, 0.08f);
    p.box(black(), {0, 0.38f, 0}, {0.06f, 0.04f, 0.02f});
    return p;
}

Piece birdHouse() {
    Piece p("bird_house");
    p.box(pine(), {0, 0.12f, 0}, {0.22f, 0.22f, 0.2f});
    p.tapered(rgb(200, 80, 60), {0, 0.23f, 0}, {0.3f, 0.26f}, {0.3f, 0.02f}, 0.07f);
    p.prism(black(), {0, 0.15f, 0.101f}, 0.035f, 0.004f, 2, 8);
    p.box(darkWood(), {0, 0.08f, 0.13f}, {0.02f, 0.02f, 0.06f});
    p.box(darkWood(), {0, 0.005f, 0}, {0.26f, 0.01f, 0.24f});
    return p;
}

Piece leafPile() {
    Piece p("leaf_pile");
    const glm::vec4 leaves[] = {rgb(200, 120, 40), rgb(170, 80, 40), rgb(220, 170, 60), rgb(120, 130, 50)};
    const Vec3 heaps[] = {{0, 0.1f, 0}, {-0.32f, 0.07f, 0.15f}, {0.3f, 0.07f, -0.2f}, {0.25f, 0.06f, 0.25f}, {-0.3f, 0.06f, -0.25f}};
    const Vec3 radii[] = {{0.4f, 0.2f, 0.35f}, {0.25f, 0.13f, 0.25f}, {0.26f, 0.13f, 0.24f}, {0.22f, 0.1f, 0.2f}, {0.22f, 0.1f, 0.2f}};
    for (int k = 0; k < 5; ++k) p.ball(leaves[k % 4], heaps[k] + Vec3(0, radii[k].y * 0.5f, 0), radii[k], 3, 8);
    for (int k = 0; k < 6; ++k) p.box(leaves[(k + 1) % 4], {-0.45f + 0.18f * k, 0.01f, 0.4f - 0.15f * (k % 3)}, {0.08f, 0.01f, 0.06f});
    return p;
}

Piece brokenBranch() {
    Piece p("broken_branch");
    p.prism(darkWood(), {0, 0.07f, 0}, 0.07f, 1.8f, 0, 7);
    p.prism(pine(), {0.92f, 0.07f, 0}, 0.06f, 0.04f, 0, 7);
    p.box(darkWood(), {-0.3f, 0.1f, 0.06f}, {0.5f, 0.04f, 0.04f});
    p.box(darkWood(), {0.4f, 0.12f, -0.05f}, {0.4f, 0.04f, 0.04f});
    for (float x : {-0.55f, -0.1f, 0.6f}) p.ball(leaf(), {x, 0.13f, 0.02f}, {0.14f, 0.07f, 0.08f});
    return p;
}

// The night's rain on a lawn `w` by `d`: the grass darker where it is
// soaked, with glossy patches where the water stands.
Piece wetGround(float w, float d) {
    Piece p("wet_ground");
    p.box(rgb(62, 112, 58), {0, 0.003f, 0}, {w, 0.006f, d});
    const glm::vec4 sheen = rgb(112, 150, 138);
    for (int k = 0; k < 9; ++k) {
        // Spread over the lawn in a fixed scatter, no two alike.
        const float x = w * (std::fmod(0.37f * static_cast<float>(k) + 0.11f, 1.0f) - 0.5f) * 0.85f;
        const float z = d * (std::fmod(0.61f * static_cast<float>(k) + 0.23f, 1.0f) - 0.5f) * 0.85f;
        p.prism(sheen, {x, 0.008f, z}, 0.25f + 0.1f * static_cast<float>(k % 3), 0.004f, 1, 12);
    }
    return p;
}

// Puddles over a patch `w` by `d`: grey-blue water, a pale glint on each.
Piece puddles(float w, float d) {
    Piece p("puddles");
    const Vec3 at[] = {{-0.3f, 0, -0.2f}, {0.28f, 0, 0.25f}, {0.05f, 0, -0.38f}, {-0.35f, 0, 0.3f}};
    const float across[] = {0.9f, 0.7f, 0.45f, 0.4f};
    for (int k = 0; k < 4; ++k) {
        const Vec3 c(at[k].x * w, 0.003f, at[k].z * d);
        p.prism(rgb(96, 132, 156), c, across[k] * 0.5f, 0.006f, 1, 14);
        p.prism(rgb(190, 214, 228), c + Vec3(across[k] * 0.12f, 0.004f, -across[k] * 0.08f), across[k] * 0.12f, 0.002f, 1, 8);
    }
    return p;
}

}  // namespace garden_parts

void addGardenThings(std::vector<Draft>& out) {
    using namespace garden_parts;
    using enum Facing;
    addFacing(out, bench("park_bench", 1.8f, true, false), {South, West});
    addFacing(out, bench("painted_bench", 1.8f, true, true));
    addFacing(out, bench("garden_bench", 1.6f, false, false), {South});
    for (const Piece& p : {playgroundFrame(), swing(), fountain(), flowerBed("flower_bed", 4.0f, 2.0f),
                           flowerBed("flower_bed_small", 3.0f, 1.5f), shrub(), pottedPlant(), gardenTable(), leafPile(),
                           brokenBranch(), wetGround(16, 8), puddles(4, 3)})
        addFacing(out, p);
    addFacing(out, gardenChair(), {East, South, West});
    for (const Piece& p : {flowerPot(), gardenChair(), wateringCan(), lantern(), birdHouse()}) {
        if (p.name() != "garden_chair") addFacing(out, p);
        out.push_back(p.finishLying(p.name() + "_fallen"));
    }
}

}  // namespace bc::modelgen
