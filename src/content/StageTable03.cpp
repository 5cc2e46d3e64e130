// Stage 3 (level 4), coins in the park: at A the player is offered the
// second car (bought, or chosen once owned) and drives to B; timeline 1
// gets the family out at the car park and seats the partner on his bench
// again; on foot the player collects B's coins, paints the second bench
// (the first-colouring bonus) and talks with the partner, who then phones
// the dealer. The shared arrow leads through goals 0 to 13.
#include "content/Places.h"
#include "content/StageKit.h"
#include "content/StageTables.h"

namespace bc::content {

using namespace places;
using namespace kit;

namespace {

GoalSpec arrowed(GoalSpec g) { return carrying(std::move(g), {"AssignArrow"}); }

// They move at their own pace while the family drives over: the old man
// strolls from the lawn's south-west corner to the pond bench (its "gway"
// sensor seats him) with his dog behind him, the ice-cream van rolls down
// the service lane to its stop, where the child sits down on the bench as
// it arrives.
std::vector<PropSpec> bystanders() {
    PropSpec oldMan = figure("the old man", {B(-18, -24), kNorth}, Paint::Bystander);
    oldMan.agent = true;
    oldMan.agentSpeed = 0.35f;
    oldMan.trigger = cylinder(0.8f, 1.8f);
    oldMan.carries = {"personStand"};
    oldMan.aims = {content::named("the pond bench"), content::named("the pond")};
    PropSpec dog = thing("his dog", {B(-17, -25), kNorth}, boxLook({0.3f, 0.4f, 0.7f}, Paint::Wood));
    dog.carries = {"FollowePerson"};
    dog.aims = {content::named("the old man")};
    PropSpec van = thing("the ice-cream van", {B(-28, 24), kSouth}, boxLook({2, 2.4f, 4.5f}, Paint::Furniture));
    van.tag = "away";
    van.solid = true;
    van.agent = true;
    van.agentSpeed = 0.8f;
    van.carries = {"CarWalk"};
    van.aims = {content::named("the van stop")};
    PropSpec girl = figure("the child at the van stop", {B(-25.5f, 1), kWest}, Paint::Child);
    girl.trigger = cylinder(4, 2);
    girl.carries = {"sittingon"};
    girl.aims = {content::named("the van stop bench")};
    // The ice-cream man waits at the stop for his van, clear of where it stops.
    PropSpec iceCreamMan = figure("the ice-cream man", {B(-26.3f, -2.8f), 300}, Paint::Bystander);
    PropSpec sensor = triggerProp("the pond bench sensor", {B(-9, -7), 0}, box({2, 1, 2}), {});
    sensor.tag = "gway";
    return {oldMan, dog, van, girl, sensor, point("the van stop", {B(-28, 0), kSouth}), iceCreamMan};
}

}  // namespace

StageTable stageTable03() {
    StageTable t;
    t.stage = 3;
    t.start = {.player = {A(0, -5), kEast},            // A's gate
               .partner = {B(-6, 4.0f), kNorth},       // seated on his bench
               .child = {A(-5, 2), kSouth},
               .dealer = cUpstairsDesk(),              // on the phone at C
               .car = aRightBay()};
    t.places = {{&GameManager::Level4playerpos, {B(25, 20), kWest}}};  // the exit of B's car park

    t.goals = {
        // Woman: selectCar once car 1 is owned, otherwise buyCarPanel.
        arrowed(carDoor("buycar", "A's driveway, beside the right bay", {A(14.6f, -1), kWest})),
        arrowed(firstCarGoal("piks", "the end of A's street", {road(24, -10), kEast})),
        arrowed(carGoal("CoinCollection", "the park road", {road(34, -14), kSouth})),
        arrowed(carGoal("CoinCollection", "the park road by the car park", {road(34, -19), kSouth})),
        // FollowCar: controls off, timeline 1, which gets the family out.
        arrowed(parkGoal("LeavePark", "bay 1 of B's car park", {B(30, 20), kSouth})),
        arrowed(walkGoal("bathDoor", "B's gate", {B(24, 15), kWest})),
        arrowed(coin("the lawn", {B(16, 12), 0})),
        arrowed(coin("the fountain", {B(4, 18), 0})),
        arrowed(coin("the pond path", {B(-10, -3), 0})),
        arrowed(coin("south of the pond", {B(-6, -12), 0})),
        arrowed(coin("the playground", {B(6, -14), 0})),
        arrowed(coin("east of the playground", {B(14, -6), 0})),
        arrowed(coin("the flower beds", {B(18, 4), 0})),
        arrowed(coin("by the second bench", {B(12, 8), 0})),
        // Tap the bench (SelectModel(4)), pick a paint, OK (OkFinal): +500, then the Chat spot.
        waking(riding(touchMarker("the paint marker at the second bench", {B(10, 13.6f), 0}),
                      {[] {
                          PropSpec label = point("paint label", {{0, 1.6f, 0}, 0});
                          label.caption = "Tap the bench to paint it";
                          return label;
                      }()}),
               {0, {{0.0, show(stageChild({5}))}, {0.0, hide(stageChild({4}))}}, {}}),
        // PickObject: discubtn, the couple's talk (Discuss), then the call (callForHouse).
        spot("Chat", "2 m in front of the partner's bench", {B(-6, 6.4f), kSouth}),
    };

    PropSpec bench = thing("B's second bench", {B(10, 15), kSouth}, boxLook({1.8f, 0.45f, 0.5f}, Paint::Wood));
    bench.solid = true;
    bench.onTouch = callOn("BoarderHandle", named("HomeTasks"), "SelectModel", 4);
    PropSpec glow = point("the bench's glow", {{0, 0.5f, 0}, 0});
    glow.particles = true;
    bench.children = {glow};
    // The rig holds the orbit camera's pose: the arrow floats ahead of the
    // eye and a little above its line of sight, over the walker's head and
    // under the horizon, where it is seen against the ground it points along.
    PropSpec arrow = withScripts(thing("the shared arrow", {{0, 0.45f, 4.5f}, 0}, boxLook({0.85f, 0.16f, 1.15f}, Paint::Sign)),
                                 {"ArrowDirection"});
    arrow.aims = {goal(0)};  // the goals carrying AssignArrow hand it on from there
    PropSpec rig = withScripts(group("the shared arrow rig", {}, {arrow}), {"CarBehind"});
    t.rootChildren = {
        cameraAt("the call view", B(-4, 8, 1.6f), B(-6, 4.4f, 1.0f)),
        group("the rent advert shot", {},
              {cameraAt("advert camera", A(1.5f, -6.6f, 1.7f), A(1, -4.1f, 0.95f), true),
               thing("the rent advert, its price circled", {A(1, -4.1f, 0.7f), 0}, boxLook({0.6f, 0.8f, 0.05f}, Paint::Sign))},
              false),
        group("the park shot", {}, {cameraAt("park camera", B(0, 32, 22), B(0, 0), true)}, false),
        rig,
        group("the paint set", {}, {bench}, false),
        parkingSign("B's Parking sign", B(34, 26)),
        group("the park's bystanders", {}, bystanders()),
        // The player's side speaks to this one (camera 0): over the partner's
        // shoulder onto her face, not onto the back of her head; both stand
        // off a pace to the side so the near shoulder stays at the edge.
        joins(cameraAt("talk camera over the shoulder", B(-7.6f, 1.6f, 1.75f), B(-6, 6.4f, 1.45f)), &GameManager::lvl4TalkCams),
        joins(cameraAt("talk camera on the partner", B(-7.4f, 8.4f, 1.6f), B(-6, 4.1f, 1.05f)), &GameManager::lvl4TalkCams),
    };

    t.openingSet = group("the rent advert at the gate", {},
                         {thing("the rent advert", {A(1, -4.1f, 0.7f), 0}, boxLook({0.6f, 0.8f, 0.05f}, Paint::Sign)),
                          // Turned to each other from the advert, so the gate view
                          // shows each of them talking, not the back of a head.
                          dressedFigure("CutScenePlayer[3]", {A(1, -5), 200}),
                          partnerFigure("the partner's figure at the gate", {A(0, -5.4f), 70}),
                          cameraAt("gate camera", A(3, -8, 1.8f), A(1, -4.5f, 1.2f), true)});
    t.opening = longOpening(call("StartFunction"));
    t.lines = {"Husband: The rent for that house is more than we have.",
               "Wife: The park is full of coins today. Let's drive over and collect them!"};

    // Arrival at B: out of the car, and the partner back on his bench.
    t.later = TimelineSpec{8,
                           {{0.0, show(named("lamp post camera"))},
                            {2.5, call("LeavTheCar")},
                            {2.6, hide(named("lamp post camera"))},
                            {5.0, onPlayedPair("playerOn")}},
                           {cameraAt("lamp post camera", B(38, 27, 5), B(30, 20, 0.5f))}};
    return t;
}

}  // namespace bc::content
