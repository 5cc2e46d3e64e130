#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "desktop/FaceCulling.h"

using namespace bc;
using desktop::oneSidedIndices;

namespace {

// A unit cube with its corners repeated per face, as the generator writes
// it; `inwards` winds every face the other way, `faces` leaves some out.
struct Mesh {
    std::vector<Vec3> positions;
    std::vector<std::uint32_t> indices;
};

Mesh cube(bool inwards, int faces = 6) {
    // Each face: its corners counter-clockwise seen from outside.
    const Vec3 c[8] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    const int quads[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {3, 7, 6, 2}, {0, 4, 7, 3}, {1, 2, 6, 5}};
    Mesh m;
    for (int f = 0; f < faces; ++f) {
        const auto base = static_cast<std::uint32_t>(m.positions.size());
        for (int k = 0; k < 4; ++k) m.positions.push_back(c[quads[f][k]]);
        const std::uint32_t out[6] = {0, 1, 2, 0, 2, 3}, in[6] = {0, 2, 1, 0, 3, 2};
        for (std::uint32_t i : inwards ? in : out) m.indices.push_back(base + i);
    }
    return m;
}

double sixVolume(const Mesh& m, const std::vector<std::uint32_t>& indices) {
    double v = 0;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3)
        v += glm::dot(glm::dvec3(m.positions[indices[t]]),
                      glm::cross(glm::dvec3(m.positions[indices[t + 1]]), glm::dvec3(m.positions[indices[t + 2]])));
    return v;
}

TEST(FaceCulling, ClosedPiecesFaceOutwardsAndOpenOnesShowBothSides) {
    Mesh quad{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {0, 1, 2, 0, 2, 3}};
    // Two triangles back to back: closed but flat.
    Mesh pair{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2, 0, 2, 1}};
    struct Case {
        const char* name;
        Mesh mesh;
        std::size_t triangles;  // drawn, after doubling
        double volume;          // six times the drawn volume
    } cases[] = {
        {"cube wound outwards", cube(false), 12, 6.0},
        {"cube wound inwards", cube(true), 12, 6.0},
        {"cube without a lid", cube(false, 5), 20, 0.0},
        {"open quad", quad, 4, 0.0},
        {"flat pair", pair, 4, 0.0},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint32_t> out = oneSidedIndices(c.mesh.positions, c.mesh.indices);
        EXPECT_EQ(out.size(), c.triangles * 3) << c.name;
        EXPECT_NEAR(sixVolume(c.mesh, out), c.volume, 1e-9) << c.name;
    }
}

// A closed cube beside an open quad in one mesh: only the quad is doubled.
TEST(FaceCulling, EachPieceIsJudgedAlone) {
    Mesh m = cube(true);
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    for (Vec3 p : {Vec3(3, 0, 0), Vec3(4, 0, 0), Vec3(4, 1, 0)}) m.positions.push_back(p);
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
    const std::vector<std::uint32_t> out = oneSidedIndices(m.positions, m.indices);
    EXPECT_EQ(out.size(), (12 + 2) * 3u);
    EXPECT_NEAR(sixVolume(m, std::vector<std::uint32_t>(out.begin(), out.begin() + 36)), 6.0, 1e-9);
}

// Outward faces are kept by GL_BACK under the window's usual projection,
// and by GL_FRONT for a mirrored copy.
TEST(FaceCulling, MirroredCopiesCullTheOtherFace) {
    const glm::mat4 projection = glm::perspective(1.0f, 1.5f, 0.1f, 100.0f);
    const glm::mat4 view = glm::lookAt(Vec3(0, 2, 5), Vec3(0), Vec3(0, 1, 0));
    EXPECT_TRUE(desktop::cullsBack(projection * view, glm::mat4(1.0f)));
    EXPECT_FALSE(desktop::cullsBack(projection * view, glm::scale(glm::mat4(1.0f), Vec3(-1, 1, 1))));
}

}  // namespace
