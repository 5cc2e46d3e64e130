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
// The lines the conversation and cut-scene cameras cannot mend are listed
// below with the reason; one of them that passes again must leave the list.
// On failure the test names the stage, the line and the camera; the full
// report (per stage, lines checked and failing) is printed on every run.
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

// Lines no camera can show, by stage, text, showing and pair, and why.
struct LeftLine {
    int stage;
    const char* text;
    const char* reason;
    int occurrence = 1;
    int pair = -1;  // the pair played (-1: either)
};

// The openings' sets hold one spouse at most: the other (and on stages 1
// and 5 to 9 both) speaks over the set unseen. Showing them takes a figure
// in the set, not a camera.
constexpr const char* kNoFigure = "the opening's set has no figure of the speaker";
// The tour stops of house F show no camera of their own: the follow camera,
// close behind the partner in F's bedroom, frames the dealer and the player
// avatar at the top edge. The follow camera is reworked on its own.
constexpr const char* kFollowCamera = "seen through the follow camera, which frames the heads at the top edge";

const LeftLine kLeft[] = {
    {1, "Wife: What a storm last night!", kNoFigure},
    {1, "Husband: The rain knocked everything over. Let's put it all back.", kNoFigure},
    {5, "Wife: We move tomorrow!", kNoFigure},
    {5, "Husband: Let's pack the hall, the bedroom and the kitchen.", kNoFigure},
    {6, "Husband: Everything is packed.", kNoFigure},
    {6, "Wife: Let's drive to our new house!", kNoFigure},
    {7, "Wife: Our furniture is here!", kNoFigure},
    {7, "Husband: Let's give it some colour.", kNoFigure},
    {8, "Wife: The last boxes are still packed, and not one chair at the table!", kNoFigure},
    {8, "Husband: Let's unpack and brighten up the living room. Then I'll call the furniture shop.", kNoFigure},
    {9, "Wife: Listen! The children are laughing outside.", kNoFigure},
    {9, "Husband: Let's go out. The flowers need water, too.", kNoFigure},
    // The sets of stages 2, 3 and 10 show the played spouse, stage 4's the
    // partner: the other one speaks unseen.
    {2, "Husband: We need a new house. Let's find a property dealer.", kNoFigure, 1, 0},
    {3, "Husband: The rent for that house is more than we have.", kNoFigure, 1, 0},
    {4, "Wife: The dealer is waiting for us at the new house.", kNoFigure, 1, 0},
    {10, "Husband: Take the bank card, and let's drive to the shopping center.", kNoFigure, 1, 0},
    {2, "Wife: Look at these cracks, the whole house is damaged!", kNoFigure, 1, 1},
    {3, "Wife: The park is full of coins today. Let's drive over and collect them!", kNoFigure, 1, 1},
    {4, "Husband: Then let's take the car!", kNoFigure, 1, 1},
    {10, "Wife: We need a few things for the new home.", kNoFigure, 1, 1},
    {13, "Dealer:This is the BedRoom....", kFollowCamera},
    {13, "Client:ok..", kFollowCamera, 2},
    {13, "Dealer:Let's come I show you the Kitchen....", kFollowCamera},
    {13, "Dealer:This is the bed room..", kFollowCamera},
    {13, "Client:ok..", kFollowCamera, 3},
    {13, "Dealer:Let's come I show you the kitchen", kFollowCamera},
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
        const LeftLine* left = nullptr;
        for (const LeftLine& k : kLeft)
            if (k.stage == l.stage && l.text == k.text && k.occurrence == l.occurrence && (k.pair < 0 || k.pair == pair))
                left = &k;
        if (left) {
            std::cout << "left: stage " << l.stage << ", \"" << l.text << "\": " << left->reason << '\n';
            EXPECT_FALSE(l.passed()) << "stage " << l.stage << ", \"" << l.text
                                     << "\" is seen now: take it off the list of lines left";
            continue;
        }
        EXPECT_TRUE(l.passed()) << "stage " << l.stage << ", \"" << l.text << "\": the " << l.person << " is not seen"
                                << (l.frames == 0 ? " (shown only while the screen is dark)"
                                                  : " from camera \"" + l.unseenCamera + "\": " + l.why);
    }
}

INSTANTIATE_TEST_SUITE_P(BothPairs, SpeakersInView, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Pair" + std::to_string(info.param); });

}  // namespace
