#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/physics/ColliderShape.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/UniformGrid.h"

namespace bc {

class CharacterMotor;
class Collider;
class Engine;
class GameObject;
class NavAgent;
class NavWorld;
class Rigidbody;
class Transform;

// Physics-lite: moves bodies, character motors and navigation agents one
// fixed step at a time and delivers trigger and collision events.
//
// One fixed step (Engine::runPhysics, after every fixedUpdate):
//   1. rigid bodies integrate their forces and move, then character motors,
//      then navigation agents; bodies and motors are blocked by solid
//      colliders, agents are not;
//   2. colliders whose transform changed (Transform::version), that came
//      into the world, or whose shape or trigger flag changed are tested
//      against their neighbours in the grid. Pairs where neither side
//      changed keep their state, so two still colliders are tested once,
//      when the later of them appears;
//   3. the events of the step are delivered: first the exits of colliders
//      that left the world since the last step (deactivated, disabled,
//      destroyed), in the order they left, then the step's enters and exits
//      ordered by the pair's colliders (first seen first). Each event goes
//      to every Behaviour of the first collider's object (and of the body or
//      motor object it moves with, when that is a parent), then of the
//      second's, skipping those pending destruction; disabled Behaviours
//      get them too, so a script can enable itself in response.
//
// An overlap is reported once per entry: onTriggerEnter when it begins,
// onTriggerExit when it ends, to both sides while both are in the world;
// when one side leaves the world, the other side alone gets the exit.
// onCollisionEnter fires when two solid colliders come to touch and at
// least one of them belongs to a rigid body or a character motor.
// Colliders of one object, or of one body, motor or agent object with its
// children, never pair with each other.
class Physics {
public:
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    explicit Physics(Engine& engine);
    virtual ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // One fixed step: motion, then overlap tests and their events.
    void fixedStep(float dt);
    // The scene is being replaced, right before the memory of destroyed
    // objects is freed: forget every destroyed collider, body, motor and
    // agent and the events about them. Survivors keep their state.
    void clear();

    // The nearest solid (non-trigger) collider on a layer in `layerMask`
    // that the ray from `origin` along `direction` meets within
    // maxDistance; fills `hit` when given. Colliders moved since the last
    // step count where they are now (a ray cast later in the frame than one
    // before it sees what moved in between within half a metre of the ray).
    bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                 std::uint32_t layerMask = kAllLayers, RaycastHit* hit = nullptr);

    // For benchmarks and tests: work done by the last fixed step.
    struct StepStats {
        int changedColliders = 0;  // tested because they moved or changed
        int pairTests = 0;         // narrow-phase tests
        int events = 0;            // events delivered
    };
    const StepStats& lastStep() const { return stats_; }
    int colliderCount() const;

    // Whether the solid colliders that move with `object` (a body or motor
    // object) overlap another solid collider as they stand now: a turn that
    // makes them do so is turned back, since turning is not swept.
    bool overlapsSolid(GameObject& object);

    // The solid colliders in the world whose bounds meet `area` and that
    // move with no body, motor or agent: what navigation walks around.
    void standingSolids(const Bounds& area, std::vector<const Collider*>& out);
    // Changes whenever the solid colliders that stand still may have
    // changed: one came or went, changed its shape, or joined a mover.
    std::uint64_t solidEpoch() const { return solidEpoch_; }
    // The walkable ways between those colliders, for navigation agents.
    NavWorld& navigation();

private:
    friend class Collider;
    friend class Rigidbody;
    friend class CharacterMotor;
    friend class NavAgent;

    enum class Contact : std::uint8_t { Trigger, Touch };
    enum class EventKind : std::uint8_t { TriggerEnter, TriggerExit, CollisionEnter };
    struct Partner {
        int slot;
        Contact contact;
    };
    // A collider physics has seen, in a slot of its own.
    struct Entry {
        Collider* collider = nullptr;
        const Transform* transform = nullptr;
        std::uint64_t seenVersion = 0;
        ColliderShape shape;
        Bounds bounds;
        UniformGrid::Span span;
        const GameObject* assembly = nullptr;  // the body, motor or agent object it moves with
        const GameObject* seenParent = nullptr;
        std::uint64_t assemblyEpoch = 0;
        bool dynamic = false;  // moved by a rigid body or a character motor
        bool inWorld = false;
        bool dirty = false;    // to be tested at the next detection
        bool trigger = false;
        std::uint32_t stamp = 0;
        std::vector<Partner> partners;
    };
    // An event waiting for delivery; toA / toB say which sides get it.
    struct Event {
        EventKind kind;
        Collider* a;
        Collider* b;
        bool toA, toB;
    };
    struct PairKey {
        std::uint64_t order;  // by the colliders' serials, first seen first
        int s, t;
    };
    struct Blocker {
        int own;    // index into the mover's colliders
        int other;  // slot of what may block it
    };
    struct MoverColliders {
        std::uint64_t epoch = 0;
        std::vector<int> slots;
    };
    enum MoverKind : unsigned { kBody = 1, kMotor = 2, kAgent = 4 };

