#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "desktop/ModelLibrary.h"
#include "desktop/PropFit.h"
#include "models/CharacterAnimation.h"
#include "models/Pose.h"

namespace bc {
class DebugLog;
class Engine;
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace bc

namespace bc::models {
struct PropRole;
}

namespace bc::desktop {

// One model to draw: its world matrix (engine space), its palette (an
// offset into ModelScene::palettes()), the paint colour (linear) and a
// bounding sphere for culling.
struct ModelDraw {
    const GpuModel* gpu = nullptr;
    glm::mat4 world{1.0f};
    std::size_t paletteOffset = 0, paletteCount = 0;
    glm::vec3 paint{1.0f};
    Vec3 centre{0.0f};
    float radius = 1.0f;
};

// A copy of a static model standing for a scene shape: its world matrix,
// its paint (the shape's colour, linear) and its world box.
struct StaticInstance {
    glm::mat4 world{1.0f};
    glm::vec4 paint{1.0f};
    Bounds bounds;
    bool cutAway = false;  // a roof: left out for a camera under it or looking down through it
};

// Every copy of one static model this frame: one instanced draw.
struct StaticBatch {
    const ModelLibrary::Entry* entry = nullptr;
    std::vector<StaticInstance> instances;
};

// The story's people, dog and cars as models, where their primitive
// shapes stand: each frame it finds them, plays their clips from their
// Animator and their real speed, turns the cars' wheels and doors, and
// moves the hand props to the hand bone. The shapes whose object has a
// prop role (buildings, furniture, the city) become copies of their
// static model, batched by model, and so do the shown pictures (sprites)
// with one; where the model cannot be loaded the shape stays.
class ModelScene {
public:
    explicit ModelScene(ModelLibrary& library) : library_(library) {}

    void update(Engine& engine, float dt);
    // Whether an object's mesh renderer is drawn as a model this frame.
    bool replaces(const GameObject& object) const { return replaced_.count(&object) > 0; }
    // The object's world matrix, with the hands of modelled people on
    // their hand bones.
    glm::mat4 worldMatrix(const Transform& transform) const;

    // For pictures of models alone (the gallery): empties the frame, then
    // adds a model in a pose of one of its clips.
    void clear();
    void addPosed(const ModelLibrary::Entry& entry, const glm::mat4& world, const models::LocalPose& pose,
                  glm::vec3 paint = glm::vec3(1.0f));

    const std::vector<ModelDraw>& draws() const { return draws_; }
    const std::vector<glm::mat4>& palettes() const { return palettes_; }
    // Batches may be empty this frame.
    const std::vector<StaticBatch>& statics() const { return statics_; }

private:
    struct Actor {
        std::unique_ptr<models::CharacterAnimation> animation;
        const GameObject* hand = nullptr;
        std::uint64_t frame = 0;
    };
    struct Car {
        Vec3 lastPosition{0.0f};
        Vec3 lastForward{0, 0, 1};
        float spin = 0, steer = 0, door = 0;
        bool started = false;
        std::uint64_t frame = 0;
    };

    struct PendingProp {
        const GameObject* object;
        const MeshRenderer* mesh;  // null for a picture: a point on the ground, unpainted
        const models::PropRole* role;
    };

    const char* castOf(const GameObject& object);
    const models::PropRole* roleOf(const GameObject& object);
    void addProp(const PendingProp& prop, DebugLog* log);
    void addPerson(const GameObject& carrier, const models::ModelSpec& kind, const ModelLibrary::Entry& entry,
                   glm::mat4 carrierWorld, float dt);
    void addCar(const GameObject& carrier, const GameObject& member, const ModelLibrary::Entry& entry, float dt,
                glm::vec3 paint);
    void pose(const ModelLibrary::Entry& entry, const models::CharacterAnimation& animation);
    void emit(const ModelLibrary::Entry& entry, const glm::mat4& world, glm::vec3 paint);
    void hideShapesUnder(const GameObject& member);

    ModelLibrary& library_;
    std::uint64_t frame_ = 0;
    double now_ = 0;  // game time of this frame, for the props that pulse
    std::unordered_map<std::uint64_t, const char*> cast_;  // by object id; null: not cast
    std::unordered_map<std::uint64_t, const models::PropRole*> roles_;  // by object id; null: none
    std::vector<PendingProp> pending_;
    // The copies fitted to a shape, kept while the shape stays where it is.
    struct FittedProp {
        glm::mat4 shapeWorld{0.0f};
        std::size_t batch = 0;
        std::vector<StaticInstance> instances;
        std::uint64_t frame = 0;
    };
    std::unordered_map<std::uint64_t, FittedProp> fittedProps_;
    std::vector<StaticBatch> statics_;
    std::unordered_map<const ModelLibrary::Entry*, std::size_t> batchOf_;
    std::vector<glm::mat4> fitted_;
    std::unordered_map<std::uint64_t, Actor> actors_;
    std::unordered_map<std::uint64_t, Car> cars_;
    std::unordered_set<const GameObject*> replaced_;
    std::unordered_map<const GameObject*, glm::mat4> hands_;
    std::vector<ModelDraw> draws_;
    std::vector<glm::mat4> palettes_;
    models::LocalPose pose_, scratch_;
    std::vector<glm::mat4> world_;
};

}  // namespace bc::desktop
