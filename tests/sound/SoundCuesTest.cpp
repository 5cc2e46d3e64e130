#include <gtest/gtest.h>

#include <set>
#include <string>

#include "desktop/sound/SoundBank.h"
#include "desktop/sound/SoundCues.h"
#include "launch/GameSetup.h"
#include "platform/Engine.h"

namespace {

using namespace bc::sound;

TEST(SoundCues, EveryCueNamesASoundOfTheBank) {
    const SoundBank bank;
    std::size_t count = 0;
    const Cue* table = cueTable(count);
    for (std::size_t i = 0; i < count; ++i) EXPECT_NE(bank.find(table[i].sound), nullptr) << table[i].clip;
}

// A frame made up for the test: what is shown as it begins and at its end.
struct MadeUpMoment : Moment {
    bool contact = false;
    std::set<std::string, std::less<>> before, now;
    bool duringTriggerContact() const override { return contact; }
    bool shownAtStart(std::string_view thing) const override { return before.count(thing) > 0; }
    bool shownAtEnd(std::string_view thing) const override { return now.count(thing) > 0; }
};

TEST(SoundCues, AClipSoundsByTheMomentItIsPlayedIn) {
    const struct {
        const char* clip;
        bool contact;
        std::set<std::string, std::less<>> before, now;
        const char* sound;  // null: nothing plays
        Channel channel;
    } cases[] = {
        {"touch", true, {}, {}, "coin count-up", Channel::Effects},  // a coin goal reached
        {"touch", false, {}, {}, "click", Channel::Interface},       // a panel's button
        // an action button's click, by the button that went away as it was pressed
        {"button click", false, {"sitCarbtn"}, {}, "car door", Channel::Effects},
        {"button click", false, {"leavCarbtn"}, {}, "car door", Channel::Effects},
        {"button click", false, {"Callbtn"}, {}, "phone pick-up", Channel::Effects},
        {"button click", false, {"takeTeaCupbtn"}, {}, "pick up", Channel::Effects},
        {"button click", false, {"passTeaCupbtn"}, {}, "put down", Channel::Effects},
        {"button click", false, {"sitInLiftbtn"}, {}, "lift bell", Channel::Effects},
        // the pause button's click while the call button stays up is no call
        {"button click", false, {"Callbtn"}, {"Callbtn"}, "action button", Channel::Interface},
        {"button click", false, {}, {"sitCarbtn"}, "action button", Channel::Interface},
        {"new button", false, {}, {"Callbtn"}, "phone ring", Channel::Effects},
        {"new button", false, {"Callbtn"}, {"Callbtn"}, "goal reached", Channel::Interface},  // up already
        {"new button", true, {}, {"sitCarbtn"}, "goal reached", Channel::Interface},
        {"engine", false, {}, {}, "engine idle", Channel::Effects},
        {"MenuMusic", false, {}, {}, "menu", Channel::Music},
        {"family theme", false, {}, {}, "city", Channel::Music},
        {"a clip nobody wrote", false, {}, {}, nullptr, Channel::Effects},
    };
    for (const auto& c : cases) {
        MadeUpMoment moment;
        moment.contact = c.contact;
        moment.before = c.before;
        moment.now = c.now;
        const Cue* cue = findCue(c.clip, moment);
        if (!c.sound) {
            EXPECT_EQ(cue, nullptr) << c.clip;
            continue;
        }
        ASSERT_NE(cue, nullptr) << c.clip;
        EXPECT_STREQ(cue->sound, c.sound) << c.clip;
        EXPECT_EQ(cue->channel, c.channel) << c.clip;
    }
}

// The clips each scene plays as it opens and runs (and the clips the scenes
// set on their scripts' fields) all have a row, so no scene is left silent
// by a name the table does not know.
TEST(SoundCues, EveryClipTheScenesPlayHasACue) {
    bc::Engine engine;
    bc::setUpGame(engine);
    engine.settings().setInt("PrivacyPolicy", 1);
    std::set<std::string> clips;
    for (const char* scene : {"Boot", "MainMenu", "Inappurchase", "CrazylevelScene", "MainScene"}) {
        ASSERT_TRUE(engine.loadSceneNow(scene)) << scene;
        for (int frame = 0; frame < 120; ++frame) engine.step(1.0 / 60);
        for (const std::string& played : engine.audio().takeRecent()) clips.insert(played.substr(0, played.rfind('@')));
    }
    EXPECT_TRUE(clips.count("family theme") && clips.count("MenuMusic") && clips.count("engine")) << "too few clips seen";
    const MadeUpMoment anyMoment;
    for (const std::string& clip : clips) EXPECT_NE(findCue(clip, anyMoment), nullptr) << clip;
}

}  // namespace
