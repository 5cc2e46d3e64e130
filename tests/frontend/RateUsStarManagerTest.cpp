/*
 * Tests the star rating panel without the menu scene, on five stars and two buttons built by hand.
 * open() wires the panel up while it is inactive and then activates it, and the tests tap stars or
 * call the button operations directly. The result is read from the stars' alpha values, from which
 * of the two buttons is active, and from the engine's records of links, events and log lines.
 */
#include <gtest/gtest.h>

#include "ads/Idspack.h"
#include "frontend/RateUsStarManager.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"

namespace frontend_test {
namespace {

// A panel with five stars and the two buttons, created like a scene does.
class RateUsTest : public ::testing::Test {
protected:
    bc::Engine engine;
    bc::GameObject& panel = engine.createObject("RateusPanel");
    RateUsStarManager* stars = nullptr;

    void open(float threshold = 2.5f) {
        // The panel stays inactive while it is wired, so the script does not start before its
        // stars and buttons are assigned.
        panel.setActive(false);
        stars = &panel.addComponent<RateUsStarManager>();
        stars->numberOfStarsToAcceptReview = threshold;
        for (int i = 0; i < 5; ++i) {
            bc::GameObject& star = engine.createObject("Star" + std::to_string(i + 1), &panel);
            // Alpha 0.5 is neither lit (1) nor unlit (0), so a star the script never touched fails
            // both kinds of check.
            star.addComponent<bc::Image>().setColor({1, 0.8f, 0.1f, 0.5f});
            stars->stars.push_back(&star);
        }
        stars->buttonRateUs = &engine.createObject("RateButton", &panel);
        stars->buttonWriteUs = &engine.createObject("WriteUsButton", &panel);
        panel.setActive(true);
    }
    int lit() {
        int n = 0;
        // Each comparison adds 1 or 0. Only an alpha of exactly 1 counts as lit.
        for (bc::GameObject* star : stars->stars) n += star->getComponent<bc::Image>()->alpha() == 1.0f;
        return n;
    }
    bool rateShown() { return stars->buttonRateUs->activeSelf(); }
    bool writeShown() { return stars->buttonWriteUs->activeSelf(); }
};

TEST_F(RateUsTest, OpensWithFiveStarsAndTheStoreOffered) {
    open();
    EXPECT_EQ(lit(), 5);
    EXPECT_TRUE(rateShown());
    EXPECT_FALSE(writeShown());
}

struct StarCase {
    const char* name;
    float threshold;
    int star;  // the star tapped, 0 for the first
    bool store;
};

class StarRating : public RateUsTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(StarRating, LightsUpToTheTappedStarAndOffersStoreOrMail) {
    open(GetParam().threshold);
    stars->OnClicked(GetParam().star);
    EXPECT_EQ(lit(), GetParam().star + 1);
    // Stars after the tapped one must be fully transparent, not just different from lit.
    for (int i = GetParam().star + 1; i < 5; ++i) EXPECT_EQ(stars->stars[i]->getComponent<bc::Image>()->alpha(), 0);
    EXPECT_EQ(rateShown(), GetParam().store);
    EXPECT_EQ(writeShown(), !GetParam().store);
    EXPECT_EQ(stars->stars[0]->getComponent<bc::Image>()->color().g, 0.8f);  // the colour itself stays
}

INSTANTIATE_TEST_SUITE_P(Cases, StarRating,
                         ::testing::Values(StarCase{"ThreeStars", 2.5f, 2, true}, StarCase{"TwoStars", 2.5f, 1, false},
                                           StarCase{"ThreeStarsWithThresholdFour", 4, 2, false},
                                           StarCase{"FourStarsWithThresholdFour", 4, 3, true},
                                           StarCase{"FiveStarsWithThresholdFour", 4, 4, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RateUsTest, RateOpensTheStoreWebPageAndLogsTheEvent) {
    open();
    stars->storeHost = "https://store.example";
    stars->Rateus();
    EXPECT_EQ(engine.recordedLinks()->takeRecent(),
              std::vector<std::string>{"https://store.example/store/apps/details?id=" + Idspack::PACKAGE_NAME +
                                       "&hl=en_US&gl=US"});
    EXPECT_EQ(engine.analytics().all(), std::vector<std::string>{"Rate_Us"});
    // Opening the store page leaves the panel on screen.
    EXPECT_TRUE(panel.activeSelf());
}

TEST_F(RateUsTest, MailWithEmptySubjectAndBodyKeepsBothParts) {
    open();
    stars->mailto = "a@b.example";
    stars->subject = "";
    stars->body = "";
    stars->SendEmail();
    EXPECT_EQ(engine.recordedLinks()->takeRecent(), std::vector<std::string>{"mailto:a@b.example?subject=&body="});
}

TEST_F(RateUsTest, TheStarAnimationFillsTheRowThenEndsWithFourStars) {
    open();
    stars->OnClicked(0);
    stars->test();
    // The first star is lit at once, before any frame has run.
    EXPECT_EQ(lit(), 1);
    // 19 frames at 60 per second are about 0.317 s, just past the 0.3 s step.
    engine.runFrames(19);  // 0.3 s: the second star
    EXPECT_EQ(lit(), 2);
    engine.runFrames(60 * 2);
    EXPECT_EQ(lit(), 5);
    engine.runFrames(60 * 2);
    // The final state is four stars rather than the full row, and four is above the default
    // threshold of 2.5, so the store button shows.
    EXPECT_EQ(lit(), 4);
    EXPECT_TRUE(rateShown());
    EXPECT_EQ(engine.log().all(), std::vector<std::string>{"info: t2"});
}

}  // namespace
}  // namespace frontend_test
