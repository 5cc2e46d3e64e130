// Stage 5 (level 6), packing: three rooms of A in the order hall, bedroom,
// kitchen ("clu"), then the partner's spot around him, where he lifts the
// bedroom and kitchen boxes, a fourth "clu" that stacks the luggage by the
// door, and "finsh" inside the front door: the removal truck (timeline 1)
// and the played pair's own timeline (child 6) that seats the player
// avatar on the porch (playerSit), which ends it.
#include "content/Places.h"
#include "content/StageKit.h"
#include "content/StageTables.h"

namespace bc::content {

using namespace places;
using namespace kit;

StageTable stageTable05() {
    StageTable t;
    t.stage = 5;
    t.start = {.player = {A(-4, 9), kNorth},     // A's living room
               .partner = {A(-6, 14), kEast},    // a corner of the living room; he stands still
               .child = {A(-5, 2), kSouth},
               .dealer = cUpstairsDesk(),        // hidden by the set-up
               .car = aLeftBay()};

    t.goals = {
        walkGoal("clu", "A's hall, by the living-room side", {A(-1.2f, 6.5f), kNorth}),  // cLbtn: the hall is packed
        walkGoal("clu", "A's bedroom", {A(4.5f, 12), kNorth}),
        walkGoal("clu", "A's kitchen", {A(4.5f, 6), kSouth}),
        walkGoal("bathDoor", "the living-room doorway", {A(-2.5f, 11.5f), kWest}),
        // The partner's OnTriggerotherObject: PickBtn / PickBtn1 call him in this stage.
        carrying(spot("Pickobject", "centred on the partner", {A(-6, 14), kEast}), {"EnableDisableObjects"}),
        walkGoal("clu", "A's hall, at the foot of the stairs", {A(0.5f, 9.5f), kSouth}),  // the fourth press
        finish("finsh", "inside A's front door", {A(0, 5), kSouth}),  // Woman: timeline 1
    };

    t.rootChildren = {
        point("the seat on A's porch bench", {A(-3, 3.1f), kSouth}),
        thing("the loaded truck", {A(-8, -8), kEast}, boxLook({2.4f, 3, 6}, Paint::Prop), false),
        thing("the cup on the bench's arm", {A(-2.1f, 3, 0.5f), 0}, cylinderLook(0.08f, 0.1f, Paint::Furniture), false),
    };

    t.openingSetInTimeline = true;
    t.openingSet = group("A's furnished rooms", {},
                         {thing("flat boxes on the wall", {A(-6.5f, 7), 0}, boxLook({0.1f, 1, 1.5f}, Paint::Luggage)),
                          playerFigure("the player's figure in A's living room", {A(-3.2f, 9.2f), 200}),
                          partnerFigure("the partner's figure in A's living room", {A(-4.4f, 9.8f), 150}),
                          cameraAt("rooms camera", A(-1, 6, 2.2f), A(-5, 12, 0.8f), true)});
    t.opening = shortOpening();
    t.lines = {"Wife: We move tomorrow!", "Husband: Let's pack the hall, the bedroom and the kitchen."};

    t.later = TimelineSpec{18,
                           {{0.0, show(named("the truck camera"))},
                            {2.0, show(named("a mover with the boxes"))},
                            {6.0, hide(named("the truck camera"))},
                            {6.0, show(named("playerSit timeline of pair 0"))},
                            {6.0, show(named("playerSit timeline of pair 1"))},
                            {6.0, show(named("the porch camera"))}},
                           {thing("the removal truck", {A(-8, -8), kEast}, boxLook({2.4f, 3, 6}, Paint::Prop)),
                            figure("a mover", {A(-4, -6), kNorth}, Paint::Bystander, false),
                            thing("a mover with the boxes", {A(-2, -2), kSouth}, figureLook(Paint::Bystander), false),
                            cameraAt("the truck camera", A(2, -12, 3), A(-6, -7, 1)),
                            cameraAt("the porch camera", A(-1, -1, 1.7f), A(-3, 3, 0.8f))}};
    return t;
}

}  // namespace bc::content
