// The furniture roles against the real game scene: every name is an
// object the scene builds (a renamed object would silently lose its
// model), a stretched model keeps its proportions in the box it replaces,
// a model that keeps its size lies along its shape, and the pieces the
// furnishing editor repaints are drawn with models that take its colour.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/GameSceneFixture.h"
#include "models/ModelLoader.h"
#include "models/PropCast.h"
#include "platform/MeshRenderer.h"
#include "story/BoarderHandle.h"

namespace content_test {
namespace {

using bc::models::Fit;
using bc::models::PropRole;

const bc::models::Model& modelNamed(std::string_view name) {
    static std::map<std::string, bc::models::Model, std::less<>> cache;
    auto it = cache.find(name);
    if (it == cache.end()) {
        std::string error;
        auto m = bc::models::loadModel(std::string(BC_MODELS_DIR) + "/" + std::string(name) + ".glb", error);
        EXPECT_TRUE(m) << error;
        it = cache.emplace(std::string(name), m ? *m : bc::models::Model{}).first;
    }
    return it->second;
}

// The extent of a primitive shape in its object's own axes.
bc::Vec3 shapeBox(const bc::GameObject& o) {
    const auto* mesh = o.getComponent<bc::MeshRenderer>();
    const bc::Vec3 s = o.transform().localScale();
    switch (mesh->shape()) {
        case bc::MeshRenderer::Shape::Capsule:
        case bc::MeshRenderer::Shape::Cylinder: return {s.x, 2 * s.y, s.z};
        case bc::MeshRenderer::Shape::Plane: return {10 * s.x, 0, 10 * s.z};
        default: return s;
    }
}

class FurnitureInScene : public GameSceneTest {
protected:
    void SetUp() override { ASSERT_TRUE(loadStage(0)); }
};

TEST_F(FurnitureInScene, EveryRoleNamesAnObjectOfTheScene) {
    for (const PropRole& role : bc::models::furnitureRoles())
        EXPECT_NE(object(std::string(role.name)), nullptr) << "no object '" << role.name << "' in the game scene";
}

// Stretching a model by more than a third along an axis shows: a chair
// turned the wrong way, a bench squashed to a stool.
TEST_F(FurnitureInScene, StretchedModelsKeepTheirProportions) {
    for (const PropRole& role : bc::models::furnitureRoles()) {
        if (role.fit != Fit::Box) continue;
        const bc::GameObject* o = object(std::string(role.name));
        if (!o) continue;  // reported above
        ASSERT_NE(o->getComponent<bc::MeshRenderer>(), nullptr) << role.name << " has no shape to stretch to";
        const bc::Vec3 box = shapeBox(*o), size = modelNamed(role.model).size();
        for (int axis = 0; axis < 3; ++axis) {
            // A thickness under 6 cm reads the same stretched: papers, posters, a rug.
            if (box[axis] < 0.06f && size[axis] < 0.06f) continue;
            const float stretch = box[axis] / size[axis];
            EXPECT_TRUE(stretch > 0.74f && stretch < 1.35f)
                << role.name << " stretches " << role.model << " by " << stretch << " along axis " << axis;
        }
    }
}

// A model that keeps its own size must still lie the way its shape does:
// a bench along the pond, a counter along its wall.
TEST_F(FurnitureInScene, ModelsOfTheirOwnSizeLieAlongTheirShapes) {
    for (const PropRole& role : bc::models::furnitureRoles()) {
        if (role.fit != Fit::Native) continue;
        const bc::GameObject* o = object(std::string(role.name));
        if (!o || !o->getComponent<bc::MeshRenderer>()) continue;  // sprites stand where they are placed
        const bc::Vec3 box = shapeBox(*o), size = modelNamed(role.model).size();
        const float shapeLong = box.x / box.z, modelLong = size.x / size.z;
        if (shapeLong > 1.5f) {
            EXPECT_GT(modelLong, 1.0f) << role.name << " lies along x, " << role.model << " does not";
        }
        if (shapeLong < 1 / 1.5f) {
            EXPECT_LT(modelLong, 1.0f) << role.name << " lies along z, " << role.model << " does not";
        }
    }
}

TEST_F(FurnitureInScene, PiecesTheEditorRepaintsTakeItsColour) {
    auto* editor = object("HomeTasks")->getComponent<BoarderHandle>();
    ASSERT_NE(editor, nullptr);
    std::set<const bc::Material*> repainted;
    for (const auto& piece : editor->textureColor)
        for (const bc::MaterialRef& m : piece.textureColor) repainted.insert(m.get());
    int seen = 0;
    for (const bc::GameObject* o : engine.objects()) {
        const auto* mesh = o->getComponent<bc::MeshRenderer>();
        if (!mesh || !repainted.count(mesh->material().get())) continue;
        const PropRole* role = bc::models::propRoleFor(o->name());
        ASSERT_NE(role, nullptr) << o->name() << " is repainted but has no model";
        const auto& parts = modelNamed(role->model).parts;
        EXPECT_TRUE(std::any_of(parts.begin(), parts.end(), [](const auto& p) { return p.material == "paint"; }))
            << o->name() << " is repainted but " << role->model << " has no painted parts";
        ++seen;
    }
    // The four living-room pieces, their copies in the new home and the bench.
    EXPECT_GE(seen, 9);
}

}  // namespace
}  // namespace content_test
