// Stage 1 (level 2), after the storm: a touch task over A's garden seen
// from above. Five fallen objects go back to their places in a fixed order:
// tap the object's icon (BoarderHandle.SelectBox(k)), then the "Place here"
// button inside marker k (SetPositioning(k)); the fifth placement ends the
// stage. The leaves and the branch can be lifted and dropped (Grabber).
#include "content/Places.h"
#include "content/StageKit.h"
#include "content/StageTables.h"

namespace bc::content {

using namespace places;
using namespace kit;

namespace {

const char* const kObjects[] = {"the flower pot", "the garden chair", "the watering can", "the lantern", "the bird house"};
const char* const kPlaces[] = {"the flower bed by the porch", "the patio", "the shed door", "the garden path",
                               "the apple tree"};
const Vec3 kPlaceAt[] = {A(-2, 3), A(-5, 2), A(6, -2), A(0, -2), A(-5.5f, -2.5f)};

}  // namespace

StageTable stageTable01() {
    StageTable t;
    t.stage = 1;
    // Nothing is placed in this stage; the family waits indoors.
    t.start = {.player = aInside(), .partner = {A(-3, 12), kSouth}, .child = {A(-5, 2), kSouth},
               .dealer = cUpstairsDesk(), .car = aLeftBay()};

    // Marker k holds its "Place here" button, so the button goes with it.
    for (int k = 0; k < 5; ++k) {
        PropSpec button = thing(std::string("place here ") + std::to_string(k), {{0, 0.6f, 0}, 0}, {});
        button.caption = "Place here";
        button.onClick = callOn("BoarderHandle", named("HomeTasks"), "SetPositioning", k);
        t.goals.push_back(riding(touchMarker(std::string("place of ") + kObjects[k] + " at " + kPlaces[k], {kPlaceAt[k], 0}),
                                 {button}));
    }

    t.openingSet = group("the storm night", {},
                         {thing("the rain", {A(0, 0, 6), 0}, boxLook({16, 0.05f, 8}, Paint::Glass)),
                          thing("the flower pot, blown over", {A(1, 1), 80}, cylinderLook(0.4f, 0.4f, Paint::Roof)),
                          thing("the garden chair, blown over", {A(-4, 0.5f), 40}, boxLook({0.5f, 0.9f, 0.5f}, Paint::Wood)),
                          thing("the watering can, blown over", {A(4, -1), 0}, cylinderLook(0.3f, 0.3f, Paint::Prop)),
                          thing("the lantern, blown over", {A(-1, -2), 0}, boxLook({0.2f, 0.4f, 0.2f}, Paint::Sign)),
                          thing("the bird house, blown over", {A(-4, -3), 20}, boxLook({0.3f, 0.3f, 0.3f}, Paint::Wood)),
                          // The couple in the doorway, looking at what the night did.
                          playerFigure("the player's figure in A's doorway", {A(-0.5f, 3.3f), kSouth}),
                          partnerFigure("the partner's figure in A's doorway", {A(0.5f, 3.3f), kSouth}),
                          cameraAt("storm camera", A(0, -9, 4), A(0, 1, 0.5f), true)});
    t.opening = shortOpening();
    t.lines = {"Wife: What a storm last night!", "Husband: The rain knocked everything over. Let's put it all back."};
    return t;
}

}  // namespace bc::content
