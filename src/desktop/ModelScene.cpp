/*
 * Turns the scene's objects into what the renderer draws in place of their plain shapes: posed
 * models with their matrix palettes, batches of static copies, and the set of objects those
 * replace. update() handles people and cars first and queues the props, because a held prop needs
 * the hand matrix its carrier's pose gives. What must last between frames (animation, wheel and
 * door state, fitted copies) is kept by object id. The buffers pose_, scratch_ and world_ are
 * shared by all models, so emit() must run before the next model is posed.
 */
#include "desktop/ModelScene.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "desktop/SceneCollector.h"
#include "models/ModelCast.h"
#include "models/PropCast.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/MeshRenderer.h"
#include "platform/SpriteRenderer.h"

namespace bc::desktop {
namespace {

// How far below its centre a unit primitive's base lies.
float halfHeight(MeshRenderer::Shape shape) {
    switch (shape) {
        case MeshRenderer::Shape::Capsule:
        case MeshRenderer::Shape::Cylinder: return 1.0f;
        case MeshRenderer::Shape::Plane: return 0.0f;
        default: return 0.5f;
    }
}

// Position and rotation of a matrix, without its scale.
glm::mat4 withoutScale(const glm::mat4& m) {
    glm::mat4 r(1.0f);
    for (int c = 0; c < 3; ++c) {
        const float length = glm::length(Vec3(m[c]));
        // An axis scaled to nothing becomes a zero column instead of NaNs from a division by zero.
        r[c] = length > 0 ? m[c] / length : glm::vec4(0);
    }
    r[3] = m[3];
    return r;
}

glm::vec3 linearPaint(Color c) {
    // The 2.2 power approximates the step from sRGB to linear light: 0.5 comes out as about 0.22.
    // Clamping comes first because a negative base would give NaN.
    auto f = [](float v) { return std::pow(std::clamp(v, 0.0f, 1.0f), 2.2f); };
    return {f(c.r), f(c.g), f(c.b)};
}

// Walks the member and everything below it for an object named after the member, such as "Anna
// right hand" for "Anna". Null means there is none, and addPerson() then records no hand.
const GameObject* findRightHand(const GameObject& member) {
    const std::string name = member.name() + " right hand";
    std::vector<const GameObject*> stack{&member};
    while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        if (o->name() == name) return o;
        for (int i = 0; i < o->childCount(); ++i) stack.push_back(o->child(i));
    }
    return nullptr;
}

constexpr float kWheelRadius = 0.34f;
constexpr float kWheelBase = 2.6f;
constexpr float kDoorSeconds = 0.6f;
constexpr float kDoorDegrees = 65.0f;

}  // namespace

// The answer is kept by object id, null included, so objects that stand for no model are not
// looked up again every frame. A change to the object after its first lookup is therefore not
// noticed.
const char* ModelScene::castOf(const GameObject& object) {
    auto it = cast_.find(object.id());
    if (it != cast_.end()) return it->second;
    const char* model = models::modelFor(object);
    cast_.emplace(object.id(), model);
    return model;
}

const models::PropRole* ModelScene::roleOf(const GameObject& object) {
    auto it = roles_.find(object.id());
    if (it != roles_.end()) return it->second;
    const models::PropRole* role = models::propRoleFor(object.name());
    roles_.emplace(object.id(), role);
    return role;
}

