// Stage 0 (level 1), the ball on the road: the child walks from A's lawn
// past the gate to the ball on the road's edge and back to the porch door,
// where she tells Mom. On the first start ever the tutorial pages open the
// stage; every later start plays the garden game, which ends in the
// scripted look at the ball (CustomCutScene.lvl1cutScene).
#include "content/Places.h"
#include "content/StageKit.h"
#include "content/StageTables.h"

namespace bc::content {

using namespace places;
using namespace kit;

StageTable stageTable00() {
    StageTable t;
    t.stage = 0;
    t.start = {.player = aInside(),
               .partner = {A(-3, 12), kSouth},
               .child = {A(-5, 2), kSouth},
               .dealer = cUpstairsDesk(),
               .car = aLeftBay()};

    // All reached by the child (ChildPlayer); no buttons.
    GoalSpec gate = walkGoal("checkPoint", "A's garden gate", {A(0, -4.5f), kSouth});
    gate.volume = cylinder(1.5f);
    GoalSpec pavement = walkGoal("checkPoint", "the pavement by the ball", {A(3, -6.3f), kSouth});
    pavement.volume = cylinder(1.5f);
    GoalSpec path = walkGoal("checkPoint", "A's garden path", {A(0, 0), kNorth});
    path.volume = cylinder(1.5f);
    t.goals = {
        gate,
        pavement,
        path,
        // Talking, then Success. The walking view would turn round in front
        // of her and hang over her head against the house: from the garden
        // path on, the porch view shows her go up to the door and tell Mom.
        waking(finish("finalCheckPoint", "A's porch door", {A(0, 3), kNorth}, 1.0f),
               {0, {{0.0, show(named("porch camera"))}}, {}}),
    };

    // The body rests its origin on the ground, so the sphere (and its solid
    // box, which the feet touch) is a child standing on that origin.
    PropSpec ballLook = thing("the ball on the road (mesh)", {}, {Shape::Sphere, {0.4f, 0.4f, 0.4f}, Paint::Child});
    ballLook.solid = true;
    PropSpec ball = group("the ball on the road", {A(3, -7.6f), 0}, {ballLook});
    ball.body = true;
    ball.carries = {"BallMovement"};
    PropSpec mom = figure("Mom at the kitchen table", {A(4.5f, 6.3f), kNorth}, Paint::Bystander);
    mom.children = {point("Mom's target on the table", {{0, 0, 0.5f}, 0})};
    mom.carries = {"PersonStand1"};
    t.rootChildren = {ball, mom, cameraAt("porch camera", A(3.4f, 2.6f, 1.3f), A(0, 3.1f, 1.0f))};

    t.openingSet = group("the garden game", {},
                         {figure("kicking child 1", {A(-3, 0), kEast}, Paint::Child),
                          figure("kicking child 2", {A(2, 1), kWest}, Paint::Child),
                          thing("the game's ball", {A(-0.5f, 0.5f), 0}, {Shape::Sphere, {0.4f, 0.4f, 0.4f}, Paint::Child}),
                          cameraAt("garden game camera", A(-8, -3, 2.5f), A(0, 0.5f, 1), true),
                          cameraAt("fence camera", A(2, -5, 1.8f), A(3, -7.6f, 0.2f))});
    t.opening = longOpening(callOn("CustomCutScene", director(), "lvl1cutScene"));
    t.opening.cues.push_back({4.0, hide(named("the game's ball"))});  // over the fence it goes
    t.opening.cues.push_back({4.5, hide(named("garden game camera"))});
    t.opening.cues.push_back({4.5, show(named("fence camera"))});
    t.lines = {"Child: Pass it to me! Kick it high!", "Child: Oh no, the ball rolled out on the road!"};
    return t;
}

}  // namespace bc::content
