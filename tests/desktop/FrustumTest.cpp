/*
 * Builds a view frustum from a left-handed projection and checks which spheres it sees.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "desktop/Frustum.h"

namespace bc::desktop {
namespace {

// The engine's camera: left-handed, looking along +Z from the origin.
TEST(Frustum, KeepsWhatTheViewCanSeeAndDropsTheRest) {
    const glm::mat4 projection = glm::perspectiveLH_NO(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 100.0f);
    const Frustum f(projection);
    struct Case {
        Vec3 centre;
        float radius;
        bool seen;
    };
    // A sphere is seen once it reaches in: at z -0.5, radius 1 gets to 0.5, past the near plane at
    // 0.3. At x 40 the side plane is about 21 away, so radius 35 is seen and 1 is not.
    for (const Case& c : {Case{{0, 0, 10}, 1, true}, Case{{0, 0, -10}, 1, false}, Case{{0, 0, -0.5f}, 1, true},
                          Case{{0, 0, 150}, 1, false}, Case{{0, 0, 100.5f}, 1, true}, Case{{40, 0, 10}, 1, false},
                          Case{{40, 0, 10}, 35, true}, Case{{0, 30, 20}, 1, false}}) {
        EXPECT_EQ(f.sees(c.centre, c.radius), c.seen) << c.centre.x << " " << c.centre.y << " " << c.centre.z;
    }
}

}  // namespace
}  // namespace bc::desktop