void ModelScene::update(Engine& engine, float dt) {
    ++frame_;
    now_ = engine.time().time;
    clear();
    // Only objects with a mesh can stand for a model: the engine's list of
    // mesh renderers, not the whole scene.
    for (Component* c : engine.componentsOfType(MeshRenderer::staticType())) {
        GameObject* object = &c->gameObject();
        if (!object->activeInHierarchy()) continue;
        const MeshRenderer* mesh = static_cast<const MeshRenderer*>(c);
        // An object with several mesh renderers is taken up for just the one getComponent()
        // returns; otherwise it would be drawn as several models.
        if (!mesh->visible() || mesh->isDestroyed() || object->getComponent<MeshRenderer>() != mesh) continue;
        const char* name = castOf(*object);
        if (!name) {
            if (const models::PropRole* role = roleOf(*object)) pending_.push_back({object, mesh, role});
            continue;
        }
        const models::ModelSpec* kind = models::findModelSpec(name);
        if (!kind) continue;
        const ModelLibrary::Entry& entry = library_.get(name, &engine.log());
        replaced_.insert(object);
        const GameObject& member = models::castMember(*object);
        if (kind->rig == models::Rig::Car) {
            addCar(*object, member, entry, dt, linearPaint(mesh->color()));
            // The car model stands for the whole object tree, so the shapes of its parts must go
            // as well, not just the carrier's.
            hideShapesUnder(member);
            continue;
        }
        const glm::mat4 m = desktop::worldMatrix(object->transform());
        // The base point goes through the full matrix, so the shape's scale counts: an upright
        // capsule scaled 0.9 in height has its feet 0.9 below its centre. The rotation is taken
        // without scale, so the model keeps its own size.
        const glm::mat4 feet = glm::translate(glm::mat4(1.0f), Vec3(m * glm::vec4(0, -halfHeight(mesh->shape()), 0, 1))) *
                               glm::mat4(glm::mat3(withoutScale(m)));
        addPerson(*object, *kind, entry, feet, dt);
    }
    // A shown picture with a prop role (a fallen thing put back in its
    // place) stands as its model, on the ground at the picture's pose.
    for (Component* c : engine.componentsOfType(SpriteRenderer::staticType())) {
        const auto* sprite = static_cast<const SpriteRenderer*>(c);
        if (sprite->isDestroyed() || !sprite->visible()) continue;
        if (const models::PropRole* role = roleOf(sprite->gameObject())) pending_.push_back({&sprite->gameObject(), nullptr, role});
    }
    // After the people, so a prop in a hand follows this frame's hand bone.
    for (const PendingProp& prop : pending_) addProp(prop, &engine.log());
    pending_.clear();
    // State outlives a short absence, so an object hidden for a moment goes on where it was. One
    // last seen in frame 10 is dropped in frame 131. The same holds for the cars and fitted props
    // below.
    for (auto it = actors_.begin(); it != actors_.end();) it = it->second.frame + 120 < frame_ ? actors_.erase(it) : std::next(it);
    for (auto it = cars_.begin(); it != cars_.end();) it = it->second.frame + 120 < frame_ ? cars_.erase(it) : std::next(it);
    for (auto it = fittedProps_.begin(); it != fittedProps_.end();)
        it = it->second.frame + 120 < frame_ ? fittedProps_.erase(it) : std::next(it);
}

void ModelScene::addPerson(const GameObject& carrier, const models::ModelSpec& kind, const ModelLibrary::Entry& entry,
                           glm::mat4 world, float dt) {
    const GameObject& member = models::castMember(carrier);
    Actor& actor = actors_[carrier.id()];
    if (!actor.animation) {
        actor.animation = std::make_unique<models::CharacterAnimation>(kind);
        // Searched once, when the actor's state is made, and not again while that state lives.
        actor.hand = findRightHand(member);
    }
    actor.frame = frame_;
    const Animator* animator = member.getComponent<Animator>();
    // A cut-scene figure's looks hang under the object that animates.
    if (!animator && member.parent()) animator = member.parent()->getComponent<Animator>();
    actor.animation->update(animator, member.transform().position(), dt);
    pose(entry, *actor.animation);
    emit(entry, world, glm::vec3(1.0f));
    if (actor.hand && entry.rightHand >= 0) {
        // world_ still holds the node matrices pose() left for this person, and column 3 is the
        // hand's position in the model. The matrix stored takes its rotation from the body, not
        // from the hand bone.
        const Vec3 hand = Vec3(world * world_[entry.rightHand][3]);
        hands_[actor.hand] = glm::translate(glm::mat4(1.0f), hand) * glm::mat4(glm::mat3(world));
    }
}

// Builds the pose in layers: the fading clip, the base clip blended over it by its weight, then
// the upper clip on the chest's subtree. With nothing fading, the base gets weight 1. A layer
// whose clip is not found in the model is skipped. The node matrices end up in world_, for emit()
// and the hand.
void ModelScene::pose(const ModelLibrary::Entry& entry, const models::CharacterAnimation& animation) {
    const models::Model& m = entry.model;
    pose_ = models::restPose(m);
    auto clipOf = [&m](const models::ClipPlay& play) { return play.clip ? m.findClip(play.clip->name) : nullptr; };
    const models::Clip* fading = clipOf(animation.fading());
    const models::Clip* base = clipOf(animation.base());
    if (fading) models::sampleClip(*fading, animation.fading().time, pose_);
    if (base) {
        scratch_ = models::restPose(m);
        models::sampleClip(*base, animation.base().time, scratch_);
        models::blendPose(pose_, scratch_, fading ? animation.base().weight : 1.0f);
    }
    if (const models::Clip* upper = clipOf(animation.upper())) {
        // Starts from the pose so far and not from rest, so what the upper clip leaves untouched
        // blends with itself and does not change.
        scratch_ = pose_;
        models::sampleClip(*upper, animation.upper().time, scratch_);
        models::blendPose(pose_, scratch_, animation.upper().weight, &entry.upperBody);
    }
    world_ = models::worldMatrices(m, pose_);
}

