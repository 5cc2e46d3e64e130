// Stage 14, unpacking: three rooms of A unpacked ("clu"), the hammer handed
// to the partner (fininshgame), the nail driven in (his "PickAnimation"
// spot), the family photo hung ("Pick"), and the last empty box carried
// away ("Pickobject"), which ends the stage. The set-up leaves the player
// avatar hidden: the first goal's wake-up shows the pair again after OK.
#include "content/Places.h"
#include "content/StageKit.h"
#include "content/StageTables.h"

namespace bc::content {

namespace {

GoalSpec standingOn(GoalSpec g) {
    g.marker = GoalSpec::Marker::Ring;
    return g;
}

}  // namespace

using namespace places;
using namespace kit;

StageTable stageTable14() {
    StageTable t;
    t.stage = 14;
    t.start = {.player = {A(0, 5.2f), kNorth},        // inside A's front door
               .partner = {A(-5, 13.5f), kSouth},     // by the living-room wall where the photo will hang
               .child = {A(-5, 2), kSouth},
               .dealer = cUpstairsDesk(),
               .car = aLeftBay()};

    t.goals = {
        waking(walkGoal("clu", "A's hall", {A(-1.2f, 8.5f), kNorth}), {0.5, {{0.5, onPlayedPair("playerOn")}}, {}}),
        walkGoal("clu", "A's bedroom", {A(4.5f, 12), kNorth}),
        walkGoal("clu", "A's kitchen", {A(4.5f, 6), kSouth}),
        carrying(spot("Untagged", "A's living room, by the toolbox", {A(-3.5f, 12.5f), kWest}), {"fininshgame"}),
        spot("PickAnimation", "centred on the partner", {A(-5, 13.5f), kSouth}),  // PickAnimBtn calls him here
        // Its marker is the stand point the photo is lifted from: on the floor.
        standingOn(carrying(spot("Pick", "beside the partner, before the photo", {A(-5, 11.5f), kWest}),
                            {"HandObjects", "EnableDisableObjects"})),
        carrying(spot("Pickobject", "A's hall, by the last empty box", {A(-1.5f, 5.4f), kNorth}), {"EnableDisableObjects"}),
    };

    t.rootChildren = {
        thing("the hammer on the toolbox", {A(-4.5f, 12.5f, 0.3f), 0}, boxLook({0.3f, 0.05f, 0.08f}, Paint::Prop)),
        thing("the photo leaning on a box", {A(-5.6f, 11.5f), 0}, boxLook({0.4f, 0.3f, 0.03f}, Paint::Wood)),
        thing("the photo on the nail", {A(-6.9f, 11.5f, 1.6f), kEast}, boxLook({0.4f, 0.3f, 0.03f}, Paint::Wood), false),
        thing("the empty box on the hall floor", {A(-1.5f, 6.2f), 0}, boxLook({0.5f, 0.4f, 0.4f}, Paint::Luggage)),
    };
    t.opening = placeholderTimeline();
    return t;
}

}  // namespace bc::content
