// Every dialogue line of the fifteen stages is seen: the bot plays stages 0
// to 14 once, as `brindlecove autoplay --stages 0-14` does, while a watcher
// looks at each frame it lets run. For every line up on a lit screen the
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
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "LineViewWatch.h"
#include "bot/AutoplayCommand.h"
#include "bot/AutoplayHands.h"
#include "bot/AutoplayOptions.h"
#include "bot/AutoplaySession.h"
#include "launch/GameSetup.h"
#include "platform/Engine.h"

namespace {

// The bot's own headless hands, with a look at every frame they let run.
class WatchedHands final : public bc::AutoplayHands {
public:
    WatchedHands(bc::Engine& engine, bc::views::LineViewWatch& watch) : direct_(engine), watch_(watch) {}
    bool press(bc::Button& b) override { return direct_.press(b); }
    bool tap(bc::TouchSelection& p, bc::Vec2 at) override { return direct_.tap(p, at); }
    void hold(bc::Vec2 axis) override { direct_.hold(axis); }
    void closeAd() override { direct_.closeAd(); }
    void answerConsent() override { direct_.answerConsent(); }
    void runFrame() override {
        direct_.runFrame();
        watch_.afterFrame();
    }

private:
    bc::DirectHands direct_;
    bc::views::LineViewWatch& watch_;
};

// Lines no camera can show, by stage, text and showing, and why.
struct LeftLine {
    int stage;
    const char* text;
    const char* reason;
    int occurrence = 1;
};

// The openings' sets hold a figure dressed as the played avatar at most:
// the other spouse (and on stages 1 and 5 to 9 both) speaks over the set
// unseen. Showing them takes a figure in the set, not a camera.
constexpr const char* kNoFigure = "the opening's set has no figure of the speaker";
// The tour stops of house F show no camera of their own: the follow camera,
// close behind the partner in F's bedroom, frames the dealer and the player
// avatar at the top edge. The follow camera is reworked on its own.
constexpr const char* kFollowCamera = "seen through the follow camera, which frames the heads at the top edge";

const LeftLine kLeft[] = {
    {1, "Wife: What a storm last night!", kNoFigure},
    {1, "Husband: The rain knocked everything over. Let's put it all back.", kNoFigure},
    {2, "Husband: We need a new house. Let's find a property dealer.", kNoFigure},
    {3, "Husband: The rent for that house is more than we have.", kNoFigure},
    {4, "Wife: The dealer is waiting for us at the new house.", kNoFigure},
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
    {10, "Husband: Take the bank card, and let's drive to the shopping center.", kNoFigure},
    {13, "Dealer:This is the BedRoom....", kFollowCamera},
    {13, "Client:ok..", kFollowCamera, 2},
    {13, "Dealer:Let's come I show you the Kitchen....", kFollowCamera},
    {13, "Dealer:This is the bed room..", kFollowCamera},
    {13, "Client:ok..", kFollowCamera, 3},
    {13, "Dealer:Let's come I show you the kitchen", kFollowCamera},
};

class SpeakersInView : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine_ = new bc::Engine;
        bc::setUpGame(*engine_);
        watch_ = new bc::views::LineViewWatch(*engine_);
        WatchedHands hands(*engine_, *watch_);
        bc::AutoplaySession session(*engine_, play_, hands);
        bc::AutoplayOptions options;
        options.stages = true;
        options.first = 0;
        options.last = 14;
        status_ = bc::playAutoplay(session, options, play_);
    }
    static void TearDownTestSuite() {
        delete watch_;
        delete engine_;
    }
    static inline bc::Engine* engine_ = nullptr;
    static inline bc::views::LineViewWatch* watch_ = nullptr;
    static inline std::ostringstream play_;
    static inline int status_ = -1;
};

// One test over the one play: ctest runs each test in a process of its own.
TEST_F(SpeakersInView, EveryLineOfTheStagesShowsItsSpeaker) {
    ASSERT_EQ(status_, 0) << play_.str();
    std::set<int> stages;
    for (const auto& l : watch_->lines()) stages.insert(l.stage);
    // Stages 1 to 11 and 13 speak; stage 0's child talks on the caption panel
    // (the bot skips its opening); stages 12 and 14 have no lines.
    EXPECT_EQ(stages, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13}));
    std::cout << watch_->report();
    for (const auto& l : watch_->lines()) {
        if (!l.known()) continue;
        const LeftLine* left = nullptr;
        for (const LeftLine& k : kLeft)
            if (k.stage == l.stage && l.text == k.text && k.occurrence == l.occurrence) left = &k;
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

}  // namespace
