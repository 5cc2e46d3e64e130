/*
 * Works out which sounds a frame calls for by watching the scene's state and comparing it with
 * what was seen the frame before. Button presses are queued by pressed() and drained by frame(),
 * which first looks the scene's objects up again if another load has happened, then checks panels,
 * garden pieces, people, doors, cars and coins in turn. Each check appends to one list of
 * Presented sounds and stores the state it saw, so a sound marks a change and not a condition that
 * lasts. Objects are held as handles and resolved again at each use.
 */
#include "desktop/PresentationCues.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "desktop/SoundWorld.h"
#include "director/GameManager.h"
#include "platform/Animator.h"
#include "platform/CarController.h"
#include "platform/CharacterMotor.h"
#include "platform/Minimap.h"
#include "platform/SpriteRenderer.h"
#include "platform/physics/Rigidbody.h"
#include "settings/SettingsKeys.h"
#include "story/BoarderHandle.h"
#include "world/Opendoor.h"

namespace bc::desktop {
namespace {

struct PressRow {
    const char* operation;
    const char* sound;
};

// Presses heard by what they do rather than as a click.
constexpr PressRow kPresses[] = {
    {"Back", "back"},          {"BackToInApp", "back"},      {"ingameBack", "back"},
    {"CloseSetting", "back"},  {"CloseReset", "back"},       {"HideRateus", "back"},
    {"noexit", "back"},        {"Home", "back"},             {"HomeSuccess", "back"},
    {"CloseEditPanel", "back"},
    {"OnClicked", "rate-us stars"},  // RateUsStarManager: a star
    {"AvailDailyReward", "daily reward"}, {"tim", "daily reward"},
    {"SetTexture", "paint"},   // a swatch on the piece being painted
    {"SetPositioning", "wrong move"},  // unless the piece goes in (then it is put down)
};

constexpr float kStepGain = 0.8f, kOthersStepGain = 0.6f;
constexpr float kSlowest = 0.4f, kFastest = 9.0f;  // m/s a person's steps are heard between
constexpr float kTeleport = 3.0f;
constexpr float kCarried = 15.0f;  // m/s in one frame                  // metres in one frame: moved by a cut, not walked
// The coin count is read from the settings once in this many frames.
constexpr int kCoinsEvery = 15;
constexpr std::uint64_t kDoorSources = 1 << 16;  // after the people's and the cars' ids
constexpr float kSpeedAveraging = 0.2f;  // seconds

bool showing(const GameObject* object) { return object && object->activeInHierarchy(); }

// Reduces a binding to its bare method name: "Panel.Back(1)" gives "Back". The arguments are cut
// off before the search for the last dot, so a dot inside them, as in "Panel.Set(0.5)", is not
// mistaken for the separator.
std::string_view operationOf(std::string_view binding) {
    binding = binding.substr(0, binding.find('('));
    const std::size_t dot = binding.rfind('.');
    return dot == std::string_view::npos ? binding : binding.substr(dot + 1);
}

sound::Point soundPoint(Vec3 v) { return {v.x, v.y, v.z}; }

}  // namespace

// Goes through the bindings, separated by a comma and a space, and returns the sound of the first
// one with a row. "Menu.Other, Menu.Home" gives "back", because Other has no row. Null means that
// none of them has a sound here.
const char* pressSound(std::string_view onClick) {
    while (!onClick.empty()) {
        const std::size_t comma = onClick.find(", ");
        const std::string_view op = operationOf(onClick.substr(0, comma));
        for (const PressRow& row : kPresses)
            if (op == row.operation) return row.sound;
        onClick = comma == std::string_view::npos ? std::string_view{} : onClick.substr(comma + 2);
    }
    return nullptr;
}

void PresentationCues::pressed(std::string_view onClick) {
    const char* sound = pressSound(onClick);
    if (!sound) return;
    // Whether the piece went in is not known yet, so this press is only flagged; frame() settles
    // it once gardenWork() has looked at the pieces.
    if (operationOf(onClick.substr(0, onClick.find(", "))) == "SetPositioning") positioningPressed_ = true;
    else presses_.push_back(sound);
}

// Drops everything remembered from the previous scene and finds its objects anew. The -1 and 0
// values mean "not known yet", which keeps the first reading after a load from counting as a
// change. findPanels() has to run before findGarden(), which records the starting state of the
// whole shown_ list.
void PresentationCues::findOnLoad() {
    loadSeen_ = engine_.scenes().loadCount();
    shown_.clear();
    placedPieces_.clear();
    walkers_.clear();
    cars_.clear();
    doors_.clear();
    minimap_ = {};
    steeredIndoors_ = -1;
    lastCar_ = 0;
    coins_ = -1;
    findPanels();
    findGarden();
    findPeople();
    // The shops' doors that open as the player comes.
    for (const Opendoor* door : engine_.findObjectsOfType<Opendoor>(true)) doors_.push_back({engine_.handleOf(&door->gameObject())});
    for (const CarController* car : engine_.findObjectsOfType<CarController>(true)) cars_.push_back(engine_.handleOf(&car->gameObject()));
    if (const auto* map = engine_.findObjectOfType<Minimap>(true)) minimap_ = engine_.handleOf(&map->gameObject());
}

void PresentationCues::findPanels() {
    if (const auto* d = engine_.findObjectOfType<GameManager>(true)) {
        for (GameObject* panel : {d->game_Success, d->game_Success_Last})
            shown_.push_back({engine_.handleOf(panel), "success jingle"});
        shown_.push_back({engine_.handleOf(d->game_fail), "failure sting"});
    }
    // The second chapter's final panel, where the scene has one.
    if (GameObject* last = engine_.findAnyByName("game_Success_Last2")) shown_.push_back({engine_.handleOf(last), "success jingle"});
}

void PresentationCues::findGarden() {
    if (const auto* tasks = engine_.findObjectOfType<BoarderHandle>(true)) {
        if (tasks->waterBucket && tasks->waterBucket->childCount() > 0)
            shown_.push_back({engine_.handleOf(tasks->waterBucket->child(0)), "water pouring"});
        for (const GameObject* place : tasks->models) placedPieces_.push_back(engine_.handleOf(place));
    }
    // Whatever is already showing at load is recorded as such, so it stays silent until it is
    // hidden and shown again.
    for (Shown& s : shown_) s.was = showing(engine_.resolve(s.object));  // the water is one of them
    // The same goes for pieces already in place when the scene loads.
    piecePlaced_.assign(placedPieces_.size(), false);
    for (std::size_t k = 0; k < placedPieces_.size(); ++k)
        if (const GameObject* place = engine_.resolve(placedPieces_[k]))
            if (const auto* sprite = place->getComponent<SpriteRenderer>()) piecePlaced_[k] = sprite->enabled();
}

void PresentationCues::findPeople() {
    // People: whoever walks under a motor, the animated figures dressed in
    // a skeleton and the cut-scenes' players; not the animated doors and
    // props, nor the people in a car.
    auto addPerson = [this](const GameObject& o) {
        if (o.getComponentInParent<CarController>()) return;
        const ObjectHandle h = engine_.handleOf(&o);
        // A figure can be found by its motor, its animator and the cut-scene list; comparing ids
        // keeps it to one walker, and so to one set of footsteps.
        if (std::none_of(walkers_.begin(), walkers_.end(), [h](const Walker& w) { return w.object.id == h.id; }))
            walkers_.push_back({h, o.transform().position()});
    };
    for (const CharacterMotor* motor : engine_.findObjectsOfType<CharacterMotor>(true)) addPerson(motor->gameObject());
    for (const Animator* animator : engine_.findObjectsOfType<Animator>(true))
        if (!animator->avatar().empty()) addPerson(animator->gameObject());
    if (const auto* d = engine_.findObjectOfType<GameManager>(true))
        for (const GameObject* figure : d->CutScenePlayer)
            if (figure) addPerson(*figure);
}

// Collects the frame's sounds and tells the caller, through replacesClick, whether a press already
// has its own sound. The order matters: gardenWork() must run before the wrong move is decided,
// and the press queue may only be cleared after replacesClick has been read from it.
std::vector<Presented> PresentationCues::frame(bool& replacesClick) {
    if (engine_.scenes().loadCount() != loadSeen_) findOnLoad();
    std::vector<Presented> out;
    for (const char* sound : presses_) out.push_back({sound, sound::Channel::Interface});
    bool placed = false;
    gardenWork(out, placed);
    // A piece put down this frame is heard through gardenWork() instead.
    if (positioningPressed_ && !placed) out.push_back({"wrong move", sound::Channel::Interface});
    replacesClick = !presses_.empty() || positioningPressed_;
    presses_.clear();
    positioningPressed_ = false;
    panels(out);
    if (goalsReached_ > 0) out.push_back({"arrival chime", sound::Channel::Effects, 0.9f});  // one chime for goals reached together
    goalsReached_ = 0;
    walkers(out);
    doors(out);
    cars(out);
    if (frames_++ % kCoinsEvery == 0) coins(out);
    // These flags last one frame, and are cleared only after walkers() and cars() have read them.
    honk_ = steppedByScript_ = false;
    return out;
}

void PresentationCues::panels(std::vector<Presented>& out) {
    for (Shown& s : shown_) {
        const bool now = showing(engine_.resolve(s.object));
        // Panels sound on the interface, heard over the pause that holds the world.
        if (now && !s.was) out.push_back({s.sound, std::string_view(s.sound) == "water pouring" ? sound::Channel::Effects : sound::Channel::Interface});
        s.was = now;
    }
}

void PresentationCues::gardenWork(std::vector<Presented>& out, bool& placed) {
    for (std::size_t k = 0; k < placedPieces_.size(); ++k) {
        const GameObject* place = engine_.resolve(placedPieces_[k]);
        const auto* sprite = place ? place->getComponent<SpriteRenderer>() : nullptr;
        // A piece counts as placed while its sprite renderer is enabled; a place that no longer
        // resolves counts as empty.
        const bool now = sprite && sprite->enabled();
        if (now && !piecePlaced_[k]) {
            out.push_back({"put down", sound::Channel::Effects});
            placed = true;
        }
        piecePlaced_[k] = now;
    }
}

void PresentationCues::doors(std::vector<Presented>& out) {
    for (std::size_t i = 0; i < doors_.size(); ++i) {
        Door& d = doors_[i];
        const GameObject* door = engine_.resolve(d.object);
        const auto* anim = door ? door->getComponent<Animator>() : nullptr;
        const bool open = anim && anim->hasParameter("openDoor") && anim->getBool("openDoor");
        // Each door gets its own source number from its index: door 2 is kFirstSource + 65536 + 2.
        if (open && !d.open)
            out.push_back({"door", sound::Channel::Effects, 1, kFirstSource + kDoorSources + i, soundPoint(door->transform().position())});
        d.open = open;
    }
}

// The person being steered is taken from the minimap's player; null when there is no map or it has
// no player.
const GameObject* PresentationCues::steeredNow() const {
    const GameObject* o = engine_.resolve(minimap_);
    const auto* map = o ? o->getComponent<Minimap>() : nullptr;
    return map && map->player() ? &map->player()->gameObject() : nullptr;
}

// Measures how far each person moved since the last frame, smooths that into a speed and passes
// both to step(). Someone who is hidden loses their distance and speed, so they start afresh when
// shown again.
void PresentationCues::walkers(std::vector<Presented>& out) {
    const float dt = engine_.time().deltaTime;
    for (std::size_t i = 0; i < walkers_.size(); ++i) {
        Walker& w = walkers_[i];
        const GameObject* person = engine_.resolve(w.object);
        if (!person || !person->activeInHierarchy()) {
            w.travelled = w.speed = 0;
            continue;
        }
        const Vec3 p = person->transform().position();
        // Height is left out, so falling or being lifted makes no footsteps.
        const float moved = glm::length(Vec3(p.x - w.last.x, 0, p.z - w.last.z));
        // Stored before the pause check, so a move made while time stands still is not counted as
        // walking afterwards.
        w.last = p;
        if (dt <= 0) continue;  // paused: nobody walks
        // Physics moves people in fixed steps, not every frame: the speed
        // heard is a short average.
        // Faster than legs in one frame (beyond a fixed step's unevenness): carried or moved by a cut.
        if (moved > kTeleport || moved / dt > kCarried) {
            w.travelled = w.speed = 0;
            // Forgetting which side they were on keeps a cut from indoors to outdoors from
            // sounding the front door.
            if (person == steeredNow()) steeredIndoors_ = -1;
            continue;
        }
        // Moves the average towards this frame's speed by dt / 0.2: at 0.02 s, a tenth of the gap,
        // so a start from 0 to 2 m/s first reads 0.2. The cap stops frames longer than 0.2 s from
        // overshooting.
        w.speed += (moved / dt - w.speed) * std::min(1.0f, dt / kSpeedAveraging);
        step(w, i, *person, moved, w.speed, out);
    }
}

// Adds up the distance walked and gives one footstep for each stride length covered. The steered
// person's steps carry no position, while other people's are placed in the world under their own
// source. Only the steered person gets as far as the front door check.
void PresentationCues::step(Walker& w, std::size_t index, const GameObject& person, float moved, float speed,
                            std::vector<Presented>& out) {
    const bool steered = &person == steeredNow();
    if (speed < kSlowest || speed > kFastest || (steered && steppedByScript_)) {
        w.travelled = 0;
        return;
    }
    const Animator* animator = person.getComponent<Animator>();
    // Running: faster than the person's own walk, or their animator says so.
    const auto* motor = person.getComponent<CharacterMotor>();
    // A motor with a moveSpeed of 2 counts as running from 2.8 m/s.
    const float runFrom = motor ? motor->moveSpeed * 1.4f : kRunSpeed;
    const bool running = speed >= runFrom || (animator && animator->hasParameter("run") && animator->getBool("run"));
    w.travelled += moved;
    const float length = running ? kRunStride : kWalkStep;
    if (w.travelled < length) return;
    // The remainder is kept so that the rhythm stays even: 0.75 m against a 0.7 m step leaves 0.05
    // m towards the next.
    w.travelled -= length;
    const Vec3 at = person.transform().position();
    Presented s{running ? "running" : SoundWorld::footstepAt(engine_, at), sound::Channel::Effects,
                steered ? kStepGain : kOthersStepGain};
    if (!steered) {
        s.source = kFirstSource + index;
        s.at = soundPoint(at);
        out.push_back(s);
        return;
    }
    out.push_back(s);
    const int indoors = SoundWorld::indoorsAt(engine_, at) ? 1 : 0;
    // Through the front door, in or out.
    if (steeredIndoors_ >= 0 && indoors != steeredIndoors_) out.push_back({"door", sound::Channel::Effects, 0.8f});
    steeredIndoors_ = indoors;
}

// Picks the one car being driven and sounds its horn and brakes. With no car enabled it forgets
// the last one, so getting back in starts without an earlier speed to compare.
void PresentationCues::cars(std::vector<Presented>& out) {
    const CarController* driven = nullptr;
    int enabled = 0;
    for (ObjectHandle h : cars_)
        if (const GameObject* o = engine_.resolve(h))
            if (const auto* car = o->getComponent<CarController>(); car && car->isActiveAndEnabled()) {
                driven = car;
                ++enabled;
            }
    if (enabled > 1) driven = CarController::activeVehicle(engine_);  // the last one taken over
    if (!driven) {
        lastCar_ = 0;
        return;
    }
    const GameObject& car = driven->gameObject();
    const sound::Point at = soundPoint(car.transform().position());
    // Walkers use offsets from 0 to size - 1, so these lie just past them: with 10 walkers the
    // horn is at 11 and the brakes at 12.
    const std::uint64_t source = kFirstSource + walkers_.size() + 1;
    if (honk_) out.push_back({"horn", sound::Channel::Effects, 1, source, at});
    const auto* body = car.getComponent<Rigidbody>();
    const float speed = body ? glm::length(Vec3(body->velocity.x, 0, body->velocity.z)) : 0;
    const float dt = engine_.time().deltaTime;
    // Speeds are compared only within the same car and while time runs; changing cars would
    // otherwise look like a sudden stop, and a pause would divide by zero.
    if (car.id() == lastCar_ && dt > 0) {
        const double now = engine_.time().time;
        // A hard stop from a good speed squeals, once for each stop.
        if ((lastCarSpeed_ - speed) / dt > kHardBraking && lastCarSpeed_ > 5 && now - brakedAt_ > 1.5) {
            out.push_back({"brakes", sound::Channel::Effects, 1, source + 1, at});
            brakedAt_ = now;
        }
    }
    lastCar_ = car.id();
    // Kept unchanged through a pause, so the first frame after it compares with the speed from
    // before.
    if (dt > 0) lastCarSpeed_ = speed;
}

void PresentationCues::coins(std::vector<Presented>& out) {
    const SettingsStore& store = engine_.settings();
    // A missing score reads as -1, which the test below leaves out, so a score that appears or
    // disappears is silent. A fall from 100 to 80 rings; a rise does not.
    const int now = store.hasKey(keys::TotalScore) ? store.getInt(keys::TotalScore) : -1;
    // Coins spent: the till rings.
    if (coins_ >= 0 && now >= 0 && now < coins_) out.push_back({"till", sound::Channel::Interface});
    coins_ = now;
}

}  // namespace bc::desktop
