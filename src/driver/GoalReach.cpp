/*
 * Places an actor outside a goal's trigger volumes, slides it towards their centre frame by frame
 * and reports whether physics saw it enter. Temporary probe behaviours on both sides write to one
 * shared contact record, which the stepping loop reads after each engine step. Colliders are
 * gathered and checked before anything moves, and the probes are taken off again on leaving the
 * inner scope. Engine steps can free objects, so the actor is looked up by handle from the second
 * frame on.
 */
#include "driver/GoalReach.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody.h"

namespace bc {

namespace {

// Frames taken to step from outside the volumes to the goal's centre.
constexpr int kStepFrames = 30;
// Clearance between the actor and the goal's volumes at the start.
constexpr float kClearance = 0.5f;
// A move larger than this since the last step was made by the game.
constexpr float kMovedByGame = 0.01f;

// The pointers are only compared by address, never dereferenced. Sharing the record by shared_ptr
// gives a probe's callback valid memory for as long as the probe exists.
struct Contacts {
    std::vector<const Collider*> goal;   // the goal's own trigger volumes
    std::vector<const Collider*> actor;  // the actor's colliders
    bool entered = false;

    bool isGoal(const Collider& c) const { return std::find(goal.begin(), goal.end(), &c) != goal.end(); }
    bool isActor(const Collider& c) const { return std::find(actor.begin(), actor.end(), &c) != actor.end(); }
};

// Listens on either side of the contact: the physics hands the enter to the
// behaviours of both objects, and one side may be consumed by the reaction
// before its behaviours hear of it.
class ReachProbe : public Behaviour {
public:
    explicit ReachProbe(std::shared_ptr<Contacts> contacts) : contacts_(std::move(contacts)) {}
    BC_COMPONENT(ReachProbe, Behaviour)
    unsigned hooks() const override { return 0; }
    void onTriggerEnter(Collider& other) override {
        // On an actor part the other side must be a goal volume; on a goal volume, where
        // probedActor is null, it must be an actor collider.
        const bool onActor = &gameObject() == probedActor;
        if (onActor ? contacts_->isGoal(other) : contacts_->isActor(other)) contacts_->entered = true;
    }
    GameObject* probedActor = nullptr;

private:
    std::shared_ptr<Contacts> contacts_;
};

bool takesPart(const Collider& c) { return c.enabled() && c.gameObject().activeInHierarchy() && !c.isPendingDestroy(); }

void collect(GameObject& o, bool triggersOnly, std::vector<Collider*>& out) {
    for (Collider* c : o.getComponents<Collider>())
        if (takesPart(*c) && (!triggersOnly || c->isTrigger())) out.push_back(c);
    for (GameObject* child : o.children())
        if (!child->isPendingDestroy()) collect(*child, triggersOnly, out);
}

// Needs at least one collider, because front() seeds the box; reachGoal returns early when either
// list is empty.
Bounds unionOf(const std::vector<Collider*>& colliders) {
    Bounds b = colliders.front()->bounds();
    for (const Collider* c : colliders) b.encapsulate(c->bounds());
    return b;
}

Vec3 flat(Vec3 v) { return {v.x, 0, v.z}; }
// Half the diagonal of the box's footprint, so the radius holds for whatever direction the actor
// comes from: extents of 3 and 4 give 5.
float flatRadius(const Bounds& b) { return glm::length(Vec2(b.extents().x, b.extents().z)); }

class ProbeSet {
public:
    ProbeSet(Engine& engine, std::shared_ptr<Contacts> contacts) : engine_(engine), contacts_(std::move(contacts)) {}
    ~ProbeSet() {
        // A step may have freed a probed object and its probe with it, so the handle is resolved
        // before the pointer is used.
        for (const auto& [handle, probe] : probes_)
            if (engine_.resolve(handle)) engine_.destroy(probe);
    }
    void add(GameObject& on, GameObject* actor) {
        // An object with several colliders gets one probe; the first call for it decides its side.
        for (const auto& [handle, probe] : probes_)
            if (handle.id == on.id()) return;
        auto& probe = on.addComponent<ReachProbe>(contacts_);
        probe.probedActor = actor;
        probes_.push_back({engine_.handleOf(&on), &probe});
    }

private:
    Engine& engine_;
    std::shared_ptr<Contacts> contacts_;
    std::vector<std::pair<ObjectHandle, ReachProbe*>> probes_;
};

}  // namespace

ReachOutcome reachGoal(Engine& engine, GameObject& actor, GameObject& goal, int maxFrames) {
    ReachOutcome out;
    out.tag = goal.tag();
    std::vector<Collider*> volumes, own, body;
    collect(goal, true, volumes);
    for (Collider* c : volumes)
        if (&c->gameObject() == &goal) own.push_back(c);
    collect(actor, false, body);
    if (!goal.activeInHierarchy()) out.problem = "is not shown";
    else if (volumes.empty()) out.problem = "has no trigger volume (a goal that is tapped or pressed, not walked into)";
    else if (!actor.activeInHierarchy()) out.problem = "actor is not shown";
    else if (body.empty()) out.problem = "actor has no collider";
    else if (engine.timeScale() == 0) out.problem = "game time is stopped (a panel is open)";
    if (!out.problem.empty()) return out;

    // Volumes on the goal object itself are what counts as entering; only when it has none do
    // those of its children stand in.
    const std::vector<Collider*>& entry = own.empty() ? volumes : own;
    auto contacts = std::make_shared<Contacts>();
    for (Collider* c : entry) contacts->goal.push_back(c);
    for (Collider* c : body) contacts->actor.push_back(c);
    const ObjectHandle actorHandle = engine.handleOf(&actor);
    {
        ProbeSet probes(engine, contacts);
        probes.add(actor, &actor);
        for (Collider* c : body)
            if (&c->gameObject() != &actor) probes.add(c->gameObject(), &c->gameObject());
        for (Collider* c : entry) probes.add(c->gameObject(), nullptr);

        const Bounds area = unionOf(volumes);
        const Bounds size = unionOf(body);
        const Vec3 centre = area.center();
        Vec3 away = flat(actor.transform().position() - centre);
        // An actor right above the centre gives a zero direction, which cannot be normalized, so
        // fall back to behind the goal and then to a fixed axis.
        if (glm::length(away) < 1e-3f) away = -flat(goal.transform().forward());
        if (glm::length(away) < 1e-3f) away = {0, 0, -1};
        away = glm::normalize(away);
        const float ground = goal.transform().position().y;
        const Vec3 inside{centre.x, ground, centre.z};
        // With footprint radii of 5 and 1 the start is 6.5 from the centre, outside the children's
        // volumes as well as the goal's own.
        const Vec3 outside = inside + away * (flatRadius(area) + flatRadius(size) + kClearance);

        actor.transform().setPosition(outside);
        actor.transform().lookAt(inside);
        if (auto* rb = actor.getComponent<Rigidbody>()) {
            rb->velocity = Vec3(0);
            rb->angularVelocity = Vec3(0);
        }
        Vec3 last = outside;
        bool stepping = true;
        // A scene change frees the actor, the goal and their colliders: stop
        // there, and never compare the new scene's colliders with freed ones.
        const int loads = engine.scenes().loadCount();
        while (out.frames < maxFrames && !contacts->entered) {
            if (engine.scenes().loadCount() != loads) {
                out.problem = "the scene changed to " + engine.scenes().currentScene() + " before it was reached";
                break;
            }
            // The first frame runs at the start point; after 15 frames k is 0.5, and from 30 on
            // the actor is held at the centre. Once the game has moved it, stepping stays off for
            // good.
            if (out.frames > 0 && stepping) {
                GameObject* alive = engine.resolve(actorHandle);
                if (!alive || glm::distance(alive->transform().position(), last) > kMovedByGame) {
                    stepping = false;
                } else {
                    const float k = std::min(1.0f, static_cast<float>(out.frames) / kStepFrames);
                    last = outside + (inside - outside) * k;
                    alive->transform().setPosition(last);
                }
            }
            engine.step();
            ++out.frames;
        }
    }
    out.entered = out.problem.empty() && contacts->entered;
    return out;
}

}  // namespace bc