    struct RayBest {
        float distance;
        int slot;
        Vec3 normal;
    };
    // A ray cast: from `origin` along the unit `dir`, on the layers of
    // `layerMask`; `span` is a box round all of it that it can reach.
    struct Ray {
        Vec3 origin;
        Vec3 dir;
        std::uint32_t layerMask;
        Bounds span;
    };
    void rayTest(int slot, const Ray& ray, RayBest& best);
    void rayTestPlaced(int slot, const Ray& ray, RayBest& best);
    void rayAlongGrid(const Ray& ray, float maxDistance, RayBest& best);

    // Registration by the components.
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void colliderChanged(Collider& c);
    void addMover(const GameObject& object, MoverKind kind);
    void removeMover(const GameObject& object, MoverKind kind);
    void addBody(Rigidbody& b);
    void removeBody(Rigidbody& b);
    void addMotor(CharacterMotor& m);
    void removeMotor(CharacterMotor& m);
    void addAgent(NavAgent& a);
    void removeAgent(NavAgent& a);

    // Motion: moves `object` by `delta`, stopping short of solid colliders
    // that its own solid colliders would run into, sliding along them where
    // it can; returns the move made.
    Vec3 moveBlocked(GameObject& object, const Vec3& delta);
    Vec3 movePiece(const std::vector<int>& own, const GameObject& self, const Vec3& from, const Vec3& piece);
    const std::vector<int>& collidersOf(GameObject& object);
    void gatherColliders(GameObject& object, bool isRoot, std::vector<int>& out);
    void gatherBlockers(const std::vector<int>& own, const GameObject& self, const Vec3& from, const Vec3& piece);
    bool blockedAt(const std::vector<int>& own, const Vec3& offset);

    // Detection.
    void markDirty(int slot);
    void refreshEntry(int slot);
    // Puts the colliders whose transforms changed since the last time in
    // place, in slot order, as a walk over every collider would.
    void placeMoved();
    void refreshAssembly(Entry& e);
    void detect();
    void evaluatePair(int s, int t);
    Partner* findPartner(Entry& e, int slot);
    void link(int s, int t, Contact contact);
    void unlink(int s, int t);
    bool inWorld(const Collider& c) const;
    void deliver();
    void deliverToSide(Collider& own, EventKind kind, Collider& other);
    void deliverTo(GameObject& object, EventKind kind, Collider& other);
    void freeSlot(int slot);

    Engine& engine_;
    UniformGrid grid_;
    std::vector<Entry> entries_;
    std::vector<int> freeSlots_;
    std::vector<int> dirty_;  // slots to test at the next detection
    std::uint64_t nextSerial_ = 1;
    std::uint64_t moverEpoch_ = 1;   // bumped when bodies, motors or agents come or go
    std::uint64_t layoutEpoch_ = 1;  // bumped when solid colliders come or go, too
    std::uint64_t solidEpoch_ = 1;   // bumped when standing solid colliders may have changed
    std::uint64_t raySweepFrame_ = ~std::uint64_t(0);  // the frame moved colliders were last put in place for rays
    std::unique_ptr<NavWorld> navigation_;
    std::uint32_t stamp_ = 0;
    std::vector<Rigidbody*> bodies_;
    std::vector<CharacterMotor*> motors_;
    std::vector<NavAgent*> agents_;
    std::unordered_map<const GameObject*, unsigned> moverKinds_;
    std::unordered_map<const GameObject*, MoverColliders> moverColliders_;
    std::vector<Event> exitsOfLeavers_;
    std::vector<Event> stepEvents_;
    std::vector<int> scratch_;
    std::vector<Transform*> movedTransforms_;
    std::vector<int> movedSlots_;
    std::vector<int> staleOnRay_;
    std::vector<Rigidbody*> stepBodies_;
    std::vector<CharacterMotor*> stepMotors_;
    std::vector<NavAgent*> stepAgents_;
    std::vector<PairKey> pairs_;
    std::vector<Blocker> blockers_;
    StepStats stats_;
};

}  // namespace bc
