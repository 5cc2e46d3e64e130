// The city between the places: the roads as planes (each kind of ground at
// its own height, as in the places), and what lines them: the lane
// markings and zebra crossings, pavements with their kerbs, street lamps
// and trees. Every piece is a plain shape here; the window draws the
// city's models in their place (src/models/CityRoles.cpp).
//
// The dressing is laid out from the road table: along each road, the
// stretches where no other road, car park or place cuts in get markings,
// and each side's stretches its pavement, kerb, lamps and trees.
#include "content/MainSceneCity.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "content/CityLayout.h"
#include "content/Places.h"
#include "content/StageKit.h"

namespace bc::content {

using namespace places;
using namespace kit;
using namespace city;

namespace {

// A building along the roads: people and cars go round it.
PropSpec landmark(PropSpec p) {
    p.solid = true;
    return p;
}

struct Road {
    const char* name;
    Vec2 centre;  // (x, z)
    bool eastWest;
    float length;
};

constexpr float kRoadWidth = 6;
constexpr float kPavementWidth = 2;
constexpr float kMarkedWidth = 5.6f;  // between the edge lines
// The tiled models' repeats (tools/modelgen/CityStreet.cpp): the lane
// markings' dash and gaps; the pavement's ten slabs, finished by single
// slabs; the kerb's five stones, finished by single stones.
constexpr float kLaneRepeat = 5;
constexpr float kPavementRepeat = 10, kKerbRepeat = 5;
constexpr float kFinishing = 10;  // metres at least of single slabs or stones: a twentieth's stretch at most

const Road kRoads[] = {
    {"A's street", {0, -10}, true, 100},        {"the avenue", {30, 40}, false, 100},
    {"the boulevard", {40, 90}, true, 300},     {"the park road", {34, -17}, false, 14},
    {"D's street", {78, 100}, false, 20},       {"E's access road", {-80, 98}, false, 10},
    {"the road to F", {-45, -60}, false, 100},  {"F's lane", {-80, -112}, true, 70},
};

// Where people cross: the road and the crossing's centre along it.
struct Crossing {
    int road;
    float at;  // along the road, from its centre
};
const Crossing kCrossings[] = {
    {0, -2},    // from A's gate over to the park
    {2, 46},    // the boulevard, east of D's street
    {2, 104},   // the boulevard, before C
    {2, -112},  // the boulevard, by E's access road
};
constexpr float kCrossingWidth = 3;

Rect roadRect(const Road& r, float widen = 0) {
    const float half = r.length * 0.5f, side = kRoadWidth * 0.5f + widen;
    return r.eastWest ? Rect{r.centre.x - half, r.centre.y - side, r.centre.x + half, r.centre.y + side}
                      : Rect{r.centre.x - side, r.centre.y - half, r.centre.x + side, r.centre.y + half};
}

// Where a road's end meets another road: `at` along it, at the other's
// edge, its arm running on to the `inward` side (+1 or -1).
struct Mouth {
    int road;
    float at, inward;
};
constexpr float kArmLength = 4.6f;  // the zebra, the stop line and the centre line's end

std::vector<Mouth> mouths() {
    std::vector<Mouth> out;
    const int count = static_cast<int>(std::size(kRoads));
    for (int i = 0; i < count; ++i) {
        const Road& r = kRoads[i];
        for (float inward : {1.0f, -1.0f}) {
            const float end = -inward * r.length * 0.5f;
            const float x = r.eastWest ? r.centre.x + end : r.centre.x, z = r.eastWest ? r.centre.y : r.centre.y + end;
            for (int k = 0; k < count; ++k) {
                const Rect o = roadRect(kRoads[k], 0.05f);
                // Past the other's end by up to half a width: the corner where two roads end.
                const float pastX = kRoads[k].eastWest ? kRoadWidth * 0.5f : 0, pastZ = kRoadWidth * 0.5f - pastX;
                if (k == i || x < o.x0 - pastX || x > o.x1 + pastX || z < o.z0 - pastZ || z > o.z1 + pastZ) continue;
                const float edge = r.eastWest ? (inward > 0 ? o.x1 : o.x0) - r.centre.x : (inward > 0 ? o.z1 : o.z0) - r.centre.y;
                out.push_back({i, edge - inward * 0.05f, inward});
            }
        }
    }
    return out;
}

// The band `from`..`to` across a road (0 its centre line), as a rectangle.
Rect band(const Road& r, float from, float to) {
    const float half = r.length * 0.5f;
    return r.eastWest ? Rect{r.centre.x - half, r.centre.y + from, r.centre.x + half, r.centre.y + to}
                      : Rect{r.centre.x + from, r.centre.y - half, r.centre.x + to, r.centre.y + half};
}

// A point `along` the road and `across` it (+ to the north or east).
Vec3 onRoad(const Road& r, float along, float across, float y = 0) {
    return r.eastWest ? Vec3{r.centre.x + along, y, r.centre.y + across} : Vec3{r.centre.x + across, y, r.centre.y + along};
}

// The stretch `span` of the band as a ground piece; planes lie along X,
// so one along a north-south road is turned.
PropSpec strip(std::string name, const Road& r, Span span, float across, float width, Paint paint, float height) {
    const float length = span.to - span.from;
    PropSpec p = thing(std::move(name), {onRoad(r, (span.from + span.to) * 0.5f, across, height), r.eastWest ? 0.0f : 90.0f},
                       groundLook(length, width, paint));
    return p;
}

// The spans along road `i` where the band of it is free of the other
// roads (each with its pavements when `withPavements`), the car parks and
// the places' lots; `alsoCrossings` keeps clear of the crossings too.
std::vector<Span> freeSpans(int i, Rect bandRect, bool withPavements, bool alsoCrossings, float minLength) {
    const Road& r = kRoads[i];
    std::vector<Span> blocked;
    auto block = [&](const Rect& other, float sliver) {
        if (!bandRect.overlaps(other, sliver)) return;
        blocked.push_back(r.eastWest ? Span{other.x0 - r.centre.x, other.x1 - r.centre.x}
                                     : Span{other.z0 - r.centre.y, other.z1 - r.centre.y});
    };
    for (int k = 0; k < static_cast<int>(std::size(kRoads)); ++k)
        if (k != i) block(roadRect(kRoads[k], withPavements ? kPavementWidth : 0), 0.01f);
    for (const Rect& lot : lots()) block(lot, 0.9f);
    if (alsoCrossings) {
        for (const Crossing& c : kCrossings)
            if (c.road == i) blocked.push_back({c.at - kCrossingWidth * 0.5f - 0.5f, c.at + kCrossingWidth * 0.5f + 0.5f});
        for (const Mouth& m : mouths())
            if (m.road == i) {
                const float far = m.at + m.inward * (kArmLength + 0.5f);
                blocked.push_back({std::min(m.at, far), std::max(m.at, far)});
            }
    }
    return freeOf({-r.length * 0.5f, r.length * 0.5f}, std::move(blocked), minLength);
}

// The lines of the lanes on every free stretch, the crossings, and at
// every arm of a junction its stop line behind a zebra crossing.
void markings(std::vector<PropSpec>& out) {
    for (int i = 0; i < static_cast<int>(std::size(kRoads)); ++i) {
        const Road& r = kRoads[i];
        // Whole dashes: the few metres left over stay plain at the ends.
        for (const Span& s : freeSpans(i, band(r, -kMarkedWidth * 0.5f, kMarkedWidth * 0.5f), false, true, 10))
            out.push_back(strip("lane markings", r, wholeRepeats(s, kLaneRepeat), 0, kMarkedWidth, Paint::Road, kRoadHeight));
    }
    for (const Crossing& c : kCrossings)
        out.push_back(strip("zebra crossing", kRoads[c.road], {c.at - kCrossingWidth * 0.5f, c.at + kCrossingWidth * 0.5f}, 0,
                            kMarkedWidth, Paint::Road, kRoadHeight));
    // Each arm's markings are laid with the junction behind them (their -X),
    // so the stop line falls across the lane coming in.
    for (const Mouth& m : mouths()) {
        const Road& r = kRoads[m.road];
        const float heading = r.eastWest ? (m.inward > 0 ? 0.0f : 180.0f) : (m.inward > 0 ? 90.0f : 270.0f);
        out.push_back(thing("junction arm", {onRoad(r, m.at + m.inward * kArmLength * 0.5f, 0, kRoadHeight), heading},
                            groundLook(kArmLength, kMarkedWidth, Paint::Road)));
    }
}

// Lamps and trees keep this far from a pavement's ends: a car turning at a
// junction, or cutting its corner, swings over the pavement's first metres.
constexpr float kClearOfTurns = 9;

// A lamp every 25 m along a pavement on the kerb, its head over the road;
// a tree halfway between, at the pavement's back.
void lampsAndTrees(const Road& r, Span s, float side, bool trees, std::vector<PropSpec>& out) {
    const float kerbSide = side * (kRoadWidth * 0.5f + 0.4f);
    const float backSide = side * (kRoadWidth * 0.5f + kPavementWidth - 0.6f);
    // Facing the road: from the north side south, and so on.
    const float facing = r.eastWest ? (side > 0 ? kSouth : kNorth) : (side > 0 ? kWest : kEast);
    for (float at = s.from + kClearOfTurns; at <= s.to - kClearOfTurns; at += 25) {
        out.push_back(lamp({onRoad(r, at, kerbSide), facing}));
        if (trees && at + 12.5f <= s.to - kClearOfTurns) out.push_back(streetTree({onRoad(r, at + 12.5f, backSide), 0}));
    }
}

// A stretch of kerb `across` the road's centre, solid as its span says.
PropSpec kerb(const char* name, const Road& r, Span k, float across) {
    PropSpec p = thing(name, {onRoad(r, (k.from + k.to) * 0.5f, across), r.eastWest ? 0.0f : 90.0f},
                       boxLook({k.to - k.from, 0.12f, 0.2f}, Paint::Floor));
    p.solid = k.solid;
    return p;
}

// Both sides of every road: the pavement on each free stretch (ten-slab
// repeats finished by single slabs), its kerb along the road (solid where
// kerbSpans says no car goes over it, in the same way finished by single
// stones) and its lamps and trees.
void pavements(std::vector<PropSpec>& out) {
    for (int i = 0; i < static_cast<int>(std::size(kRoads)); ++i) {
        const Road& r = kRoads[i];
        for (float side : {-1.0f, 1.0f}) {
            const float inner = side * kRoadWidth * 0.5f, outer = side * (kRoadWidth * 0.5f + kPavementWidth);
            const Rect b = band(r, std::min(inner, outer), std::max(inner, outer));
            for (const Span& s : freeSpans(i, b, true, false, 8)) {
                const Split paving = splitForRepeats(s, kPavementRepeat, kFinishing);
                for (const auto& [name, part] : {std::pair{"pavement", paving.whole}, std::pair{"pavement slabs", paving.rest}})
                    if (part.to > part.from)
                        out.push_back(strip(name, r, part, (inner + outer) * 0.5f, kPavementWidth, Paint::Floor, kPavingHeight));
                for (const Span& k : kerbSpans(r.name, side, r.eastWest ? r.centre.x : r.centre.y, s)) {
                    const Split stones = splitForRepeats(k, kKerbRepeat, kFinishing);
                    for (const auto& [name, part] : {std::pair{"kerb", stones.whole}, std::pair{"kerb stones", stones.rest}})
                        if (part.to > part.from) out.push_back(kerb(name, r, part, inner + side * 0.1f));
                }
                lampsAndTrees(r, s, side, treeLined(r.name, side), out);
            }
        }
    }
}

// The scene's names are unique: the many lamps, kerbs and pavements are
// numbered ("street lamp #3"); the models find them by the name before it.
void numberRepeats(std::vector<PropSpec>& props) {
    std::map<std::string, int> count, seen;
    for (const PropSpec& p : props) ++count[p.name];
    for (PropSpec& p : props)
        if (count[p.name] > 1) p.name += " #" + std::to_string(++seen[p.name]);
}

}  // namespace

std::vector<PropSpec> cityProps() {
    std::vector<PropSpec> out;
    for (const Road& r : kRoads) {
        const Rect rect = roadRect(r);
        PropSpec plane = thing(r.name, {{r.centre.x, kRoadHeight, r.centre.y}, 0},
                               groundLook(rect.x1 - rect.x0, rect.z1 - rect.z0, Paint::Road));
        out.push_back(plane);
    }
    // Back from the boulevard's pavement and clear of D's garden, so the
    // car's camera passing it on the road stays outside it.
    out.push_back(landmark(thing("the villa", {road(35, 100), 0}, boxLook({14, 7, 10}, Paint::Wall))));
    out.push_back(landmark(thing("the apartment block", {road(-50, 98), 0}, boxLook({12, 18, 10}, Paint::Wall))));
    out.push_back(landmark(thing("the hospital tower", {road(40, 140), 0}, boxLook({10, 30, 10}, Paint::Furniture))));
    markings(out);
    pavements(out);
    for (PropSpec& p : parkDressing()) out.push_back(std::move(p));
    for (PropSpec& p : carParks()) out.push_back(std::move(p));
    numberRepeats(out);
    return out;
}

}  // namespace bc::content
