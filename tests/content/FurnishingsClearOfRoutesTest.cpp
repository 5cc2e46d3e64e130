// The furniture added for a lived-in look stands clear of where the story
// sends people: no goal, stand point or seat lies under a piece, or within
// an avatar's reach of it, so a piece made solid never blocks a route.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/GameSceneFixture.h"
#include "content/MainSceneFurnishings.h"

namespace content_test {
namespace {

constexpr float kAvatarRadius = 0.3f;

bool isRouteSpot(const bc::GameObject& o) {
    const bc::GameObject* parent = o.parent();
    if (parent && parent->name().rfind("checkpoint list", 0) == 0) return true;
    for (const char* kind : {"stand point", "stand spot", "seat ", "spot in", "arrival spot"})
        if (o.name().find(kind) != std::string::npos) return true;
    return false;
}

// Whether the point lies on the piece's footprint grown by an avatar's radius.
bool under(const bc::content::PropSpec& piece, bc::Vec3 p) {
    if (std::abs(p.y - piece.pose.at.y) > 2.0f) return false;  // another floor
    const float a = piece.pose.heading * 3.14159265f / 180.0f;
    const float dx = p.x - piece.pose.at.x, dz = p.z - piece.pose.at.z;
    // Into the piece's own axes (a heading turns +Z towards +X).
    const float lx = dx * std::cos(a) - dz * std::sin(a), lz = dx * std::sin(a) + dz * std::cos(a);
    return std::abs(lx) < piece.look.size.x * 0.5f + kAvatarRadius && std::abs(lz) < piece.look.size.z * 0.5f + kAvatarRadius;
}

class FurnishingsClearOfRoutes : public GameSceneTest {};

TEST_F(FurnishingsClearOfRoutes, NoGoalStandPointOrSeatUnderAPiece) {
    ASSERT_TRUE(loadStage(0));
    int spots = 0;
    for (const bc::GameObject* o : engine.objects()) {
        if (!isRouteSpot(*o)) continue;
        ++spots;
        const bc::Vec3 p = o->transform().position();
        for (const bc::content::Furnishing& f : bc::content::furnishings())
            EXPECT_FALSE(under(f.piece, p)) << f.piece.name << " stands on " << o->name() << " at " << p.x << ", " << p.z;
    }
    EXPECT_GT(spots, 50) << "the scene's goals and stand points were not found";
}

}  // namespace
}  // namespace content_test
