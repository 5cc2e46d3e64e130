// The city's layout rules on small cases: what is left of a stretch of road
// once the junctions and lots are cut out of it, and which parts of a
// kerb are solid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/CityLayout.h"

namespace {

using bc::content::city::freeOf;
using bc::content::city::kerbSpans;
using bc::content::city::Span;
using bc::content::city::splitForRepeats;
using bc::content::city::wholeRepeats;

std::vector<std::pair<float, float>> ends(const std::vector<Span>& spans) {
    std::vector<std::pair<float, float>> out;
    for (const Span& s : spans) out.emplace_back(s.from, s.to);
    return out;
}

struct FreeCase {
    const char* what;
    std::vector<Span> blocked;
    float minLength;
    std::vector<std::pair<float, float>> left;
};

TEST(CityLayout, FreeStretchesAreWhatTheBlocksLeave) {
    const FreeCase cases[] = {
        {"nothing in the way", {}, 5, {{-50, 50}}},
        {"a junction in the middle", {{-3, 3}}, 5, {{-50, -3}, {3, 50}}},
        {"blocks given out of order and overlapping", {{10, 20}, {-3, 3}, {0, 12}}, 5, {{-50, -3}, {20, 50}}},
        {"a block over one end", {{40, 70}}, 5, {{-50, 40}}},
        {"blocks outside the road", {{-90, -60}, {60, 90}}, 5, {{-50, 50}}},
        {"a piece too short between two blocks", {{-10, 0}, {4, 10}}, 5, {{-50, -10}, {10, 50}}},
        {"the whole road blocked", {{-60, 60}}, 5, {}},
    };
    for (const FreeCase& c : cases) EXPECT_EQ(ends(freeOf({-50, 50}, c.blocked, c.minLength)), c.left) << c.what;
}

// A pavement is ten-slab repeats and at least 10 m of single slabs after
// them; a stretch shorter than that and one repeat is all single slabs.
TEST(CityLayout, AStretchIsWholeRepeatsAndARestOfSingleOnes) {
    struct Case {
        Span stretch;
        float cut;  // where the whole repeats end and the single ones begin
    };
    const Case cases[] = {
        {{0, 8}, 0}, {{0, 19.9f}, 0}, {{0, 20}, 10}, {{0, 29.9f}, 10}, {{-50, 13}, -0}, {{5, 62}, 45},
    };
    for (const Case& c : cases) {
        const auto split = splitForRepeats({c.stretch.from, c.stretch.to, true}, 10, 10);
        const std::string what = std::to_string(c.stretch.from) + " to " + std::to_string(c.stretch.to);
        EXPECT_FLOAT_EQ(split.whole.from, c.stretch.from) << what;
        EXPECT_FLOAT_EQ(split.whole.to, c.cut) << what;
        EXPECT_FLOAT_EQ(split.rest.from, c.cut) << what;
        EXPECT_FLOAT_EQ(split.rest.to, c.stretch.to) << what;
        EXPECT_TRUE(split.whole.solid && split.rest.solid) << what << ": both keep the kerb's solidity";
    }
    // Lane markings: whole 5 m repeats in the middle of the free stretch.
    EXPECT_EQ(ends({wholeRepeats({-3, 20}, 5)}), (std::vector<std::pair<float, float>>{{-1.5f, 18.5f}}));
    EXPECT_EQ(ends({wholeRepeats({0, 15}, 5)}), (std::vector<std::pair<float, float>>{{0, 15}}));
}

// The park's frontage on A's street (world x -25 to 22, the street's centre
// at x 0) is solid; the rest of that kerb, and every kerb of a road with
// no solid stretch, is plain.
TEST(CityLayout, KerbsAreSolidOnlyWhereNoCarOfTheStoryCrossesThem) {
    float solid = 0, plain = 0;
    for (const Span& k : kerbSpans("A's street", -1, 0, {-40, 29})) (k.solid ? solid : plain) += k.to - k.from;
    EXPECT_FLOAT_EQ(solid, 47);
    EXPECT_FLOAT_EQ(plain, 22);

    for (const Span& k : kerbSpans("A's street", 1, 0, {-40, 29})) EXPECT_FALSE(k.solid) << "the garden side";
    for (const Span& k : kerbSpans("the park road", -1, -17, {-2, 4})) EXPECT_FALSE(k.solid);
    // A pavement stretch that only begins inside the solid run.
    const std::vector<Span> part = kerbSpans("A's street", -1, 0, {10, 40});
    ASSERT_EQ(part.size(), 2u);
    for (const Span& k : part) EXPECT_EQ(k.solid, k.from == 10 && k.to == 22) << k.from << " to " << k.to;
}

}  // namespace
