// Physics-lite. Every collider that has been in the world owns a slot in
// entries_ with its world shape cached against its transform's version; a
// slot lists its current partners (trigger overlaps and solid touches), so
// an end of overlap is found from the pair itself and a leaving collider
// can tell its partners at once. Each step only the slots that changed
// (dirty_) are tested, against their neighbours in the uniform grid and
// their old partners; the events wait in two queues until the step's
// motion and detection are done.
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/CharacterMotor.h"
#include "platform/physics/Collider.h"
#include "platform/Engine.h"
#include "platform/NavAgent.h"
#include "platform/NavWorld.h"
#include "platform/physics/Rigidbody.h"

namespace bc {

namespace {
// Solid colliders closer than this count as touching (a blocked mover
// stops a little short of what blocks it).
constexpr float kContactSkin = 0.01f;
// Blocking ignores contact this shallow, so a mover resting against a wall
// can still slide along it.
constexpr float kBlockTolerance = 0.001f;
// A mover deeper than this in a solid was put there (a placement) and may
// walk out of it. Blocking never lets it get this deep by itself.
constexpr float kPlacedInsideDepth = 0.01f;
// Halvings of a blocked move to find how far it can go.
constexpr int kBlockSearchSteps = 7;
// Pieces of a long move: at least this long, and at most this many.
constexpr float kMinPiece = 0.05f;
constexpr int kMaxPieces = 32;
// Ray casts go along the grid in pieces this long, up to this many of them
// (a longer ray tests every collider).
constexpr float kRayPiece = 4.0f;
constexpr int kRayPieces = 64;
constexpr float kRayStaleRoom = 0.5f;
// A ray's span is a box round it this much wider, for rounding.
constexpr float kRaySpanRoom = 0.01f;

const char* hookName(int kind) {
    static const char* const names[] = {"onTriggerEnter", "onTriggerExit", "onCollisionEnter"};
    return names[kind];
}
}  // namespace

Physics::Physics(Engine& engine) : engine_(engine) {}
Physics::~Physics() = default;

int Physics::colliderCount() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.inWorld; }));
}

// ---- registration ----

void Physics::addCollider(Collider& c) {
    if (c.slot_ < 0) {
        int slot;
        if (!freeSlots_.empty()) {
            slot = freeSlots_.back();
            freeSlots_.pop_back();
        } else {
            slot = static_cast<int>(entries_.size());
            entries_.emplace_back();
        }
        entries_[slot] = Entry{};
        entries_[slot].collider = &c;
        entries_[slot].transform = &c.transform();
        c.transform().watchMoves();
        c.slot_ = slot;
    }
    if (c.serial_ == 0) c.serial_ = nextSerial_++;
    Entry& e = entries_[c.slot_];
    if (e.inWorld) return;
    e.inWorld = true;
    ++layoutEpoch_;
    if (!c.isTrigger()) ++solidEpoch_;
    refreshEntry(c.slot_);
}

void Physics::removeCollider(Collider& c) {
    if (c.slot_ < 0) return;
    int slot = c.slot_;
    Entry& e = entries_[slot];
    if (e.inWorld) {
        // The other sides of its overlaps get their exits at the next step.
        for (const Partner& p : std::vector<Partner>(e.partners)) {
            Entry& other = entries_[p.slot];
            if (p.contact == Contact::Trigger) exitsOfLeavers_.push_back({EventKind::TriggerExit, other.collider, &c, true, false});
            unlink(slot, p.slot);
        }
        if (e.span.inserted) grid_.remove(slot, e.span);
        e.span = {};
        e.inWorld = false;
        ++layoutEpoch_;
        if (!e.trigger) ++solidEpoch_;
    }
    if (c.isPendingDestroy() || c.isDestroyed()) freeSlot(slot);
}

void Physics::freeSlot(int slot) {
    Entry& e = entries_[slot];
    if (e.span.inserted) grid_.remove(slot, e.span);
    for (const Partner& p : std::vector<Partner>(e.partners)) unlink(slot, p.slot);
    if (e.collider) e.collider->slot_ = -1;
    e = Entry{};
    freeSlots_.push_back(slot);
}

void Physics::colliderChanged(Collider& c) {
    if (c.slot_ < 0 || !entries_[c.slot_].inWorld) return;
    ++layoutEpoch_;
    ++solidEpoch_;
    refreshEntry(c.slot_);
}

