// Every dialogue line of the fifteen stages is seen: the bot plays stages 0
// to 14 as `brindlecove autoplay --stages 0-14` does, once with each pair of
// avatars (the speaker names follow the pair), while a watcher looks at each
// frame it lets run. For every line up on a lit screen the
// speaker's head must lie in the middle 60 % of the frame of the camera
// drawing it, clear of the dialogue panel, with no drawn opaque object in
// between (SpeakerSight); frames under a dark fade show no one and are not
// judged. Who speaks comes from the line's speaker label (LineSpeaker); the
// dealer on the telephone is seen on the caller, the one a player watches
// during a call. Lines without a label are listed, not guessed.
//
// On failure the test names the stage, the line and the camera; the full
// report (per stage, lines checked and failing) is printed on every run.
// A second test holds every line's frames to a talking distance, a third
// each stage's opening frame clear of near walls and roofs.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "LineViewWatch.h"
#include "bot/AutoplayCommand.h"
#include "bot/AutoplayHands.h"
#include "bot/AutoplayOptions.h"
#include "bot/AutoplaySession.h"
#include "launch/GameSetup.h"
#include "platform/Engine.h"

namespace {

// The bot's own headless hands, with a look at every frame they let run.
class LineWatchingHands final : public bc::WatchedHands {
public:
    LineWatchingHands(bc::Engine& engine, bc::views::LineViewWatch& watch) : WatchedHands(engine), watch_(watch) {}

private:
    void afterFrame() override { watch_.afterFrame(); }
    bc::views::LineViewWatch& watch_;
};

// One play of the fifteen stages with the pair the player chose, watched.
struct WatchedPlay {
    std::unique_ptr<bc::Engine> engine = std::make_unique<bc::Engine>();
    std::unique_ptr<bc::views::LineViewWatch> watch;
    std::ostringstream out;
    int status = -1;

    explicit WatchedPlay(int pair) {
        bc::setUpGame(*engine);
        // The selection screen's record of the pair: "car1" for pair 0, "car2" for pair 1.
        engine->settings().setInt("car1", pair == 0 ? 1 : 0);
        engine->settings().setInt("car2", pair == 1 ? 1 : 0);
        watch = std::make_unique<bc::views::LineViewWatch>(*engine);
        LineWatchingHands hands(*engine, *watch);
        bc::AutoplaySession session(*engine, out, hands);
        bc::AutoplayOptions options;
        options.stages = true;
        options.first = 0;
        options.last = 14;
        status = bc::playAutoplay(session, options, out);
    }
};

class SpeakersInView : public ::testing::TestWithParam<int> {};

// One test per pair over one play: ctest runs each test in a process of its own.
TEST_P(SpeakersInView, EveryLineOfTheStagesShowsItsSpeaker) {
    const int pair = GetParam();
    const WatchedPlay play(pair);
    ASSERT_EQ(play.status, 0) << play.out.str();
    std::set<int> stages;
    for (const auto& l : play.watch->lines()) stages.insert(l.stage);
    // Stages 1 to 11 and 13 speak; stage 0's child talks on the caption panel
    // (the bot skips its opening); stages 12 and 14 have no lines.
    EXPECT_EQ(stages, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13}));
    std::cout << "pair " << pair << ":\n" << play.watch->report();
    for (const auto& l : play.watch->lines()) {
        if (!l.known()) continue;
        EXPECT_TRUE(l.passed()) << "stage " << l.stage << ", \"" << l.text << "\": the " << l.person << " is not seen"
                                << (l.frames == 0 ? " (shown only while the screen is dark)"
                                                  : " from camera \"" + l.unseenCamera + "\": " + l.why);
    }
}

// The same play, for how each line's frames are composed (ViewFraming):
// seeing the speaker is not enough when the eye hangs over someone's head,
// a lamp post or a shoulder fills the picture, or the speaker shows only
// the back of the head.
TEST_P(SpeakersInView, EveryLineIsFramedAtATalkingDistance) {
    const int pair = GetParam();
    const WatchedPlay play(pair);
    ASSERT_EQ(play.status, 0) << play.out.str();
    std::cout << "pair " << pair << ":\n" << play.watch->framingReport();
    for (const auto& l : play.watch->lines())
        EXPECT_TRUE(l.framedWell()) << "stage " << l.stage << ", \"" << l.text << "\": camera \"" << l.badCamera << "\", "
                                    << l.badWhy;
}

// Each stage's first lit frame, whichever camera draws it (the follow
// camera too, before anyone walks): no wall or roof within arm's length
// fills the picture.
TEST(ViewFramingOpenings, EveryStageOpensOnAViewClearOfNearThings) {
    const WatchedPlay play(0);
    ASSERT_EQ(play.status, 0) << play.out.str();
    std::set<int> stages;
    for (const auto& o : play.watch->openings()) {
        stages.insert(o.stage);
        std::cout << "stage " << o.stage << " opens on \"" << o.framing.camera << "\": nearest \"" << o.framing.thing
                  << "\" at " << o.framing.nearestThing << " m, " << o.framing.nearShare * 100 << " % near\n";
        EXPECT_EQ(o.why, "") << "stage " << o.stage << ", the opening from camera \"" << o.framing.camera << "\"";
    }
    EXPECT_EQ(stages.size(), 15u);
}

INSTANTIATE_TEST_SUITE_P(BothPairs, SpeakersInView, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Pair" + std::to_string(info.param); });

}  // namespace
