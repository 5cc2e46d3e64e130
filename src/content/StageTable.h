#pragma once
// The plain data of "MainScene": one StageTable per quest stage (goals of
// its checkpoint list in order, the stage root's numbered children, start
// positions, timelines with their timed cues, opening lines), and the props
// the places are dressed with. The builder turns the data into objects
// (MainSceneStages.cpp, MainSceneTimelines.cpp); nothing here knows the
// engine's objects, so a route reads at a glance in its table.
//
// Rules the builder keeps:
// - Positions are local to the parent. Stage roots, timelines and places
//   sit at the world origin, so their direct children are placed in world
//   coordinates (Places.h names the spots).
// - A prop's look is a primitive of `size` on the prop itself when it has
//   no children, or on an extra last child "<name> (mesh)" when it has, so
//   scaling never reaches the numbered children.
// - Names are unique within a stage: cues reach props by name.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"

class GameManager;
namespace bc {
class GameObject;
}

namespace bc::content {

// A place and the way it faces (degrees about +Y; 0 faces +Z, 90 faces +X).
struct Pose {
    Vec3 at{0, 0, 0};
    float heading = 0;
};

// The colours of the flat-shaded world, by what a thing is.
enum class Paint {
    Plain, Wife, Husband, Dealer, Child, Bystander, Figure,
    Wall, Floor, Roof, Lawn, Road, Wood, Furniture, Luggage, Plant, Water,
    Gold, WalkGoal, CarGoal, ErrandGoal, FinishGoal, TouchGoal, Sign, Prop, Glass,
    // The new home's living-room furniture; the colouring pieces wear the same materials.
    Sofa, Armchair, Table, Bookshelf,
};

enum class Shape { None, Plane, Box, Capsule, Sphere, Cylinder };

struct Look {
    Shape shape = Shape::None;
    Vec3 size{1, 1, 1};  // the primitive's scale (box metres; capsule and cylinder: 1 across, 2 tall)
    Paint paint = Paint::Plain;
};

// A trigger volume: an upright cylinder (a capsule of that width, at least
// as tall as it is wide) standing on the object's feet, or a box.
struct Volume {
    enum class Kind { None, Cylinder, Box };
    Kind kind = Kind::None;
    float across = 0;    // cylinder
    float height = 2;    // cylinder
    Vec3 box{0, 0, 0};   // box size, standing on the ground
};
inline Volume cylinder(float across, float height = 2) { return {Volume::Kind::Cylinder, across, height, {}}; }
inline Volume box(Vec3 size) { return {Volume::Kind::Box, 0, 0, size}; }

// An object a cue or a button reaches.
struct Ref {
    enum class Kind {
        Director,       // the director's own object
        Field,          // a GameObject* field of the director
        Entry,          // an entry of a director array of objects
        StageChild,     // a child of this stage's root, by numbers (1 then 0: child 1/0)
        Goal,           // goal k of this stage's checkpoint list
        Named,          // a prop of this stage's table (or of the scene) by name
    };
    Kind kind = Kind::Director;
    GameObject* GameManager::* field = nullptr;
    std::vector<GameObject*> GameManager::* list = nullptr;
    int index = 0;
    std::vector<int> path;
    std::string name;
};
inline Ref director() { return {}; }
inline Ref field(GameObject* GameManager::* f) { return {Ref::Kind::Field, f, nullptr, 0, {}, {}}; }
inline Ref entry(std::vector<GameObject*> GameManager::* l, int i) { return {Ref::Kind::Entry, nullptr, l, i, {}, {}}; }
inline Ref stageChild(std::vector<int> path) { return {Ref::Kind::StageChild, nullptr, nullptr, 0, std::move(path), {}}; }
inline Ref goal(int k) { return {Ref::Kind::Goal, nullptr, nullptr, k, {}, {}}; }
inline Ref named(std::string name) { return {Ref::Kind::Named, nullptr, nullptr, 0, {}, std::move(name)}; }

// What a cue or a button does: show or hide an object, or call a public
// operation of a component (found on the object by its class name). A call
// of a script the object does not carry, or of an operation the script does
// not have, refuses the scene with a message naming it.
struct Act {
    enum class Kind { Show, Hide, Call };
    Kind kind = Kind::Call;
    Ref target;
    std::string script;     // the class carrying the operation
    std::string operation;
    std::optional<int> argument;
};
inline Act show(Ref r) { return {Act::Kind::Show, std::move(r), {}, {}, {}}; }
inline Act hide(Ref r) { return {Act::Kind::Hide, std::move(r), {}, {}, {}}; }
// An operation of the director.
inline Act call(std::string operation, std::optional<int> argument = std::nullopt) {
    return {Act::Kind::Call, director(), "GameManager", std::move(operation), argument};
}
// An operation of another component.
inline Act callOn(std::string script, Ref on, std::string operation, std::optional<int> argument = std::nullopt) {
    return {Act::Kind::Call, std::move(on), std::move(script), std::move(operation), argument};
}

// One timed call of a timeline, in seconds of game time after it started.
struct Cue {
    double at = 0;
    Act act;
};

struct PropSpec;

// A timeline: its length, its cues, and the props it carries as children
// (cameras and set pieces shown and hidden by its cues).
struct TimelineSpec {
    double duration = 0;
    std::vector<Cue> cues;
    std::vector<PropSpec> props;
};

struct GoalSpec;

// A scene object of the tables.
struct PropSpec {
    std::string name;
    Pose pose;
    Look look;
    bool active = true;
    std::string tag;                          // empty: "Untagged"
    Volume trigger;                           // a trigger volume on the prop
    bool solid = false;                       // a solid box collider of the look's size (touch targets)
    bool camera = false;                      // a camera (cuts and shots)
    std::optional<Vec3> lookAt;               // world point a camera (or figure) faces
    std::string caption;                      // a world label (or a screen caption, below)
    bool screenCaption = false;
    bool animator = false;
    bool body = false;                        // a rigid body (a ball)
    bool agent = false;                       // a navigation agent (a walking bystander)
    float agentSpeed = 3.5f;                  // its pace, m/s
    // Where a bystander's script goes, what it faces or follows, in the order
    // of the script's fields: personStand desti then target, FollowePerson
    // FollowTarget, CarWalk desti, sittingon sitpos; the shared arrow's
    // ArrowDirection its first target.
    std::vector<Ref> aims;
    bool particles = false;                   // a particle effect (a glow, water)
    std::optional<Act> onClick;               // a button in the world (with the caption as its label)
    std::optional<Act> onTouch;               // selectable by touching it (needs `solid`)
    std::vector<std::string> carries;         // scripts that come with later parts of the game
    std::shared_ptr<TimelineSpec> timeline;   // the prop plays this when shown
    std::shared_ptr<GoalSpec> goal;           // the prop is a goal outside the checkpoint list
    GameObject* GameManager::* fills = nullptr;                // the director field it is
    std::vector<GameObject*> GameManager::* fillsList = nullptr;  // a director array it joins
    std::vector<PropSpec> children;
};

// A goal of a checkpoint list: a trigger volume with its tag, and child 0,
// its marker (a light column, or a spinning coin on coin goals). A goal
// without a volume (a touch marker) is its own marker.
struct GoalSpec {
    enum class Marker { Column, Coin, Ring };  // Ring: flat on the floor, where a script puts the avatar
    std::string tag;                   // "Untagged" for errand triggers and finish lines
    std::string name;                  // where it is, for people reading the scene
    Pose pose;
    Volume volume;
    Marker marker = Marker::Column;
    Paint paint = Paint::WalkGoal;     // the marker's colour: walking, car, errand, finish or touch goal
    std::string markerTag;             // "CheckPoint" on the first car goal after a get-in
    bool activeAtLoad = false;         // only where an inactive list reveals it
    std::vector<std::string> carries;  // scripts on the goal itself (later parts)
    std::vector<PropSpec> riders;      // children 1.. (a rider trigger, a button)
    std::shared_ptr<TimelineSpec> wakeUp;  // plays when the goal becomes current
};

// Where the stage's actors start (ChildPosition, LevelPositions, ...).
struct StartPoses {
    Pose player, partner, child, dealer, car;
};

// A director object field that the stage places (a drop-off spot).
struct PlaceFill {
    GameObject* GameManager::* field = nullptr;
    Pose pose;
};

// A timeline put on an object that is not the stage's own (a HUD panel).
struct HostedTimeline {
    Ref host;
    TimelineSpec timeline;
};

struct StageTable {
    int stage = 0;
    StartPoses start;
    bool listActive = true;             // the checkpoint list object at load
    std::vector<GoalSpec> goals;        // in order; the end marker is added by the builder
    Ref firstGoal = goal(0);            // FirstCheckPoint
    std::vector<PropSpec> rootChildren; // children 1.. of the stage root
    // The opening set: stages 0 to 3 a separate object beside timeline 0;
    // later stages keep it inside timeline 0 (openingSetInTimeline).
    PropSpec openingSet;
    bool openingSetInTimeline = false;
    TimelineSpec opening;               // timeline 0
    std::optional<TimelineSpec> later;  // timeline 1
    std::vector<std::string> lines;     // the opening's lines; the skip resumes after them
    std::vector<PlaceFill> places;
    std::vector<HostedTimeline> hosted;
};

}  // namespace bc::content
