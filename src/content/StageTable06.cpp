// Stage 6 (level 7), moving in: the couple drives from A to D. On D's
// doorstep the finish line (child 1 of the "finsh" goal, larger) puts the
// player avatar on the mat facing the dealer; "finsh" then hides the
// couple and timeline 1 hands over the key, shows them again and lets the
// played pair's own timeline (child 7) sit them on the boxes (waitTosit).
#include "content/Places.h"
#include "content/StageKit.h"
#include "content/StageTables.h"

namespace bc::content {

using namespace places;
using namespace kit;

StageTable stageTable06() {
    StageTable t;
    t.stage = 6;
    t.start = {.player = aFrontDoor(), .partner = aFollowPoint(), .child = {A(-5, 2), kSouth},
               .dealer = {D(-0.5f, 0), kEast},  // in D's doorway, where getting out shows him
               .car = aKerbCar()};
    t.places = {{&GameManager::Level7playerpos, {D(4.5f, -1), kWest}},
                {&GameManager::Level7otherpos, {D(4.5f, -2.2f), kWest}}};

    t.goals = {
        carDoor("car", "A's kerb", {A(-5.4f, -6.0f), kSouth}),
        firstCarGoal("piks", "the end of A's street", {road(24, -10), kEast}),
        carGoal("CoinCollection", "the bridge road, south", {road(30, 25), kNorth}),
        carGoal("CoinCollection", "the bridge road, middle", {road(30, 50), kNorth}),
        carGoal("CoinCollection", "the bridge road, north", {road(30, 75), kNorth}),
        parkGoal("leave", "D's kerb", {D(8, 0), kNorth}),
        // The finish line is entered first and places the avatar inside "finsh".
        riding(finish("finsh", "D's doorstep", {D(1.5f, 0), kWest}, 1.0f),
               {triggerProp("the doorstep finish line", {}, cylinder(1.6f), {"finshLine"})}),
    };

    t.rootChildren = {
        point("the player avatar's seat in D's hall", {D(-3, 0.5f), kEast}),
        point("the partner's seat in D's hall", {D(-3, -0.5f), kEast}),
        group("the moving boxes", {},
              {thing("moving box 1", {D(-2.2f, 0.5f), 0}, boxLook({0.6f, 0.45f, 0.6f}, Paint::Luggage)),
               thing("moving box 2", {D(-2.2f, -0.5f), 0}, boxLook({0.6f, 0.45f, 0.6f}, Paint::Luggage))}),
        parkingSign("D's Parking sign", D(8, 6)),
    };

    t.openingSetInTimeline = true;
    t.openingSet = group("A's empty rooms", {},
                         {thing("boxes on the roof rack", {A(-6, -8, 1.5f), 0}, boxLook({1.4f, 0.5f, 2}, Paint::Luggage)),
                          partnerFigure("the partner's figure in the empty living room", {A(-2.8f, 8), 210}),
                          playerFigure("the player's figure in the empty living room", {A(-3.8f, 9.6f), 150}),
                          cameraAt("empty rooms camera", A(1, 6, 2), A(-4, 12, 0.5f), true)});
    t.opening = shortOpening();
    t.lines = {"Husband: Everything is packed.", "Wife: Let's drive to our new house!"};

    t.later = TimelineSpec{21,
                           {{0.0, hide(goal(6))},
                            {0.0, show(named("the key"))},
                            {0.0, show(named("key close-up"))},
                            {2.0, hide(named("key close-up"))},
                            {2.0, show(named("round the car"))},
                            {6.0, hide(named("round the car"))},
                            {6.0, show(named("into the hall"))},
                            {8.0, onPlayedPair("playerOn")},
                            {8.5, show(named("waitTosit timeline of pair 0"))},
                            {8.5, show(named("waitTosit timeline of pair 1"))},
                            {12.2, call("GUIOF")}},
                           {thing("the key", {D(0.2f, 0, 1.2f), 0}, boxLook({0.08f, 0.02f, 0.03f}, Paint::Gold), false),
                            cameraAt("key close-up", D(1.2f, 0.4f, 1.4f), D(0.2f, 0, 1.2f)),
                            withScripts(cameraAt("round the car", D(10, 9, 3), D(6, 4, 0.8f)), {"RotationCamera"}),
                            cameraAt("into the hall", D(2.5f, 0, 1.8f), D(-3, 0, 0.8f))}};
    return t;
}

}  // namespace bc::content
