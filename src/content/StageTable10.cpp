// Stage 10, shopping: in D the player looks for the bank card (picCard at
// the sideboard plays the search, child 1; FoundCard at the bedside table
// shows the card panel, whose own timeline carries on), drives past a villa
// and an apartment block (the remarks) to E, withdraws cash (withdrawCashe
// riding on the cash machine's spot), takes a trolley (PushCart riding on
// its spot), fills it at the shelf and pays at the counter (BuyItems on the
// "Chat" spot), which ends the stage.
#include "content/Places.h"
#include "content/StageKit.h"
#include "content/StageTables.h"

namespace bc::content {

using namespace places;
using namespace kit;

StageTable stageTable10() {
    StageTable t;
    t.stage = 10;
    t.start = {.player = {D(-1.5f, 0), kWest},          // inside D's front door
               .partner = {D(5, 2.5f), kNorth},         // beside the car; hidden at the get-in
               .child = {A(-5, 2), kSouth},
               .dealer = cUpstairsDesk(),               // frozen
               .car = dKerbCar()};
    t.places = {{&GameManager::Lvl9carExitPosition, {E(-1.5f, -4), kNorth}}};

    t.goals = {
        carrying(spot("Untagged", "D's hall, before the sideboard with the wallet", {D(-4.3f, 1.8f), kNorth}), {"picCard"}),
        carrying(spot("Untagged", "D's bedroom, before the bedside table", {D(-3.5f, 6), kNorth}), {"FoundCard"}),
        carDoor("car", "D's kerb", {D(3.9f, 4.6f), kEast}),
        firstCarGoal("place", "beside the villa", {road(40, 90), kWest}),  // FollowCar: TalkForHouse2
        carGoal("CoinCollection", "the boulevard, east", {road(10, 90), kWest}),
        carGoal("CoinCollection", "the boulevard, west", {road(-20, 90), kWest}),
        carGoal("place", "beside the apartment block", {road(-50, 90), kWest}),
        parkGoal("leave", "E's car park", {E(0, -10), kNorth}),
        riding(spot("PickAnimation", "before E's cash machine", {E(-4, -1.5f), kNorth}),
               {triggerProp("the cash machine rider", {}, cylinder(1.6f), {"withdrawCashe"})}),
        carrying(riding(spot("Pickobject", "the trolley bay", {E(4, 3), kEast}),
                        {triggerProp("the trolley rider", {}, cylinder(1.0f), {"PushCart"})}),
                 {"EnableDisableObjects"}),
        carrying(spot("Pickobject", "the aisle, before the shelf of groceries", {E(0, 11.5f), kNorth}),
                 {"EnableDisableObjects"}),
        carrying(spot("Chat", "E's counter", {E(-6.5f, 8), kWest}), {"BuyItems"}),
    };

    PropSpec caption = point("the search caption", {});
    caption.caption = "My bank card isn't in the wallet... maybe by the bed?";
    caption.screenCaption = true;
    caption.active = false;
    PropSpec search = group("the card search", {},
                            {cameraAt("the villa view", road(46, 86, 2.5f), road(40, 97, 3)),
                             cameraAt("the apartment view", road(-62, 85, 2.0f), road(-50, 98, 6)),
                             cameraAt("the wallet close-up", D(-3.8f, 2.0f, 1.6f), D(-4.8f, 2.6f, 0.9f)), caption},
                            false);
    search.timeline = std::make_shared<TimelineSpec>(TimelineSpec{3.5,
                                                                  {{0.0, show(stageChild({1, 2}))},
                                                                   {0.0, show(stageChild({1, 3}))},
                                                                   {3.5, hide(stageChild({1, 2}))},
                                                                   {3.5, hide(stageChild({1, 3}))},
                                                                   {3.5, call("JoySticOn")},
                                                                   {3.5, show(goal(1))}},
                                                                  {}});
    t.rootChildren = {
        search,
        figure("the shopkeeper", {E(-8.8f, 8), kEast}, Paint::Bystander),
        group("the wallet and the card", {},
              {thing("the hall sideboard", {D(-4.8f, 2.6f), 0}, boxLook({1.2f, 0.8f, 0.4f}, Paint::Wood)),
               thing("the wallet", {D(-4.8f, 2.6f, 0.8f), 0}, boxLook({0.1f, 0.02f, 0.08f}, Paint::Dealer)),
               thing("the bedside table", {D(-3.5f, 7.2f), 0}, boxLook({0.5f, 0.5f, 0.4f}, Paint::Wood)),
               thing("the bank card", {D(-3.45f, 7.15f, 0.5f), 25}, boxLook({0.086f, 0.004f, 0.054f}, Paint::Dealer))}),
        parkingSign("E's Parking sign", E(0, -17)),
        group("the trolley and the groceries", {},
              {thing("the parked trolley", {E(5, 4), 0}, boxLook({0.6f, 0.9f, 0.9f}, Paint::Prop)),
               thing("the groceries on the shelf", {E(0, 12.6f, 1.0f), 0}, boxLook({2, 0.4f, 0.4f}, Paint::Plant))}),
        // Each over the other's shoulder from two metres, onto the speaker's face.
        joins(cameraAt("deal camera on the client", E(-10.1f, 10.0f, 1.8f), E(-6.5f, 8, 1.45f)), &GameManager::lvl10DealCams),
        joins(cameraAt("deal camera on the shopkeeper", E(-5.4f, 6.0f, 1.75f), E(-8.8f, 8, 1.45f)), &GameManager::lvl10DealCams),
        // The staff at work, off the way from the trolleys to the shelf and the till.
        group("E's staff", {},
              {thing("E's bank counter", {E(-11.5f, 3.5f), 0}, boxLook({2.4f, 1.1f, 0.7f}, Paint::Wood)),
               figure("the bank clerk", {E(-11.5f, 4.4f), kSouth}, Paint::Bystander),
               figure("the shop assistant", {E(5.2f, 12.4f), kWest}, Paint::Bystander)}),
    };

    // The card panel's own timeline: the stick and the next goal back, then it hides.
    t.hosted = {{field(&GameManager::findCard),
                 {2.6, {{2.5, call("JoySticOn")}, {2.5, show(goal(2))}, {2.6, hide(field(&GameManager::findCard))}}, {}}}};

    t.openingSetInTimeline = true;
    t.openingSet = group("the shopping list at D's door", {},
                         {dressedFigure("the list writer", {D(1.5f, 0.5f), 80}),
                          partnerFigure("the partner's figure at D's door", {D(2.1f, -0.5f), 10}),
                          cameraAt("list camera", D(4, 2, 1.8f), D(1.5f, 0.5f, 1.2f), true)});
    t.opening = longOpening(call("StartFunction"));
    t.lines = {"Wife: We need a few things for the new home.",
               "Husband: Take the bank card, and let's drive to the shopping center."};
    return t;
}

}  // namespace bc::content
