// The city's rules of where things go: the lots it keeps clear of, which
// kerbs are solid, which sides of the roads have trees; and its lamps and
// trees themselves.
#include <algorithm>
#include <cmath>

#include "content/CityLayout.h"
#include "content/StageKit.h"

namespace bc::content::city {

using namespace kit;

std::vector<Span> freeOf(Span whole, std::vector<Span> blocked, float minLength) {
    std::sort(blocked.begin(), blocked.end(), [](const Span& a, const Span& b) { return a.from < b.from; });
    std::vector<Span> out;
    float at = whole.from;
    auto keep = [&](float to) {
        if (to - at >= minLength) out.push_back({at, to});
    };
    for (const Span& b : blocked) {
        if (b.to <= at) continue;
        if (b.from >= whole.to) break;
        keep(std::min(b.from, whole.to));
        at = std::max(at, b.to);
    }
    keep(whole.to);
    return out;
}

Split splitForRepeats(Span s, float repeat, float minRest) {
    const float length = s.to - s.from;
    const float whole = length < minRest + repeat ? 0 : repeat * std::floor((length - minRest) / repeat);
    const float cut = s.from + whole;
    return {{s.from, cut, s.solid}, {cut, s.to, s.solid}};
}

Span wholeRepeats(Span s, float repeat) {
    const float whole = repeat * std::floor((s.to - s.from) / repeat + 1e-4f);
    const float mid = (s.from + s.to) * 0.5f;
    return {mid - whole * 0.5f, mid + whole * 0.5f, s.solid};
}

const std::vector<Rect>& lots() {
    static const std::vector<Rect> all = {
        {-8, -4, 8, 4},         {7.5f, -7, 14.5f, 3},   {-7, 4, 7, 16},          // A's garden, driveway, house
        {-25, -70, 25, -20},    {27, -31, 41, -19},     {-30, -70, -26, -20},   // B's lawn, car park, service lane
        {150, 84, 170, 96},     {150, 100, 170, 116},                           // C's car park and block
        {58, 92, 70, 108},      {42, 92, 58, 108},                              // D's house and garden
        {-92, 103, -68, 117},   {-95, 120, -65, 144},                           // E's car park and centre
        {-118, -121, -102, -111}, {-118, -111, -102, -95},                      // F's garden and house
        {28, 95, 42, 105},      {-56, 93, -44, 103},    {35, 135, 45, 145},     // the villa, the flats, the hospital
    };
    return all;
}

namespace {

// Solid kerbs, in world metres along the road (x for a street running
// east-west, z for one running north-south). The cars of the story cut
// the corners from one goal to the next: each stretch keeps a few metres
// from where any of them leaves the road. The avenue's east kerb stays
// plain: a car steered by keys up the avenue drifts onto it.
struct SolidKerb {
    std::string_view road;
    float side, from, to;
};
const SolidKerb kSolidKerbs[] = {
    {"A's street", -1, -25, 22},      // the park's frontage
    {"the boulevard", -1, -105, -60},  // west, across from the shops
    {"the boulevard", -1, 90, 125},    // east, across from C
    {"the avenue", -1, 12, 84},
};

}  // namespace

std::vector<Span> kerbSpans(std::string_view road, float side, float roadCentre, Span pavement) {
    std::vector<Span> solid;
    for (const SolidKerb& k : kSolidKerbs)
        if (k.road == road && k.side == side) {
            const float from = std::max(pavement.from, k.from - roadCentre), to = std::min(pavement.to, k.to - roadCentre);
            if (to > from) solid.push_back({from, to, true});
        }
    std::vector<Span> out = freeOf(pavement, solid, 0.01f);
    out.insert(out.end(), solid.begin(), solid.end());
    return out;
}

bool treeLined(std::string_view road, float side) {
    return road == "the avenue" || road == "the boulevard" || (road == "A's street" && side < 0) || road == "the road to F";
}

// The lamp's post is what stands in the way, for people and the car; the
// model's arm and head reach over the road, out of everyone's way.
PropSpec lamp(Pose pose) {
    PropSpec p = thing("street lamp", pose, boxLook({0.2f, 5.2f, 0.2f}, Paint::Prop));
    p.solid = true;
    return p;
}
// A tree is its trunk to whoever walks or drives into it; the crown is the model's.
PropSpec streetTree(Pose pose) {
    PropSpec p = thing("street tree", pose, boxLook({0.4f, 2.6f, 0.4f}, Paint::Wood));
    p.solid = true;
    return p;
}

}  // namespace bc::content::city
