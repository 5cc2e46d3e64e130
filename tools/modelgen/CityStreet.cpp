// The street's models. Markings and pavements are tiled along their road
// (their X runs along it), so each is one stretch at real size: a dash of
// 3 m between gaps of a metre, pavement slabs and kerb stones of a metre,
// bays 2.5 m wide. The pavement's and the kerb's repeats are long (10 m and
// 5 m) so that the city's miles are a few hundred copies to place each
// frame; a single slab and a single stone finish a stretch that is not a
// whole number of them, so that no copy is stretched far from its size.
#include "CityParts.h"

namespace bc::modelgen {
namespace {

const glm::vec4 kLine = rgb(242, 242, 236);
constexpr float kPaint = 0.01f;  // road paint stands this high over the asphalt

// Road paint lies a centimetre over the road; the model's foot stays on it
// (a point at the ground, drawing nothing), so that laid on the road the
// paint shows above the asphalt instead of fighting it for the same depth.
void footOnTheGround(Draft& d) { flatTop(inMesh(d, kLine), Vec3(0.0f), 0, 0); }

// A painted line lying on the ground, given by its centre and size in (x, z).
void line(Draft& d, float x, float z, float lengthX, float widthZ) { flatTop(inMesh(d, kLine), {x, kPaint, z}, lengthX, widthZ); }

// 5 m of a two-lane road 5.6 m between its edge lines: the edge lines and
// a dash of the centre line, a metre's gap either side of it, so that a
// marked stretch begins and ends with a gap.
Draft laneLines() {
    Draft d = staticModel("city_lane_lines");
    footOnTheGround(d);
    for (float side : {-1.0f, 1.0f}) line(d, 0, side * 2.725f, 5, 0.15f);
    line(d, 0, 0, 3, 0.15f);
    return d;
}

// A zebra crossing 3 m wide over the 5.6 m of the road: six white bars
// along the road, half a metre wide, half a metre apart.
Draft zebraCrossing() {
    Draft d = staticModel("city_zebra_crossing");
    footOnTheGround(d);
    for (int bar = 0; bar < 6; ++bar) line(d, 0, -2.5f + static_cast<float>(bar), 3, 0.5f);
    return d;
}

// Where a road meets another at a junction: 4.6 m of its end, 5.6 m across,
// the junction at -X. A zebra crossing over the mouth for the pavements'
// walkers, and behind it the stop line across the lane that comes in (the
// right-hand one, +Z, for a car heading to -X) and the centre line's solid
// end. Two corner feet give it the arm's full bounds, so laid on the arm's
// rectangle it keeps its size.
Draft junctionArm() {
    Draft d = staticModel("city_junction_arm");
    for (float corner : {-1.0f, 1.0f}) flatTop(inMesh(d, kLine), {corner * 2.3f, 0, corner * 2.8f}, 0, 0);
    for (int bar = 0; bar < 6; ++bar) line(d, -0.6f, -2.5f + static_cast<float>(bar), 3, 0.5f);
    line(d, 1.5f, 1.425f, 0.3f, 2.65f);
    line(d, 1.975f, 0, 0.65f, 0.15f);
    return d;
}

// 10 m of pavement 2 m wide: slabs a metre long across its width, in two
// greys over their joints, their tops level with the road when laid on the
// paving's height.
Draft pavement() {
    Draft d = staticModel("city_pavement");
    const glm::vec4 joint = rgb(140, 138, 132), slabA = rgb(198, 194, 184), slabB = rgb(186, 182, 172);
    box(inMesh(d, joint), {0, 0.012f, 0}, {10, 0.024f, 2});
    for (int i = 0; i < 10; ++i)
        flatTop(inMesh(d, i % 2 ? slabA : slabB), {-4.5f + static_cast<float>(i), 0.03f, 0}, 0.96f, 1.96f);
    return d;
}

// One metre of pavement, a single slab, that finishes a stretch.
Draft pavementSlab() {
    Draft d = staticModel("city_pavement_slab");
    box(inMesh(d, rgb(140, 138, 132)), {0, 0.012f, 0}, {1, 0.024f, 2});
    flatTop(inMesh(d, rgb(192, 188, 178)), {0, 0.03f, 0}, 0.96f, 1.96f);
    return d;
}

// `stones` metre stones of kerb 12 cm over the road, their top edges paler.
Draft kerb(const char* name, int stones) {
    Draft d = staticModel(name);
    const float length = static_cast<float>(stones);
    box(inMesh(d, rgb(168, 168, 164)), {0, 0.06f, 0}, {length - 0.015f, 0.12f, 0.2f});
    for (int i = 0; i < stones; ++i)
        flatTop(inMesh(d, rgb(214, 214, 208)), {(1 - length) * 0.5f + static_cast<float>(i), 0.1205f, 0}, 0.97f, 0.2f);
    return d;
}

// One parking bay 2.5 m wide and 5 m deep, open towards +Z: its two side
// lines, a line across the back and a wheel stop.
Draft parkingBay() {
    Draft d = staticModel("city_parking_bay");
    for (float side : {-1.0f, 1.0f}) line(d, side * 1.2f, 0, 0.1f, 5);
    line(d, 0, -2.45f, 2.3f, 0.1f);
    box(inMesh(d, rgb(200, 196, 186)), {0, 0.05f, -2.0f}, {1.6f, 0.1f, 0.18f});
    flatTop(inMesh(d, rgb(230, 190, 40)), {0, 0.1005f, -2.0f}, 1.6f, 0.06f);
    return d;
}

// The "P" board of a car park, 1.2 m by 0.8 m, the letter on both faces.
Draft parkingBoard() {
    Draft d = staticModel("city_parking_board");
    const glm::vec4 blue = rgb(30, 90, 190), white = rgb(248, 248, 248);
    box(inMesh(d, white), {0, 0.4f, 0}, {1.2f, 0.8f, 0.06f});
    for (float face : {-1.0f, 1.0f}) {
        const float z = face * 0.04f;
        box(inMesh(d, blue), {0, 0.4f, z}, {1.1f, 0.7f, 0.02f});
        const float zl = face * 0.051f;
        box(inMesh(d, white), {-0.12f, 0.4f, zl}, {0.1f, 0.52f, 0.004f});   // the stem
        box(inMesh(d, white), {0.0f, 0.61f, zl}, {0.34f, 0.09f, 0.004f});   // the bowl: top
        box(inMesh(d, white), {0.0f, 0.43f, zl}, {0.34f, 0.09f, 0.004f});   // bottom
        box(inMesh(d, white), {0.13f, 0.52f, zl}, {0.09f, 0.27f, 0.004f});  // and its side
    }
    box(inMesh(d, rgb(120, 120, 125)), {0, 0.4f, 0}, {0.12f, 0.7f, 0.1f});  // the clamp behind, to the post
    return d;
}

Draft signPost() {
    Draft d = staticModel("city_sign_post");
    box(inMesh(d, rgb(150, 150, 155)), {0, 1.25f, 0}, {0.08f, 2.5f, 0.08f});
    box(inMesh(d, rgb(110, 110, 115)), {0, 0.05f, 0}, {0.12f, 0.1f, 0.12f});
    return d;
}

// A street lamp 5.5 m tall, its arm and head reaching 1.3 m forward (+Z),
// over the road when it stands on the kerb facing it.
Draft streetLamp() {
    Draft d = staticModel("city_lamp");
    const glm::vec4 green = rgb(40, 70, 60), dark = rgb(30, 45, 40);
    taperedBox(inMesh(d, dark), {0, 0, 0}, {0.36f, 0.36f}, {0.26f, 0.26f}, 0.5f);
    prism(inMesh(d, green), {0, 2.85f, 0}, 0.07f, 4.7f, 1, 8);
    box(inMesh(d, green), {0, 5.2f, 0.55f}, {0.08f, 0.08f, 1.1f});
    box(inMesh(d, green), {0, 5.25f, 1.15f}, {0.3f, 0.14f, 0.5f});
    box(inMesh(d, rgb(255, 240, 190), "light"), {0, 5.16f, 1.15f}, {0.24f, 0.04f, 0.42f});
    ball(inMesh(d, green), {0, 5.33f, 1.15f}, {0.08f, 0.05f, 0.08f});
    return d;
}

// A litter bin on a post.
Draft litterBin() {
    Draft d = staticModel("city_bin");
    box(inMesh(d, rgb(90, 90, 95)), {0, 0.3f, 0}, {0.07f, 0.6f, 0.07f});
    taperedBox(inMesh(d, rgb(40, 110, 70)), {0, 0.35f, 0.0f}, {0.4f, 0.4f}, {0.46f, 0.46f}, 0.5f);
    box(inMesh(d, rgb(30, 80, 50)), {0, 0.87f, 0}, {0.5f, 0.05f, 0.5f});
    box(inMesh(d, rgb(20, 20, 20)), {0, 0.9f, 0}, {0.3f, 0.01f, 0.3f});
    return d;
}

// The ice-cream van's stop: a round sign with a cone on it, on a post.
Draft vanStopSign() {
    Draft d = staticModel("city_van_stop_sign");
    box(inMesh(d, rgb(150, 150, 155)), {0, 1.1f, 0}, {0.07f, 2.2f, 0.07f});
    prism(inMesh(d, rgb(248, 248, 248)), {0, 2.35f, 0}, 0.32f, 0.05f, 2, 14);
    for (float face : {-1.0f, 1.0f}) {
        prism(inMesh(d, rgb(240, 120, 160)), {0, 2.35f, face * 0.03f}, 0.28f, 0.012f, 2, 14);
        taperedBox(inMesh(d, rgb(220, 170, 100)), {0, 2.18f, face * 0.04f}, {0.02f, 0.01f}, {0.18f, 0.01f}, 0.2f);
        ball(inMesh(d, rgb(255, 250, 235)), {0, 2.42f, face * 0.04f}, {0.1f, 0.08f, 0.012f});
    }
    return d;
}

}  // namespace

std::vector<Draft> buildStreet() {
    return {laneLines(),    zebraCrossing(), junctionArm(), pavement(),   pavementSlab(), kerb("city_kerb", 5),
            kerb("city_kerb_stone", 1), parkingBay(),
            parkingBoard(), signPost(),   streetLamp(), litterBin(), vanStopSign()};
}

}  // namespace bc::modelgen
