/*
 * Turns the current goal into a stick position each frame. steer() finds the car or character
 * under control and the goal's target, and follow() decides whether the route still holds, has it
 * planned again if not, and passes the route's steering to the hands. The last position, the stall
 * check and the arrival frame carry over between frames, so steer() is meant to run once a frame
 * with a rising frame number. Status and news are by-products for whoever prints the run.
 */
#include "bot/AutoplayMover.h"
#include "bot/FlatDistance.h"

#include <cmath>
#include <cstdio>

#include "platform/CarController.h"
#include "platform/CharacterMotor.h"
#include "platform/physics/Collider.h"
#include "platform/JoystickDriver.h"
#include "platform/Minimap.h"

namespace bc {

namespace {

constexpr int kReplanFrames = 120;     // the way is checked again every 2 s
constexpr int kStallFrames = 60;       // a second without getting on
constexpr float kStallDistance = 0.25f;
constexpr float kPlacedJump = 1.5f;    // moved further in a frame: the game placed it
constexpr int kReentryFrames = 180;    // in the volume 3 s without a reaction: elsewhere in it
constexpr float kApproach = 2.5f;      // how close to go to a goal that is tapped, not entered

const MoverShape kWalkerShape{0.4f, 1.8f};  // the body's 0.3 m and a little room to turn corners
const MoverShape kCarShape{1.8f, 1.5f};  // room for the car to turn by walls


// One disabled behaviour is enough for false; components that are not behaviours have no say.
bool behavioursEnabled(const GameObject& o) {
    for (const auto& c : o.components())
        if (auto* b = componentCast<Behaviour>(c.get()); b && !b->enabled()) return false;
    return true;
}

std::string where(Vec3 p) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", p.x, p.z);
    return text;
}

std::string goalName(const GameObject& goal) { return "\"" + goal.tag() + "\" (" + goal.name() + ")"; }

// Grows the box over the object's active triggers and leaves it as it was when there are none, so
// calls can be chained over several objects.
void triggersOf(const GameObject& o, std::optional<Bounds>& box) {
    for (const Collider* c : o.getComponents<Collider>()) {
        if (!c->isTrigger() || !c->isActiveAndEnabled()) continue;
        if (box) box->encapsulate(c->bounds());
        else box = c->bounds();
    }
}

}  // namespace

GameObject* AutoplayMover::steeredCharacter(const Engine& engine, const DirectorView& view, JoystickDriver** driver) {
    if (!view.stick || !view.stick->activeInHierarchy()) return nullptr;
    // The handle sits three first children down. If a level is missing, the check is skipped and
    // the stick still counts as usable.
    const GameObject* stick = view.stick->child(0);
    stick = stick ? stick->child(0) : nullptr;
    stick = stick ? stick->child(0) : nullptr;
    if (stick && (!stick->activeInHierarchy() || !behavioursEnabled(*stick))) return nullptr;
    const auto* map = view.minimap ? view.minimap->getComponent<Minimap>() : nullptr;
    const GameObject* tracked = map && map->player() ? &map->player()->gameObject() : nullptr;
    GameObject* found = nullptr;
    for (JoystickDriver* d : engine.findObjectsOfType<JoystickDriver>()) {
        if (!d->enabled() || d->isPendingDestroy()) continue;
        const auto* motor = d->gameObject().getComponent<CharacterMotor>();
        if (!motor || !motor->enabled()) continue;
        // The first usable driver is taken, and the character the minimap tracks replaces it
        // wherever it comes in the list.
        if (!found || &d->gameObject() == tracked) {
            found = &d->gameObject();
            if (driver) *driver = d;
        }
    }
    return found;
}

CarController* AutoplayMover::drivenCar(const Engine& engine) {
    CarController* car = CarController::activeVehicle(engine);
    if (!car || !car->controlsCanvas || !car->controlsCanvas->activeInHierarchy()) return nullptr;
    // The Canvas component decides when there is one, since it can be disabled while its object
    // stays active. Without one, the active object is enough.
    for (const auto& c : car->controlsCanvas->components())
        if (auto* b = componentCast<Behaviour>(c.get()); b && std::string_view(b->typeName()) == "Canvas")
            return b->enabled() ? car : nullptr;
    return car;
}

std::optional<AutoplayMover::Target> AutoplayMover::targetOf(GameObject& goal) {
    std::optional<Bounds> box;
    triggersOf(goal, box);
    // Children count only when the goal has no active trigger of its own, and only direct children
    // are looked at. Every path returns a value, which steer() relies on when it dereferences the
    // result.
    if (!box)
        for (const GameObject* child : goal.children())
            if (child->activeInHierarchy()) triggersOf(*child, box);
    if (box) return Target{box->center(), true, *box};
    return Target{goal.transform().position(), false, {}};
}

