// The flat ground pieces of the game scene (grass, paving, roads, water):
// where two of different colour overlap they must lie at different heights,
// or the window shows them fighting over the same depth, flickering in
// stripes as the camera moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"

namespace {

struct FlatPiece {
    std::string name;
    float minX, maxX, minZ, maxZ, y;
    bc::Color colour;
};

// Every plane of the scene, shown or not, since the director shows the
// hidden ones (the storm's puddles, the wet garden) over the others.
std::vector<FlatPiece> flatPieces(bc::Engine& engine) {
    std::vector<FlatPiece> out;
    for (bc::GameObject* o : engine.objects()) {
        const bc::MeshRenderer* mesh = o->getComponent<bc::MeshRenderer>();
        if (!mesh || mesh->shape() != bc::MeshRenderer::Shape::Plane) continue;
        FlatPiece p{o->name(), 1e9f, -1e9f, 1e9f, -1e9f, o->transform().position().y, mesh->color()};
        for (float x : {-5.0f, 5.0f})
            for (float z : {-5.0f, 5.0f}) {
                const bc::Vec3 corner = o->transform().transformPoint({x, 0, z});
                p.minX = std::min(p.minX, corner.x), p.maxX = std::max(p.maxX, corner.x);
                p.minZ = std::min(p.minZ, corner.z), p.maxZ = std::max(p.maxZ, corner.z);
            }
        out.push_back(p);
    }
    return out;
}

float overlapArea(const FlatPiece& a, const FlatPiece& b) {
    const float w = std::min(a.maxX, b.maxX) - std::max(a.minX, b.minX);
    const float d = std::min(a.maxZ, b.maxZ) - std::max(a.minZ, b.minZ);
    return w > 0 && d > 0 ? w * d : 0;
}

bool sameColour(bc::Color a, bc::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

class GroundPlanes : public content_test::GameSceneTest {};

TEST_F(GroundPlanes, OverlappingPiecesOfDifferentLooksLieApart) {
    ASSERT_TRUE(loadStage(0)) << lastLog();
    const std::vector<FlatPiece> pieces = flatPieces(engine);
    ASSERT_GT(pieces.size(), 10u) << "the places' grass, paving and roads";
    // A centimetre keeps them apart in the window's depth buffer well past
    // the fog; below that the far side of a street starts to shimmer.
    constexpr float kApart = 0.01f;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            const FlatPiece &a = pieces[i], &b = pieces[j];
            if (sameColour(a.colour, b.colour) || overlapArea(a, b) < 0.01f) continue;
            EXPECT_GE(std::abs(a.y - b.y), kApart) << a.name << " and " << b.name << " overlap at " << a.y << " and " << b.y;
        }
}

TEST_F(GroundPlanes, GroundLiesWithinAFewCentimetresOfWhereTheFamilyWalks) {
    ASSERT_TRUE(loadStage(0)) << lastLog();
    for (const FlatPiece& p : flatPieces(engine))
        if (std::abs(p.y) < 1) {
            EXPECT_LE(std::abs(p.y), 0.05f) << p.name << " would show the feet sunk in it or floating over it";
        }
}

}  // namespace