void Physics::addMover(const GameObject& object, MoverKind kind) {
    moverKinds_[&object] |= kind;
    ++moverEpoch_;
    ++layoutEpoch_;
    ++solidEpoch_;
}

void Physics::removeMover(const GameObject& object, MoverKind kind) {
    auto it = moverKinds_.find(&object);
    if (it == moverKinds_.end()) return;
    it->second &= ~unsigned(kind);
    if (it->second == 0) {
        moverKinds_.erase(it);
        moverColliders_.erase(&object);
    }
    ++moverEpoch_;
    ++layoutEpoch_;
    ++solidEpoch_;
}

namespace {
template <class T>
void addOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}
}  // namespace

void Physics::addBody(Rigidbody& b) { addOnce(bodies_, b); }
void Physics::removeBody(Rigidbody& b) { std::erase(bodies_, &b); }
void Physics::addMotor(CharacterMotor& m) { addOnce(motors_, m); }
void Physics::removeMotor(CharacterMotor& m) { std::erase(motors_, &m); }
void Physics::addAgent(NavAgent& a) { addOnce(agents_, a); }
void Physics::removeAgent(NavAgent& a) { std::erase(agents_, &a); }

// ---- the step ----

void Physics::fixedStep(float dt) {
    stats_ = {};
    // Each walks a copy: a step may add or remove movers. The copies keep their room.
    stepBodies_.assign(bodies_.begin(), bodies_.end());
    for (Rigidbody* b : stepBodies_) b->step(dt);
    stepMotors_.assign(motors_.begin(), motors_.end());
    for (CharacterMotor* m : stepMotors_) m->step(dt);
    stepAgents_.assign(agents_.begin(), agents_.end());
    for (NavAgent* a : stepAgents_) a->step(dt);
    detect();
    deliver();
}

void Physics::clear() {
    for (int slot = 0; slot < static_cast<int>(entries_.size()); ++slot) {
        Entry& e = entries_[slot];
        if (e.collider && (e.collider->isDestroyed() || e.collider->gameObject().isDestroyed())) freeSlot(slot);
    }
    std::erase_if(dirty_, [this](int slot) { return entries_[slot].collider == nullptr; });
    auto gone = [](const Event& ev) { return ev.a->isDestroyed() || ev.b->isDestroyed(); };
    std::erase_if(exitsOfLeavers_, gone);
    stepEvents_.clear();
    auto dead = [](const Component* c) { return c->isDestroyed(); };
    std::erase_if(bodies_, dead);
    std::erase_if(motors_, dead);
    std::erase_if(agents_, dead);
    std::erase_if(moverKinds_, [](const auto& kv) { return kv.first->isDestroyed(); });
    moverColliders_.clear();
    ++moverEpoch_;
    ++layoutEpoch_;
    ++solidEpoch_;
}

bool Physics::overlapsSolid(GameObject& object) {
    const std::vector<int>& own = collidersOf(object);
    for (int slot : own) {
        if (entries_[slot].transform->version() != entries_[slot].seenVersion) refreshEntry(slot);
        const ColliderShape mine = entries_[slot].shape.inflated(-kBlockTolerance);
        scratch_.clear();
        grid_.query(entries_[slot].bounds, scratch_);
        for (int c : scratch_) {
            Entry& other = entries_[c];
            if (!other.inWorld || other.trigger) continue;
            if (other.transform->version() != other.seenVersion) refreshEntry(c);
            refreshAssembly(other);
            if (other.assembly == &object || !entries_[slot].bounds.intersects(other.bounds)) continue;
            if (shapesOverlap(mine, other.shape)) return true;
        }
    }
    return false;
}

NavWorld& Physics::navigation() {
    if (!navigation_) navigation_ = std::make_unique<NavWorld>(*this);
    return *navigation_;
}

void Physics::standingSolids(const Bounds& area, std::vector<const Collider*>& out) {
    scratch_.clear();
    grid_.query(area, scratch_);
    // In the order of the slots, so that the same colliders always come in the same order.
    std::sort(scratch_.begin(), scratch_.end());
    ++stamp_;
    for (int c : scratch_) {
        Entry& e = entries_[c];
        if (e.stamp == stamp_ || !e.inWorld || e.trigger) continue;
        e.stamp = stamp_;
        if (e.transform->version() != e.seenVersion) refreshEntry(c);
        refreshAssembly(e);
        if (moverKinds_.count(e.assembly) || !area.intersects(e.bounds)) continue;
        out.push_back(e.collider);
    }
}

