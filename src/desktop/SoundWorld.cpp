/*
 * Turns the state of the game into the plain WorldState the sound works from. read() fills in the
 * listener, pause and ducking on every call, but refreshes the volumes, the music switch and the
 * indoor check only on every 30th, repeating the last music and indoor answers in between. It then
 * adds a SourceState for each tracked source that is alive and active, passing those on cars
 * through engineDrive(). The static functions answer the indoor and footstep questions for a
 * single moment and search the scene afresh at each call.
 */
#include "desktop/SoundWorld.h"

#include <algorithm>
#include <cctype>

#include "director/GameManager.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/CarController.h"
#include "platform/Engine.h"
#include "platform/Minimap.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"

namespace bc::desktop {
namespace {

// The settings are read twice a second, not every frame.
constexpr int kSettingsEvery = 30;
constexpr float kTopSpeed = 25.0f;  // m/s, where the engine revs highest

sound::Point point(Vec3 v) { return {v.x, v.y, v.z}; }

// A key not yet stored counts as full volume; a stored 130 reads as 100 and -5 as 0.
int storedVolume(Engine& engine, const char* key) {
    return engine.settings().hasKey(key) ? std::clamp(engine.settings().getInt(key), 0, 100) : 100;
}

bool shown(const GameObject* object) { return object && object->activeInHierarchy(); }

bool panelOrTalkUp(const GameManager& d) {
    return d.inDialogue || shown(d.pause) || shown(d.instructionPopUp) || shown(d.infoPopUp) || shown(d.game_Success) ||
           shown(d.game_fail) || shown(d.discusionbackground);
}

// Stretches the box over the positions of the object and all its descendants. Only their origins
// count, not their sizes, which is why inFamilyRooms() adds a margin.
void growBox(Vec3& low, Vec3& high, const GameObject& object) {
    const Vec3 p = object.transform().position();
    low = glm::min(low, p);
    high = glm::max(high, p);
    for (int i = 0; i < object.childCount(); ++i) growBox(low, high, *object.child(i));
}

// Takes the name by copy to lower its case, so the words must be given in lower case. They match
// anywhere inside it: "GrassPatch" contains "grass". The unsigned char parameter matters, as
// tolower is undefined for negative values.
bool mentions(std::string name, std::initializer_list<const char*> words) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::any_of(words.begin(), words.end(), [&](const char* w) { return name.find(w) != std::string::npos; });
}

// The character the player steers: the one the minimap follows.
const GameObject* steeredOn(Engine& engine, const Minimap* map) {
    // Without a minimap, or with one that follows nobody, the object tagged "Player" is used,
    // which may be null.
    if (map)
        if (const Transform* player = map->player()) return &player->gameObject();
    return engine.findWithTag("Player");
}
const GameObject* steered(Engine& engine) { return steeredOn(engine, engine.findObjectOfType<Minimap>(true)); }

// The family's rooms: the box around their furniture, a little wider.
bool inFamilyRooms(const GameManager& d, Vec3 p) {
    // The box starts inside out so that the first position sets both corners. If no room is found
    // it stays so, and the test on x below answers false.
    Vec3 low(1e9f), high(-1e9f);
    if (d.Indoor) growBox(low, high, *d.Indoor);
    for (const GameObject* room : d.Hall) if (room) growBox(low, high, *room);
    for (const GameObject* room : d.BedRoom) if (room) growBox(low, high, *room);
    if (low.x > high.x) return false;
    constexpr float kMargin = 1.5f;
    // Height is not compared, so a point above or below the rooms counts as inside.
    return p.x > low.x - kMargin && p.x < high.x + kMargin && p.z > low.z - kMargin && p.z < high.z + kMargin;
}

}  // namespace

SourceState engineDrive(float speed, bool driven) {
    SourceState s;
    s.engine = true;
    // At 12.5 m/s revs is 0.5, giving a rate of 1.8 and a gain of 0.775; from 25 m/s on they stay
    // at 2.6 and 1.
    const float revs = std::clamp(speed / kTopSpeed, 0.0f, 1.0f);
    s.rate = 1.0f + 1.6f * revs;
    // A car without a driver is still heard while it rolls faster than 1 m/s.
    s.gain = driven || speed > 1.0f ? 0.55f + 0.45f * revs : 0.0f;
    return s;
}

