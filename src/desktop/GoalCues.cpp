/*
 * Turns the engine's state after a step into plain shapes drawn over the scene. GoalCues::update
 * reads markers, pick-up spots, loose things and the grabber into lists, and addTo draws those
 * lists for a given time without changing them. A goal counts as reached by comparison: it stood
 * in the last update's list, is absent from the new one, and the player was close or the goal is
 * of the touched kind. So update has to run before addTo in each frame, and a scene load resets
 * what is remembered between frames.
 */
#include "desktop/GoalCues.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "desktop/SceneCollector.h"
#include "director/GameManager.h"
#include "platform/Minimap.h"
#include "platform/MinimapMarker.h"
#include "platform/MeshRenderer.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/TouchSelection.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "world/EnableDisableObjects.h"
#include "world/Grabber.h"
#include "world/HandObjects.h"

namespace bc::desktop {
namespace {

constexpr int kCueSegments = 20;
constexpr float kCueRingLift = 0.04f;    // over roads and floors
constexpr float kCueReachSlack = 3.0f;   // metres beyond a goal's edge the player may be when it goes
constexpr int kCueSparks = 14;
constexpr int kCueMotes = 5;
constexpr const char* kCuePickTags[] = {"Pick", "Pickobject", "PickAnimation"};

// The scale is applied first, then the turn about the vertical, then the move, so size is measured
// along the shape's own axes.
glm::mat4 cueMatrix(Vec3 p, float heading, Vec3 size) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), p);
    m = glm::rotate(m, heading, Vec3(0, 1, 0));
    return glm::scale(m, size);
}

glm::vec4 cueFaded(glm::vec4 c, float alpha) { return {c.r, c.g, c.b, std::clamp(alpha, 0.0f, 1.0f)}; }

// How far the goal's trigger reaches round its feet.
float goalReach(const GameObject& goal) {
    // A capsule is widened by the larger horizontal scale: radius 0.5 under a scale of 2 by 3
    // gives 1.5.
    if (const auto* capsule = goal.getComponent<CapsuleCollider>()) {
        const Vec3 scale = goal.transform().lossyScale();
        return capsule->radius() * std::max(scale.x, scale.z);
    }
    if (const auto* box = goal.getComponent<Collider>()) {
        const bc::Bounds b = box->bounds();
        // Half the longer horizontal side, so bounds of 4 by 2 metres give 2.
        return std::max(b.max.x - b.min.x, b.max.z - b.min.z) * 0.5f;
    }
    return 0.8f;
}

