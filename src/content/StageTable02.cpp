// Stage 2 (level 3), find the dealer: the couple drives from A's kerb
// along the avenue and the boulevard to C, walks in and meets the dealer
// at the front desk of C's reception (TalkToDealer, pageable); timeline 1
// (his card) ends the stage. The hand-over line (child 2) lies inside the
// "dealerTalk" goal and is shown when that goal becomes current.
#include "content/Places.h"
#include "content/StageKit.h"
#include "content/StageTables.h"

namespace bc::content {

using namespace places;
using namespace kit;

StageTable stageTable02() {
    StageTable t;
    t.stage = 2;
    t.start = {.player = aFrontDoor(), .partner = aFollowPoint(), .child = {A(-5, 2), kSouth},
               .dealer = {C(0, 7.3f), kSouth},  // behind the front desk, frozen
               .car = aKerbCar()};
    t.places = {{&GameManager::Level3playerpos, {C(-0.6f, 1.2f), kNorth}},
                {&GameManager::Level3otherpos, {C(0.6f, 0.8f), kNorth}}};
    t.listActive = false;  // shown by the instruction's OK

    t.goals = {
        carDoor("car", "by the driver's door at A's kerb", {A(-5.4f, -6.0f), kSouth}),  // Woman: sitCarbtn
        firstCarGoal("piks", "the first junction", {road(30, -10), kEast}),           // FollowCar
        carGoal("CoinCollection", "the avenue, south", {road(30, 15), kNorth}),
        carGoal("CoinCollection", "the avenue, middle", {road(30, 40), kNorth}),
        carGoal("CoinCollection", "the avenue, north", {road(30, 65), kNorth}),
        carGoal("piks", "the turn into C's street", {road(150, 90), kEast}),
        parkGoal("leave", "C's car park", {C(0, -10), kNorth}),  // FollowCar: leavCarbtn
        // Woman (both player avatars' names pass): TalkToDealer; its wake-up shows the hand-over line.
        waking(spot("dealerTalk", "1.5 m before the dealer's front desk", {C(0, 4.4f), kNorth}, 1.2f),
               {0, {{0.0, show(stageChild({2}))}}, {}}),
    };

    t.rootChildren = {
        group("speaker views", {},
              // Over the dealer's shoulder from two metres back, so his
              // shoulder stays at the frame's edge and the couple fills it.
              {cameraAt("the customer's view", C(1.4f, 9.0f, 1.8f), C(0, 4.4f, 1.4f)),
               // Far enough behind the couple that their shoulders stay at the
               // edge of the frame and the dealer behind his desk fills it.
               cameraAt("the dealer's view", C(-1.6f, 2.2f, 1.9f), C(0, 7.3f, 1.5f))}),
        [] {
            PropSpec line = triggerProp("the hand-over line", {C(0, 4.4f), kNorth}, cylinder(0.6f), {"finshLine"}, false);
            line.children = {thing("the visitor slip", {{0, 1.0f, 1.2f}, 0}, boxLook({0.2f, 0.01f, 0.3f}, Paint::Furniture))};
            return line;
        }(),
        parkingSign("C's Parking sign", C(0, -16)),
    };

    t.openingSet = group("the damaged house", {},
                         {thing("the cracked wall", {A(-3, 4.2f), 0}, boxLook({2, 2.5f, 0.05f}, Paint::Roof)),
                          thing("the leaking ceiling", {A(-3, 6, 2.9f), 0}, boxLook({2, 0.05f, 2}, Paint::Water)),
                          // The couple talk before the crack, half turned to the room;
                          // both views look from the room, either side of square on,
                          // so each spouse shows a face whichever pair plays.
                          dressedFigure("CutScenePlayer[2]", {A(-3, 5.5f), 50}),
                          partnerFigure("the partner's figure at the crack", {A(-1.9f, 5.6f), 310}),
                          cameraAt("damage camera 1", A(-3.6f, 8.2f, 1.7f), A(-2.4f, 4.6f, 1.3f), true),
                          cameraAt("damage camera 2", A(-1.4f, 8.2f, 2.0f), A(-2.5f, 5.5f, 1.3f))});
    t.opening = longOpening(call("StartFunction"));
    t.opening.cues.push_back({5.0, hide(named("damage camera 1"))});
    t.opening.cues.push_back({5.0, show(named("damage camera 2"))});
    t.lines = {"Wife: Look at these cracks, the whole house is damaged!",
               "Husband: We need a new house. Let's find a property dealer."};

    // The dealer's card, wordless, with a push-in on the couple.
    t.later = TimelineSpec{14,
                           {{0.0, call("ImageFade")},
                            {0.2, callOn("Woman", field(&GameManager::Dealer), "OffAnim")},
                            {1.5, show(named("the dealer's card"))},
                            {6.0, call("LevelSuccess")}},
                           {thing("the dealer's card", {C(0, 5.6f, 1.05f), 0}, boxLook({0.09f, 0.01f, 0.05f}, Paint::Furniture),
                                  false),
                            withScripts(cameraAt("push-in camera", C(3, 1, 1.9f), C(0, 5, 1.3f), true), {"cameWork"})}};
    return t;
}

}  // namespace bc::content
