// The places A to F, as boxes and planes (the roads between them are the
// city's, MainSceneCity.cpp), with
// the furniture and dressing that the director switches (A's rooms and
// luggage, D's two house states and the new home's rooms, the park's grown
// plants, C's lift car, the stage-11 seats). Walls, door leaves and
// furniture that stands higher than a step are solid boxes: people and cars
// are stopped by them and walkers find their way around them; rugs, floors
// and marks on walls are only seen. The edge of the map holds everyone in.
#include "content/MainSceneBuilder.h"

#include <algorithm>
#include <cmath>

#include "content/MainSceneBuildings.h"
#include "content/MainSceneCity.h"
#include "content/MainSceneFurnishings.h"
#include "content/Places.h"
#include "content/StageKit.h"
#include "director/GameManager.h"
#include "platform/physics/BoxCollider.h"

namespace bc::content {

using namespace places;
using namespace kit;

namespace {

// A house's doorways: room for a family member and the one who follows,
// too narrow for a car.
constexpr float kHouseDoor = 1.4f;
constexpr float kGardenDoor = 2.0f;
// Lower than this, a piece is stepped over (a rug, a trolley bay's rails).
constexpr float kStepHeight = 0.25f;

PropSpec solidIf(PropSpec p, bool solid) {
    p.solid = solid;
    return p;
}
PropSpec wall(std::string name, Vec3 at, Vec3 size) {
    return solidIf(thing(std::move(name), {at, 0}, boxLook(size, Paint::Wall)), true);
}
// A wall from `from` to `to` (along x or z) with a doorway `door` wide
// centred at `doorAt`: the two pieces on either side of it.
std::vector<PropSpec> wallWithDoor(const std::string& name, Vec3 from, Vec3 to, float doorAt, float door,
                                   float height, float thickness = 0.2f) {
    const bool alongX = std::abs(to.x - from.x) > std::abs(to.z - from.z);
    const float a = alongX ? from.x : from.z, b = alongX ? to.x : to.z;
    const float lo = std::min(a, b), hi = std::max(a, b);
    std::vector<PropSpec> out;
    const std::pair<float, float> pieces[] = {{lo, doorAt - door / 2}, {doorAt + door / 2, hi}};
    const char* side[] = {alongX ? " west" : " south", alongX ? " east" : " north"};
    for (int i = 0; i < 2; ++i) {
        const auto [p0, p1] = pieces[i];
        if (p1 - p0 < 0.05f) continue;
        const float mid = (p0 + p1) / 2, length = p1 - p0;
        const Vec3 at = alongX ? Vec3(mid, from.y, from.z) : Vec3(from.x, from.y, mid);
        const Vec3 size = alongX ? Vec3(length, height, thickness) : Vec3(thickness, height, length);
        out.push_back(wall(name + side[i], at, size));
    }
    return out;
}
// A door the story opens: solid until its Opendoor script opens it.
PropSpec door(std::string name, Vec3 at, Vec3 size) {
    return solidIf(withScripts(thing(std::move(name), {at, 0}, boxLook(size, Paint::Glass)), {"Opendoor"}), true);
}
void append(std::vector<PropSpec>& to, std::vector<PropSpec> more) {
    for (PropSpec& p : more) to.push_back(std::move(p));
}
// Flat pieces overlap (a driveway on the garden, a side road across a car
// park, the storm's puddles on the lawn); two in one plane fight over the
// same depth and flicker in stripes. So each kind of ground has its own
// height, a centimetre and a half apart: grass lowest, paving over it,
// roads on top, and the water the stages lay at ground level lies over
// grass and paving. Only the eye sees these heights: nobody stands on a
// plane, and things standing on the ground hide so small a gap.
float groundHeight(Paint paint) {
    switch (paint) {
        case Paint::Lawn: return -0.03f;
        case Paint::Floor: return -0.015f;
        case Paint::Road: return 0.015f;
        default: return 0;
    }
}
PropSpec ground(std::string name, Vec3 at, float width, float depth, Paint paint) {
    PropSpec p = thing(std::move(name), {at, 0}, groundLook(width, depth, paint));
    p.pose.at.y = groundHeight(paint);
    return p;
}
PropSpec furniture(std::string name, Vec3 at, Vec3 size, Paint paint = Paint::Wood, float heading = 0) {
    return solidIf(thing(std::move(name), {at, heading}, boxLook(size, paint)), size.y >= kStepHeight);
}
// A climbing frame is open bars: children and their ball run in and under it.
PropSpec climbingFrame(std::string name, Vec3 at, Vec3 size) {
    return thing(std::move(name), {at, 0}, boxLook(size, Paint::Prop));
}
// A round piece that stands in the way (a fountain, a grown plant).
PropSpec solidRound(std::string name, Vec3 at, float across, float height, Paint paint, bool active = true) {
    return solidIf(thing(std::move(name), {at, 0}, cylinderLook(across, height, paint), active), height >= kStepHeight);
}

// A: the old home. Front door at A(0, 4) facing the street; hall in the
// middle, living room west, kitchen and bedroom east.
std::vector<PropSpec> placeA() {
    std::vector<PropSpec> a = wallWithDoor("A's front wall", A(-7, 4), A(7, 4), A(0, 0).x, kHouseDoor, 3);
    // The doorway from the hall to the kitchen and bedroom side.
    append(a, wallWithDoor("A's hall wall", A(2, 4), A(2, 16), A(0, 9.5f).z, kHouseDoor, 3, 0.1f));
    append(a, {
        ground("A's garden", A(0, 0), 16, 8, Paint::Lawn),
        ground("A's driveway", A(11, -2), 7, 10, Paint::Floor),
        ground("A's floor", A(0, 10), 14, 12, Paint::Floor),
        wall("A's back wall", A(0, 16), {14, 3, 0.2f}),
        wall("A's west wall", A(-7, 10), {0.2f, 3, 12}),
        wall("A's east wall", A(7, 10), {0.2f, 3, 12}),
        thing("A's crack", {A(-3, 4.1f), 0}, boxLook({0.1f, 2, 0.02f}, Paint::Wall)),
        wall("A's fence west", A(-4.5f, -4), {7, 1, 0.1f}),
        wall("A's fence east", A(4.5f, -4), {7, 1, 0.1f}),
        furniture("A's porch bench", A(-3, 3), {1.6f, 0.45f, 0.5f}),
        furniture("A's toolbox", A(-4.5f, 12.5f), {0.6f, 0.3f, 0.3f}, Paint::Prop),
        fills(group("A's interior dressing",
                    {},
                    {furniture("A's sofa", A(-5, 12), {2.2f, 0.8f, 0.9f}, Paint::Furniture),
                     furniture("A's rug", A(-4, 9), {3, 0.02f, 2}, Paint::Luggage),
                     furniture("A's lamp", A(-6.3f, 5), {0.3f, 1.6f, 0.3f}, Paint::Prop)}),
              &GameManager::Indoor),
        joins(group("A's hall furniture", {},
                    {furniture("A's shoe cabinet", A(1.2f, 6), {0.8f, 1, 0.4f}),
                     furniture("A's coat rack", A(-1.5f, 5), {0.4f, 1.8f, 0.4f})}),
              &GameManager::Hall),
        joins(group("A's bedroom furniture", {},
                    {furniture("A's bed", A(4.5f, 13.5f), {2, 0.6f, 2.2f}, Paint::Furniture),
                     furniture("A's wardrobe", A(6.5f, 11), {0.6f, 2, 1.5f})}),
              &GameManager::BedRoom),
        joins(group("A's kitchen furniture", {},
                    {furniture("A's counter", A(6.5f, 6), {0.6f, 0.9f, 3}),
                     furniture("A's kitchen table", A(4.5f, 7), {1.2f, 0.75f, 1.2f})}),
              &GameManager::Kitchen),
    });
    // The luggage boxes of the hall, the bedroom and the kitchen, and the stack by the door.
    const Vec3 boxes[] = {A(-1.2f, 7.5f), A(3.5f, 11.5f), A(3.5f, 8.5f), A(1.2f, 4.8f)};
    const char* names[] = {"box in A's hall", "box in A's bedroom", "box in A's kitchen", "boxes stacked by A's door"};
    for (int i = 0; i < 4; ++i)
        a.push_back(joins(thing(names[i], {boxes[i], 0}, boxLook({0.6f, i == 3 ? 1.2f : 0.5f, 0.6f}, Paint::Luggage), false),
                          &GameManager::Box));
    return a;
}

// B: the park. East gate by the car park, fountain in the middle, the
// partner's bench behind it, the pond south-west, playground south-east.
std::vector<PropSpec> placeB() {
    return {
        ground("the park's lawn", B(0, 0), 50, 50, Paint::Lawn),
        ground("B's car park", B(34, 20), 14, 12, Paint::Floor),
        ground("the service lane", B(-28, 0), 4, 50, Paint::Road),
        solidRound("the fountain", B(0, 15), 3, 1, Paint::Water),
        furniture("the partner's bench", B(-6, 4.4f), {1.8f, 0.45f, 0.5f}),
        thing("the pond", {B(-14, -7), 0}, cylinderLook(8, 0.05f, Paint::Water)),
        furniture("the pond bench", B(-9, -7), {0.5f, 0.45f, 1.8f}),
        furniture("the flower beds", B(14, 12), {4, 0.3f, 2}, Paint::Plant),
        climbingFrame("the playground frame", B(12, -10), {3, 2.5f, 3}),
        furniture("the van stop bench", B(-26, 0), {0.5f, 0.45f, 1.6f}),
        fills(group("parkPlants", {},
                    {solidRound("grown plant 1", B(-10, 10), 1.2f, 1.6f, Paint::Plant),
                     solidRound("grown plant 2", B(10, -2), 1.2f, 1.6f, Paint::Plant),
                     solidRound("grown plant 3", B(-18, 12), 1.2f, 1.6f, Paint::Plant)},
                    false),
              &GameManager::parkPlants),
    };
}

// C: the dealer's office block. Entrance at C(0, 0) facing the car park;
// the front desk of the reception inside; the lift at the east end; the
// upper floor at y 6 with the lift lobby and the dealer's own office.
std::vector<PropSpec> placeC() {
    std::vector<PropSpec> c = wallWithDoor("C's front wall", C(-10, 0), C(10, 0), C(0, 0).x, 2, 3);
    append(c, {
        ground("C's car park", C(0, -10), 20, 12, Paint::Floor),
        ground("C's floor", C(0, 8), 20, 16, Paint::Floor),
        wall("C's back wall", C(0, 16), {20, 12, 0.2f}),
        wall("C's west wall", C(-10, 8), {0.2f, 12, 16}),
        wall("C's east wall", C(10, 8), {0.2f, 12, 16}),
        door("C's entrance door", C(0, 0), {2, 2.4f, 0.1f}),
        furniture("C's front desk", C(0, 6), {2.4f, 1, 0.8f}),
        furniture("C's lift shaft", C(9.5f, 10), {1, 12, 2.4f}, Paint::Wall),
        thing("C's upper floor", {Cup(-2, 10), 0}, groundLook(16, 12, Paint::Floor)),
        furniture("the dealer's own desk", Cup(0, 13), {2, 0.8f, 1}),
        fills(group("the lift car upstairs", {Cup(8.2f, 10), 0},
                    {thing("lift cabin", {{0, 0, 0}, 0}, boxLook({1.6f, 2.4f, 2}, Paint::Glass))}, false),
              &GameManager::Lift),
    });
    return c;
}

// D: the new home. Front door at D(0, 0) facing east; hall behind it,
// living room north-west, dining room south-west, bedroom north-east,
// kitchen south-east; the garden behind, to the west.
std::vector<PropSpec> placeD() {
    std::vector<PropSpec> d = wallWithDoor("D's front wall", D(0, -8), D(0, 8), D(0, 0).z, kHouseDoor, 3);
    // The garden doors stand open as wide as they always were: stage 9's
    // window camera looks out through them at the children.
    append(d, wallWithDoor("D's back wall", D(-12, -8), D(-12, 8), D(0, 0).z, kGardenDoor, 3));
    append(d, {
        ground("D's floor", D(-6, 0), 12, 16, Paint::Floor),
        ground("D's garden", D(-20, 0), 16, 16, Paint::Lawn),
        wall("D's north wall", D(-6, 8), {12, 3, 0.2f}),
        wall("D's south wall", D(-6, -8), {12, 3, 0.2f}),
        furniture("D's flower bed", D(-18, 5), {3, 0.3f, 1.5f}, Paint::Plant),
        furniture("D's garden table", D(-14, 3), {1.2f, 0.75f, 1.2f}),
        furniture("D's garden bench", D(-14, -3), {1.6f, 0.45f, 0.5f}),
        climbingFrame("D's playground", D(-18, -5), {3, 2, 3}),
        joins(group("D lived in", {},
                    {furniture("D's curtains", D(0.2f, 2.5f), {0.05f, 1.4f, 1.2f}, Paint::Husband),
                     furniture("D's window boxes", D(0.3f, -2.5f), {0.2f, 0.3f, 1.2f}, Paint::Plant)},
                    false),
              &GameManager::Houses),
        joins(group("D for rent", {}, {furniture("the for-rent sign", D(3, -2.5f), {0.1f, 1.6f, 1}, Paint::Sign)}),
              &GameManager::Houses),
        fills(group("HallnewHome", {},
                    {furniture("new sofa", D(-9, 6.5f), {2.2f, 0.8f, 0.9f}, Paint::Sofa),
                     furniture("new armchair", D(-6, 6.8f), {0.9f, 0.9f, 0.9f}, Paint::Armchair),
                     furniture("new table", D(-8, 3.5f), {1.2f, 0.5f, 0.8f}, Paint::Table),
                     furniture("new bookshelf", D(-11.5f, 2), {0.4f, 2, 1.4f}, Paint::Bookshelf)},
                    false),
              &GameManager::HallnewHome),
        fills(group("BedRoomnewHome", {}, {furniture("new bed", D(-2.5f, 6.2f), {2, 0.6f, 2.2f}, Paint::Furniture)},
                    false),
              &GameManager::BedRoomnewHome),
        fills(group("KitchennewHome", {}, {furniture("new counter", D(-2.5f, -7.4f), {3, 0.9f, 0.6f})}, false),
              &GameManager::KitchennewHome),
        furniture("D's dining table", D(-8, -4), {1.6f, 0.75f, 1}),
        fills(furniture("old dining chair 1", D(-9, -3), {0.5f, 0.9f, 0.5f}), &GameManager::Level9chair1),
        fills(furniture("old dining chair 2", D(-7, -3), {0.5f, 0.9f, 0.5f}), &GameManager::Level9chair2),
    });
    return d;
}

std::vector<PropSpec> placeE() {
    std::vector<PropSpec> e = wallWithDoor("E's front wall", E(-15, 0), E(15, 0), E(0, 0).x, 3, 4);
    append(e, {
        ground("E's car park", E(0, -10), 24, 14, Paint::Floor),
        ground("E's floor", E(0, 12), 30, 24, Paint::Floor),
        wall("E's back wall", E(0, 24), {30, 4, 0.2f}),
        wall("E's west wall", E(-15, 12), {0.2f, 4, 24}),
        wall("E's east wall", E(15, 12), {0.2f, 4, 24}),
        door("E's sliding door", E(0, 0), {3, 2.6f, 0.1f}),
        furniture("E's cash machine", E(-4, -0.3f), {0.8f, 1.8f, 0.5f}, Paint::Prop),
        furniture("E's trolley bay", E(5, 4), {1.2f, 0.2f, 2.4f}, Paint::Prop),
        furniture("E's shelves", E(0, 13), {8, 2, 0.8f}),
        furniture("E's counter", E(-8, 8), {1, 1, 3}),
    });
    return e;
}

std::vector<PropSpec> placeF() {
    std::vector<PropSpec> f = wallWithDoor("F's front wall", F(-8, -1), F(8, -1), F(0, 0).x, kHouseDoor, 3);
    append(f, {
        ground("F's garden", F(0, -6), 16, 10, Paint::Lawn),
        ground("F's floor", F(0, 7), 16, 16, Paint::Floor),
        wall("F's back wall", F(0, 15), {16, 3, 0.2f}),
        wall("F's west wall", F(-8, 7), {0.2f, 3, 16}),
        wall("F's east wall", F(8, 7), {0.2f, 3, 16}),
        wall("F's inner wall", F(0, 8), {0.1f, 3, 8}),
        furniture("F's armchair", F(-4, 13), {0.9f, 0.9f, 0.9f}, Paint::Furniture),
        furniture("F's bed", F(-5, 5), {2, 0.6f, 2}, Paint::Furniture),
        furniture("F's kitchen counter", F(6, 12), {3, 0.9f, 0.6f}),
    });
    return f;
}

// The playable map: every place, road and the stages' routes lie inside,
// with room to turn a car at the ends of the roads.
constexpr float kMapWest = -140, kMapEast = 215, kMapSouth = -150, kMapNorth = 170;
constexpr float kEdgeHeight = 5, kEdgeThickness = 1;

// Unseen solid walls along the edge of the map, so nobody walks or drives off it.
void buildMapEdge(GameObject& edge, MainSceneBuilder& b) {
    const float midX = (kMapWest + kMapEast) / 2, midZ = (kMapSouth + kMapNorth) / 2;
    const float width = kMapEast - kMapWest + kEdgeThickness, depth = kMapNorth - kMapSouth + kEdgeThickness;
    const std::pair<const char*, std::pair<Vec3, Vec3>> sides[] = {
        {"the map's west edge", {{kMapWest, 0, midZ}, {kEdgeThickness, kEdgeHeight, depth}}},
        {"the map's east edge", {{kMapEast, 0, midZ}, {kEdgeThickness, kEdgeHeight, depth}}},
        {"the map's south edge", {{midX, 0, kMapSouth}, {width, kEdgeHeight, kEdgeThickness}}},
        {"the map's north edge", {{midX, 0, kMapNorth}, {width, kEdgeHeight, kEdgeThickness}}},
    };
    for (const auto& [name, box] : sides) {
        GameObject& side = b.object(name, &edge);
        side.transform().setLocalPosition(box.first);
        auto& c = side.addComponent<BoxCollider>();
        c.setSize(box.second);
        c.setCenter({0, box.second.y / 2, 0});
    }
}

}  // namespace

void MainSceneBuilder::buildPlaces() {
    const std::pair<const char*, std::vector<PropSpec>> places[] = {
        {"roads", cityProps()},    {"place A", placeA()}, {"place B", placeB()}, {"place C", placeC()},
        {"place D", placeD()},     {"place E", placeE()}, {"place F", placeF()},
        {"buildings", buildingDressing()},
    };
    for (const auto& [name, props] : places) {
        GameObject& root = object(name);
        for (const PropSpec& p : props) prop(p, &root, -1);
    }
    for (const Furnishing& f : furnishings()) {
        GameObject* within = e_.findAnyByName(f.within);
        if (!within) throw SceneBuildError("furnishings: no '" + f.within + "' for " + f.piece.name);
        // What stands higher than a step is walked around, like the rooms' own furniture.
        PropSpec piece = f.piece;
        piece.solid = piece.solid || piece.look.size.y >= kStepHeight;
        prop(piece, within, -1);
    }
    buildMapEdge(object("the map's edge"), *this);
}

}  // namespace bc::content
