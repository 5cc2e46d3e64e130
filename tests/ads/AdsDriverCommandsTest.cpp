/*
 * Sends ads, consent and net commands as text through a DriverSession and checks the reply as well
 * as the simulated service behind it. The fixture builds a complete boot game, and send() returns
 * the formatted reply, which starts with "= " for a result and "! " for a refusal. Two tests stand
 * outside the fixture: one runs the commands on an engine without services, the other runs the
 * boot scenarios from disk, each through the same makeBootGame().
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "driver/AdsDriverCommands.h"
#include "driver/DriverGame.h"
#include "driver/DriverSession.h"
#include "driver/EngineCommandHandler.h"
#include "driver/ScenarioCheck.h"
#include "launch/SimulatedServices.h"
#include "content/AdsScenes.h"
#include "content/FrontEndScenes.h"
#include "platform/Engine.h"
#include "platform/services/SimulatedAdsSdk.h"
#include "platform/services/SimulatedConsentSdk.h"
#include "platform/services/SimulatedReachability.h"

namespace {

// A driver game wired the way the app runs the boot: its scenes, the
// simulated services and the ads, consent and net commands.
std::unique_ptr<bc::DriverGame> makeBootGame() {
    auto game = std::make_unique<bc::DriverGame>();
    bc::registerAdsScenes(game->engine());
    bc::registerFrontEndScenes(game->engine());
    bc::installSimulatedServices(game->engine());
    bc::registerAdsCommands(game->commands());
    return game;
}

class AdsDriverCommandsTest : public ::testing::Test {
protected:
    std::string send(const std::string& line) {
        return bc::formatResponse(session.execute(bc::InputLine{line, 1, false}).response);
    }
    // The cast finds the simulation because makeBootGame() installed it; with another AdsSdk it
    // would give null, and this would dereference it.
    bc::SimulatedAdsSdk& ads() { return *dynamic_cast<bc::SimulatedAdsSdk*>(game->engine().service<bc::AdsSdk>()); }
    bc::SimulatedConsentSdk& consent() {
        return *dynamic_cast<bc::SimulatedConsentSdk*>(game->engine().service<bc::ConsentSdk>());
    }
    bc::SimulatedReachability& net() {
        return *dynamic_cast<bc::SimulatedReachability*>(game->engine().service<bc::Reachability>());
    }

    // Must stay declared before session, which is built from *game: members are constructed in
    // this order and destroyed in reverse.
    std::unique_ptr<bc::DriverGame> game = makeBootGame();
    bc::DriverSession session{*game};
};

TEST_F(AdsDriverCommandsTest, SettingsReachTheSimulatedServices) {
    EXPECT_EQ(send("ads fill interstitial 2 off"), "= null");
    EXPECT_FALSE(ads().fills(bc::AdKind::Interstitial, 2));
    // Unit 1 is checked as well to show that the switch applies to one unit and not to the whole
    // kind.
    EXPECT_TRUE(ads().fills(bc::AdKind::Interstitial, 1));
    EXPECT_EQ(send("ads fill interstitial 2 on"), "= null");
    EXPECT_TRUE(ads().fills(bc::AdKind::Interstitial, 2));

    EXPECT_EQ(send("consent required"), "= null");
    EXPECT_EQ(consent().consentStatus(), bc::ConsentStatus::Required);
    EXPECT_EQ(send("consent noform"), "= null");
    EXPECT_FALSE(consent().isConsentFormAvailable());

    EXPECT_EQ(send("net off"), "= null");
    EXPECT_FALSE(net().isNetworkAvailable());
    EXPECT_EQ(send("net on"), "= null");
    EXPECT_TRUE(net().isNetworkAvailable());
}

TEST_F(AdsDriverCommandsTest, ConsentFailureKeepsTheWholeTextOfTheLine) {
    // The three blanks before the text are dropped, but the two blanks inside it must survive, as
    // the expected log line below shows.
    ASSERT_EQ(send("consent fail update   The network  is down."), "= null");
    send("load Boot");
    send("frames 1");
    bool found = false;
    for (const std::string& line : game->engine().log().all())
        found = found || line == "error: Concent Error: 1 The network  is down.";
    EXPECT_TRUE(found);
}

TEST_F(AdsDriverCommandsTest, BadLinesAreRefusedAndChangeNothing) {
    // The list covers missing words, unknown words, trailing words and numbers out of range:
    // banner units run from 0 to 2, rewarded has unit 0 only, and a delay of 0 is refused.
    const std::vector<std::string> bad{
        "ads fill",
        "ads fill poster 0 on",
        "ads fill banner 3 on",
        "ads fill rewarded 1 off",
        "ads fill banner 0 maybe",
        "ads fill banner 0 off extra",
        "ads delay 0",
        "ads delay many",
        "ads earn now",
        "ads watch",
        "consent",
        "consent maybe",
        "consent required now",
        "consent fail",
        "consent fail update",
        "consent fail later Broken.",
        "net",
        "net sideways",
    };
    // rfind with position 0 can match only at the start, so a result of 0 means the reply begins
    // with "! ".
    for (const std::string& line : bad) EXPECT_EQ(send(line).rfind("! ", 0), 0u) << line;
    // A refused line must not be half applied: "ads fill banner 0 off extra" names a valid setting
    // before the surplus word, yet banner 0 still fills.
    for (int unit = 0; unit < 3; ++unit) EXPECT_TRUE(ads().fills(bc::AdKind::Banner, unit));
    EXPECT_EQ(consent().consentStatus(), bc::ConsentStatus::NotRequired);
    EXPECT_TRUE(consent().isConsentFormAvailable());
    EXPECT_TRUE(net().isNetworkAvailable());
}

TEST_F(AdsDriverCommandsTest, EarnAndCloseNeedAnAdOnScreen) {
    EXPECT_EQ(send("ads earn"), "! ads: no interstitial or rewarded ad is on screen");
    EXPECT_EQ(send("ads close"), "! ads: no interstitial or rewarded ad is on screen");
}

TEST_F(AdsDriverCommandsTest, DelayedLoadsAnswerThatManyFramesLater) {
    ASSERT_EQ(send("ads delay 3"), "= null");
    send("load Boot");
    send("frames 2");  // the ads start in this frame's pump
    send("call MediationManager.ShowAdmobInterstial");
    EXPECT_EQ(send("ads").find("show interstitial 0"), std::string::npos) << "not loaded yet: falls through";
    // The show that found nothing ready has requested the interstitials anew, so it is these loads
    // that need the three frames.
    send("frames 3");
    // Reading the records also empties them, so the last check sees just the second show.
    send("ads");
    send("call MediationManager.ShowAdmobInterstial");
    EXPECT_EQ(send("ads"), "= [\"show interstitial 0\"]");
}

TEST(AdsDriverCommandsWithoutSimulation, RefuseInsteadOfGuessing) {
    bc::Engine engine;  // no services set
    bc::EngineCommandHandler commands(engine);
    bc::registerAdsCommands(commands);
    bc::DriverSession session{commands};
    // Covers each command family, with the bare "ads" query among them: even reading the records
    // is refused without the simulation.
    for (const char* line : {"ads", "ads earn", "consent required", "net off"}) {
        const std::string response = bc::formatResponse(session.execute(bc::InputLine{line, 1, false}).response);
        EXPECT_NE(response.find("not simulated in this run"), std::string::npos) << line << " -> " << response;
    }
}

// Every boot scenario, run the way `brindlecove drive --check` runs it.
TEST(BootScenarios, PassOnTheBootGame) {
    // The folder is found from this source path: tests/ads/AdsDriverCommandsTest.cpp gives
    // tests/scenarios. The test therefore needs the source tree in place when it runs.
    const std::filesystem::path folder = std::filesystem::path(__FILE__).parent_path().parent_path() / "scenarios";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("boot_", 0) != 0 || entry.path().extension() != ".scn") continue;
        ++files;
        std::ostringstream out;
        // The runner gets a maker instead of a game, so no state passes from one scenario file to
        // the next. Its output is printed only if the status is not 0.
        const int status = bc::runScenario(entry.path().string(), out, [] { return makeBootGame(); });
        EXPECT_EQ(status, 0) << out.str();
    }
    // Without this, an empty folder or a changed file prefix would let the test pass with nothing
    // run.
    EXPECT_GT(files, 0);
}

}  // namespace
