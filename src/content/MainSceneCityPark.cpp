// The city's green and its car parks: the park's loop path and the way in
// from the crossing, its hedges, trees, bushes, bins and lamps, the
// ice-cream van's stop; the car parks' painted bays, the posts under their
// "Parking" signs, and the cars parked in the bays the story leaves free.
#include <cmath>

#include "content/CityLayout.h"
#include "content/Places.h"
#include "content/StageKit.h"

namespace bc::content::city {

using namespace places;
using namespace kit;

namespace {

PropSpec path(Vec3 centre, float width, float depth) {
    PropSpec p = thing("park path", {centre, 0}, groundLook(width, depth, Paint::Floor));
    p.pose.at.y = kPavingHeight;
    return p;
}

PropSpec hedge(Vec3 from, Vec3 to) {
    const Vec3 mid = (from + to) * 0.5f;
    const bool alongX = std::abs(to.x - from.x) > std::abs(to.z - from.z);
    const float length = alongX ? std::abs(to.x - from.x) : std::abs(to.z - from.z);
    return thing("hedge", {mid, alongX ? 0.0f : 90.0f}, boxLook({length, 1.1f, 0.8f}, Paint::Plant));
}

// Trunks and lamp posts are solid: the family walks round them.
PropSpec solid(PropSpec p) {
    p.solid = true;
    return p;
}
PropSpec tree(Vec3 at) { return solid(thing("park tree", {at, 0}, boxLook({0.4f, 2.6f, 0.4f}, Paint::Wood))); }
PropSpec conifer(Vec3 at) { return solid(thing("conifer", {at, 0}, boxLook({0.34f, 1.2f, 0.34f}, Paint::Wood))); }
PropSpec bush(Vec3 at) { return thing("bush", {at, 0}, boxLook({1.2f, 1.0f, 1.2f}, Paint::Plant)); }
PropSpec bin(Vec3 at) { return thing("litter bin", {at, 0}, boxLook({0.5f, 0.9f, 0.5f}, Paint::Prop)); }

// The loop path round the lawn (north leg in front of the partner's bench,
// east leg to the gate by the car park, south leg past the playground,
// west leg beside the pond), the way in from the crossing on A's street,
// the way down to the pond bench and the paving of the van stop.
void paths(std::vector<PropSpec>& out) {
    out.push_back(path(B(0, 7), 44, 2));
    out.push_back(path(B(21, -0.5f), 2, 33));
    out.push_back(path(B(0, -16), 44, 2));
    out.push_back(path(B(-21, -4.5f), 2, 25));
    out.push_back(path(B(23, 15), 4, 2));
    out.push_back(path(B(-3, 19), 2, 22));
    out.push_back(path(B(-9, 0.5f), 1.6f, 11));      // down to the pond bench
    out.push_back(path(B(-25.4f, 0), 1.2f, 7));      // the van stop's paving
}

void green(std::vector<PropSpec>& out) {
    // Along the street, with the way in left open; down the east side below the gate.
    out.push_back(hedge(B(-25, 24.4f), B(-4.4f, 24.4f)));
    out.push_back(hedge(B(-1.6f, 24.4f), B(25, 24.4f)));
    out.push_back(hedge(B(24.4f, -25), B(24.4f, 8)));
    // The west side, open at the van stop.
    out.push_back(hedge(B(-24.6f, -25), B(-24.6f, -6)));
    out.push_back(hedge(B(-24.6f, 6), B(-24.6f, 22)));
    for (Vec3 at : {B(-21, 21), B(-13, 21.5f), B(8, 21.5f), B(17, 21), B(-19, -21), B(-8, -21.5f), B(4, -21.5f), B(16, -21)})
        out.push_back(tree(at));
    for (Vec3 at : {B(-17, 21.5f), B(12, -21.5f), B(-22.5f, 16), B(22.5f, -21.5f)}) out.push_back(conifer(at));
    for (Vec3 at : {B(-12, 9.4f), B(-16, 4.6f), B(6, 4.6f), B(15, 9.4f), B(-5, 17.5f), B(-1, 21.5f), B(23, -8), B(-13, -13.6f)})
        out.push_back(bush(at));
}

void furnishings(std::vector<PropSpec>& out) {
    out.push_back(bin(B(-8, 4.3f)));      // by the partner's bench
    out.push_back(bin(B(-9, -8.6f)));     // by the pond bench
    out.push_back(bin(B(-25.6f, -2.6f)));  // at the van stop
    out.push_back(thing("the van stop sign", {B(-25.6f, -1.5f), kWest}, boxLook({0.1f, 2.2f, 0.1f}, Paint::Sign)));
    // Over the paths, and the car park's, where stage 3's arrival is seen from.
    for (const Pose& at : {Pose{B(-13, 8.7f), kSouth}, Pose{B(8, 8.7f), kSouth}, Pose{B(-13, -14.3f), kSouth},
                           Pose{B(22.7f, 0), kWest}, Pose{B(38.6f, 27.6f), 45}})
        out.push_back(solid(thing("park lamp", at, boxLook({0.2f, 5.2f, 0.2f}, Paint::Prop))));
}

// Posts under a board hung 2.5 m up: one post beside the way, or, over a
// road, a post at its side with an arm out over the road to the board.
void signPost(Vec3 board, std::vector<PropSpec>& out) {
    out.push_back(thing("sign post", {board, 0}, boxLook({0.12f, 2.5f, 0.12f}, Paint::Prop)));
}
void signArm(Vec3 board, float postOffsetX, std::vector<PropSpec>& out) {
    const Vec3 post = board + Vec3(postOffsetX, 0, 0);
    out.push_back(thing("sign post", {post, 0}, boxLook({0.12f, 3.4f, 0.12f}, Paint::Prop)));
    // From the post to the board's far edge.
    const float reach = std::abs(postOffsetX) + 0.6f, towards = postOffsetX > 0 ? -1.0f : 1.0f;
    out.push_back(thing("sign arm", {post + Vec3(towards * reach * 0.5f, 3.3f, 0), 0}, boxLook({reach, 0.1f, 0.1f}, Paint::Prop)));
}

// A row of painted bays, `count` of them 2.5 m wide; heading 0 opens them
// to the north.
PropSpec bays(Vec3 centre, int count, float heading) {
    PropSpec p = thing("parking bays", {centre, heading}, groundLook(2.5f * static_cast<float>(count), 5, Paint::Floor));
    p.pose.at.y = kBayHeight;
    return p;
}

PropSpec parkedCar(const char* colour, Pose pose) {
    PropSpec p = thing(std::string("parked car, ") + colour, pose, boxLook({1.8f, 1.4f, 4.2f}, Paint::Furniture));
    p.solid = true;
    return p;
}

}  // namespace

std::vector<PropSpec> parkDressing() {
    std::vector<PropSpec> out;
    paths(out);
    green(out);
    furnishings(out);
    return out;
}

std::vector<PropSpec> carParks() {
    std::vector<PropSpec> out;
    // B: three bays, bay 1 where stage 3's drive ends; a car in bay 3.
    out.push_back(bays(B(32.5f, 20), 3, kNorth));
    out.push_back(parkedCar("silver", {B(35, 20), kSouth}));
    signArm(B(34, 26), -3.2f, out);  // from the park road's west side, clear of the lamp post's view
    // C: a row along the block's side of its car park; a car at the far end.
    out.push_back(bays(C(0, -6.5f), 8, kSouth));
    out.push_back(parkedCar("plum", {C(8.75f, -6.5f), kNorth}));
    signPost(C(0, -16), out);
    // D's sign over its street.
    signArm(D(8, 6), 3.2f, out);  // from the east side, away from the driver's door
    // E: a long row by the centre's front, a short one across; a car in each, at the west end.
    out.push_back(bays(E(-0.75f, -5.5f), 9, kSouth));
    out.push_back(bays(E(-8.25f, -14.5f), 3, kNorth));
    out.push_back(parkedCar("teal", {E(-10.75f, -5.5f), kNorth}));
    out.push_back(parkedCar("orange", {E(-8.25f, -14.5f), kSouth}));
    signArm(E(0, -17), -3.2f, out);
    // Parked along A's street, west of the family's kerb bay.
    out.push_back(parkedCar("orange", {A(-22, -8.2f), kEast}));
    out.push_back(parkedCar("teal", {A(-34, -8.2f), kEast}));
    out.push_back(parkedCar("silver", {A(-16, -11.8f), kWest}));
    return out;
}

}  // namespace bc::content::city
