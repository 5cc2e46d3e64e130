#pragma once
// Short ways to write the tables: goals of each kind with their trigger
// volumes, props, cameras, signs, and the cues every opening shares.
//
// Trigger volumes (metres): walking goals a cylinder 1.6 across and 2 high;
// getting into the car 1.5; stand-in spots 1.0; tour stops 2.0; car goals a
// box across the carriageway 10 wide, 4 high, 3 deep; parking goals a box
// 8 x 4 x 8 over the bay.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/StageTable.h"
#include "director/GameManager.h"

namespace bc::content::kit {

inline GoalSpec walkGoal(std::string tag, std::string where, Pose pose) {
    GoalSpec g;
    g.tag = std::move(tag);
    g.name = std::move(where);
    g.pose = pose;
    g.volume = cylinder(1.6f);
    return g;
}

// A coin on a walkway (+20 coins).
inline GoalSpec coin(std::string where, Pose pose) {
    GoalSpec g = walkGoal("CoinCollection", std::move(where), pose);
    g.marker = GoalSpec::Marker::Coin;
    g.paint = Paint::Gold;
    return g;
}

// The car's goals: waypoints "piks", coins, the roadside stops "place".
inline GoalSpec carGoal(std::string tag, std::string where, Pose pose) {
    GoalSpec g;
    g.tag = std::move(tag);
    g.name = std::move(where);
    g.pose = pose;
    g.volume = box({10, 4, 3});
    g.paint = Paint::CarGoal;
    if (g.tag == "CoinCollection") {
        g.marker = GoalSpec::Marker::Coin;
        g.paint = Paint::Gold;
    }
    return g;
}

// The first car goal after a get-in: its marker is what the driving arrow finds.
inline GoalSpec firstCarGoal(std::string tag, std::string where, Pose pose) {
    GoalSpec g = carGoal(std::move(tag), std::move(where), pose);
    g.markerTag = "CheckPoint";
    return g;
}

// "leave" and "LeavePark": the car park's bay.
inline GoalSpec parkGoal(std::string tag, std::string where, Pose pose) {
    GoalSpec g = carGoal(std::move(tag), std::move(where), pose);
    g.volume = box({8, 4, 8});
    return g;
}

// "car" and "buycar": by the driver's door.
inline GoalSpec carDoor(std::string tag, std::string where, Pose pose) {
    GoalSpec g = walkGoal(std::move(tag), std::move(where), pose);
    g.volume = cylinder(1.5f);
    g.paint = Paint::CarGoal;
    return g;
}

// A spot the avatar stands in for an errand ("Chat", "takeTea", "Pick"...,
// or an untagged errand trigger).
inline GoalSpec spot(std::string tag, std::string where, Pose pose, float across = 1.0f) {
    GoalSpec g = walkGoal(std::move(tag), std::move(where), pose);
    g.volume = cylinder(across);
    g.paint = Paint::ErrandGoal;
    return g;
}

inline GoalSpec finish(std::string tag, std::string where, Pose pose, float across = 1.6f) {
    GoalSpec g = walkGoal(std::move(tag), std::move(where), pose);
    g.volume = cylinder(across);
    g.paint = Paint::FinishGoal;
    return g;
}

// A tour stop, entered by whoever leads the tour.
inline GoalSpec stop(std::string tag, std::string where, Pose pose) {
    GoalSpec g = walkGoal(std::move(tag), std::move(where), pose);
    g.volume = cylinder(2.0f);
    return g;
}

// A goal of a touch task: no trigger, it is its own glowing marker.
inline GoalSpec touchMarker(std::string where, Pose pose) {
    GoalSpec g;
    g.tag = "Untagged";
    g.name = std::move(where);
    g.pose = pose;
    g.paint = Paint::TouchGoal;
    return g;
}

inline GoalSpec carrying(GoalSpec g, std::vector<std::string> scripts) {
    g.carries.insert(g.carries.end(), scripts.begin(), scripts.end());
    return g;
}

inline GoalSpec waking(GoalSpec g, TimelineSpec wakeUp) {
    g.wakeUp = std::make_shared<TimelineSpec>(std::move(wakeUp));
    return g;
}

inline GoalSpec riding(GoalSpec g, std::vector<PropSpec> riders) {
    g.riders = std::move(riders);
    return g;
}

// ---- props ----

inline Look boxLook(Vec3 size, Paint paint) { return {Shape::Box, size, paint}; }
// An upright cylinder `across` wide and `height` tall.
inline Look cylinderLook(float across, float height, Paint paint) { return {Shape::Cylinder, {across, height * 0.5f, across}, paint}; }
// A standing figure.
inline Look figureLook(Paint paint, float height = 1.8f) { return {Shape::Capsule, {0.6f, height * 0.5f, 0.6f}, paint}; }
inline Look groundLook(float width, float depth, Paint paint) { return {Shape::Plane, {width / 10, 1, depth / 10}, paint}; }

inline PropSpec thing(std::string name, Pose pose, Look look, bool active = true) {
    PropSpec p;
    p.name = std::move(name);
    p.pose = pose;
    p.look = look;
    p.active = active;
    return p;
}

// An empty point (a stand point, a seat, a put-down place).
inline PropSpec point(std::string name, Pose pose) { return thing(std::move(name), pose, {}); }

inline PropSpec group(std::string name, Pose pose, std::vector<PropSpec> children, bool active = true) {
    PropSpec p = thing(std::move(name), pose, {}, active);
    p.children = std::move(children);
    return p;
}

inline PropSpec cameraAt(std::string name, Vec3 at, Vec3 lookAt, bool active = false) {
    PropSpec p = thing(std::move(name), {at, 0}, {}, active);
    p.camera = true;
    p.lookAt = lookAt;
    return p;
}

inline PropSpec figure(std::string name, Pose pose, Paint paint, bool animator = true) {
    PropSpec p = thing(std::move(name), pose, figureLook(paint));
    p.animator = animator;
    return p;
}

// A cut-scene figure that the set-up dresses as the played avatar: an
// animator, child 0 the look of pair 0's player avatar, child 1 of pair 1's.
inline PropSpec dressedFigure(const std::string& name, Pose pose) {
    PropSpec f = point(name, pose);
    f.animator = true;
    f.children = {thing(name + " as the wife", {}, figureLook(Paint::Wife), false),
                  thing(name + " as the husband", {}, figureLook(Paint::Husband), false)};
    return f;
}

// The played spouse in a set that dresses its own figures (PairDressing
// shows child 0 for pair 0, child 1 for pair 1 when the set comes up).
inline PropSpec playerFigure(const std::string& name, Pose pose) {
    PropSpec f = dressedFigure(name, pose);
    f.carries = {"PairDressing"};
    return f;
}

// The partner beside the played spouse: pair 0's husband, pair 1's wife.
inline PropSpec partnerFigure(const std::string& name, Pose pose) {
    PropSpec f = point(name, pose);
    f.animator = true;
    f.children = {thing(name + " as the partner husband", {}, figureLook(Paint::Husband), false),
                  thing(name + " as the partner wife", {}, figureLook(Paint::Wife), false)};
    f.carries = {"PairDressing"};
    return f;
}

// The "Parking" sign over a car park, which the driving arrow turns to.
inline PropSpec parkingSign(std::string name, Vec3 at) {
    PropSpec p = thing(std::move(name), {at, 0}, boxLook({1.2f, 0.8f, 0.1f}, Paint::Sign));
    p.pose.at.y = 2.5f;
    p.tag = "Parking";
    return p;
}

inline PropSpec withScripts(PropSpec p, std::vector<std::string> scripts) {
    p.carries.insert(p.carries.end(), scripts.begin(), scripts.end());
    return p;
}

inline PropSpec withTimeline(PropSpec p, TimelineSpec t) {
    p.timeline = std::make_shared<TimelineSpec>(std::move(t));
    return p;
}

inline PropSpec fills(PropSpec p, GameObject* GameManager::* field) {
    p.fills = field;
    return p;
}

inline PropSpec joins(PropSpec p, std::vector<GameObject*> GameManager::* list) {
    p.fillsList = list;
    return p;
}

inline PropSpec asGoal(std::string name, GoalSpec g) {
    PropSpec p;
    p.name = std::move(name);
    p.goal = std::make_shared<GoalSpec>(std::move(g));
    return p;
}

// An untagged trigger riding on a goal or standing alone (finish lines,
// errand triggers, bands), with the script that comes later.
inline PropSpec triggerProp(std::string name, Pose pose, Volume v, std::vector<std::string> scripts, bool active = true) {
    PropSpec p = thing(std::move(name), pose, {}, active);
    p.trigger = v;
    p.carries = std::move(scripts);
    return p;
}

// ---- the openings ----

// The cues every opening shares: the dialogue panel shown at 0.5 s, one
// Disscussion per line, the panel hidden, the skip button hidden 2 s
// before the end, and the hand-over at the end.
inline std::vector<Cue> openingCues(std::vector<double> lineTimes, double panelOff, double skipOff, double end,
                                    Act handOver) {
    std::vector<Cue> cues{{0.5, show(field(&GameManager::discusionbackground))}};
    for (double t : lineTimes) cues.push_back({t, call("Disscussion")});
    cues.push_back({panelOff, hide(field(&GameManager::discusionbackground))});
    cues.push_back({skipOff, hide(field(&GameManager::CutSceneSkip))});
    cues.push_back({end, std::move(handOver)});
    return cues;
}

// The 10-second opening with two lines (1.0 and 4.5 s) ending in StartFunction.
inline TimelineSpec shortOpening(std::vector<PropSpec> props = {}) {
    return {10, openingCues({1.0, 4.5}, 7.5, 8.0, 10.0, call("StartFunction")), std::move(props)};
}
// The 12-second opening with two lines (1.0 and 5.0 s).
inline TimelineSpec longOpening(Act handOver, std::vector<PropSpec> props = {}) {
    return {12, openingCues({1.0, 5.0}, 8.5, 10.0, 12.0, std::move(handOver)), std::move(props)};
}

// Stages that open with the instruction at once keep empty placeholders.
inline TimelineSpec placeholderTimeline() { return {0, {}, {}}; }

// The woman1[0] avatar script: its one-step operations act through the
// director on the played pair.
inline Act onPlayedPair(std::string operation) {
    return callOn("Woman", entry(&GameManager::woman1, 0), std::move(operation));
}

}  // namespace bc::content::kit