// ---- motion ----

const std::vector<int>& Physics::collidersOf(GameObject& object) {
    MoverColliders& mc = moverColliders_[&object];
    if (mc.epoch != layoutEpoch_) {
        mc.slots.clear();
        gatherColliders(object, true, mc.slots);
        mc.epoch = layoutEpoch_;
    }
    return mc.slots;
}

// The solid colliders that move with a body or motor: its own and its
// children's, except children that move on their own.
void Physics::gatherColliders(GameObject& object, bool isRoot, std::vector<int>& out) {
    if (!isRoot && moverKinds_.count(&object)) return;
    for (const auto& c : object.components()) {
        auto* col = componentCast<Collider>(c.get());
        if (col && col->slot_ >= 0 && entries_[col->slot_].inWorld && !col->isTrigger()) out.push_back(col->slot_);
    }
    for (GameObject* child : object.children()) gatherColliders(*child, false, out);
}

// The solid colliders that the mover's own ones could meet on the way from
// `from` to `from + piece`, once per piece, for the tests of blockedAt.
void Physics::gatherBlockers(const std::vector<int>& own, const GameObject& self, const Vec3& from, const Vec3& piece) {
    blockers_.clear();
    for (int i = 0; i < static_cast<int>(own.size()); ++i) {
        int slot = own[i];
        if (entries_[slot].transform->version() != entries_[slot].seenVersion) refreshEntry(slot);
        Bounds area = entries_[slot].bounds.translated(from);
        area.encapsulate(area.translated(piece));
        scratch_.clear();
        grid_.query(area, scratch_);
        ++stamp_;
        for (int c : scratch_) {
            Entry& other = entries_[c];
            if (other.stamp == stamp_ || !other.inWorld || other.trigger) continue;
            other.stamp = stamp_;
            if (other.transform->version() != other.seenVersion) refreshEntry(c);
            refreshAssembly(other);
            if (other.assembly == &self || !area.intersects(other.bounds)) continue;
            // What it already is deep inside (a placement into a wall) does not hold it.
            if (shapesOverlap(entries_[slot].shape.inflated(-kPlacedInsideDepth), other.shape)) continue;
            blockers_.push_back({i, c});
        }
    }
}

bool Physics::blockedAt(const std::vector<int>& own, const Vec3& offset) {
    for (const Blocker& b : blockers_) {
        ColliderShape there = entries_[own[b.own]].shape.inflated(-kBlockTolerance).translated(offset);
        if (shapesOverlap(there, entries_[b.other].shape)) return true;
    }
    return false;
}

Vec3 Physics::moveBlocked(GameObject& object, const Vec3& delta) {
    if (glm::dot(delta, delta) == 0) return delta;
    const std::vector<int> own = collidersOf(object);
    if (own.empty()) {
        object.transform().translate(delta);
        return delta;
    }
    // Go in pieces no longer than the mover is thick, so nothing thin is
    // jumped over in one step.
    float thickness = kInfinity;
    for (int slot : own) {
        const ColliderShape& s = entries_[slot].shape;
        float t = s.kind == ColliderShape::Kind::Round ? s.radius : glm::min(s.halfExtents.x, glm::min(s.halfExtents.y, s.halfExtents.z));
        thickness = std::min(thickness, std::max(t, kMinPiece));
    }
    int pieces = std::clamp(static_cast<int>(std::ceil(glm::length(delta) / thickness)), 1, kMaxPieces);
    Vec3 piece = delta / float(pieces), done(0);
    for (int i = 0; i < pieces; ++i) {
        Vec3 step = movePiece(own, object, done, piece);
        done += step;
        if (step == Vec3(0)) break;
    }
    object.transform().translate(done);
    return done;
}

