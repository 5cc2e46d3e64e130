#include "content/MainSceneBuildings.h"

#include "content/Places.h"
#include "content/StageKit.h"

namespace bc::content {

using namespace places;
using namespace kit;

namespace {

// A roof over walls `width` x `depth` standing `height` tall, its plane
// at the top of the walls, reaching a little past them for the eaves.
PropSpec roof(std::string name, Vec3 centre, float width, float depth, float height) {
    constexpr float kEaves = 0.3f;
    return thing(std::move(name), {centre + Vec3(0, height, 0), 0}, groundLook(width + 2 * kEaves, depth + 2 * kEaves, Paint::Roof));
}

// A room's own floor over the house's, at the floor's height.
PropSpec roomFloor(std::string name, Vec3 centre, float width, float depth) {
    return thing(std::move(name), {centre + Vec3(0, -0.015f, 0), 0}, groundLook(width, depth, Paint::Floor));
}

// A sign on the outside of a front wall that faces south (-Z), its foot
// at `at`.
PropSpec frontSign(std::string name, Vec3 at, float width) {
    return thing(std::move(name), {at, kSouth}, boxLook({width, 0.6f, 0.1f}, Paint::Sign));
}

}  // namespace

std::vector<PropSpec> buildingDressing() {
    return {
        roof("A's roof", A(0, 10), 14, 12, 3),
        roomFloor("A's kitchen floor", A(4.5f, 6.75f), 5, 5.5f),
        roomFloor("A's bedroom floor", A(4.5f, 12.75f), 5, 6.5f),
        roof("C's roof", C(0, 8), 20, 16, 12),
        roof("D's roof", D(-6, 0), 12, 16, 3),
        roomFloor("D's living-room floor", D(-8.5f, 4), 7, 8),
        roomFloor("D's bedroom floor", D(-2.5f, 5), 5, 6),
        roomFloor("D's kitchen floor", D(-2.5f, -5), 5, 6),
        roof("E's roof", E(0, 12), 30, 24, 4),
        roomFloor("E's bank floor", E(-10, 8), 9, 10),
        frontSign("E's bank sign", E(-9, -0.2f, 3.25f), 2.8f),
        frontSign("E's supermarket sign", E(8, -0.2f, 3.25f), 4.4f),
        roof("F's roof", F(0, 7), 16, 16, 3),
        roomFloor("F's kitchen floor", F(4, 11.5f), 8, 7),
    };
}

}  // namespace bc::content
