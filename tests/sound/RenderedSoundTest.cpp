// Every effect and every tune, rendered offline as the game renders them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "desktop/sound/SoundRecipes.h"
#include "desktop/sound/Tunes.h"

namespace {

using bc::sound::Samples;

// One sound with what it should be. The expected length comes from the declared seconds, not from
// the samples, so a render that is too short or too long is noticed.
struct Rendered {
    std::string name;
    Samples samples;
    std::size_t expectedFrames;
    bool loop;
};

// The root mean square, a measure of loudness over the whole sound. An empty sound gives 0 and so
// fails as silent.
float rms(const Samples& s) {
    double sum = 0;
    for (float x : s) sum += static_cast<double>(x) * x;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(std::max<std::size_t>(1, s.size()))));
}

// The typical step between neighbouring samples: a loop's join may not be
// far sharper than that, or it clicks each time round.
float rmsStep(const Samples& s) {
    double sum = 0;
    for (std::size_t i = 1; i < s.size(); ++i) sum += static_cast<double>(s[i] - s[i - 1]) * (s[i] - s[i - 1]);
    // Divides by the size, so the input must not be empty; the click test asserts the length
    // before it calls this.
    return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

// Tunes get the prefix "tune " so that one list of strings can hold both kinds. render() looks for
// the prefix and cuts off its five characters.
std::vector<std::string> allNames() {
    std::vector<std::string> names;
    for (const auto& r : bc::sound::recipes()) names.push_back(r.name);
    for (const auto& t : bc::sound::tunes()) names.push_back(std::string("tune ") + t.name);
    return names;
}

Rendered render(const std::string& name) {
    if (name.rfind("tune ", 0) == 0) {
        // The lookups are used without a null check, so names must come from allNames(). A tune is
        // always treated as a loop.
        const bc::sound::Tune* tune = bc::sound::findTune(name.substr(5));
        return {name, bc::sound::renderTune(*tune), bc::sound::frameCount(tune->seconds()), true};
    }
    const bc::sound::Recipe* recipe = bc::sound::findRecipe(name);
    return {name, bc::sound::renderRecipe(*recipe), bc::sound::frameCount(recipe->seconds), recipe->loop};
}

class RenderedSound : public ::testing::TestWithParam<std::string> {};

TEST_P(RenderedSound, HasItsLengthIsHeardAndNeverClips) {
    const Rendered r = render(GetParam());
    EXPECT_EQ(r.samples.size(), r.expectedFrames);
    EXPECT_GT(rms(r.samples), 0.02f) << "silent";
    EXPECT_LE(bc::sound::peakOf(r.samples), 0.95f) << "clips";
    // One NaN or infinity would spoil whatever the sound is mixed with, so each sample is checked.
    EXPECT_TRUE(std::all_of(r.samples.begin(), r.samples.end(), [](float x) { return std::isfinite(x); }));
}

TEST_P(RenderedSound, StartsAndEndsWithoutAClick) {
    const Rendered r = render(GetParam());
    ASSERT_GT(r.samples.size(), 2u);
    if (r.loop) {
        // Round the loop the last sample runs into the first.
        const float join = std::abs(r.samples.front() - r.samples.back());
        // The limit scales with the sound itself: a typical step of 0.01 allows a join of 0.041.
        // The small constant leaves room for very smooth sounds.
        EXPECT_LE(join, 4 * rmsStep(r.samples) + 1e-3f) << "the loop's join clicks";
    } else {
        EXPECT_LT(std::abs(r.samples.front()), 1e-3f) << "starts with a jump";
        EXPECT_LT(std::abs(r.samples.back()), 1e-3f) << "stops with a jump";
        // The first and last millisecond are still fading.
        const std::size_t ms = bc::sound::frameCount(0.001f);
        const float peak = bc::sound::peakOf(r.samples);
        for (std::size_t i = 0; i < ms; ++i) {
            // With a peak of 0.8 the first millisecond may reach 0.48 but the last only 0.16: a
            // sound may start briskly, yet must have nearly died away before it stops.
            EXPECT_LE(std::abs(r.samples[i]), peak * 0.6f) << "sample " << i;
            EXPECT_LE(std::abs(r.samples[r.samples.size() - 1 - i]), peak * 0.2f) << "sample " << i << " from the end";
        }
    }
}

// Makes one test per sound and per check, so a failure names the sound.
INSTANTIATE_TEST_SUITE_P(EveryEffectAndTune, RenderedSound, ::testing::ValuesIn(allNames()),
                         [](const auto& info) {
                             std::string n = info.param;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "rate-us stars" becomes "rate_us_stars". Two sounds that
                             // differ only in punctuation would get the same test name, which is
                             // not allowed.
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

// What the game asks for by name, one of each kind of sound a player meets.
TEST(SoundRecipes, CoverTheGamesSoundsAndLoopWhereTheyMust) {
    const struct {
        const char* name;
        bool loop;
    } cases[] = {
        {"click", false}, {"back", false}, {"coin count-up", false}, {"goal reached", false}, {"arrival chime", false},
        {"wrong move", false},
        {"footstep grass", false}, {"footstep pavement", false}, {"footstep floor", false}, {"running", true},
        {"car door", false}, {"engine idle", true}, {"horn", false}, {"brakes", false}, {"phone ring", true},
        {"phone pick-up", false}, {"cash machine", false}, {"till", false}, {"lift bell", false}, {"door", false},
        {"pick up", false}, {"put down", false}, {"water pouring", true}, {"paint", false},
        {"success jingle", false}, {"failure sting", false}, {"daily reward", false}, {"rate-us stars", false},
    };
    for (const auto& c : cases) {
        const bc::sound::Recipe* r = bc::sound::findRecipe(c.name);
        // Stops at the first missing name, since the recipe is used on the next line.
        ASSERT_NE(r, nullptr) << c.name;
        EXPECT_EQ(r->loop, c.loop) << c.name;
    }
    EXPECT_EQ(bc::sound::findRecipe("no such sound"), nullptr);
}

}  // namespace
