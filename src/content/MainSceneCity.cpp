// The city between the places: the roads as planes (each kind of ground at
// its own height, as in the places) and the landmarks seen from them.
#include "content/MainSceneCity.h"

#include "content/Places.h"
#include "content/StageKit.h"

namespace bc::content {

using namespace places;
using namespace kit;

namespace {

// Roads lie over grass and paving (see the places' ground heights).
constexpr float kRoadHeight = 0.015f;

PropSpec roadPlane(std::string name, Vec3 at, float width, float depth) {
    PropSpec p = thing(std::move(name), {at, 0}, groundLook(width, depth, Paint::Road));
    p.pose.at.y = kRoadHeight;
    return p;
}

}  // namespace

std::vector<PropSpec> cityProps() {
    return {
        roadPlane("A's street", road(0, -10), 100, 6),
        roadPlane("the avenue", road(30, 40), 6, 100),
        roadPlane("the boulevard", road(40, 90), 300, 6),
        roadPlane("the park road", road(34, -17), 6, 14),
        roadPlane("D's street", road(78, 100), 6, 20),
        roadPlane("E's access road", road(-80, 98), 6, 10),
        roadPlane("the road to F", road(-45, -60), 6, 100),
        roadPlane("F's lane", road(-80, -112), 70, 6),
        thing("the villa", {road(40, 97), 0}, boxLook({14, 7, 10}, Paint::Wall)),
        thing("the apartment block", {road(-50, 98), 0}, boxLook({12, 18, 10}, Paint::Wall)),
        thing("the hospital tower", {road(40, 140), 0}, boxLook({10, 30, 10}, Paint::Furniture)),
    };
}

}  // namespace bc::content
