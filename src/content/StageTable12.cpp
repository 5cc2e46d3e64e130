// Stage 12, meeting the dealer: the couple drives from D to C, walks in,
// and the following partner's step into the lift trigger (sitOnLift) offers
// the ride; upstairs the player avatar walks into the dealer's office,
// where "finsh" in the doorway ends the stage. No cut-scene.
#include "content/Places.h"
#include "content/StageKit.h"
#include "content/StageTables.h"

namespace bc::content {

using namespace places;
using namespace kit;

StageTable stageTable12() {
    StageTable t;
    t.stage = 12;
    t.start = {.player = dFrontDoor(), .partner = {D(0, 0), kEast}, .child = {A(-5, 2), kSouth},
               .dealer = cUpstairsDesk(), .car = dKerbCar()};
    t.places = {{&GameManager::Lvl11WomenPosition, {C(-3, -7), kNorth}},
                {&GameManager::Lvl11manPosition, {C(-3, -12), kNorth}}};

    // The lift: a box over the cabin floor reaching 1.5 m out into the lobby
    // and 1 m past the cabin's sides. The partner stands once he is within
    // 2 m of the player avatar in the cabin; coming in at a slant from the
    // entrance he stops off the cabin's axis, beside a box only as wide as
    // the cabin.
    GoalSpec lift = carrying(spot("Untagged", "the lift cabin off C's lobby", {C(7.75f, 10), 0}), {"sitOnLift"});
    lift.volume = box({3, 2.5f, 4});
    lift = waking(lift, {1, {{0.0, call("StartFader")}, {0.9, onPlayedPair("playerOn")}}, {}});
    t.goals = {
        carDoor("car", "D's kerb", {D(3.9f, 4.6f), kEast}),
        firstCarGoal("piks", "the end of D's street", {road(78, 92), kSouth}),
        carGoal("CoinCollection", "the boulevard to C", {road(110, 90), kEast}),
        carGoal("CoinCollection", "the boulevard by C", {road(135, 90), kEast}),
        parkGoal("leave", "C's car park", {C(4, -10), kNorth}),
        walkGoal("bathDoor", "C's entrance door", {C(0, -1), kNorth}),
        lift,
        // On the straight way from the player avatar's arrival spot to the
        // point behind the dealer, which its AI driver walks after the ride.
        finish("finsh", "the doorway of the dealer's office upstairs", {Cup(2.8f, 11.9f), 320}),
    };

    // The couple ride in the cabin from the lobby; the view stays with them.
    PropSpec indicator = point("the floor indicator", {C(8.5f, 10.9f, 2.2f), 0});
    indicator.animator = true;
    t.rootChildren = {
        group("the ride set", {},
              {indicator, cameraAt("inside the cabin", C(8.6f, 11.3f, 2.1f), C(7.4f, 9.8f, 1.2f), true)},
              false),
        parkingSign("C's Parking sign", C(0, -16)),
        point("the dealer's place for the lift", cUpstairsDesk()),
        point("an empty place", {}),
        point("the dealer's place after the ride", cUpstairsDesk()),
    };
    t.opening = placeholderTimeline();
    return t;
}

}  // namespace bc::content
