#pragma once
// What the city's builder files share: rectangles and spans on the ground,
// the lots the city keeps clear of, where kerbs are solid, and its pieces.
#include <algorithm>
#include <string_view>
#include <vector>

#include "content/StageTable.h"

namespace bc::content::city {

// The ground heights of the places: roads over paving over grass.
inline constexpr float kRoadHeight = 0.015f;
inline constexpr float kPavingHeight = -0.015f;
// Painted bays lie over the roads that cross a car park.
inline constexpr float kBayHeight = 0.025f;

// A rectangle on the ground, (x0, z0) to (x1, z1).
struct Rect {
    float x0, z0, x1, z1;
    // Whether the two cover more than a sliver of each other: a lot that
    // only grazes a road's edge leaves its lane alone.
    bool overlaps(const Rect& o, float sliver = 0.9f) const {
        return std::min(x1, o.x1) - std::max(x0, o.x0) > sliver && std::min(z1, o.z1) - std::max(z0, o.z0) > sliver;
    }
};

// A stretch along a road, from its centre.
struct Span {
    float from, to;
    bool solid = false;
};

// What is left of `whole` once the blocked spans are cut out, in stretches
// at least `minLength` long.
std::vector<Span> freeOf(Span whole, std::vector<Span> blocked, float minLength);

// A stretch tiled with a long repeat and finished with a short one: `whole`
// from its start, a whole number of `repeat`s, and `rest` after it, at
// least `minRest` long (all of it when the stretch is shorter than a
// repeat more), so that neither repeat is stretched far from its size.
// Either may be empty (from == to).
struct Split {
    Span whole, rest;
};
Split splitForRepeats(Span s, float repeat, float minRest);

// The middle of the stretch that is a whole number of `repeat`s.
Span wholeRepeats(Span s, float repeat);

// The places' grounds and the landmarks' footprints: no pavement, lamp
// or tree of the city stands on them.
const std::vector<Rect>& lots();

// The kerb of a pavement stretch, in parts that are solid where no car of
// the story goes over it (the park's frontage, the straight runs of the
// avenue and the boulevard away from the turns) and plain elsewhere.
// `side` is -1 south or west of the road, +1 north or east.
std::vector<Span> kerbSpans(std::string_view road, float side, float roadCentre, Span pavement);
// Whether that side of the road is lined with trees.
bool treeLined(std::string_view road, float side);

PropSpec lamp(Pose pose);
PropSpec streetTree(Pose pose);

// The park's paths, hedges, trees, bushes and bins, its lamps and the van stop.
std::vector<PropSpec> parkDressing();
// The car parks' painted bays, their signs' posts and the parked cars.
std::vector<PropSpec> carParks();

}  // namespace bc::content::city