Vec3 AutoplayMover::probePoint(const Target& target, int k) {
    static constexpr Vec2 kSides[] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    const Vec2 side = kSides[k % 5];
    // Volume extents are half sizes, and 0.8 of them stays inside the edge. With an x extent of 2
    // m the tries are the middle, then 1.6 m to either side, then the same along z; the sixth is
    // the middle again.
    const Vec3 reach = target.volume.extents() * 0.8f;
    return target.point + Vec3(side.x * reach.x, 0, side.y * reach.z);
}

void AutoplayMover::hold(Vec2 axis) {
    // Kept because the stall test must know whether the stick was pushed.
    stick_ = axis;
    hands_.hold(axis);
}

void AutoplayMover::rest() {
    hold({0, 0});
    // Resting differs from both moving modes, so the next follow() counts as fresh and plans anew,
    // even for the same actor and goal.
    mode_ = MoveMode::Resting;
}

void AutoplayMover::setStatus(std::string status) { status_ = std::move(status); }

std::optional<std::string> AutoplayMover::takeNews() {
    std::optional<std::string> out;
    // The swap leaves news_ empty, so each line is handed out once.
    out.swap(news_);
    return out;
}

void AutoplayMover::steer(const std::optional<DirectorView>& view, GameObject* goal, int frame) {
    if (engine_.scenes().loadCount() != loads_) {
        loads_ = engine_.scenes().loadCount();
        // Ids and routes belong to the scene that is gone. Zeroed ids make the first follow() in
        // the new one start afresh.
        actorId_ = goalId_ = 0;
        walker_.clear();
        driver_.clear();
    }
    view_ = view;
    if (!view) {
        rest();
        return setStatus("no game scene");
    }
    GameObject* actor = nullptr;
    MoveMode mode = MoveMode::Resting;
    // The car comes first: while its controls are up, a walking character is not considered.
    if (CarController* car = drivenCar(engine_)) {
        actor = &car->gameObject();
        mode = MoveMode::Driving;
    } else if (GameObject* walker = steeredCharacter(engine_, *view)) {
        actor = walker;
        mode = MoveMode::Walking;
    }
    if (!actor) {
        rest();
        actorId_ = 0;
        const bool stickShown = view->stick && view->stick->activeInHierarchy();
        return setStatus(stickShown ? "the stick is shown but moves no one (its control is off, or no joystick driver is on)"
                                    : "the stick and the car controls are hidden");
    }
    if (!goal) {
        rest();
        return setStatus(actor->name() + " can be steered, but the stage shows no goal");
    }
    const std::optional<Target> target = targetOf(*goal);
    follow(*actor, mode, *target, *goal, frame);
}

void AutoplayMover::replan(GameObject& actor, MoveMode mode, const Target& target, bool aroundPeople) {
    const Vec3 from = actor.transform().position();
    const MoverShape& shape = mode == MoveMode::Driving ? kCarShape : kWalkerShape;
    PathPlan plan = planner_.plan(actor, from, target.point, shape, aroundPeople);
    planned_ = plan.found;
    problem_ = plan.problem;
    if (!plan.found) {
        // Both routes go, so no old way is steered along after a failed plan.
        walker_.clear();
        driver_.clear();
        return;
    }
    if (!target.hasVolume && glm::length(Vec2(target.point.x - from.x, target.point.z - from.z)) > kApproach) {
        // Stop short of a goal that is tapped: close enough to see it.
        Vec3& last = plan.points.back();
        const Vec3 prev = plan.points.size() > 1 ? plan.points[plan.points.size() - 2] : from;
        const Vec3 back = prev - last;
        const float len = glm::length(Vec2(back.x, back.z));
        // The last leg is cut 2.5 m short: from x = 0 to x = 10, the end moves to 7.5. When the
        // leg itself is no longer than that, its end is dropped and the route stops at the corner
        // before.
        if (len > kApproach) last += back * (kApproach / len);
        else if (plan.points.size() > 1) plan.points.pop_back();
    }
    // Only a replan after a stall sets aroundPeople, so only then does a backing up in progress
    // survive the new route.
    if (mode == MoveMode::Driving) driver_.setRoute(plan.points, aroundPeople);
    else walker_.setRoute(plan.points);
}

void AutoplayMover::noteMotion(Vec3 position, int frame) {
    // Half a centimetre a frame is the least that counts as motion for isMoving(); smaller jitter
    // is ignored.
    if (flatDistance(position, lastPosition_) > 0.005f) lastMoveFrame_ = frame;
    lastPosition_ = position;
}

