// Stage 4 (level 5), to the new house: on A's garden path the following
// partner walks into the talk band (TalkforHouse, child 2; child 1 carries
// on and hides it); the couple drives to D, where "finsh" in the hall hides
// everyone and timeline 1 tours D's rooms by camera, shows the couple and
// the dealer again and lets the played pair's own timeline (child 5 of the
// player avatar) ask the dealer's closing question (waits), which ends it.
#include "content/Places.h"
#include "content/StageKit.h"
#include "content/StageTables.h"

namespace bc::content {

using namespace places;
using namespace kit;

StageTable stageTable04() {
    StageTable t;
    t.stage = 4;
    t.start = {.player = aFrontDoor(), .partner = aFollowPoint(), .child = {A(-5, 2), kSouth},
               .dealer = {D(-8.5f, 7), kSouth},  // in D's living room by the window; he only stands
               .car = aKerbCar()};
    t.places = {{&GameManager::Level5playerpos, {D(4.5f, -1), kWest}},
                {&GameManager::Level5otherpos, {D(4.5f, -2.2f), kWest}}};

    t.goals = {
        carDoor("car", "A's kerb, beyond the talk band", {A(-5.4f, -6.0f), kSouth}),
        firstCarGoal("piks", "the end of A's street", {road(24, -10), kEast}),
        carGoal("CoinCollection", "the avenue, south", {road(30, 20), kNorth}),
        carGoal("CoinCollection", "the avenue, middle", {road(30, 45), kNorth}),
        carGoal("CoinCollection", "the avenue, north", {road(30, 70), kNorth}),
        parkGoal("leave", "D's kerb", {D(8, 0), kNorth}),
        // Woman: hides the dealer and the couple, GUIOF, timeline 1. Not consumed.
        finish("finsh", "D's hall, 1 m inside the front door", {D(-1, 0), kWest}),
    };

    t.rootChildren = {
        withTimeline(point("the talk's continuation", {}),
                     {1,
                      {{0.0, hide(field(&GameManager::discusionbackground))},
                       {0.0, call("JoySticOn")},
                       {0.1, hide(stageChild({2}))}},
                      {}}),
        triggerProp("the garden path band", {A(0, 0), 0}, box({16, 2, 2}), {"TalkforHouse"}),
        parkingSign("D's Parking sign", D(8, 6)),
    };
    t.rootChildren[0].active = false;

    t.openingSetInTimeline = true;
    // The partner avatar waits in the doorway; the played spouse is a figure on the porch.
    t.openingSet = group("A's street in the morning", {},
                         {playerFigure("the player's figure on A's porch", {A(-0.2f, 2.7f), 150}),
                          cameraAt("street camera", A(2.5f, -1.5f, 1.7f), A(0.3f, 2.9f, 1.3f), true)});
    t.opening = shortOpening();
    t.lines = {"Wife: The dealer is waiting for us at the new house.", "Husband: Then let's take the car!"};

    // The house visit: a camera tour of D's rooms, then the dealer's question.
    t.later = TimelineSpec{28,
                           {{0.0, hide(goal(6))},
                            {0.0, show(named("D's hall camera"))},
                            {2.25, hide(named("D's hall camera"))},
                            {2.25, show(named("D's bedroom camera"))},
                            {4.5, hide(named("D's bedroom camera"))},
                            {4.5, show(named("D's kitchen camera"))},
                            {6.75, hide(named("D's kitchen camera"))},
                            {6.75, show(named("D's dining-room camera"))},
                            {9.0, onPlayedPair("playerOn")},
                            {9.0, show(field(&GameManager::Dealer))},
                            {9.0, hide(named("D's dining-room camera"))},
                            {9.0, show(named("D's living-room camera"))},
                            {9.5, show(named("waits timeline of pair 0"))},
                            {9.5, show(named("waits timeline of pair 1"))},
                            {21.0, hide(named("D's living-room camera"))},
                            {21.0, show(named("the rising shot"))}},
                           {cameraAt("D's hall camera", D(-1, 2, 2), D(-4, 0, 1)),
                            cameraAt("D's bedroom camera", D(-1, 4, 2), D(-3, 6.5f, 0.5f)),
                            cameraAt("D's kitchen camera", D(-1, -4, 2), D(-3, -7, 0.8f)),
                            cameraAt("D's dining-room camera", D(-6, -1, 2), D(-9, -5, 0.6f)),
                            // From the side of the dealer and the couple facing him, so
                            // both show their faces as they talk.
                            cameraAt("D's living-room camera", D(-5.4f, 5.6f, 1.7f), D(-8.3f, 6.2f, 1.3f)),
                            withScripts(cameraAt("the rising shot", D(8, -5, 3), D(3, -2.5f, 1.2f)), {"videoCamera"})}};
    return t;
}

}  // namespace bc::content
