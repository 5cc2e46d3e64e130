#pragma once
#include <stdexcept>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/Analytics.h"
#include "platform/DebugLog.h"
#include "platform/FramePump.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/LocalClock.h"
#include "platform/ObjectHandle.h"
#include "platform/SceneManager.h"
#include "platform/Sequence.h"
#include "platform/Services.h"
#include "platform/store/SettingsStore.h"
#include "platform/Time.h"

namespace bc {

class Physics;
class UiSnapshot;

// Raised by a scene builder when the scene is missing something the
// scripts will reach; the load is refused with this message.
struct SceneBuildError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The engine: the objects of the current scene and of the survivors, the
// frame, game time, and the services the scripts reach.
//
// One frame of step(), in this order:
//   1. input latched, outside services pumped
//   2. physics: fixed steps of 0.02 s game time (fixedUpdate, motion,
//      trigger and collision events)
//   3. start() of components that have not started
//   4. update()
//   5. timed sequences resume
//   6. lateUpdate()
//   7. the front-end draws (a hook; nothing headless)
//   8. end of frame: end-of-frame sequences, destruction, scene load
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Objects.
    GameObject& createObject(const std::string& name, GameObject* parent = nullptr);
    void destroy(GameObject* object);
    void destroy(Component* component);
    GameObject* find(const std::string& name) const;                    // active only
    GameObject* findWithTag(const std::string& tag) const;              // active only
    std::vector<GameObject*> findAllWithTag(const std::string& tag) const;
    GameObject* findAnyByName(const std::string& name) const;           // also inactive
    GameObject* resolve(ObjectHandle handle) const;
    ObjectHandle handleOf(const GameObject* object) const {
        return object ? ObjectHandle{object->id_, object->slot_, object->generation_} : ObjectHandle{};
    }
    const std::vector<GameObject*>& objects() const { return objects_; }
    std::vector<GameObject*> roots() const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const;
    Component* findComponentByTypeName(const std::string& typeName, bool includeInactive = true) const;
    // Every live component that is a `type` (or derived from it), also on
    // inactive objects, in scene order (objects by creation, then each
    // object's components in order). Entries destroyed this frame may still
    // be listed: check isDestroyed(). Attaching a component changes the list:
    // walk a copy (findObjectsOfType) to attach while walking.
    const std::vector<Component*>& componentsOfType(const ComponentType& type) const;
    // The order of those lists: by object creation, then by place on the object.
    static bool inSceneOrder(const Component* a, const Component* b) { return sceneOrder(a, b); }

    // Counts changes of what the UI snapshot is built from: objects shown,
    // hidden, moved in the hierarchy, created or destroyed, components
    // attached, enabled or destroyed, and UI layouts, fades and locks.
    std::uint64_t uiEpoch() const { return uiEpoch_; }
    void touchUi() { ++uiEpoch_; }
    // The watched transforms (those physics holds colliders on) that
    // changed since physics last took them, each once: physics puts what
    // moved in place without looking at every collider.
    void noteMoved(Transform& t) { moved_.push_back(&t); }
    void takeMoved(std::vector<Transform*>& out);
    // Where the UI snapshot is kept (read it through uiSnapshot(engine)).
    UiSnapshot& uiSnapshotStore() const { return *uiSnapshot_; }

    // The frame.
    void step();                       // one frame of frameDuration() real seconds
    void step(double realSeconds);     // one frame of the given real duration
    void runFrames(int count);
    double frameDuration() const { return frameDuration_; }
    void setFrameDuration(double seconds) { frameDuration_ = seconds; }
    const Time& time() const { return time_; }
    float deltaTime() const { return time_.inFixedStep ? Time::fixedDeltaTime : time_.deltaTime; }
    float timeScale() const { return time_.timeScale; }
    void setTimeScale(float scale);
    void setDrawHook(std::function<void()> hook) { drawHook_ = std::move(hook); }

    // Scenes.
    SceneManager& scenes() { return scenes_; }
    // Replaces the current scene now (the driver's `load`); false with an
    // error line when the scene is unknown or its builder refused.
    bool loadSceneNow(const std::string& name);
    bool isBuilding() const { return building_; }

    // Services.
    SettingsStore& settings() { return *settings_; }
    void setSettings(std::unique_ptr<SettingsStore> store);
    DebugLog& log() { return log_; }
    Analytics& analytics() { return analytics_; }
    Input& input() { return input_; }
    SequenceRunner& sequences() { return sequences_; }
    Physics& physics() { return *physics_; }
    LocalClock& clock() { return *clock_; }
    void setClock(std::unique_ptr<LocalClock> clock) { clock_ = std::move(clock); }
    LinkOpener& links() { return *links_; }
    void setLinkOpener(std::unique_ptr<LinkOpener> opener) { links_ = std::move(opener); }
    RecordingLinkOpener* recordedLinks() { return dynamic_cast<RecordingLinkOpener*>(links_.get()); }
    RecordingAudio& audio() { return audio_; }
    void setAudioDevice(AudioOutput* device) { audioDevice_ = device; }
    AudioOutput* audioDevice() const { return audioDevice_; }
    Screenshots& screenshots() { return *screenshots_; }
    void setScreenshots(std::unique_ptr<Screenshots> s) { screenshots_ = std::move(s); }
    ScreenOrientation orientation() const { return orientation_; }
    void setOrientation(ScreenOrientation o) { orientation_ = o; }
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Further services by type (ads, consent, reachability): set by the app,
    // found by the scripts. A service that is a FramePump is pumped every frame.
    template <class T>
    void setService(std::shared_ptr<T> service);
    template <class T>
    T* service() const;
    // Makes a service set under its interface findable by its own class too
    // (the simulated SDKs, for the front-ends that work their forms), with
    // no second pump.
    template <class T>
    void publishService(std::shared_ptr<T> service) {
        services_[std::type_index(typeid(T))] = std::move(service);
    }
    // The simulated implementation behind an interface, or nullptr.
    template <class Simulated, class Interface>
    Simulated* simulated() const {
        if (Simulated* published = service<Simulated>()) return published;
        return dynamic_cast<Simulated*>(service<Interface>());
    }

private:
    friend class GameObject;
    friend class Behaviour;
    void onAttached(Component& component);
    void onHierarchyActivated(GameObject& object);
    void onHierarchyDeactivated(GameObject& object);
    void awakeComponent(Component& component);
    void callEnable(Behaviour& b);
    void callDisable(Behaviour& b);
    void markForDestroy(GameObject& object);
    void indexObject(GameObject& object);
    void unindexObject(GameObject& object);
    void renamed(GameObject& object, const std::string& oldName, const std::string& oldTag);
    static bool sceneOrder(const Component* a, const Component* b);
    void indexComponent(Component& component);
    void rebuildIndices();

