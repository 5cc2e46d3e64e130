// The route arrow drawn as its model: it turns with its shape and breathes
// in size, while a wall stays as it is.
#include <gtest/gtest.h>

#include <algorithm>

#include "desktop/ModelLibrary.h"
#include "desktop/ModelScene.h"
#include "platform/Engine.h"
#include "platform/MeshRenderer.h"

namespace bc::desktop {
namespace {

class RouteArrowModel : public ::testing::Test {
protected:
    GameObject& shape(const std::string& name, Vec3 size, float heading) {
        GameObject& o = engine.createObject(name);
        o.transform().setLocalScale(size);
        o.transform().setRotation(quatFromEuler({0, heading, 0}));
        o.addComponent<MeshRenderer>().setShape(MeshRenderer::Shape::Box);
        return o;
    }
    // The copies drawn for the object this frame (the batch whose model it is).
    const StaticInstance* copyOf(const ModelScene& scene, const char* model) {
        for (const StaticBatch& b : scene.statics())
            if (b.entry && b.entry->model.name == model && !b.instances.empty()) return &b.instances[0];
        return nullptr;
    }
    Engine engine;
};

TEST_F(RouteArrowModel, TurnsWithItsShapeAndBreathes) {
    ModelLibrary library(BC_MODELS_DIR, false);
    ModelScene scene(library);
    shape("the shared arrow", {0.8f, 0.15f, 1.0f}, 90);
    float smallest = 1e9f, largest = 0;
    for (int k = 0; k < 12; ++k) {
        engine.step(0.07);
        scene.update(engine, 0.07f);
        ASSERT_TRUE(scene.replaces(*engine.findAnyByName("the shared arrow")));
        const StaticInstance* arrow = copyOf(scene, "route_arrow");
        ASSERT_NE(arrow, nullptr);
        const Vec3 forward = glm::normalize(Vec3(arrow->world[2]));
        EXPECT_GT(forward.x, 0.99f) << "turned to the east with its shape";
        const float length = glm::length(Vec3(arrow->world[2]));
        smallest = std::min(smallest, length);
        largest = std::max(largest, length);
    }
    EXPECT_GT(largest / smallest, 1.05f) << "it pulses";
    EXPECT_LT(largest / smallest, 1.2f) << "gently";
}

}  // namespace
}  // namespace bc::desktop