// How much of `piece` the mover can go from `from` (relative to where it
// stands): all of it, or up to what blocks it and then along it.
Vec3 Physics::movePiece(const std::vector<int>& own, const GameObject& self, const Vec3& from, const Vec3& piece) {
    gatherBlockers(own, self, from, piece);
    if (blockers_.empty() || !blockedAt(own, from + piece)) return piece;
    float lo = 0, hi = 1;
    for (int i = 0; i < kBlockSearchSteps; ++i) {
        float mid = (lo + hi) * 0.5f;
        (blockedAt(own, from + piece * mid) ? hi : lo) = mid;
    }
    Vec3 done = piece * lo;
    Vec3 rest = piece - done;
    for (int axis : {0, 2, 1}) {
        if (rest[axis] == 0) continue;
        Vec3 part(0);
        part[axis] = rest[axis];
        if (!blockedAt(own, from + done + part)) done += part;
    }
    return done;
}

// ---- detection ----

void Physics::markDirty(int slot) {
    Entry& e = entries_[slot];
    if (e.dirty) return;
    e.dirty = true;
    dirty_.push_back(slot);
}

void Physics::refreshEntry(int slot) {
    Entry& e = entries_[slot];
    e.seenVersion = e.transform->version();
    e.shape = e.collider->worldShape();
    e.bounds = e.shape.bounds();
    e.trigger = e.collider->isTrigger();
    e.span = grid_.update(slot, e.span, e.bounds);
    refreshAssembly(e);
    markDirty(slot);
}

void Physics::refreshAssembly(Entry& e) {
    const GameObject& object = e.collider->gameObject();
    if (e.assemblyEpoch == moverEpoch_ && e.seenParent == object.parent()) return;
    e.assemblyEpoch = moverEpoch_;
    e.seenParent = object.parent();
    e.assembly = &object;
    e.dynamic = false;
    for (const GameObject* o = &object; o; o = o->parent()) {
        auto it = moverKinds_.find(o);
        if (it == moverKinds_.end()) continue;
        e.assembly = o;
        e.dynamic = (it->second & (kBody | kMotor)) != 0;
        break;
    }
}

void Physics::placeMoved() {
    engine_.takeMoved(movedTransforms_);
    movedSlots_.clear();
    for (const Transform* t : movedTransforms_)
        for (const auto& c : t->gameObject().components())
            if (const auto* col = componentCast<Collider>(c.get()); col && col->slot_ >= 0) movedSlots_.push_back(col->slot_);
    std::sort(movedSlots_.begin(), movedSlots_.end());
    movedSlots_.erase(std::unique(movedSlots_.begin(), movedSlots_.end()), movedSlots_.end());
    for (int slot : movedSlots_) {
        const Entry& e = entries_[slot];
        if (e.inWorld && e.transform->version() != e.seenVersion) refreshEntry(slot);
    }
}

void Physics::detect() {
    placeMoved();
    stats_.changedColliders = static_cast<int>(dirty_.size());
    pairs_.clear();
    auto addPair = [this](int s, int t) {
        std::uint64_t a = entries_[s].collider->serial_, b = entries_[t].collider->serial_;
        if (a > b) {
            std::swap(a, b);
            std::swap(s, t);
        }
        pairs_.push_back({(a << 32) | b, s, t});
    };
    for (int slot : dirty_) {
        Entry& e = entries_[slot];
        e.dirty = false;
        if (!e.inWorld) continue;
        scratch_.clear();
        grid_.query(e.bounds.expanded(kContactSkin), scratch_);
        for (int c : scratch_)
            if (c != slot && entries_[c].inWorld) addPair(slot, c);
        for (const Partner& p : entries_[slot].partners) addPair(slot, p.slot);
    }
    dirty_.clear();
    std::sort(pairs_.begin(), pairs_.end(), [](const PairKey& x, const PairKey& y) { return x.order < y.order; });
    pairs_.erase(std::unique(pairs_.begin(), pairs_.end(), [](const PairKey& x, const PairKey& y) { return x.order == y.order; }),
                 pairs_.end());
    for (const PairKey& p : pairs_) evaluatePair(p.s, p.t);
}

