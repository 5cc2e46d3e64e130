#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/services/SimulatedAdsSdk.h"
#include "platform/services/SimulatedConsentSdk.h"

namespace bc {
namespace {

// The SDKs answer only when pumped; registered as services, the engine must
// pump them once per frame, so an answer asked for in one frame arrives at
// the start of the next.
TEST(EngineServicePump, RegisteredSdksAnswerInTheFrameAfterTheRequest) {
    Engine engine;
    auto ads = std::make_shared<SimulatedAdsSdk>();
    auto consent = std::make_shared<SimulatedConsentSdk>();
    engine.setService<AdsSdk>(ads);
    engine.setService<ConsentSdk>(consent);
    ASSERT_EQ(engine.service<AdsSdk>(), ads.get());

    std::vector<std::string> heard;
    auto ad = engine.service<AdsSdk>()->createInterstitial(0, "id");
    ad->onAdLoaded.add([&heard] { heard.push_back("ad loaded"); });
    ad->load(AdRequest{});
    engine.service<ConsentSdk>()->requestConsentInfoUpdate(
        {}, [&heard](const std::optional<ConsentError>&) { heard.push_back("consent updated"); });
    EXPECT_TRUE(heard.empty());

    engine.step();
    EXPECT_EQ(heard, (std::vector<std::string>{"ad loaded", "consent updated"}));
    engine.step();
    EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
}  // namespace bc