void AutoplayMover::announce(const GameObject& actor, MoveMode mode, const GameObject& goal, Vec3 point) {
    const auto& route = mode == MoveMode::Driving ? driver_.route() : walker_.route();
    // Call this after replan(), whose result it reads. The end point is not a corner, so a route
    // of three points is announced as two corners.
    std::string how = !planned_           ? ": no way (" + problem_ + ")"
                      : route.size() == 1 ? ", straight"
                                          : ", around obstacles by " + std::to_string(route.size() - 1) + " corners";
    news_ = std::string(mode == MoveMode::Driving ? "driving " : "walking ") + actor.name() + " to " + goalName(goal) +
            " at " + where(point) + how;
}

Vec2 AutoplayMover::stickAlongRoute(GameObject& actor, MoveMode mode) {
    if (mode == MoveMode::Driving) {
        const auto* car = actor.getComponent<CarController>();
        return driver_.steer(actor.transform(), car ? car->speed() : 0.0f);
    }
    JoystickDriver* driver = nullptr;
    // Asked again for the driver alone, whose camera the walker needs to turn a direction on the
    // ground into one on the stick.
    steeredCharacter(engine_, *view_, &driver);
    return walker_.steer(actor.transform().position(), driver ? driver->cameraTransform : nullptr);
}

void AutoplayMover::follow(GameObject& actor, MoveMode mode, const Target& target, GameObject& goal, int frame) {
    const Vec3 at = actor.transform().position();
    // Compared before mode_ and the ids are updated below; updating them earlier would hide the
    // change.
    const bool fresh = actor.id() != actorId_ || goal.id() != goalId_ || mode != mode_;
    const bool placed = !fresh && flatDistance(at, lastPosition_) > kPlacedJump;
    // Measured over a whole second and before the check point moves on. With the stick pushed, 0.1
    // m in 60 frames is a stall and 0.4 m is not; a resting stick never stalls.
    const bool stalled = !fresh && frame - stallCheckFrame_ >= kStallFrames &&
                         flatDistance(at, stallCheckPosition_) < kStallDistance &&
                         glm::length(stick_) > 0.1f;
    if (frame - stallCheckFrame_ >= kStallFrames || fresh) {
        stallCheckFrame_ = frame;
        stallCheckPosition_ = at;
    }
    // This is the state left by the last frame's steering. A finished route is not renewed by the
    // timer, or the actor would keep setting off again.
    const bool arrived = mode == MoveMode::Driving ? driver_.arrived() : walker_.arrived();
    // A new goal starts from the middle of its volume, so this must come before the aim is chosen.
    if (fresh) probe_ = 0;
    Target aim = target;
    if (target.hasVolume) aim.point = probePoint(target, probe_);
    if (fresh || placed || stalled || (!arrived && frame - plannedAt_ >= kReplanFrames)) {
        replan(actor, mode, aim, stalled);
        plannedAt_ = frame;
        arrivedFrame_ = -1;
        if (fresh) {
            actorId_ = actor.id();
            goalId_ = goal.id();
            // News comes only with a new actor, goal or mode, not with each replan, and names the
            // middle of the target rather than the point being tried.
            announce(actor, mode, goal, target.point);
        }
    }
    mode_ = mode;
    noteMotion(at, frame);
    if (!planned_) {
        // The stick is let go, so a missing way does not also count as a stall.
        hold({0, 0});
        return setStatus(actor.name() + " cannot get to " + goalName(goal) + ": " + problem_);
    }
    hold(stickAlongRoute(actor, mode));
    // Asked again because the steering just done may have reached the end of the route.
    const bool there = mode == MoveMode::Driving ? driver_.arrived() : walker_.arrived();
    if (!there)
        return setStatus(std::string(mode == MoveMode::Driving ? "driving " : "walking ") + actor.name() + " at " +
                         where(at) + " to " + goalName(goal) + " at " + where(target.point));
    if (!target.hasVolume)
        return setStatus(actor.name() + " waits beside " + goalName(goal) + ", which is tapped or pressed, not walked into");
    if (arrivedFrame_ < 0) arrivedFrame_ = frame;
    setStatus(actor.name() + " stands in the volume of " + goalName(goal) + " at " + where(at) + "; nothing reacts");
    // Arrived at frame 1000 without a reaction, the walker sets off for the next point at frame
    // 1180. A car stays where it stopped.
    if (mode == MoveMode::Walking && frame - arrivedFrame_ >= kReentryFrames) {
        // Somewhere else in the marked area, as a player tries when a goal does not answer.
        ++probe_;
        replan(actor, mode, {probePoint(target, probe_), true, target.volume}, false);
        plannedAt_ = frame;
        // The wait starts over when the new point is reached.
        arrivedFrame_ = -1;
    }
}

}  // namespace bc
