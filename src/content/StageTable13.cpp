// Stage 13, another house with the dealer: the stick drives the dealer
// through house F; the couple trails him and the camera follows the
// partner. Each doorway is a tour stop ("-1" to "3"); "finsh" before the
// armchair seats the partner (sitOnChair), which ends the stage.
#include "content/Places.h"
#include "content/StageKit.h"
#include "content/StageTables.h"

namespace bc::content {

using namespace places;
using namespace kit;

StageTable stageTable13() {
    StageTable t;
    t.stage = 13;
    t.start = {.player = {F(-0.5f, -10), kNorth}, .partner = {F(0.5f, -10), kNorth}, .child = {A(-5, 2), kSouth},
               .dealer = {F(0, -9), kNorth},  // 1 m ahead of them, facing the garden
               .car = {F(5, -12), kWest}};

    // Every goal is reached by the dealer's avatar script.
    t.goals = {
        stop("-1", "F's garden", {F(0, -4), kNorth}),
        stop("0", "F's hall doorway", {F(0, 0), kNorth}),
        stop("1", "the bedroom doorway", {F(-3, 4), kWest}),
        stop("2", "the children's room doorway", {F(3, 4), kEast}),
        stop("3", "the kitchen doorway", {F(3, 10), kEast}),
        finish("finsh", "the living room, 1 m before the armchair", {F(-4, 12), kNorth}),
    };
    t.rootChildren = {point("the seat in the armchair", {F(-4, 13), kSouth})};
    t.opening = placeholderTimeline();
    return t;
}

}  // namespace bc::content