// The world box of the shapes drawn at or under an object, and the world
// matrix of the first of them (the piece's own shape, turned as it is).
bool cueBox(const GameObject& object, Vec3& lo, Vec3& hi, glm::mat4* first = nullptr) {
    // The box starts inside out so that the first corner replaces both ends. When nothing is drawn
    // it stays that way, so lo and hi mean something only if the result is true.
    lo = Vec3(1e9f);
    hi = Vec3(-1e9f);
    bool any = false;
    // The lambda is handed itself as self in order to recurse. An inactive object ends its whole
    // branch, while one with a missing or disabled renderer still has its children visited.
    auto visit = [&](const GameObject& o, auto& self) -> void {
        if (!o.activeInHierarchy()) return;
        if (const auto* mesh = o.getComponent<MeshRenderer>(); mesh && mesh->enabled()) {
            const glm::mat4 m = worldMatrix(o.transform());
            for (int corner = 0; corner < 8; ++corner) {
                // The bits of corner choose the sides of a unit box: corner 5 is binary 101,
                // giving x +0.5, y -0.5, z +0.5. Going through the world matrix, turned shapes are
                // still fully enclosed.
                const Vec3 p(m * glm::vec4((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f, 1));
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
            if (first && !any) *first = m;
            any = true;
        }
        for (const GameObject* child : o.children()) self(*child, self);
    };
    visit(object, visit);
    return any;
}

// The footprint of the shapes drawn at or under an object: its centre on
// the ground and the radius that rings it.
bool cueFootprint(const GameObject& object, Vec3& centre, float& radius) {
    Vec3 lo, hi;
    if (!cueBox(object, lo, hi)) return false;
    centre = {(lo.x + hi.x) / 2, lo.y, (lo.z + hi.z) / 2};
    // Half the ground diagonal plus a margin: a 3 by 4 metre footprint gives 2.5 + 0.25 = 2.75.
    // Tiny things still get a ring of 0.4.
    radius = std::max(0.4f, std::hypot(hi.x - lo.x, hi.z - lo.z) / 2 + 0.25f);
    return true;
}

// A tap reaches the object: its solid collider is there and switched on.
bool liveCollider(const GameObject& object) {
    const auto* c = object.getComponent<Collider>();
    return c && !c->isDestroyed() && c->enabled() && !c->isTrigger();
}

bool isPickUpSpot(const GameObject& spot) {
    return std::any_of(std::begin(kCuePickTags), std::end(kCuePickTags), [&](const char* tag) { return spot.compareTag(tag); });
}

// What a pick-up spot hands over: the item lying before the lift and the
// things its switch takes away.
std::vector<const GameObject*> itemsPickedUpAt(const GameObject& spot) {
    std::vector<const GameObject*> items;
    if (const auto* hands = spot.getComponent<HandObjects>(); hands && hands->FallObject) items.push_back(hands->FallObject);
    if (const auto* change = spot.getComponent<EnableDisableObjects>())
        for (const GameObject* o : change->DisableObjects)
            if (o) items.push_back(o);
    return items;
}

}  // namespace

void addGroundRing(Vec3 centre, float radius, glm::vec4 colour, float spin, std::vector<DrawItem>& out) {
    const float step = 2 * kPi / kCueSegments;
    // The dash's z side follows the circle. It covers 65% of the chord between neighbouring
    // points, so the gaps keep their proportion at any radius.
    const Vec3 dash(0.12f + radius * 0.06f, 0.03f, 2 * radius * std::sin(step / 2) * 0.65f);
    for (int k = 0; k < kCueSegments; ++k) {
        const float angle = spin + step * static_cast<float>(k);
        const Vec3 p = centre + Vec3(std::cos(angle) * radius, kCueRingLift, std::sin(angle) * radius);
        // Turning by -angle points the dash's x side outwards from the centre, which leaves its
        // long side along the ring.
        out.push_back({Shape::Box, cueMatrix(p, -angle, dash), colour});
    }
}

void GoalCues::findGoals(const Engine& engine, std::vector<Goal>& out) const {
    out.clear();
    for (const MinimapMarker* marker : engine.findObjectsOfType<MinimapMarker>()) {
        if (!marker->isShown()) continue;
        const GameObject& goal = marker->gameObject();
        const auto* trigger = goal.getComponent<Collider>();
        const Color c = marker->color();
        // A handle is stored, not a pointer, because this entry is compared again in the next
        // update, when the object may be gone. A goal with no collider, or with a solid one,
        // counts as touched.
        out.push_back({engine.handleOf(&goal), goal.transform().position(), goalReach(goal), {c.r, c.g, c.b, 1},
                       !(trigger && trigger->isTrigger())});
    }
}

void GoalCues::notice(const Goal& gone, const Engine& engine) {
    const auto* map = engine.findObjectOfType<Minimap>();
    const Transform* player = map ? map->player() : nullptr;
    // Only the distance over the ground counts, not height. A goal of radius 1.5 accepts a player
    // less than 4.5 metres away; without a live player only touched goals can pass.
    const bool near = player && !player->gameObject().isDestroyed() &&
                      glm::length(Vec2(player->position().x - gone.at.x, player->position().z - gone.at.z)) <
                          gone.radius + kCueReachSlack;
    if (!near && !gone.touched) return;  // the story moved it on, nobody reached it
    reached_.push_back({gone.at, gone.colour});
    bursts_.push_back({gone.at, gone.radius, gone.colour, engine.time().time});
}

void GoalCues::findPieces(const Engine& engine) {
    pieces_.clear();
    const auto* grabber = engine.findObjectOfType<Grabber>();
    const GameObject* held = grabber ? grabber->selectedObject : nullptr;
    // Ids are kept between frames instead of pointers, so a destroyed object is never looked into;
    // 0 stands for nothing held.
    const std::uint64_t heldNow = held && !held->isDestroyed() ? held->id() : 0;
    // Lifted and set down again: that one is tidied away.
    if (held_ && held_ != heldNow) tidied_.push_back(held_);
    held_ = heldNow;
    // Objects with nothing drawn are dropped here, since cueBox has no box to give for them.
    auto add = [&](const GameObject& o, glm::vec4 colour, bool lifted) {
        Piece p{Vec3(0), Vec3(0), glm::mat4(1.0f), colour, lifted};
        if (cueBox(o, p.lo, p.hi, &p.shape)) pieces_.push_back(p);
    };
    for (const TouchSelection* touch : engine.findObjectsOfType<TouchSelection>())
        if (touch->isSelectable() && liveCollider(touch->gameObject())) add(touch->gameObject(), kTapColour, false);
    for (const GameObject* o : engine.findAllWithTag("drag")) {
        if (!o->activeInHierarchy() || !liveCollider(*o)) continue;
        if (std::find(tidied_.begin(), tidied_.end(), o->id()) != tidied_.end()) continue;
        add(*o, kLiftColour, o->id() == heldNow);
    }
}

bool talkUp(const Engine& engine) {
    const auto* d = engine.findObjectOfType<GameManager>();
    const GameObject* panel = d ? d->discusionbackground : nullptr;
    return panel && !panel->isPendingDestroy() && panel->activeInHierarchy() && Canvas::isShown(*panel) && d->discusion &&
           d->discusion->enabled() && !d->discusion->text().empty();
}

void GoalCues::update(Engine& engine) {
    reached_.clear();
    leftOut_.clear();
    talking_ = talkUp(engine);
    if (talking_)
        for (const MinimapMarker* marker : engine.findObjectsOfType<MinimapMarker>())
            if (const GameObject* column = marker->gameObject().child(0); column && column->name() == "marker")
                leftOut_.push_back(column);
    // The new goals go into a list of their own because goals_ must still hold the last update's
    // for the comparison below.
    std::vector<Goal> now;
    findGoals(engine, now);
    // After a load the old scene's goals are all missing for a reason other than being reached.
    // Comparing them could set off false bursts, so that step is skipped and the remembered ids
    // and bursts are dropped.
    if (engine.scenes().loadCount() != loadSeen_) {
        loadSeen_ = engine.scenes().loadCount();
        bursts_.clear();
        tidied_.clear();
        held_ = 0;
    } else {
        // Goals are matched by object id, so one that merely moved or changed colour is not taken
        // for reached.
        for (const Goal& was : goals_)
            if (std::none_of(now.begin(), now.end(), [&](const Goal& g) { return g.object.id == was.object.id; }))
                notice(was, engine);
    }
    goals_ = std::move(now);
    items_.clear();
    for (const Goal& g : goals_) {
        const GameObject* spot = engine.resolve(g.object);
        if (!spot || !isPickUpSpot(*spot)) continue;
        for (const GameObject* item : itemsPickedUpAt(*spot)) {
            Vec3 centre;
            float radius;
            if (item->activeInHierarchy() && cueFootprint(*item, centre, radius))
                items_.push_back({engine.handleOf(item), centre, radius, g.colour, false});
        }
    }
    findPieces(engine);
    const double time = engine.time().time;
    // Bursts are dropped by game time, the same clock that notice stamps them with.
    std::erase_if(bursts_, [time](const Burst& b) { return time - b.began > kBurstSeconds; });
}

void GoalCues::addTo(std::vector<DrawItem>& out, double now) const {
    const float t = static_cast<float>(now);
    // Swings between 0 and 1 about every 2.1 seconds; rings, discs and glows share it and so pulse
    // together.
    const float breathe = 0.5f + 0.5f * std::sin(t * 3.0f);
    for (const Goal& g : goals_) {
        const float r = std::max(0.6f, g.radius) * (1.0f + 0.04f * breathe);
        addGroundRing(g.at, r, g.colour, t * 0.8f, out);
        out.push_back({Shape::Cylinder, cueMatrix(g.at + Vec3(0, 0.03f, 0), 0, {r * 2, 0.01f, r * 2}), cueFaded(g.colour, 0.18f + 0.1f * breathe)});
        // Only the ground's cues while a talk is up: motes would rise through the people talking.
        for (int k = 0; k < (talking_ ? 0 : kCueMotes); ++k) {
            // Motes rise in the goal's light, each at its own point of the cycle.
            const float phase = std::fmod(t * 0.5f + static_cast<float>(k) / kCueMotes, 1.0f);
            // Steps of 2.4 radians, about 138 degrees, scatter the motes round the goal instead of
            // lining them up.
            const float angle = static_cast<float>(k) * 2.4f + t * 0.3f;
            const Vec3 p = g.at + Vec3(std::cos(angle) * r * 0.6f, 0.2f + phase * 2.4f, std::sin(angle) * r * 0.6f);
            // The alpha reaches zero at the top of the rise, which hides the jump back to the
            // ground when phase wraps.
            out.push_back({Shape::Box, cueMatrix(p, angle, Vec3(0.09f)), cueFaded(g.colour, 0.9f * (1 - phase))});
        }
    }
    // The negative spin turns these rings the opposite way to the goals' rings.
    for (const Goal& item : items_) addGroundRing(item.at, item.radius * (1.0f + 0.06f * breathe), item.colour, -t * 1.2f, out);
    addPieceCues(out, t, breathe);
    for (const Burst& b : bursts_) {
        // Age runs from 0 to 1 over the burst's life: one begun at 10.0 and drawn at 10.45 has age
        // 0.5, so its ring is 2.1 times the starting radius. The clamp keeps the fades in range.
        const float age = std::clamp(static_cast<float>(now - b.began) / kBurstSeconds, 0.0f, 1.0f);
        const float fade = 1 - age;
        const glm::vec4 white{1, 1, 0.9f, 1};
        const glm::vec4 flash = glm::mix(white, b.colour, 0.4f);
        out.push_back({Shape::Sphere, cueMatrix(b.at + Vec3(0, 1.0f, 0), 0, Vec3(0.6f + 2.6f * age)), cueFaded(flash, 0.35f * fade * fade)});
        addGroundRing(b.at, std::max(0.6f, b.radius) * (1 + 2.2f * age), cueFaded(b.colour, fade), age * 2, out);
        for (int k = 0; k < kCueSparks; ++k) {
            const float angle = 2 * kPi * static_cast<float>(k) / kCueSparks;
            // Sparks fly outwards evenly but climb in an arc: height 0.4 at the start, about 1.67
            // at age 0.56, and 0.9 at the end.
            const float out_ = 3.0f * age, up = 0.4f + 4.5f * age - 4.0f * age * age;
            const Vec3 p = b.at + Vec3(std::cos(angle) * out_, up, std::sin(angle) * out_);
            out.push_back({Shape::Box, cueMatrix(p, angle + age * 6, Vec3(0.16f * fade + 0.04f)), cueFaded(k % 2 ? b.colour : white, fade)});
        }
    }
}

void GoalCues::addPieceCues(std::vector<DrawItem>& out, float t, float breathe) const {
    for (const Piece& p : pieces_) {
        const Vec3 size = p.hi - p.lo;
        const float radius = std::max(0.4f, std::hypot(size.x, size.z) / 2 + 0.2f) * (1.0f + 0.05f * breathe);
        // A lifted thing's ring waits on the lawn, where a tap sets it down.
        const Vec3 ground((p.lo.x + p.hi.x) / 2, p.held ? Grabber::kDroppedHeight : p.lo.y, (p.lo.z + p.hi.z) / 2);
        addGroundRing(ground, radius, p.colour, t * 1.1f, out);
        out.push_back({Shape::Cylinder, cueMatrix(ground + Vec3(0, 0.03f, 0), 0, {radius * 2, 0.01f, radius * 2}),
                       cueFaded(p.colour, 0.12f + 0.1f * breathe)});
        // The glow: a soft shell a little larger than the piece's own shape, breathing with the ring.
        const Vec3 own(glm::length(Vec3(p.shape[0])), glm::length(Vec3(p.shape[1])), glm::length(Vec3(p.shape[2])));
        // Adds the same margin on every axis, whatever the size: with 0.08 to add, a side of 2
        // grows by 1.04 and one of 0.1 by 1.8. The floor avoids dividing by zero for a flat shape.
        const Vec3 grow = (own + Vec3(0.08f + 0.06f * breathe)) / glm::max(own, Vec3(1e-4f));
        out.push_back({Shape::Box, glm::scale(p.shape, grow), cueFaded(p.colour, 0.1f + 0.12f * breathe)});
    }
}

}  // namespace bc::desktop