void ModelScene::addCar(const GameObject& carrier, const GameObject& member, const ModelLibrary::Entry& entry, float dt,
                        glm::vec3 paint) {
    const models::Model& m = entry.model;
    // A game car stands on its root; a menu car's shape is the root.
    glm::mat4 world = withoutScale(desktop::worldMatrix(member.transform()));
    // The menus' cars are their body box, floating at its centre over the
    // menus' floor at y = 0.
    if (&carrier == &member) world[3].y = 0.0f;
    Car& car = cars_[carrier.id()];
    car.frame = frame_;
    const Vec3 position = Vec3(world[3]), forward = glm::normalize(Vec3(world[2]));
    // The first frame has no last position to measure from, and a paused one (dt of 0) has no
    // motion to show.
    if (car.started && dt > 0) {
        const float moved = glm::dot(position - car.lastPosition, forward);
        // A move of 5 m or more in one frame is taken as a jump to a new place, not as driving,
        // and does not roll the wheels. The sign is kept, so reversing rolls them backwards.
        if (std::abs(moved) < 5.0f) {
            car.spin = std::fmod(car.spin + moved / kWheelRadius, 2 * kPi);
            // The heading's turn over the distance is the path's curvature.
            const float turn = std::atan2(glm::cross(car.lastForward, forward).y, glm::dot(car.lastForward, forward));
            // A turn of 0.05 rad over 0.5 m gives atan(2.6 * 0.05 / 0.5), about 0.25 rad. Under a
            // millimetre of travel the old value is held, which also avoids dividing by zero.
            const float wanted = std::abs(moved) > 1e-3f ? std::atan(kWheelBase * turn / moved) : car.steer;
            // Closes a share of the gap per frame, about 13% at 60 frames a second. The cap of 1
            // keeps a long frame from overshooting.
            car.steer += (std::clamp(wanted, -0.6f, 0.6f) - car.steer) * std::min(1.0f, dt * 8);
        }
    }
    car.started = true;
    car.lastPosition = position;
    car.lastForward = forward;
    const Animator* animator = member.getComponent<Animator>();
    const bool open = animator && (animator->getBool("Open") || animator->getBool("openDoor"));
    // Runs from 0 (shut) to 1 (open) in kDoorSeconds, and back at the same pace. A frame of 0.15 s
    // moves it by 0.25, or 16.25 degrees of swing. A door stopped halfway reverses from where it
    // is.
    car.door = std::clamp(car.door + (open ? dt : -dt) / kDoorSeconds, 0.0f, 1.0f);

    pose_ = models::restPose(m);
    for (const char* wheel : {"wheel.FL", "wheel.FR", "wheel.RL", "wheel.RR"}) {
        const int n = m.findNode(wheel);
        if (n < 0) continue;
        const bool front = wheel[7] == 'F';
        pose_.rotation[n] = glm::angleAxis(front ? car.steer : 0.0f, Vec3(0, 1, 0)) * glm::angleAxis(car.spin, Vec3(1, 0, 0));
    }
    const float swing = glm::radians(kDoorDegrees) * car.door;
    if (int n = m.findNode("door.L"); n >= 0) pose_.rotation[n] = glm::angleAxis(swing, Vec3(0, 1, 0));
    if (int n = m.findNode("door.R"); n >= 0) pose_.rotation[n] = glm::angleAxis(-swing, Vec3(0, 1, 0));
    world_ = models::worldMatrices(m, pose_);
    emit(entry, world, paint);
}

