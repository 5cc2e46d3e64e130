/*
 * Supplies the factories that put the camera rigs, ball play and some character scripts on scene
 * objects, and afterwards links those scripts to the objects they act on. The work has two phases:
 * registerPlayScripts stores factories by script name, and wirePlay runs once the objects exist,
 * since it looks them up by stage and name. Wiring walks the same stage tables that describe the
 * props, so a prop's carries, lookAt and aims decide what gets connected. A missing camera, place,
 * waypoint or ball raises SceneBuildError while the scene is being built.
 */
#include "content/MainScenePlay.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "characters/AIChildControl.h"
#include "characters/AiBallFollow.h"
#include "characters/BallMovement.h"
#include "characters/CarBehind.h"
#include "characters/Cameraaa.h"
#include "characters/ChildPlayer.h"
#include "characters/RotationCamera.h"
#include "characters/CarWalk.h"
#include "characters/FollowePerson.h"
#include "characters/PairDressing.h"
#include "characters/cameWork.h"
#include "characters/personStand.h"
#include "characters/sittingon.h"
#include "characters/sheCuts.h"
#include "characters/videoCamera.h"
#include "content/MainSceneBuilder.h"
#include "content/StageTables.h"
#include "director/GameManager.h"
#include "director/ScriptRegistry.h"
#include "platform/CharacterMotor.h"
#include "platform/Engine.h"
#include "platform/NavAgent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/Timeline.h"
#include "world/ArrowDirection.h"

