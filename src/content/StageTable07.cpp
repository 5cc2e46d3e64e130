// Stage 7 (level 8), colours for the furniture: a touch task in D's living
// room. The colouring rig (level2Obj[12], with the four pieces) is shown
// by the instruction; each piece is tapped (SelectModel(k)), painted and
// confirmed (OkFinal); the fourth confirmation shows timeline 1, which
// shows the coloured room and ends the stage.
#include "content/Places.h"
#include "content/StageKit.h"
#include "content/StageTables.h"

namespace bc::content {

using namespace places;
using namespace kit;

StageTable stageTable07() {
    StageTable t;
    t.stage = 7;
    // The avatars are placed but stay hidden.
    t.start = {.player = {D(-3, 0), kWest}, .partner = {D(-3, -1), kWest}, .child = {A(-5, 2), kSouth},
               .dealer = cUpstairsDesk(), .car = dKerbCar()};

    t.goals = {
        touchMarker("colouring marker of the sofa", {D(-9, 5.6f), 0}),
        touchMarker("colouring marker of the armchair", {D(-6, 5.9f), 0}),
        touchMarker("colouring marker of the table", {D(-8, 2.7f), 0}),
        touchMarker("colouring marker of the bookshelf", {D(-10.8f, 2), 0}),
    };

    t.openingSetInTimeline = true;
    t.openingSet = group("D's bare living room", {},
                         {playerFigure("the player's figure in D's living room", {D(-6, 2.4f), 160}),
                          partnerFigure("the partner's figure in D's living room", {D(-7.2f, 2.1f), 110}),
                          cameraAt("bare room camera", D(-4, 0, 2.5f), D(-8, 5, 0.5f), true)});
    t.opening = shortOpening();
    t.lines = {"Wife: Our furniture is here!", "Husband: Let's give it some colour."};

    t.later = TimelineSpec{14,
                           {{0.0, show(field(&GameManager::HallnewHome))}, {6.0, call("LevelSuccess")}},
                           {cameraAt("coloured room camera", D(-3.5f, 1, 2.2f), D(-9, 5, 0.6f), true)}};
    return t;
}

}  // namespace bc::content