void ModelScene::emit(const ModelLibrary::Entry& entry, const glm::mat4& world, glm::vec3 paint) {
    ModelDraw d;
    d.gpu = &entry.gpu;
    d.world = world;
    // An index and not a pointer, since palettes_ may move as later models are appended. It holds
    // until clear().
    d.paletteOffset = palettes_.size();
    std::vector<glm::mat4> palette;
    models::paletteMatrices(entry.model, world_, palette);
    palettes_.insert(palettes_.end(), palette.begin(), palette.end());
    d.paletteCount = palette.size();
    d.paint = paint;
    const Vec3 lo = entry.model.boundsMin, hi = entry.model.boundsMax;
    d.centre = Vec3(world * glm::vec4((lo + hi) * 0.5f, 1.0f));
    // Loose enough for the poses that reach beyond the bind pose's box.
    d.radius = glm::length(hi - lo) * 0.6f + 0.3f;
    draws_.push_back(d);
}

void ModelScene::addProp(const PendingProp& prop, DebugLog* log) {
    const ModelLibrary::Entry& entry = library_.getStatic(std::string(prop.role->model), log);
    if (entry.standIn) return;  // the shape itself is drawn instead
    replaced_.insert(prop.object);
    FittedProp& fitted = fittedProps_[prop.object->id()];
    fitted.frame = frame_;
    // Inside the class this name means the member function, which knows the hands;
    // desktop::worldMatrix() would leave a held prop at the scene's own hand position.
    const glm::mat4 shapeWorld = worldMatrix(prop.object->transform());
    const glm::vec4 paint(linearPaint(prop.mesh ? prop.mesh->color() : Color{}), 1.0f);
    // Most shapes never move: their copies are fitted once (and painted
    // again when the player colours them).
    if (fitted.instances.empty() || prop.role->pulses || shapeWorld != fitted.shapeWorld || paint != fitted.instances.front().paint) {
        // Batches are found by index and never removed, so the index kept in fitted.batch stays
        // right from frame to frame.
        auto [at, added] = batchOf_.emplace(&entry, statics_.size());
        if (added) statics_.push_back({&entry, {}});
        fitted.batch = at->second;
        fitted.shapeWorld = shapeWorld;
        fitted.instances.clear();
        const Bounds model{entry.model.boundsMin, entry.model.boundsMax};
        fitted_.clear();
        fitProp(prop.role->fit, shapeWorld, prop.mesh ? unitBounds(prop.mesh->shape()) : Bounds{}, model, fitted_);
        if (prop.role->pulses) {
            // About the copy's own middle, a tenth larger and back a little over once a second.
            const float grow = 1.0f + 0.1f * (0.5f + 0.5f * std::sin(static_cast<float>(now_) * 2 * kPi * 1.2f));
            for (glm::mat4& world : fitted_) world = glm::scale(world, Vec3(grow));
        }
        for (const glm::mat4& world : fitted_)
            fitted.instances.push_back({world, paint, worldBounds(world, model), prop.role->cutAway});
    }
    std::vector<StaticInstance>& into = statics_[fitted.batch].instances;
    into.insert(into.end(), fitted.instances.begin(), fitted.instances.end());
}

void ModelScene::hideShapesUnder(const GameObject& member) {
    std::vector<const GameObject*> stack{&member};
    while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        if (o->getComponent<MeshRenderer>()) replaced_.insert(o);
        for (int i = 0; i < o->childCount(); ++i) stack.push_back(o->child(i));
    }
}

void ModelScene::clear() {
    replaced_.clear();
    // Empties the batches but keeps them in place, because batchOf_ and the fitted props hold
    // indexes into statics_.
    for (StaticBatch& batch : statics_) batch.instances.clear();
    hands_.clear();
    draws_.clear();
    palettes_.clear();
}

// Adds one model in a pose the caller made. Call it after update(), which begins by clearing the
// draws.
void ModelScene::addPosed(const ModelLibrary::Entry& entry, const glm::mat4& world, const models::LocalPose& pose,
                          glm::vec3 paint) {
    world_ = models::worldMatrices(entry.model, pose);
    emit(entry, world, paint);
}

glm::mat4 ModelScene::worldMatrix(const Transform& transform) const {
    const GameObject* object = &transform.gameObject();
    // Checked at every step up the parents, so whatever hangs below a hand, however deep, follows
    // the animated hand. The stored matrix replaces the whole chain above it, including the scale
    // of the objects there.
    if (auto it = hands_.find(object); it != hands_.end()) return it->second;
    glm::mat4 m = glm::translate(glm::mat4(1.0f), transform.localPosition());
    m *= glm::mat4_cast(transform.localRotation());
    m = glm::scale(m, transform.localScale());
    const GameObject* parent = object->parent();
    return parent ? worldMatrix(parent->transform()) * m : m;
}

}  // namespace bc::desktop
