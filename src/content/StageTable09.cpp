// Stage 9 (level 10), the new playground: "piksFirst" at D's back door
// (child 4, outside the list) shows the list; three garden coins, then
// "Plants" at the flower bed, which hands the view to timeline 1: the
// children at play, then the flower bed, where the player waters the
// flowers ("Water the flowers" on the bed's ring, BoarderHandle.Water(0)).
#include "content/Places.h"
#include "content/StageKit.h"
#include "content/StageTables.h"

namespace bc::content {

using namespace places;
using namespace kit;

namespace {

PropSpec playgroundChild(const std::string& name, Pose pose) {
    PropSpec c = figure(name, pose, Paint::Child);
    c.look = figureLook(Paint::Child, 1.2f);
    c.carries = {"AIChildControl"};
    PropSpec foot = triggerProp(name + "'s foot", {{0.1f, 0, 0.1f}, 0}, cylinder(0.24f, 0.24f), {});
    foot.tag = "PlayerFoot";
    c.children = {foot};
    return c;
}

}  // namespace

StageTable stageTable09() {
    StageTable t;
    t.stage = 9;
    t.start = {.player = {D(-8, 4), kWest},             // D's living room
               .partner = {D(-14, -4.5f), kNorth},      // by the garden bench
               .child = {A(-5, 2), kSouth},
               .dealer = cUpstairsDesk(),
               .car = dKerbCar()};
    t.listActive = false;  // "piksFirst" shows it
    t.firstGoal = stageChild({4});

    GoalSpec firstCoin = coin("the garden path by the back door", {D(-16, 0), 0});
    firstCoin.activeAtLoad = true;  // appears with the list
    PropSpec water = thing("Water the flowers button", {{0, 0.8f, 0}, 0}, {}, false);
    water.caption = "Water the flowers";
    water.onClick = callOn("BoarderHandle", named("HomeTasks"), "Water", 0);
    t.goals = {
        firstCoin,
        coin("the garden path", {D(-20, -1), 0}),
        coin("the far garden path", {D(-24, 2), 0}),
        // Woman: cameras and stick off, the hint, timeline 1.
        walkGoal("Plants", "the flower bed beside the playground", {D(-18, 3.2f), kNorth}),
        riding(touchMarker("the flower-bed ring", {D(-18, 5), 0}), {water}),
    };

    // As stage 0's ball: the rolling body on the ground, the sphere a child on top of it.
    PropSpec ballLook = thing("the playground ball (mesh)", {}, {Shape::Sphere, {0.4f, 0.4f, 0.4f}, Paint::Gold});
    ballLook.solid = true;
    PropSpec ball = group("the playground ball", {D(-18, -5.5f), 0}, {ballLook});
    ball.body = true;
    ball.carries = {"AiBallFollow", "BallMovement"};
    PropSpec can = thing("the watering can", {D(-14, 3, 0.75f), 0}, boxLook({0.3f, 0.3f, 0.2f}, Paint::Husband));
    can.animator = true;
    PropSpec pour = point("the water", {{0, 0.2f, 0.3f}, 0});
    pour.particles = true;
    can.children = {pour};
    t.rootChildren = {
        group("the playground set", {},
              {playgroundChild("playground child 1", {D(-17, -4), kSouth}),
               playgroundChild("playground child 2", {D(-20, -6), kEast}), ball,
               point("playground waypoint 1", {D(-16, -7), 0}), point("playground waypoint 2", {D(-21, -7), 0}),
               point("playground waypoint 3", {D(-21, -3), 0}), point("playground waypoint 4", {D(-16, -3), 0})}),
        can,
        thing("the swing", {D(-22, -6), 0}, boxLook({2, 2.2f, 0.3f}, Paint::Prop)),
        asGoal("piksFirst at D's back door", walkGoal("piksFirst", "D's back door", {D(-12.8f, 0), kWest})),
    };

    t.openingSetInTimeline = true;
    t.openingSet = group("through D's window", {},
                         {playerFigure("the player's figure at D's back door", {D(-14.6f, 0.6f), 110}),
                          partnerFigure("the partner's figure at D's back door", {D(-13.6f, -0.4f), 335}),
                          // From beside the garden door, the couple talking half
                          // turned to it and the playground behind them. From the
                          // room, the door's jambs and the plant by it fill the picture.
                          cameraAt("window camera", D(-12.5f, 2.6f, 1.7f), D(-15.5f, -2.0f, 1.2f), true)});
    t.opening = shortOpening();
    t.lines = {"Wife: Listen! The children are laughing outside.", "Husband: Let's go out. The flowers need water, too."};

    t.later = TimelineSpec{30,
                           {{4.0, hide(named("the play orbit"))},
                            {4.0, show(named("the flower-bed camera"))},
                            {4.0, onPlayedPair("playerOf")},
                            {4.0, show(named("Water the flowers button"))}},
                           {withScripts(cameraAt("the play orbit", D(-12, -10, 4), D(-18, -5, 0.5f), true), {"Cameraaa"}),
                            cameraAt("the flower-bed camera", D(-16, 1.5f, 1.8f), D(-18, 5, 0.3f))}};
    return t;
}

}  // namespace bc::content