namespace bc::content {

namespace {

// The rigs that turn towards a subject; the stage tables face each such
// camera at its subject, which becomes the rig's target.
constexpr std::array<std::string_view, 5> kAimedRigs = {"Cameraaa", "cameWork", "videoCamera", "sheCuts",
                                                        "RotationCamera"};

// Reuses a component the object already has, so two scripts that need the same part share one, and
// the values set afterwards overwrite those of the earlier script.
template <class T>
T& ensure(GameObject& on) {
    if (T* own = on.getComponent<T>()) return *own;
    return on.addComponent<T>();
}

// The script T added to `on` after the parts it needs on its own object
// (a body, an agent), given its values, then enabled or not.
template <class T>
ScriptRegistry::Factory attachEnabled(std::function<void(T&, GameManager&)> values = {},
                                      std::function<void(GameObject&)> parts = {}) {
    // The order matters: parts come first so the script finds its body or agent when it is added,
    // and values are set before setEnabled, so a script is not switched on by this call with its
    // fields still unset. Both functions are captured by copy because the factory outlives this
    // call.
    return [values, parts](GameObject& on, bool enabled, GameManager& d) -> Component& {
        if (parts) parts(on);
        T& script = on.addComponent<T>();
        if (values) values(script, d);
        script.setEnabled(enabled);
        return script;
    };
}

// Declared ahead because props and goals nest in each other: a prop may hold a goal, whose riders
// and wake-up props are props again.
void forEachProp(const PropSpec& p, const std::function<void(const PropSpec&)>& fn);

void forEachProp(const GoalSpec& g, const std::function<void(const PropSpec&)>& fn) {
    for (const PropSpec& r : g.riders) forEachProp(r, fn);
    if (g.wakeUp)
        for (const PropSpec& p : g.wakeUp->props) forEachProp(p, fn);
}

// Visits a prop before what hangs from it, then its children, its timeline's props and its goal's
// props, to any depth.
void forEachProp(const PropSpec& p, const std::function<void(const PropSpec&)>& fn) {
    fn(p);
    for (const PropSpec& c : p.children) forEachProp(c, fn);
    if (p.timeline)
        for (const PropSpec& c : p.timeline->props) forEachProp(c, fn);
    if (p.goal) forEachProp(*p.goal, fn);
}

// The wiring below finds props through this walk alone. A new place for props in StageTable must
// be added here too, or cameras and aimed scripts put there stay unconnected.
void forEachProp(const StageTable& t, const std::function<void(const PropSpec&)>& fn) {
    for (const PropSpec& p : t.rootChildren) forEachProp(p, fn);
    forEachProp(t.openingSet, fn);
    for (const PropSpec& p : t.opening.props) forEachProp(p, fn);
    if (t.later)
        for (const PropSpec& p : t.later->props) forEachProp(p, fn);
    for (const GoalSpec& g : t.goals) forEachProp(g, fn);
    for (const HostedTimeline& h : t.hosted)
        for (const PropSpec& p : h.timeline.props) forEachProp(p, fn);
}

// Gives the first carried script that is an aimed rig, or an empty view if there is none. The view
// points into the prop's own string, so it is valid only as long as the table entry is.
std::string_view aimedRigOf(const PropSpec& p) {
    for (const std::string& s : p.carries)
        if (std::find(kAimedRigs.begin(), kAimedRigs.end(), s) != kAimedRigs.end()) return s;
    return {};
}

// The orbit of the parked car circles whichever car the family drove:
// taken when the shot's timeline starts, before the camera first shows.
void orbitTheDrivenCar(RotationCamera& rig, GameManager& d) {
    Timeline* shot = rig.gameObject().parent() ? rig.gameObject().parent()->getComponent<Timeline>() : nullptr;
    if (!shot) return;  // a rig outside a timeline keeps the point it was given
    // The car is asked for when the callback runs, not while wiring, because the choice of car may
    // differ by then. The callback holds references, so the rig and the director must outlive the
    // timeline.
    shot->add(0.0, [&rig, &d] { rig.playerCar = &d.car()->transform(); }, "RotationCamera.playerCar = the driven car");
}

// The rig's script must already be on the camera, as the component is used without a null test.
void aimRig(GameObject& camera, std::string_view rig, Transform& subject, GameManager& d) {
    if (rig == "Cameraaa") camera.getComponent<Cameraaa>()->Target = &subject;
    if (rig == "cameWork") camera.getComponent<cameWork>()->Target = &subject;
    if (rig == "videoCamera") camera.getComponent<videoCamera>()->target = &subject;
    if (rig == "sheCuts") camera.getComponent<sheCuts>()->Target = &subject;
    // The fixed subject is set first and remains the target if the parent has no timeline;
    // otherwise the callback replaces it when the shot starts.
    if (rig == "RotationCamera") {
        auto* orbit = camera.getComponent<RotationCamera>();
        orbit->playerCar = &subject;
        orbitTheDrivenCar(*orbit, d);
    }
}

void aimStageRigs(const MainSceneBuilder& b, GameManager& d, int stage) {
    forEachProp(stageTable(stage), [&](const PropSpec& p) {
        std::string_view rig = aimedRigOf(p);
        if (rig.empty()) return;
        GameObject* camera = b.stageObject(stage, p.name);
        if (!camera || !p.lookAt)
            throw SceneBuildError("missing the subject of " + std::string(rig) + " on stage " + std::to_string(stage) +
                                  "'s '" + p.name + "' (a camera facing a point)");
        // The subject is an empty object standing at the lookAt point, because the rigs take a
        // transform, not a position.
        GameObject& subject = d.engine().createObject(p.name + " subject");
        subject.transform().setPosition(*p.lookAt);
        aimRig(*camera, rig, subject.transform(), d);
    });
}

// A ball's waypoints are its siblings named "... waypoint ...", in order;
// its chasers are the siblings carrying AIChildControl.
void wireBallPlay(GameManager& d) {
    for (AiBallFollow* ball : d.engine().findObjectsOfType<AiBallFollow>(true)) {
        GameObject* set = ball->gameObject().parent();
        if (!set) continue;
        // Waypoints are appended in child order, so the order of the siblings in the set is the
        // ball's route. Running this twice would list each waypoint twice.
        for (GameObject* sibling : set->children())
            if (sibling->name().find("waypoint") != std::string::npos) ball->target.push_back(&sibling->transform());
        if (ball->target.size() < 4)
            throw SceneBuildError("missing waypoints of '" + ball->gameObject().name() + "': four siblings named '... waypoint ...'");
        for (GameObject* sibling : set->children())
            if (auto* chaser = sibling->getComponent<AIChildControl>()) chaser->SetTarget(&ball->transform());
    }
    // Checked after the loop over the balls, when each ball has had its chance to claim the
    // chasers beside it.
    for (AIChildControl* chaser : d.engine().findObjectsOfType<AIChildControl>(true))
        if (!chaser->target)
            throw SceneBuildError("missing the ball of '" + chaser->gameObject().name() + "': a sibling carrying AiBallFollow");
}

// A bystander's places, and the shared arrow's first goal, are what its
// table aims it at (StageTable.h).
void aimScripts(const MainSceneBuilder& b, int stage) {
    forEachProp(stageTable(stage), [&](const PropSpec& p) {
        if (p.aims.empty()) return;
        GameObject* self = b.stageObject(stage, p.name);
        std::vector<GameObject*> at;
        for (const Ref& ref : p.aims) at.push_back(b.resolve(ref, stage));
        // Requires the exact number of places, each one found: a personStand with one aim, or with
        // two of which one resolves to null, stops the build.
        auto need = [&](std::size_t count, const char* script) {
            bool ok = self && at.size() == count && std::find(at.begin(), at.end(), nullptr) == at.end();
            if (!ok)
                throw SceneBuildError("missing the places of " + std::string(script) + " on stage " +
                                      std::to_string(stage) + "'s '" + p.name + "': " + std::to_string(count) +
                                      " props it aims at");
        };
        // The first matching script takes the aims, so a prop carrying two of these has just the
        // earlier one wired. For personStand the order of aims counts: the first is desti, the
        // second target.
        if (auto* walker = self ? self->getComponent<personStand>() : nullptr) {
            need(2, "personStand");
            walker->desti = at[0];
            walker->target = &at[1]->transform();
        } else if (auto* trailer = self ? self->getComponent<FollowePerson>() : nullptr) {
            need(1, "FollowePerson");
            trailer->FollowTarget = &at[0]->transform();
        } else if (auto* van = self ? self->getComponent<CarWalk>() : nullptr) {
            need(1, "CarWalk");
            van->desti = at[0];
        } else if (auto* sitter = self ? self->getComponent<sittingon>() : nullptr) {
            need(1, "sittingon");
            sitter->sitpos = &at[0]->transform();
        } else if (auto* arrow = self ? self->getComponent<ArrowDirection>() : nullptr) {
            need(1, "ArrowDirection");
            arrow->target = &at[0]->transform();
        } else {
            throw SceneBuildError("stage " + std::to_string(stage) + "'s '" + p.name +
                                  "' aims at places but carries no script that takes them");
        }
    });
}

}  // namespace

void registerPlayScripts(ScriptRegistry& registry) {
    registry.add("Cameraaa", attachEnabled<Cameraaa>());
    registry.add("cameWork", attachEnabled<cameWork>());
    registry.add("videoCamera", attachEnabled<videoCamera>());
    registry.add("sheCuts", attachEnabled<sheCuts>());
    registry.add("RotationCamera", attachEnabled<RotationCamera>());
    // The main camera is read when the factory runs, so the director's mainCamera has to be set
    // before such a prop is built.
    registry.add("CarBehind", attachEnabled<CarBehind>([](CarBehind& rig, GameManager& d) { rig.player = d.mainCamera; }));
    registry.add("PairDressing", attachEnabled<PairDressing>([](PairDressing& f, GameManager& d) { f.GM = &d; }));
    registry.add("ChildPlayer", attachEnabled<ChildPlayer>([](ChildPlayer& c, GameManager& d) { c.GM = &d; }));
    // A light ball that falls back after a kick.
    registry.add("BallMovement", attachEnabled<BallMovement>({}, [](GameObject& on) {
        auto& body = ensure<Rigidbody>(on);
        body.mass = 0.4f;
        body.useGravity = true;
    }));
    registry.add("AiBallFollow", attachEnabled<AiBallFollow>({}, [](GameObject& on) {
        auto& roll = ensure<NavAgent>(on);
        roll.speed = 3.0f;
        roll.stoppingDistance = 0;
    }));
    // Close enough at the catch for a foot to touch the ball, so it hops.
    registry.add("AIChildControl", attachEnabled<AIChildControl>({}, [](GameObject& on) {
        auto& run = ensure<NavAgent>(on);
        run.stoppingDistance = 0.35f;
        ensure<CharacterMotor>(on).moveSpeed = 1.6f;
    }));
}

// Call once, after the stages' objects are built. Balls are wired outside the loop because that
// search covers the whole engine, not one stage.
void wirePlay(const MainSceneBuilder& b, GameManager& d) {
    for (int stage = 0; stage < static_cast<int>(d.levels.size()); ++stage) {
        aimStageRigs(b, d, stage);
        aimScripts(b, stage);
    }
    wireBallPlay(d);
}

}  // namespace bc::content