void Physics::evaluatePair(int s, int t) {
    Entry& A = entries_[s];
    Entry& B = entries_[t];
    refreshAssembly(A);
    refreshAssembly(B);
    bool trigger = A.trigger || B.trigger;
    bool mayTouch = trigger || A.dynamic || B.dynamic;
    bool now = false;
    if (mayTouch && A.assembly != B.assembly && A.bounds.expanded(kContactSkin).intersects(B.bounds)) {
        ++stats_.pairTests;
        now = trigger ? shapesOverlap(A.shape, B.shape) : shapesOverlap(A.shape.inflated(kContactSkin), B.shape);
    }
    Contact kind = trigger ? Contact::Trigger : Contact::Touch;
    Partner* old = findPartner(A, t);
    if (old && now && old->contact == kind) return;
    if (old) {
        if (old->contact == Contact::Trigger) stepEvents_.push_back({EventKind::TriggerExit, A.collider, B.collider, true, true});
        unlink(s, t);
    }
    if (!now) return;
    link(s, t, kind);
    stepEvents_.push_back({trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, A.collider, B.collider, true, true});
}

Physics::Partner* Physics::findPartner(Entry& e, int slot) {
    for (Partner& p : e.partners)
        if (p.slot == slot) return &p;
    return nullptr;
}

void Physics::link(int s, int t, Contact contact) {
    entries_[s].partners.push_back({t, contact});
    entries_[t].partners.push_back({s, contact});
}

void Physics::unlink(int s, int t) {
    std::erase_if(entries_[s].partners, [t](const Partner& p) { return p.slot == t; });
    std::erase_if(entries_[t].partners, [s](const Partner& p) { return p.slot == s; });
}

// ---- events ----

bool Physics::inWorld(const Collider& c) const {
    return c.slot_ >= 0 && entries_[c.slot_].collider == &c && entries_[c.slot_].inWorld;
}

void Physics::deliver() {
    std::vector<Event> events;
    events.swap(exitsOfLeavers_);
    events.insert(events.end(), stepEvents_.begin(), stepEvents_.end());
    stepEvents_.clear();
    for (const Event& ev : events) {
        // A side that left the world during delivery (a reaction hid it)
        // hears nothing more; its partner gets the exit at the next step.
        if (ev.toA && inWorld(*ev.a)) deliverToSide(*ev.a, ev.kind, *ev.b);
        if (ev.toB && inWorld(*ev.b)) deliverToSide(*ev.b, ev.kind, *ev.a);
    }
    stats_.events = static_cast<int>(events.size());
}

// The collider's own object hears the event, and so does the body or motor
// it moves with when that is a parent (a car's script beside its body
// hears what the colliders of the car's parts meet).
void Physics::deliverToSide(Collider& own, EventKind kind, Collider& other) {
    deliverTo(own.gameObject(), kind, other);
    if (!inWorld(own)) return;
    Entry& e = entries_[own.slot_];
    refreshAssembly(e);
    if (e.dynamic && e.assembly != &own.gameObject()) deliverTo(const_cast<GameObject&>(*e.assembly), kind, other);
}

void Physics::deliverTo(GameObject& object, EventKind kind, Collider& other) {
    std::vector<Behaviour*> targets;
    for (const auto& c : object.components())
        if (auto* b = componentCast<Behaviour>(c.get()); b && !b->isPendingDestroy() && !b->isDestroyed())
            targets.push_back(b);
    for (Behaviour* b : targets) {
        if (b->isPendingDestroy() || b->isDestroyed()) continue;
        try {
            switch (kind) {
                case EventKind::TriggerEnter: b->onTriggerEnter(other); break;
                case EventKind::TriggerExit: b->onTriggerExit(other); break;
                case EventKind::CollisionEnter: b->onCollisionEnter(other); break;
            }
        } catch (const std::exception& e) {
            engine_.log().error(std::string(b->typeName()) + "." + hookName(int(kind)) + " on '" + object.name() +
                                "' failed: " + e.what());
        } catch (...) {
            engine_.log().error(std::string(b->typeName()) + "." + hookName(int(kind)) + " on '" + object.name() +
                                "' failed.");
        }
    }
}

// ---- ray casts ----

