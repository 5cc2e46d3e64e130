// Stage 8 (level 9), chairs for the dining room: three "clu" rooms unpack
// D's boxes; the living room is coloured (the rig shown by the first
// colouring marker, Done in place of OK); timeline 1 hands back and shows
// the phone goal; after the call and the delivery the partner pays the
// delivery man at the front door (the finish line), which ends the stage.
// The partner stands in the hall and keeps 4 m from every goal his live
// avatar script reacts to.
#include "content/Places.h"
#include "content/StageKit.h"
#include "content/StageTables.h"

namespace bc::content {

using namespace places;
using namespace kit;

StageTable stageTable08() {
    StageTable t;
    t.stage = 8;
    t.start = {.player = {D(-3, 0), kWest},            // D's hall
               .partner = {D(-2, 1.5f), kEast},        // facing the door
               .child = {A(-5, 2), kSouth},
               .dealer = cUpstairsDesk(),              // phoning at his desk
               .car = dKerbCar()};

    // The rig comes up with the first colouring marker: only its camera is on.
    TimelineSpec rigUp{0,
                       {{0.0, call("ControllsOff")},
                        {0.0, hide(field(&GameManager::mainCamera))},
                        {0.0, hide(field(&GameManager::HallnewHome))},
                        {0.0, show(entry(&GameManager::level2Obj, 12))},
                        {0.0, show(entry(&GameManager::level2Obj, 13))},
                        {0.0, show(named("editPanel Done"))},
                        {0.0, hide(named("editPanel OK"))}},
                       {}};
    t.goals = {
        walkGoal("clu", "the far end of D's hall", {D(-4.8f, -1.6f), kSouth}),
        walkGoal("clu", "D's bedroom", {D(-2.5f, 5.5f), kNorth}),
        walkGoal("clu", "D's kitchen", {D(-2.5f, -5.5f), kSouth}),
        walkGoal("bathDoor", "the living-room doorway", {D(-5.5f, 4), kWest}),
        waking(touchMarker("colouring marker of the sofa", {D(-9, 5.6f), 0}), rigUp),
        touchMarker("colouring marker of the armchair", {D(-6, 5.9f), 0}),
        touchMarker("colouring marker of the table", {D(-8, 2.7f), 0}),
        touchMarker("colouring marker of the bookshelf", {D(-10.8f, 2), 0}),
        // Woman: Callbtn, the furniture call (pageable), the delivery.
        walkGoal("PhoneCall", "the dining-room doorway", {D(-5, -3), kSouth}),
        // The partner pays the delivery man in the doorway; reacts to "Player" only.
        carrying(finish("Untagged", "the finish line 1 m inside D's front door", {D(-1, 0), kEast}), {"finshLine"}),
    };

    std::vector<PropSpec> packed;
    const Vec3 boxes[] = {D(-4, 1), D(-1.5f, 6.5f), D(-1.5f, -6.5f)};
    const char* rooms[] = {"hall", "bedroom", "kitchen"};
    for (int r = 0; r < 3; ++r)
        packed.push_back(joins(thing(std::string("packed box in D's ") + rooms[r], {boxes[r], 0},
                                     boxLook({0.6f, 0.5f, 0.6f}, Paint::Luggage)),
                               &GameManager::NewHomeBox));
    t.rootChildren = {
        cameraAt("the call view", D(-0.5f, 3.2f, 1.7f), D(-2, 1.5f, 1.2f)),
        group("the delivery truck arriving", {},
              {thing("the delivery truck", {D(8, -6), kNorth}, boxLook({2.2f, 2.8f, 5}, Paint::Sign)),
               cameraAt("the delivery camera", D(12, 6, 3), D(8, -6, 1), true)},
              false),
        figure("the delivery man at D's door", {D(2, 0), kWest}, Paint::Bystander, false),
        group("the new chairs at the table", {},
              {thing("new chair 1", {D(-9, -3), 0}, boxLook({0.5f, 0.9f, 0.5f}, Paint::Gold)),
               thing("new chair 2", {D(-7, -3), 0}, boxLook({0.5f, 0.9f, 0.5f}, Paint::Gold))},
              false),
        group("the packed boxes", {}, packed),
    };
    t.rootChildren[2].active = false;

    t.openingSetInTimeline = true;
    t.openingSet = group("D's table without chairs", {},
                         {playerFigure("the player's figure by the dining table", {D(-6.6f, -3.0f), 0}),
                          partnerFigure("the partner's figure by the dining table", {D(-7.4f, -2.2f), 100}),
                          cameraAt("dining camera", D(-5, -1, 2.2f), D(-8, -4, 0.6f), true)});
    t.opening = shortOpening();
    t.lines = {"Wife: The last boxes are still packed, and not one chair at the table!",
               "Husband: Let's unpack and brighten up the living room. Then I'll call the furniture shop."};

    t.later = TimelineSpec{5,
                           {{0.0, show(field(&GameManager::HallnewHome))},
                            {0.0, show(named("living-room pan camera"))},
                            {0.0, hide(entry(&GameManager::level2Obj, 13))},
                            {4.0, hide(named("living-room pan camera"))},
                            {4.0, show(field(&GameManager::mainCamera))},
                            {4.0, show(goal(8))},
                            {4.0, call("JoySticOn")}},
                           {cameraAt("living-room pan camera", D(-4, 1, 2.2f), D(-9, 6, 0.6f))}};
    return t;
}

}  // namespace bc::content
