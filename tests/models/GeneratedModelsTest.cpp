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

Model load(const ModelSpec& spec) {
    std::string error;
    auto m = loadModel(std::string(BC_MODELS_DIR) + "/" + spec.name + ".glb", error);
    EXPECT_TRUE(m) << error;
    return m ? *m : Model{};
}

TEST(GeneratedModels, PeopleHaveTheRigEveryClipAndTheirHeight) {
    for (const ModelSpec& spec : modelSpecs()) {
        if (spec.rig == Rig::Car) continue;
        const Model m = load(spec);
        const auto& joints = spec.rig == Rig::Human ? humanJoints() : dogJoints();
        for (const JointSpec& j : joints) EXPECT_GE(m.findNode(j.name), 0) << spec.name << " lacks " << j.name;
        EXPECT_LE(m.palette.size(), static_cast<std::size_t>(kMaxPaletteSize));
        for (const ClipSpec& c : clipsOf(spec.rig)) {
            const Clip* clip = m.findClip(c.name);
            ASSERT_NE(clip, nullptr) << spec.name << " lacks " << c.name;
            EXPECT_NEAR(clip->duration, c.seconds, 1e-4f) << spec.name << " " << c.name;
        }
        // Hair and hats stand a little above the head.
        EXPECT_GT(m.size().y, spec.height * 0.97f) << spec.name;
        EXPECT_LT(m.size().y, spec.height * 1.12f) << spec.name;
        EXPECT_NEAR(m.boundsMin.y, 0.0f, 0.02f) << spec.name << " stands on the ground";
        const int hips = m.findNode(spec.rig == Rig::Human ? "thigh.L" : "leg.BL");
        EXPECT_NEAR(restWorldMatrices(m)[hips][3].y, spec.hipHeight, 0.01f) << spec.name;
    }
}

TEST(GeneratedModels, ChildrenAreVisiblyChildrenAndAdultsAdults) {
    for (const ModelSpec& spec : modelSpecs()) {
        if (spec.rig != Rig::Human) continue;
        const bool child = std::string(spec.name).rfind("child", 0) == 0;
        if (child) EXPECT_TRUE(spec.height >= 1.1f && spec.height <= 1.3f) << spec.name;
        else EXPECT_TRUE(spec.height >= 1.6f && spec.height <= 1.85f) << spec.name;
    }
}

// The feet of the walk and run clips part as far as the catalogue's stride
// says, so a clip played at the character's speed does not slide.
TEST(GeneratedModels, WalkAndRunStridesMatchTheCatalogue) {
    for (const ModelSpec& spec : modelSpecs()) {
        if (spec.rig != Rig::Human) continue;
        const Model m = load(spec);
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
            const float stride = c.stride * spec.hipHeight;
            EXPECT_NEAR(2 * widest, stride, stride * 0.3f) << spec.name << " " << name;
        }
    }
}

TEST(GeneratedModels, CarsHaveWheelsDoorsLightsPaintAndTheirLength) {
    for (const ModelSpec& spec : modelSpecs()) {
        if (spec.rig != Rig::Car) continue;
        const Model m = load(spec);
        for (const char* node : {"wheel.FL", "wheel.FR", "wheel.RL", "wheel.RR", "door.L", "door.R", "body"})
            EXPECT_GE(m.findNode(node), 0) << spec.name << " lacks " << node;
        for (const char* material : {"paint", "glass", "light"})
            EXPECT_TRUE(std::any_of(m.parts.begin(), m.parts.end(), [&](const MeshPart& p) { return p.material == material; }))
                << spec.name << " lacks " << material;
        EXPECT_NEAR(m.size().z, spec.height, spec.height * 0.06f) << spec.name;
        EXPECT_GT(m.size().x, 1.6f);
        EXPECT_LT(m.size().x, 2.2f);
        EXPECT_GT(m.size().y, 1.2f);
        EXPECT_LT(m.size().y, 1.8f);
        // Engine space: the car's left door lies on -X.
        EXPECT_LT(restWorldMatrices(m)[m.findNode("door.L")][3].x, 0.0f) << spec.name;
    }
}

}  // namespace
}  // namespace bc::models