bool Physics::raycast(const Vec3& origin, const Vec3& direction, float maxDistance, std::uint32_t layerMask,
                      RaycastHit* hit) {
    float len = glm::length(direction);
    if (!(len > 1e-6f) || !(maxDistance >= 0)) return false;
    Vec3 dir = direction / len;
    RayBest best{maxDistance, -1, {}};
    if (maxDistance > kRayPieces * kRayPiece) {
        const Ray ray{origin, dir, layerMask, Bounds{Vec3(-kInfinity), Vec3(kInfinity)}};
        for (int slot = 0, n = static_cast<int>(entries_.size()); slot < n; ++slot) rayTest(slot, ray, best);
    } else {
        const Vec3 end = origin + dir * maxDistance;
        const Ray ray{origin, dir, layerMask, Bounds{glm::min(origin, end), glm::max(origin, end)}.expanded(kRaySpanRoom)};
        rayAlongGrid(ray, maxDistance, best);
    }
    if (best.slot < 0) return false;
    if (hit) {
        Entry& e = entries_[best.slot];
        refreshAssembly(e);
        *hit = {origin + dir * best.distance, best.normal, best.distance, e.collider, moverKinds_.count(e.assembly) > 0};
    }
    return true;
}

// Colliders that moved since the last step are put where they are now, once
// a frame (what moves later in the frame is found within the room below);
// then along the ray a piece at a time, the grid's cells under each piece:
// what the ray meets first lies in the first piece that holds a hit.
void Physics::rayAlongGrid(const Ray& ray, float maxDistance, RayBest& best) {
    if (engine_.time().frameCount != raySweepFrame_) {
        raySweepFrame_ = engine_.time().frameCount;
        placeMoved();
    }
    ++stamp_;
    for (float t0 = 0; t0 < maxDistance && best.slot < 0; t0 += kRayPiece) {
        const float t1 = std::min(maxDistance, t0 + kRayPiece);
        const Vec3 a = ray.origin + ray.dir * t0, b = ray.origin + ray.dir * t1;
        // The grid places colliders as they stood at the last step (or
        // since they were tested): a little room for what moved since. What
        // moved is put in place after the walk of the cells, in the order
        // it was met.
        staleOnRay_.clear();
        grid_.visit(Bounds{glm::min(a, b), glm::max(a, b)}.expanded(kRayStaleRoom), [&](int slot) {
            Entry& e = entries_[slot];
            if (e.stamp == stamp_) return;
            e.stamp = stamp_;
            if (!e.inWorld || e.collider->isTrigger()) return;
            if (e.transform->version() != e.seenVersion)
                staleOnRay_.push_back(slot);
            else
                rayTestPlaced(slot, ray, best);
        });
        for (int slot : staleOnRay_) {
            refreshEntry(slot);
            rayTestPlaced(slot, ray, best);
        }
    }
}

namespace {
// The slab test: whether the ray could meet the box within `length` (a
// cheap first look before the exact test of the shape inside it).
bool rayMeetsBox(const Bounds& b, const Vec3& origin, const Vec3& dir, float length) {
    float near = 0, far = length;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(dir[i]) < 1e-8f) {
            if (origin[i] < b.min[i] - kContactSkin || origin[i] > b.max[i] + kContactSkin) return false;
            continue;
        }
        float t1 = (b.min[i] - kContactSkin - origin[i]) / dir[i], t2 = (b.max[i] + kContactSkin - origin[i]) / dir[i];
        if (t1 > t2) std::swap(t1, t2);
        near = std::max(near, t1);
        far = std::min(far, t2);
        if (near > far) return false;
    }
    return true;
}
}  // namespace

// The nearest hit so far; of two at one distance, the collider in the lower slot.
void Physics::rayTest(int slot, const Ray& ray, RayBest& best) {
    const Entry& e = entries_[slot];
    if (!e.inWorld || e.collider->isTrigger()) return;
    if (e.transform->version() != e.seenVersion) refreshEntry(slot);
    rayTestPlaced(slot, ray, best);
}

// The same for a collider in world and in place.
void Physics::rayTestPlaced(int slot, const Ray& ray, RayBest& best) {
    const Entry& e = entries_[slot];
    // Wholly beside the box the ray stays in: the slab test would miss it too.
    if (!e.bounds.expanded(kContactSkin).intersects(ray.span)) return;
    int layer = e.collider->gameObject().layer();
    if (layer < 0 || layer > 31 || !(ray.layerMask & (1u << layer))) return;
    if (!rayMeetsBox(e.bounds, ray.origin, ray.dir, best.distance)) return;
    float t;
    Vec3 normal;
    if (!rayHitsShape(e.shape, ray.origin, ray.dir, best.distance, &t, &normal)) return;
    if (best.slot >= 0 && (t > best.distance || (t == best.distance && slot > best.slot))) return;
    best = {t, slot, normal};
}

}  // namespace bc