    void beginFrame(double realSeconds);
    void runPhysics();
    void runStarts();
    void runUpdates();
    void resumeSequences();
    void runLateUpdates();
    void drawFrontEnd();
    void endFrame();
    void flushDestroyed();
    void finishSceneLoads();
    void advanceAsyncLoad();

    void finalizeObject(GameObject& object);
    void finalizeComponent(Component& component);
    void unloadScene();
    void compactLists();

    template <class Fn>
    void guarded(Component& c, const char* hook, Fn&& fn);

    std::uint64_t nextId_ = 1;
    std::vector<std::unique_ptr<GameObject>> owned_;
    std::vector<GameObject*> objects_;  // live objects, creation order
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    std::vector<Behaviour*> unstarted_, fixedList_, updateList_, lateList_;
    std::vector<Behaviour*> spareStarts_;  // runStarts' second list, kept for its room
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> destroyComponentQueue_;
    std::vector<GameObject*> builtObjects_;
    // The lookups' indices: names and tags (objects in creation order; the
    // default tag is not indexed), the handle slots and the per-type lists.
    using ObjectBuckets = std::unordered_map<std::string, std::vector<GameObject*>>;
    ObjectBuckets byName_, byTag_;
    static constexpr const char* kDefaultTag = GameObject::kDefaultTag;
    struct Slot {
        GameObject* object = nullptr;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    struct TypeList {
        std::vector<Component*> items;
        bool sorted = true;   // in scene order (attached out of order: sort on use)
        bool hasDead = false; // destroyed entries to drop at the end of the frame
    };
    mutable std::vector<TypeList> byType_;
    std::uint64_t nextSerial_ = 1;
    std::uint64_t uiEpoch_ = 0;
    std::unique_ptr<UiSnapshot> uiSnapshot_;
    bool unloading_ = false;
    bool listsDirty_ = false;
    bool building_ = false;

    Time time_;
    double fixedAccumulator_ = 0;
    double frameDuration_ = 1.0 / 60.0;
    std::function<void()> drawHook_;

    SceneManager scenes_;
    std::unique_ptr<SettingsStore> settings_;
    DebugLog log_;
    Analytics analytics_;
    Input input_;
    SequenceRunner sequences_{log_};
    std::unique_ptr<Physics> physics_;
    std::vector<Transform*> moved_;
    std::unique_ptr<LocalClock> clock_;
    std::unique_ptr<LinkOpener> links_;
    RecordingAudio audio_;
    AudioOutput* audioDevice_ = nullptr;
    std::unique_ptr<Screenshots> screenshots_;
    ScreenOrientation orientation_ = ScreenOrientation::LandscapeLeft;
    bool quitRequested_ = false;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::vector<std::shared_ptr<FramePump>> pumps_;
    std::vector<std::shared_ptr<FramePump>> framePumps_;  // the pumps of this frame, walked
};

template <class T>
T* Engine::findObjectOfType(bool includeInactive) const {
    if constexpr (kDeclaresComponentType<T>) {
        for (Component* c : componentsOfType(T::staticType()))
            if (!c->destroyed_ && (includeInactive || c->object_->activeInHierarchy_)) return static_cast<T*>(c);
        return nullptr;
    }
    for (GameObject* o : objects_) {
        if (!includeInactive && !o->activeInHierarchy()) continue;
        if (T* c = o->getComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Engine::findObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    if constexpr (kDeclaresComponentType<T>) {
        for (Component* c : componentsOfType(T::staticType()))
            if (!c->destroyed_ && (includeInactive || c->object_->activeInHierarchy_)) out.push_back(static_cast<T*>(c));
        return out;
    }
    for (GameObject* o : objects_) {
        if (!includeInactive && !o->activeInHierarchy()) continue;
        for (T* c : o->getComponents<T>()) out.push_back(c);
    }
    return out;
}

template <class T>
void Engine::setService(std::shared_ptr<T> service) {
    if (auto old = services_.find(std::type_index(typeid(T))); old != services_.end())
        std::erase_if(pumps_, [&](const auto& p) { return p.get() == dynamic_cast<FramePump*>(static_cast<T*>(old->second.get())); });
    if (auto pump = std::dynamic_pointer_cast<FramePump>(service)) pumps_.push_back(pump);
    services_[std::type_index(typeid(T))] = std::move(service);
}

template <class T>
T* Engine::service() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
}

}  // namespace bc
