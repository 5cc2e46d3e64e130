/*
 * Checks that the consent step at boot holds back the ads until it has an answer, starts them once
 * whatever that answer is, and leaves the screen in landscape. BootConsentTest owns an engine with
 * simulated services; bootToMenu() steps it as far as the menu, and consentTrail() reduces the log
 * to the consent lines and the start of the ads. One table of cases drives the boot, a second one
 * the form shown again from the menu. Log and ad records are emptied by reading, so the order of
 * reads matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "ads/ManageConsent.h"
#include "ads/MediationManager.h"
#include "launch/SimulatedServices.h"
#include "content/AdsScenes.h"
#include "platform/Engine.h"
#include "platform/services/SimulatedAdsSdk.h"
#include "platform/services/SimulatedConsentSdk.h"

namespace {

using Lines = std::vector<std::string>;
using Step = bc::SimulatedConsentSdk::Step;

// The line IniAds() leaves first: the mediation's first request.
const std::string kAdsStarted = "info: banner 0  Requested Successfully";

// The app at boot: simulated services and the registered boot scene.
class BootConsentTest : public ::testing::Test {
protected:
    // The services are looked up by interface and cast to the simulations to reach their test
    // controls. Both pointers belong to the engine and are valid as long as it lives.
    BootConsentTest() {
        bc::installSimulatedServices(engine);
        bc::registerAdsScenes(engine);
        consent = dynamic_cast<bc::SimulatedConsentSdk*>(engine.service<bc::ConsentSdk>());
        ads = dynamic_cast<bc::SimulatedAdsSdk*>(engine.service<bc::AdsSdk>());
    }

    // Loads "Boot" and runs frames until the menu is current (at most 30).
    void bootToMenu() {
        // A failing ASSERT leaves only this helper; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(engine.loadSceneNow("Boot"));
        // The cap turns a boot that never reaches the menu into a failed assertion below instead
        // of an endless loop.
        for (int frame = 0; frame < 30 && engine.scenes().currentScene() != "MainMenu"; ++frame) {
            engine.step();
            // Has to be sampled frame by frame, since the screen is back in landscape by the time
            // the menu is current.
            if (consent->isFormShowing()) orientationWhileFormShown.push_back(engine.orientation());
        }
        ASSERT_EQ(engine.scenes().currentScene(), "MainMenu");
    }

    // The consent lines of the log, and where the ads started among them.
    Lines consentTrail() {
        Lines trail;
        // takeRecent() hands out the lines once, so a second call returns only what was logged
        // since. The spelling "Concent" is that of the log messages and must match them.
        for (const std::string& line : engine.log().takeRecent())
            if (line.find("Concent") != std::string::npos || line == kAdsStarted) trail.push_back(line);
        return trail;
    }

    bc::Engine engine;
    bc::SimulatedConsentSdk* consent = nullptr;
    bc::SimulatedAdsSdk* ads = nullptr;
    std::vector<bc::ScreenOrientation> orientationWhileFormShown;
};

struct BootCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*arrange)(bc::SimulatedConsentSdk&);
    Lines trail;  // consent log lines, with kAdsStarted where IniAds() ran
    bool formShown;
    friend void PrintTo(const BootCase& c, std::ostream* os) { *os << c.name; }
};

class BootConsentBranchTest : public BootConsentTest, public ::testing::WithParamInterface<BootCase> {};

TEST_P(BootConsentBranchTest, EveryBranchStartsTheAdsOnceAndOpensTheMenuInLandscape) {
    const BootCase& c = GetParam();
    // Has to come before the boot, which is when the consent status is asked for.
    c.arrange(*consent);
    bootToMenu();

    // The whole trail is compared in order, so it proves both that the ads started once and at
    // which point among the consent messages they did.
    EXPECT_EQ(consentTrail(), c.trail);
    EXPECT_EQ(engine.orientation(), bc::ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(engine.scenes().loadCount(), 2) << "Boot, then MainMenu once";
    EXPECT_EQ(!orientationWhileFormShown.empty(), c.formShown);
    // For cases without a form the list is empty and this loop checks nothing; the line above has
    // already confirmed that.
    for (bc::ScreenOrientation o : orientationWhileFormShown) EXPECT_EQ(o, bc::ScreenOrientation::Portrait);

    // The singletons came along into the menu.
    ASSERT_NE(ManageConsent::instance, nullptr);
    ASSERT_NE(MediationManager::Instance, nullptr);
    EXPECT_FALSE(ManageConsent::instance->gameObject().isDestroyed());
    const Lines records = ads->takeRecords();
    // A second start of the ads would create this interstitial again and make the count 2.
    EXPECT_EQ(std::count(records.begin(), records.end(), "create interstitial 0"), 1);
}

// Without a form the ads start before the status is logged; with one, the status comes first and
// the ads start after the dismissal. The number in an error line tells the failed step: 1 for the
// update, 2 for the load, 3 for the dismissal. Each failure still lets the ads start.
INSTANTIATE_TEST_SUITE_P(
    Branches, BootConsentBranchTest,
    ::testing::Values(
        BootCase{"notRequired", [](bc::SimulatedConsentSdk&) {},
                 {"error: Concent Debug: Not Required", kAdsStarted, "info: Concent Status: Not Required"}, false},
        BootCase{"obtained", [](bc::SimulatedConsentSdk& s) { s.setStatus(bc::ConsentStatus::Obtained); },
                 {"error: Concent Debug: Not Required", kAdsStarted, "info: Concent Status: Obtained"}, false},
        BootCase{"unknown", [](bc::SimulatedConsentSdk& s) { s.setStatus(bc::ConsentStatus::Unknown); },
                 {"error: Concent Debug: Not Required", kAdsStarted, "info: Concent Status: Unknown"}, false},
        BootCase{"required", [](bc::SimulatedConsentSdk& s) { s.setStatus(bc::ConsentStatus::Required); },
                 {"info: Concent Status: Required", kAdsStarted}, true},
        BootCase{"noForm", [](bc::SimulatedConsentSdk& s) { s.setNoForm(); },
                 {"error: Concent Debug: Not Available", kAdsStarted}, false},
        BootCase{"updateError", [](bc::SimulatedConsentSdk& s) { s.fail(Step::Update, "No network."); },
                 {"error: Concent Error: 1 No network.", kAdsStarted}, false},
        BootCase{"loadError", [](bc::SimulatedConsentSdk& s) { s.fail(Step::Load, "Form broken."); },
                 {"error: Concent Error: 2 Form broken.", kAdsStarted}, false},
        BootCase{"dismissalError",
                 [](bc::SimulatedConsentSdk& s) {
                     // A dismissal can fail only if a form was shown, and at boot that takes the
                     // status Required.
                     s.setStatus(bc::ConsentStatus::Required);
                     s.fail(Step::Dismiss, "Closed badly.");
                 },
                 {"info: Concent Status: Required", "error: Concent Error: 3 Closed badly.", kAdsStarted}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BootConsentTest, NoAdIsRequestedBeforeTheConsentQuestionIsAnswered) {
    consent->setStatus(bc::ConsentStatus::Required);
    ASSERT_TRUE(engine.loadSceneNow("Boot"));
    while (!consent->isFormShowing() && engine.time().frameCount < 30) engine.step();
    // The loop also ends at frame 30, so this tells a shown form from a boot that got stuck.
    ASSERT_TRUE(consent->isFormShowing());
    EXPECT_EQ(engine.orientation(), bc::ScreenOrientation::Portrait);
    // Not even a create or load may be recorded while the question is still open.
    EXPECT_TRUE(ads->takeRecords().empty());
    engine.step();  // dismissed
    EXPECT_FALSE(ads->takeRecords().empty());
}

TEST_F(BootConsentTest, EveryUpdateSendsTheConsentRequest) {
    bootToMenu();
    // Tests that a request was stored at all before the next line dereferences it.
    ASSERT_TRUE(consent->lastRequest());
    const bc::ConsentRequest& request = *consent->lastRequest();
    EXPECT_FALSE(request.tagForUnderAgeOfConsent);
    EXPECT_EQ(request.debugGeography, bc::DebugGeography::Eea);
    ASSERT_EQ(request.testDeviceHashedIds.size(), 3u);
    for (const std::string& id : request.testDeviceHashedIds) {
        // Each id has to be 32 characters of digits or capital A to F. The cast to unsigned char
        // is needed because std::isdigit is undefined for negative values.
        EXPECT_EQ(id.size(), 32u) << id;
        EXPECT_TRUE(std::all_of(id.begin(), id.end(), [](char ch) {
            return std::isdigit(static_cast<unsigned char>(ch)) || (ch >= 'A' && ch <= 'F');
        })) << id;
    }
}

// ---- the menu's privacy button ----

struct ReshowCase {
    const char* name;
    void (*arrange)(bc::SimulatedConsentSdk&);
    Lines trail;
    bool formShown;
    friend void PrintTo(const ReshowCase& c, std::ostream* os) { *os << c.name; }
};

class MenuConsentTest : public BootConsentTest, public ::testing::WithParamInterface<ReshowCase> {};

TEST_P(MenuConsentTest, TheFormIsShownAgainAndTheScreenTurnsBackWithoutRestartingTheAds) {
    const ReshowCase& c = GetParam();
    bootToMenu();
    // Both reads are there to throw away what the boot left, so that the checks below see only the
    // effects of the second showing.
    consentTrail();
    ads->takeRecords();
    // Set after the boot, so that a prepared failure hits the second showing and not the first.
    c.arrange(*consent);

    ManageConsent::instance->ShowConsentFormIfAccepted();
    // The screen turns as soon as the call is made, before the form has loaded.
    EXPECT_EQ(engine.orientation(), bc::ScreenOrientation::Portrait);
    engine.step();  // the form has loaded
    EXPECT_EQ(consent->isFormShowing(), c.formShown);
    if (c.formShown) {
        EXPECT_EQ(engine.orientation(), bc::ScreenOrientation::Portrait);
    }
    engine.step();  // dismissed
    engine.step();

    EXPECT_EQ(consentTrail(), c.trail);
    EXPECT_EQ(engine.orientation(), bc::ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(engine.scenes().loadCount(), 2) << "no scene is loaded";
    EXPECT_TRUE(ads->takeRecords().empty()) << "the ads are not started again";
}

// Here the form appears although the status is Not Required, unlike at boot. A failed load shows
// no form and logs no status, yet the screen must still turn back to landscape.
INSTANTIATE_TEST_SUITE_P(
    Reshows, MenuConsentTest,
    ::testing::Values(
        ReshowCase{"notRequired", [](bc::SimulatedConsentSdk&) {}, {"info: Concent Status: Not Required"}, true},
        ReshowCase{"dismissalError", [](bc::SimulatedConsentSdk& s) { s.fail(Step::Dismiss, "Gone."); },
                   {"info: Concent Status: Not Required", "error: Concent Error: 3 Gone."}, true},
        ReshowCase{"loadError", [](bc::SimulatedConsentSdk& s) { s.fail(Step::Load, "No form."); },
                   {"error: Concent Error: 2 No form."}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the singleton ----

TEST_F(BootConsentTest, ALaterCopyDestroysItselfAndTheFirstSurvives) {
    bootToMenu();
    ManageConsent* first = ManageConsent::instance;
    // The scene brings its own ManageConsent while the one from the boot is still alive, which is
    // the duplicate the class has to remove.
    engine.scenes().registerScene("Again", [](bc::Engine& e) {
        e.createObject("ManageConsent").addComponent<ManageConsent>();
    });
    ASSERT_TRUE(engine.loadSceneNow("Again"));
    // Gives the copy's destruction a frame to take effect before the objects are counted.
    engine.step();
    EXPECT_EQ(ManageConsent::instance, first);
    EXPECT_EQ(engine.findObjectsOfType<ManageConsent>(true).size(), 1u);
}

}  // namespace
