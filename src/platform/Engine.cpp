/*
 * Runs the game frame by frame: step() sets the clocks and runs the pumps, then goes through
 * physics, starts, updates, sequences, late updates and drawing before it cleans up. Objects are
 * owned in one list and reached through raw-pointer lists and indices by name, tag, slot and type.
 * Destroying only marks and queues; the end of the frame runs the hooks, unlinks the object and
 * parks its memory until a scene unload. Scene loading uses the same teardown and holds back awake
 * until the builder has returned.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <exception>

#include "platform/store/MemoryStore.h"
#include "platform/physics/Physics.h"
#include "platform/ui/UiSnapshot.h"

namespace bc {

namespace {
// More fixed steps than this in one frame means the frame took far too long;
// dropping the backlog keeps a slow frame from making the next one slower.
constexpr int kMaxFixedStepsPerFrame = 8;
// A 2026-12-23 10:00 start keeps headless runs independent of the machine.
constexpr double kHeadlessClockStart = 1798020000.0;
}  // namespace

Engine::Engine()
    : settings_(std::make_unique<MemoryStore>()),
      physics_(std::make_unique<Physics>(*this)),
      clock_(std::make_unique<ManualClock>(kHeadlessClockStart)),
      links_(std::make_unique<RecordingLinkOpener>()),
      screenshots_(std::make_unique<Screenshots>()) {
    uiSnapshot_ = std::make_unique<UiSnapshot>();
}

Engine::~Engine() {
    sequences_.clear();
    // Scripts' onDestroy may still reach services, so they go before those.
    for (GameObject* o : std::vector<GameObject*>(objects_))
        if (!o->parent() && !o->isDestroyed()) finalizeObject(*o);
    sequences_.clear();
    compactLists();
    physics_.reset();
}

template <class Fn>
void Engine::guarded(Component& c, const char* hook, Fn&& fn) {
    // A hook that throws is logged and the caller carries on with the next component. Flags set
    // before the call, such as awoken_ or started_, stay set, so a failed hook is not tried again.
    try {
        fn();
    } catch (const std::exception& e) {
        log_.error(std::string(c.typeName()) + "." + hook + " on '" + c.gameObject().name() + "' failed: " + e.what());
    } catch (...) {
        log_.error(std::string(c.typeName()) + "." + hook + " on '" + c.gameObject().name() + "' failed.");
    }
}

// ---- objects ----

void Engine::takeMoved(std::vector<Transform*>& out) {
    out.clear();
    // The swap gives moved_ the caller's old buffer, so neither side has to allocate again. The
    // flags must be cleared with it, because finalizeObject uses movedNoted_ to tell whether a
    // transform is still in moved_.
    out.swap(moved_);
    for (Transform* t : out) t->movedNoted_ = false;
}

GameObject& Engine::createObject(const std::string& name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, name, nextId_++);
    GameObject& ref = *object;
    owned_.push_back(std::move(object));
    objects_.push_back(&ref);
    if (parent) {
        ref.parent_ = parent;
        parent->children_.push_back(&ref);
        // A child of an inactive parent starts inactive, so onAttached leaves its components
        // asleep until the object is activated.
        ref.activeInHierarchy_ = parent->activeInHierarchy_;
    }
    indexObject(ref);
    // loadSceneNow activates the objects in this list after the build, or tears them down if the
    // builder throws.
    if (building_) builtObjects_.push_back(&ref);
    touchUi();
    return ref;
}

void Engine::indexObject(GameObject& object) {
    // A reused slot already had its generation raised when it was freed. If slot 4 was freed at
    // generation 2 it now holds 3, and an old handle with slot 4 and generation 2 no longer
    // resolves.
    if (freeSlots_.empty()) {
        object.slot_ = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    } else {
        object.slot_ = freeSlots_.back();
        freeSlots_.pop_back();
    }
    Slot& slot = slots_[object.slot_];
    slot.object = &object;
    object.generation_ = slot.generation;
    // A new object has the highest id, so the buckets stay in creation order.
    byName_[object.name_].push_back(&object);
    // Objects with the default tag are left out of byTag_; lookups for that tag scan objects_
    // instead.
    if (object.tag_ != kDefaultTag) byTag_[object.tag_].push_back(&object);
}

namespace {
void eraseFrom(std::unordered_map<std::string, std::vector<GameObject*>>& buckets, const std::string& key,
               GameObject* object) {
    auto it = buckets.find(key);
    if (it == buckets.end()) return;
    std::erase(it->second, object);
    if (it->second.empty()) buckets.erase(it);
}

void insertInOrder(std::vector<GameObject*>& bucket, GameObject* object) {
    // Keeps the bucket sorted by id, so the first match is the oldest object: 5 goes into 3, 7, 9
    // just before 7.
    auto at = std::upper_bound(bucket.begin(), bucket.end(), object,
                               [](const GameObject* a, const GameObject* b) { return a->id() < b->id(); });
    bucket.insert(at, object);
}
}  // namespace

void Engine::unindexObject(GameObject& object) {
    Slot& slot = slots_[object.slot_];
    // The slot is released only while it still points at this object, so it cannot enter the free
    // list twice.
    if (slot.object == &object) {
        slot.object = nullptr;
        // Generation 0 is skipped on wrap-around because resolve() reads it as a handle to be
        // looked up by id.
        if (++slot.generation == 0) slot.generation = 1;
        freeSlots_.push_back(object.slot_);
    }
    if (unloading_) return;  // the indices are rebuilt once after the unload
    eraseFrom(byName_, object.name_, &object);
    if (object.tag_ != kDefaultTag) eraseFrom(byTag_, object.tag_, &object);
}

void Engine::renamed(GameObject& object, const std::string& oldName, const std::string& oldTag) {
    // A destroyed object has left the buckets; putting it back would leave a pointer there after
    // its memory is freed.
    if (object.destroyed_) return;
    if (oldName != object.name_) {
        eraseFrom(byName_, oldName, &object);
        insertInOrder(byName_[object.name_], &object);
    }
    if (oldTag != object.tag_) {
        if (oldTag != kDefaultTag) eraseFrom(byTag_, oldTag, &object);
        if (object.tag_ != kDefaultTag) insertInOrder(byTag_[object.tag_], &object);
    }
}

void Engine::rebuildIndices() {
    byName_.clear();
    byTag_.clear();
    // objects_ is in creation order, so plain appending gives buckets sorted by id.
    for (GameObject* o : objects_) {
        if (o->destroyed_) continue;
        byName_[o->name_].push_back(o);
        if (o->tag_ != kDefaultTag) byTag_[o->tag_].push_back(o);
    }
}

bool Engine::sceneOrder(const Component* a, const Component* b) {
    const std::uint64_t ida = a->object_->id_, idb = b->object_->id_;
    // The object's age comes first and the attach order second: serial 40 on object 5 sorts before
    // serial 12 on object 6.
    return ida != idb ? ida < idb : a->serial_ < b->serial_;
}

void Engine::indexComponent(Component& component) {
    component.serial_ = nextSerial_++;
    const ComponentType& type = *component.type_;
    // Types get their index on first use, so there may be more of them than at the last attach.
    if (byType_.size() < ComponentType::count()) byType_.resize(ComponentType::count());
    // The component joins the list of its own type and of each base, so asking for a base also
    // finds derived classes. A type at depth 2 enters three lists.
    for (int d = 0; d <= type.depth(); ++d) {
        TypeList& list = byType_[type.ancestor(d).index()];
        // Attaching to an older object breaks the order. The list is only marked here and sorted
        // when next read, so a run of attaches costs one sort.
        if (!list.items.empty() && !sceneOrder(list.items.back(), &component)) list.sorted = false;
        list.items.push_back(&component);
    }
}

const std::vector<Component*>& Engine::componentsOfType(const ComponentType& type) const {
    static const std::vector<Component*> none;
    if (type.index() >= byType_.size()) return none;
    TypeList& list = byType_[type.index()];
    if (!list.sorted) {
        std::stable_sort(list.items.begin(), list.items.end(), sceneOrder);
        list.sorted = true;
    }
    // This is the live list: attaching a component can reallocate it, so a caller that does so
    // while walking needs a copy. Components destroyed since the last compactLists are still in
    // it.
    return list.items;
}

void Engine::onAttached(Component& component) {
    indexComponent(component);
    touchUi();
    if (auto* b = componentCast<Behaviour>(&component)) {
        // The hooks are read once, at attach. A behaviour without kStart counts as started right
        // away, since the frame loops skip those that have not started.
        unsigned hooks = b->hooks();
        if (hooks & Behaviour::kStart)
            unstarted_.push_back(b);
        else
            b->started_ = true;
        if (hooks & Behaviour::kFixedUpdate) fixedList_.push_back(b);
        if (hooks & Behaviour::kUpdate) updateList_.push_back(b);
        if (hooks & Behaviour::kLateUpdate) lateList_.push_back(b);
    }
    // Components attached during a build or on an inactive object are only registered;
    // onHierarchyActivated wakes them later.
    if (building_ || !component.gameObject().activeInHierarchy()) return;
    awakeComponent(component);
    // enabled_ is read after awake, so a component that disables itself there gets no onEnable.
    if (auto* b = componentCast<Behaviour>(&component); b && b->enabled_ && !b->isDestroyed()) callEnable(*b);
}

void Engine::awakeComponent(Component& component) {
    // Set before the hook, so that setEnabled() called inside awake takes effect and a nested
    // activation does not run awake again.
    component.awoken_ = true;
    guarded(component, "awake", [&] { component.awake(); });
}

void Engine::callEnable(Behaviour& b) {
    // Keeps onEnable and onDisable in pairs. If awake itself called setEnabled(true), onEnable has
    // run already and the call from onAttached ends here.
    if (b.enabledCalled_) return;
    b.enabledCalled_ = true;
    guarded(b, "onEnable", [&] { b.onEnable(); });
}

void Engine::callDisable(Behaviour& b) {
    if (!b.enabledCalled_) return;
    b.enabledCalled_ = false;
    guarded(b, "onDisable", [&] { b.onDisable(); });
}

void Engine::onHierarchyActivated(GameObject& object) {
    object.everActive_ = true;
    if (building_) return;
    // Get the list first: awake may add components to this object.
    std::vector<Component*> list;
    for (auto& c : object.components_) list.push_back(c.get());
    for (Component* c : list) {
        // Checked again for each component, because the hooks of an earlier one may have destroyed
        // it or switched the object off.
        if (c->isDestroyed() || !object.activeInHierarchy_) continue;
        if (!c->awoken_) awakeComponent(*c);
        if (auto* b = componentCast<Behaviour>(c); b && b->enabled_ && object.activeInHierarchy_) callEnable(*b);
    }
}

void Engine::onHierarchyDeactivated(GameObject& object) {
    std::vector<Component*> list;
    for (auto& c : object.components_) list.push_back(c.get());
    for (Component* c : list) {
        auto* b = componentCast<Behaviour>(c);
        if (!b) continue;
        callDisable(*b);
        // Sequences are stopped, not paused: activating the object again does not bring them back.
        sequences_.stopAll(b);
    }
}

void Engine::destroy(GameObject* object) {
    if (!object || object->destroyed_ || object->pendingDestroy_) return;
    // Only the top object is queued, since finalizeObject takes the children with it.
    markForDestroy(*object);
    destroyQueue_.push_back(object);
}

void Engine::markForDestroy(GameObject& object) {
    touchUi();
    object.pendingDestroy_ = true;
    for (auto& c : object.components_) {
        // The frame loops test the component's own flag, so marking the whole subtree keeps its
        // updates from running for the rest of this frame.
        c->pendingDestroy_ = true;
        if (auto* b = componentCast<Behaviour>(c.get())) sequences_.stopAll(b);
    }
    for (GameObject* child : object.children_) markForDestroy(*child);
}

void Engine::destroy(Component* component) {
    if (!component || component->destroyed_ || component->pendingDestroy_) return;
    component->pendingDestroy_ = true;
    if (auto* b = componentCast<Behaviour>(component)) sequences_.stopAll(b);
    destroyComponentQueue_.push_back(component);
}

namespace {
const std::vector<GameObject*>& bucket(const std::unordered_map<std::string, std::vector<GameObject*>>& buckets,
                                       const std::string& key) {
    // A shared empty list lets callers loop over a missing key without a special case.
    static const std::vector<GameObject*> none;
    auto it = buckets.find(key);
    return it == buckets.end() ? none : it->second;
}
}  // namespace

GameObject* Engine::find(const std::string& name) const {
    for (GameObject* o : bucket(byName_, name))
        if (o->activeInHierarchy_) return o;
    return nullptr;
}

GameObject* Engine::findAnyByName(const std::string& name) const {
    // The buckets go stale during a scene unload, when unindexObject leaves them alone, so
    // destroyed objects must be filtered out here.
    for (GameObject* o : bucket(byName_, name))
        if (!o->destroyed_) return o;
    return nullptr;
}

GameObject* Engine::findWithTag(const std::string& tag) const {
    if (tag == kDefaultTag) {
        for (GameObject* o : objects_)
            if (o->activeInHierarchy_ && o->tag_ == tag) return o;
        return nullptr;
    }
    for (GameObject* o : bucket(byTag_, tag))
        if (o->activeInHierarchy_) return o;
    return nullptr;
}

std::vector<GameObject*> Engine::findAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    const std::vector<GameObject*>& from = tag == kDefaultTag ? objects_ : bucket(byTag_, tag);
    // The tag test matters when the scan covers objects_, which mixes all tags.
    for (GameObject* o : from)
        if (o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o);
    return out;
}

GameObject* Engine::resolve(ObjectHandle handle) const {
    // A handle with a generation is resolved in constant time. One with generation 0 falls back to
    // a scan by id, and id 0 means no object.
    if (handle.generation != 0) {
        if (handle.slot >= slots_.size()) return nullptr;
        const Slot& slot = slots_[handle.slot];
        return slot.generation == handle.generation ? slot.object : nullptr;
    }
    if (handle.id == 0) return nullptr;
    for (GameObject* o : objects_)
        if (o->id_ == handle.id) return o->destroyed_ ? nullptr : o;
    return nullptr;
}

std::vector<GameObject*> Engine::roots() const {
    std::vector<GameObject*> out;
    // finalizeObject clears parent_, so a destroyed child also counts as a root until compactLists
    // runs. Callers have to check destroyed_.
    for (GameObject* o : objects_)
        if (!o->parent_) out.push_back(o);
    return out;
}

Component* Engine::findComponentByTypeName(const std::string& typeName, bool includeInactive) const {
    for (GameObject* o : objects_) {
        if (o->destroyed_ || (!includeInactive && !o->activeInHierarchy_)) continue;
        for (auto& c : o->components_)
            if (!c->destroyed_ && typeName == c->typeName()) return c.get();
    }
    return nullptr;
}

void Engine::setSettings(std::unique_ptr<SettingsStore> store) {
    // A null store is replaced by a fresh one in memory, so settings_ stays usable.
    settings_ = store ? std::move(store) : std::make_unique<MemoryStore>();
}

// A negative scale becomes 0, which stops scaled time instead of running it backwards.
void Engine::setTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }

// ---- the frame ----

void Engine::step() { step(frameDuration_); }

void Engine::step(double realSeconds) {
    beginFrame(realSeconds);
    runPhysics();
    // Starts come after physics and before updates, so a behaviour that has a start gets its first
    // update in the same frame but its first fixedUpdate in a later one.
    runStarts();
    runUpdates();
    resumeSequences();
    runLateUpdates();
    drawFrontEnd();
    // This should happen last: anything destroyed or loaded during the frame
    // stays reachable by the rest of the frame.
    endFrame();
}

void Engine::runFrames(int count) {
    for (int i = 0; i < count; ++i) step();
}

void Engine::beginFrame(double realSeconds) {
    ++time_.frameCount;
    time_.unscaledDeltaTime = static_cast<float>(realSeconds);
    // With 0.02 real seconds and a scale of 0.5, deltaTime is 0.01 while the unscaled time and
    // realtime advance by 0.02.
    time_.deltaTime = static_cast<float>(realSeconds * time_.timeScale);
    time_.time += realSeconds * time_.timeScale;
    time_.realtime += realSeconds;
    clock_->advance(realSeconds);
    analytics_.setClockForFile(time_.realtime);
    sequences_.setClock(time_.time, time_.frameCount);
    input_.beginFrame();
    // A pump may add or remove pumps: it walks a copy, which keeps its room.
    framePumps_.assign(pumps_.begin(), pumps_.end());
    for (auto& pump : framePumps_) pump->pump();
    framePumps_.clear();
}

void Engine::runPhysics() {
    // The accumulator takes scaled time, so a time scale of 0 halts physics and fixedUpdate too.
    fixedAccumulator_ += time_.deltaTime;
    int steps = 0;
    // The small margin makes up for rounding: a sum that falls a hair short of a full step still
    // counts as one.
    while (fixedAccumulator_ + 1e-9 >= Time::fixedDeltaTime) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        // Eight steps run at most; the ninth pass drops the remaining time and leaves the loop.
        if (++steps > kMaxFixedStepsPerFrame) {
            fixedAccumulator_ = 0;
            break;
        }
        time_.inFixedStep = true;
        // The count is fixed up front, so behaviours attached by a hook wait for the next pass.
        // Access is by index because such an attach may reallocate the list.
        const std::size_t count = fixedList_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Behaviour* b = fixedList_[i];
            if (!b->started_ || b->pendingDestroy_ || b->destroyed_ || !b->enabled_ ||
                !b->object_->activeInHierarchy_)
                continue;
            guarded(*b, "fixedUpdate", [b] { b->fixedUpdate(); });
        }
        physics_->fixedStep(Time::fixedDeltaTime);
        time_.inFixedStep = false;
    }
}

void Engine::runStarts() {
    // Two lists that trade places each frame keep their room (what waits to
    // be started goes back every frame).
    std::vector<Behaviour*> pending = std::move(spareStarts_);
    pending.clear();
    pending.swap(unstarted_);
    for (Behaviour* b : pending) {
        if (b->destroyed_ || b->pendingDestroy_) continue;
        // Behaviours that are not ready go back to wait for the next frame. Those attached by a
        // start() land in unstarted_ as well and are not started in this pass.
        if (!b->enabled_ || !b->object_->activeInHierarchy_ || !b->awoken_) {
            unstarted_.push_back(b);
            continue;
        }
        b->started_ = true;
        guarded(*b, "start", [b] { b->start(); });
    }
    pending.clear();
    spareStarts_ = std::move(pending);
}

void Engine::runUpdates() {
    const std::size_t count = updateList_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = updateList_[i];
        // The flags are read just before each call, as an earlier update may have disabled or
        // destroyed this behaviour.
        if (!b->started_ || b->pendingDestroy_ || b->destroyed_ || !b->enabled_ || !b->object_->activeInHierarchy_)
            continue;
        guarded(*b, "update", [b] { b->update(); });
    }
}

void Engine::resumeSequences() { sequences_.resumeDue(); }

void Engine::runLateUpdates() {
    const std::size_t count = lateList_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = lateList_[i];
        if (!b->started_ || b->pendingDestroy_ || b->destroyed_ || !b->enabled_ || !b->object_->activeInHierarchy_)
            continue;
        guarded(*b, "lateUpdate", [b] { b->lateUpdate(); });
    }
}

void Engine::drawFrontEnd() {
    if (drawHook_) drawHook_();
}

void Engine::endFrame() {
    // End-of-frame sequences run while objects destroyed this frame can still be reached. Scene
    // loads come last, and an async load that goes through clears any scene request made before
    // it.
    sequences_.resumeEndOfFrame();
    flushDestroyed();
    advanceAsyncLoad();
    finishSceneLoads();
}

// ---- destruction ----

void Engine::flushDestroyed() {
    // onDestroy may destroy more; keep going until the queues stay empty.
    while (!destroyComponentQueue_.empty() || !destroyQueue_.empty()) {
        // Each round works on a swapped-out copy, so what the hooks queue meanwhile is picked up
        // by the next round.
        std::vector<Component*> components;
        components.swap(destroyComponentQueue_);
        for (Component* c : components)
            if (!c->destroyed_) finalizeComponent(*c);
        std::vector<GameObject*> objects;
        objects.swap(destroyQueue_);
        for (GameObject* o : objects)
            if (!o->destroyed_) finalizeObject(*o);
    }
    if (listsDirty_) compactLists();
}

void Engine::finalizeComponent(Component& component) {
    GameObject& object = component.gameObject();
    if (auto* b = componentCast<Behaviour>(&component)) {
        // onDisable runs before onDestroy, and only if onEnable ran. A component that was never
        // awoken gets no onDestroy either.
        callDisable(*b);
        sequences_.stopAll(b);
    }
    if (component.awoken_) guarded(component, "onDestroy", [&] { component.onDestroy(); });
    component.destroyed_ = true;
    touchUi();
    for (const ComponentType* t = &component.type(); t; t = t->base()) byType_[t->index()].hasDead = true;
    // Stopped a second time to catch sequences that onDestroy started.
    if (auto* b = componentCast<Behaviour>(&component)) sequences_.stopAll(b);
    auto it = std::find_if(object.components_.begin(), object.components_.end(),
                           [&](const auto& p) { return p.get() == &component; });
    if (it != object.components_.end()) {
        // The component is parked, not freed, because the frame and type lists still hold raw
        // pointers to it until compactLists.
        deadComponents_.push_back(std::move(*it));
        object.components_.erase(it);
    }
    listsDirty_ = true;
}

void Engine::finalizeObject(GameObject& object) {
    object.pendingDestroy_ = true;
    // Children go first, from a copy, since each one erases itself from children_ as it is
    // finalized.
    for (GameObject* child : std::vector<GameObject*>(object.children_))
        if (!child->destroyed_) finalizeObject(*child);
    std::vector<Component*> list;
    for (auto& c : object.components_) list.push_back(c.get());
    for (Component* c : list)
        if (!c->destroyed_) finalizeComponent(*c);
    object.destroyed_ = true;
    object.activeInHierarchy_ = false;
    unindexObject(object);
    touchUi();
    if (object.parent_) std::erase(object.parent_->children_, &object);
    object.parent_ = nullptr;
    object.transform_.forgetWorld();
    // Without this, takeMoved() would later hand out the transform of a destroyed object.
    if (object.transform_.movedNoted_) {
        std::erase(moved_, &object.transform_);
        object.transform_.movedNoted_ = false;
    }
    object.children_.clear();
    auto it = std::find_if(owned_.begin(), owned_.end(), [&](const auto& p) { return p.get() == &object; });
    if (it != owned_.end()) {
        // Parking the object keeps it readable for pointers still in objects_ or the destroy
        // queue.
        graveyard_.push_back(std::move(*it));
        // Order of owned_ does not matter; objects_ keeps creation order.
        *it = std::move(owned_.back());
        owned_.pop_back();
    }
    listsDirty_ = true;
}

void Engine::compactLists() {
    auto dead = [](const Behaviour* b) { return b->destroyed_; };
    std::erase_if(unstarted_, dead);
    std::erase_if(fixedList_, dead);
    std::erase_if(updateList_, dead);
    std::erase_if(lateList_, dead);
    std::erase_if(objects_, [](const GameObject* o) { return o->destroyed_; });
    for (TypeList& list : byType_) {
        // Only types that lost a component are scanned. Erasing keeps the order of the rest, so
        // the sorted flag still holds.
        if (!list.hasDead) continue;
        std::erase_if(list.items, [](const Component* c) { return c->isDestroyed(); });
        list.hasDead = false;
    }
    listsDirty_ = false;
}

// ---- scenes ----

void Engine::advanceAsyncLoad() {
    auto& load = scenes_.async_;
    if (!load) return;
    // Progress grows by 0.1 a frame and stops at 0.9. The scene is built on a later frame, once
    // allowSceneActivation is set.
    if (load->progress < 0.9f) {
        load->progress = std::min(0.9f, load->progress + 0.1f);
        return;
    }
    if (!load->allowSceneActivation) return;
    auto done = load;
    // Cleared before loading, so an async load requested by the new scene is not wiped afterwards.
    // The copy in done still reports to whoever holds the operation; after a failed load isDone is
    // not set here.
    load.reset();
    if (loadSceneNow(done->scene)) {
        done->progress = 1.0f;
        done->isDone = true;
    }
}

void Engine::finishSceneLoads() {
    if (scenes_.requested_.empty()) return;
    std::string name;
    // Taking the name also clears the request, so a scene that fails to load is not retried every
    // frame.
    name.swap(scenes_.requested_);
    loadSceneNow(name);
}

void Engine::unloadScene() {
    unloading_ = true;
    // A persistent root survives with its whole subtree, because only the root's flag is checked.
    for (GameObject* root : roots())
        if (!root->persistent_ && !root->destroyed_) finalizeObject(*root);
    unloading_ = false;
    destroyQueue_.clear();
    destroyComponentQueue_.clear();
    compactLists();
    rebuildIndices();
    physics_->clear();
    // Freed last: the frame lists and indices held raw pointers to these objects until they were
    // compacted and rebuilt above.
    graveyard_.clear();
    deadComponents_.clear();
}

bool Engine::loadSceneNow(const std::string& name) {
    const SceneManager::Builder* builder = scenes_.builder(name);
    // Checked before anything is unloaded, so an unknown name leaves the running scene as it was.
    if (!builder) {
        log_.error("Scene '" + name + "' couldn't be loaded because it is not registered.");
        return false;
    }
    SceneManager::Builder build = *builder;  // the registry may change while building
    unloadScene();
    // A change the previous scene asked for belongs to it: it must not
    // replace the scene loaded now at the end of the next frame.
    scenes_.requested_.clear();
    scenes_.async_.reset();
    // While this is set, attached components are only registered. Their awake runs after the build
    // and can therefore find every object the builder made.
    building_ = true;
    builtObjects_.clear();
    try {
        build(*this);
    } catch (const std::exception& e) {
        building_ = false;
        log_.error("Scene '" + name + "' couldn't be built: " + e.what());
        for (GameObject* o : builtObjects_)
            if (!o->destroyed_ && !o->parent_) finalizeObject(*o);
        builtObjects_.clear();
        compactLists();
        // The previous scene is already gone, so the new name is recorded even though its build
        // failed; loads_ is not raised.
        scenes_.current_ = name;
        return false;
    }
    building_ = false;
    std::vector<GameObject*> built;
    built.swap(builtObjects_);
    // Objects wake in creation order. One that an earlier awake has switched off or destroyed is
    // skipped.
    for (GameObject* o : built)
        if (!o->destroyed_ && o->activeInHierarchy_) onHierarchyActivated(*o);
    scenes_.current_ = name;
    ++scenes_.loads_;
    return true;
}

}  // namespace bc