bool SoundWorld::playerIndoors(Engine& engine) {
    const GameObject* player = steered(engine);
    return player && indoorsAt(engine, player->transform().position());
}

bool SoundWorld::indoorsAt(Engine& engine, Vec3 p) {
    const auto* d = engine.findObjectOfType<GameManager>();
    return d && inFamilyRooms(*d, p);
}

bool SoundWorld::underPanelOrTalk(Engine& engine) const {
    // A stopped clock ducks the music by itself, with or without a director.
    if (engine.timeScale() == 0) return true;
    const GameManager* d = director_.get(engine);
    return d && panelOrTalkUp(*d);
}

bool SoundWorld::playerIndoorsNow(Engine& engine) const {
    const GameObject* player = steeredOn(engine, minimap_.get(engine, true));
    const GameManager* d = director_.get(engine);
    return player && d && inFamilyRooms(*d, player->transform().position());
}

const char* SoundWorld::footstepFor(Engine& engine) {
    const GameObject* player = steered(engine);
    return player ? footstepAt(engine, player->transform().position()) : "footstep pavement";
}

// Indoors is decided first, so the ground's name matters only outside. No hit, or a name without
// one of the words, means pavement.
const char* SoundWorld::footstepAt(Engine& engine, Vec3 at) {
    if (indoorsAt(engine, at)) return "footstep floor";
    RaycastHit hit;
    // The ray starts half a unit above the point, so that it does not begin at or just under the
    // surface, and reaches 2.5 below it.
    if (engine.physics().raycast(at + Vec3(0, 0.5f, 0), Vec3(0, -1, 0), 3.0f, Physics::kAllLayers, &hit) && hit.collider &&
        mentions(hit.collider->gameObject().name(), {"grass", "lawn", "garden", "park", "field"}))
        return "footstep grass";
    return "footstep pavement";
}

WorldState SoundWorld::read(Engine& engine, const std::vector<std::uint64_t>& tracked) {
    WorldState w;
    // Without an active camera the listener keeps the defaults of WorldState.
    if (const Camera* camera = Camera::activeCamera(engine)) {
        w.listener = point(camera->transform().position());
        w.listenerRight = point(camera->transform().right());
    }
    w.paused = engine.timeScale() == 0;
    w.ducked = underPanelOrTalk(engine);
    // The count is tested before it is raised, so the very first call already reads the settings.
    if (frames_++ % kSettingsEvery == 0) {
        StoredVolumes v{storedVolume(engine, kMasterKey), storedVolume(engine, kMusicKey), storedVolume(engine, kEffectsKey)};
        // An empty lastVolumes_ differs from any value, so the first read always reports the
        // volumes; later ones do so only after a change.
        if (v != lastVolumes_) w.volumesChanged = lastVolumes_ = v;
        // "BgSound" present: the player switched the music off.
        lastMusicOn_ = !engine.settings().hasKey("BgSound");
        lastIndoors_ = playerIndoorsNow(engine);
    }
    w.musicOn = lastMusicOn_;
    w.indoors = lastIndoors_;
    // With nothing tracked the scan over the audio sources is spared.
    if (tracked.empty()) return w;
    const CarController* driven = CarController::activeVehicle(engine);
    // The per-type list itself, as findObjectsOfType<AudioSource>() filters it.
    for (Component* listed : engine.componentsOfType(AudioSource::staticType())) {
        // The destroyed check comes first, before the component's object is touched.
        if (listed->isDestroyed() || !listed->gameObject().activeInHierarchy()) continue;
        auto* source = static_cast<AudioSource*>(listed);
        if (std::find(tracked.begin(), tracked.end(), source->sourceId()) == tracked.end()) continue;
        const GameObject& object = source->gameObject();
        SourceState s;
        if (const auto* car = object.getComponentInParent<CarController>()) {
            const auto* body = object.getComponentInParent<Rigidbody>();
            // A car without a Rigidbody counts as standing still: idling if driven, silent if not.
            s = engineDrive(body ? glm::length(body->velocity) : 0.0f, car == driven);
        }
        // The id and position are set after the car branch because engineDrive() returns a whole
        // new state, which would wipe them.
        s.id = source->sourceId();
        s.position = point(object.transform().position());
        w.sources.push_back(s);
    }
    return w;
}

}  // namespace bc::desktop
