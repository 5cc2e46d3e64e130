// Stage 11, ground floor, please: in D's living room the player looks out
// of the window (the neighbourhood remarks, Discuss3), takes tea from the
// kitchen and hands it to the partner in his armchair; the talk (Discuss)
// and the call to the dealer (callForHouse) end the stage. No cut-scene:
// the instruction opens at once.
#include "content/Places.h"
#include "content/StageKit.h"
#include "content/StageTables.h"

namespace bc::content {

using namespace places;
using namespace kit;

StageTable stageTable11() {
    StageTable t;
    t.stage = 11;
    // The player stands at the living-room door facing the room, half
    // towards the window: the follow camera opens behind her in the hall,
    // under the roof, and shows the room with the partner in his armchair.
    // Facing due west it stood out over the front wall, against the roof.
    t.start = {.player = {D(-5, 3), kWest + 45},       // the living-room door
               .partner = {D(-6, 6.8f), kSouth},        // the armchair
               .child = {A(-5, 2), kSouth},
               .dealer = cUpstairsDesk(),
               .car = dKerbCar()};

    t.goals = {
        walkGoal("place", "the living-room window", {D(-10, 7), kNorth}),                  // Woman: Discuss3
        spot("takeTea", "the kitchen counter", {D(-2.5f, -6.4f), kSouth}),                 // takeTeaCupbtn
        spot("passTea", "in front of the partner's armchair", {D(-6, 5.2f), kNorth}),     // passTeaCupbtn
    };

    // Child 0 of the call set is the neighbourhood view, which Discuss3 destroys.
    t.rootChildren = {
        group("the call set", {},
              {withScripts(cameraAt("the neighbourhood view", D(-10, 8.6f, 1.8f), road(40, 140, 5)), {"sheCuts"}),
               thing("the notepad and pen", {D(-4.8f, 7.2f, 0.5f), 0}, boxLook({0.2f, 0.02f, 0.28f}, Paint::Furniture))},
              false),
    };
    t.opening = placeholderTimeline();
    return t;
}

}  // namespace bc::content
