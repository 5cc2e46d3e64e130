// The generated model files, read back as the game reads them: each has
// the bones and clips the game asks for and its real size.
#include <gtest/gtest.h>

#include <algorithm>

#include "models/ModelCatalog.h"
#include "models/ModelLoader.h"
#include "models/ModelSpace.h"
#include "models/Pose.h"

namespace bc::models {
namespace {

Model load(const ModelSpec& kind) {
    std::string error;
    auto m = loadModel(std::string(BC_MODELS_DIR) + "/" + kind.name + ".glb", error);
    EXPECT_TRUE(m) << error;
    return m ? *m : Model{};
}

TEST(GeneratedModels, PeopleHaveTheRigEveryClipAndTheirHeight) {
    for (const ModelSpec& kind : modelSpecs()) {
        if (kind.rig == Rig::Car) continue;
        const Model m = load(kind);
        const auto& joints = kind.rig == Rig::Human ? humanJoints() : dogJoints();
        for (const JointSpec& j : joints) EXPECT_GE(m.findNode(j.name), 0) << kind.name << " lacks " << j.name;
        EXPECT_LE(m.palette.size(), static_cast<std::size_t>(kMaxPaletteSize));
        for (const ClipSpec& c : clipsOf(kind.rig)) {
            const Clip* clip = m.findClip(c.name);
            ASSERT_NE(clip, nullptr) << kind.name << " lacks " << c.name;
            EXPECT_NEAR(clip->duration, c.seconds, 1e-4f) << kind.name << " " << c.name;
        }
        // Hair and hats stand a little above the head.
        EXPECT_GT(m.size().y, kind.height * 0.97f) << kind.name;
        EXPECT_LT(m.size().y, kind.height * 1.12f) << kind.name;
        EXPECT_NEAR(m.boundsMin.y, 0.0f, 0.02f) << kind.name << " stands on the ground";
        const int hips = m.findNode(kind.rig == Rig::Human ? "thigh.L" : "leg.BL");
        EXPECT_NEAR(restWorldMatrices(m)[hips][3].y, kind.hipHeight, 0.01f) << kind.name;
    }
}

TEST(GeneratedModels, ChildrenAreVisiblyChildrenAndAdultsAdults) {
    for (const ModelSpec& kind : modelSpecs()) {
        if (kind.rig != Rig::Human) continue;
        const bool child = std::string(kind.name).rfind("child", 0) == 0;
        if (child) EXPECT_TRUE(kind.height >= 1.1f && kind.height <= 1.3f) << kind.name;
        else EXPECT_TRUE(kind.height >= 1.6f && kind.height <= 1.85f) << kind.name;
    }
}

// The feet of the walk and run clips part as far as the catalogue's stride
// says, so a clip played at the character's speed does not slide.
TEST(GeneratedModels, WalkAndRunStridesMatchTheCatalogue) {
    for (const ModelSpec& kind : modelSpecs()) {
        if (kind.rig != Rig::Human) continue;
        const Model m = load(kind);
        const int left = m.findNode("foot.L"), right = m.findNode("foot.R");
        for (const char* name : {"walk", "run"}) {
            const ClipSpec& c = *findClipSpec(Rig::Human, name);
            float widest = 0;
            for (int k = 0; k <= 40; ++k) {
                LocalPose pose = restPose(m);
                sampleClip(*m.findClip(name), c.seconds * k / 40.0f, pose);
                const auto world = worldMatrices(m, pose);
                widest = std::max(widest, std::abs(world[left][3].z - world[right][3].z));
            }
            // A cycle is two steps, each as long as the feet part at most.
            const float stride = c.stride * kind.hipHeight;
            EXPECT_NEAR(2 * widest, stride, stride * 0.3f) << kind.name << " " << name;
        }
    }
}

TEST(GeneratedModels, CarsHaveWheelsDoorsLightsPaintAndTheirLength) {
    for (const ModelSpec& kind : modelSpecs()) {
        if (kind.rig != Rig::Car) continue;
        const Model m = load(kind);
        for (const char* node : {"wheel.FL", "wheel.FR", "wheel.RL", "wheel.RR", "door.L", "door.R", "body"})
            EXPECT_GE(m.findNode(node), 0) << kind.name << " lacks " << node;
        for (const char* material : {"paint", "glass", "light"})
            EXPECT_TRUE(std::any_of(m.parts.begin(), m.parts.end(), [&](const MeshPart& p) { return p.material == material; }))
                << kind.name << " lacks " << material;
        EXPECT_NEAR(m.size().z, kind.height, kind.height * 0.06f) << kind.name;
        EXPECT_GT(m.size().x, 1.6f);
        EXPECT_LT(m.size().x, 2.2f);
        EXPECT_GT(m.size().y, 1.2f);
        EXPECT_LT(m.size().y, 1.8f);
        // Engine space: the car's left door lies on -X.
        EXPECT_LT(restWorldMatrices(m)[m.findNode("door.L")][3].x, 0.0f) << kind.name;
    }
}

}  // namespace
}  // namespace bc::models
