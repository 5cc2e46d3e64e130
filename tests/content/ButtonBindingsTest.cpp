// Every button of the game scene calls the operation its panel offers, and
// the pick-up buttons are bound by the stage being loaded.
#include "GameSceneFixture.h"
#include "platform/OperationBinding.h"
#include "platform/ui/Toggle.h"

namespace content_test {
namespace {

// What a button runs, "Class.Operation on Object".
std::string callOf(const bc::Button& b) {
    // The guard comes first because front() needs at least one binding. An unbound button yields
    // "(nothing)", so a comparison fails with readable text.
    if (!b.isBound()) return "(nothing)";
    const bc::Component* target = b.bindings().front().target();
    // Only the first binding's object is named. A target that no longer exists reads "(gone)"
    // instead of being dereferenced.
    return b.onClick() + " on " + (target ? target->gameObject().name() : "(gone)");
}

class ButtonBindings : public GameSceneTest {
protected:
    // May be called several times in one test, each call building the scene again. A failed ASSERT
    // in here returns from this helper only, so the calling test still runs its next lines.
    void load(int stage) {
        // Set before the scene loads, since the bindings under test depend on the stage in force
        // while it is built.
        engine.settings().setInt("Quest", stage);
        engine.scenes().registerScene("MainScene", [](bc::Engine& e) { bc::content::MainSceneBuilder(e).build(); });
        ASSERT_TRUE(engine.loadSceneNow("MainScene")) << lastLog();
    }
    // Looks the button up by name. This member hides the free function of the same name, hence the
    // qualified call below. A missing button becomes a text naming it, so the row fails without
    // stopping the others.
    std::string callOf(const std::string& name) {
        bc::Button* b = button(name);
        return b ? content_test::callOf(*b) : "(no button " + name + ")";
    }
};

TEST_F(ButtonBindings, PanelButtonsCallTheirOperations) {
    load(3);
    const std::pair<const char*, const char*> rows[] = {
        {"instruction OK", "GameManager.StartOk"},
        {"Infobtn", "GameManager.InfoFunction"},
        {"info OK", "GameManager.infoOk"},
        {"pausebutton", "GameManager.PauseMenue"},
        {"recentre", "GameManager.FCameOnOf"},
        {"pause resume", "GameManager.Resume"},
        {"pause restart", "GameManager.ReStart"},
        {"pause home", "GameManager.Home"},
        {"rewardBtn", "GameManager.Play_ButtonClickSound"},
        {"success next", "GameManager.nextLevel"},
        {"success restart", "GameManager.ReStart"},
        {"success home", "GameManager.Home"},
        {"success shop", "GameManager.InApp"},
        {"final home", "GameManager.HomeSuccess"},
        {"fail restart", "GameManager.ReStart"},
        {"fail home", "GameManager.Home"},
        {"rate close", "GameManager.HideRateus"},
        {"CutSceneSkip", "GameManager.SkipStartCutScene"},
        {"SkipDialogueBtn", "GameManager.skip"},
        {"sitCarbtn", "GameManager.sitInTheCar"},
        {"leavCarbtn", "GameManager.LeavTheCar"},
        {"car 0", "GameManager.SelectCar(0)"},
        {"car 1", "GameManager.SelectCar(1)"},
        {"buy car", "GameManager.BuyOtherCar"},
        {"drive own car", "GameManager.sitInTheCar"},
        {"discubtn", "GameManager.TalkForHouse"},
        {"Callbtn", "GameManager.callDealear"},
        {"takeTeaCupbtn", "GameManager.bringTeaCup"},
        {"passTeaCupbtn", "GameManager.PassTeaCup"},
        {"cLbtn", "GameManager.collecLagaue"},
        {"sitInLiftbtn", "GameManager.sitOnTheLift"},
    };
    // The table leaves out the object because it is the same for each row: "car 1" must read
    // "GameManager.SelectCar(1) on GameManager".
    for (auto [name, operation] : rows) EXPECT_EQ(callOf(name), std::string(operation) + " on GameManager") << name;
    // From here the class or the object differs from the table's, so the full text is spelled out.
    EXPECT_EQ(callOf("tutorial next 1"), "Tutorials.tutorialOk on GameManager");
    EXPECT_EQ(callOf("star 4"), "RateUsStarManager.OnClicked(4) on RateusCanvas");
    EXPECT_EQ(callOf("rate button"), "RateUsStarManager.Rateus on RateusCanvas");
    EXPECT_EQ(callOf("write button"), "RateUsStarManager.SendEmail on RateusCanvas");
    // Held to run, let go to walk; its click sound too.
    auto* run = object("run button")->getComponent<bc::Toggle>();
    // One string holds both operations, so their order and the comma count too. The objects they
    // run on are not compared.
    EXPECT_EQ(run->onValueChanged(), "GameManager.RumMe, GameManager.Running");
}

TEST_F(ButtonBindings, PickUpButtonsCallThePartnerInStagesFiveAndFourteen) {
    // Stage 3 is the ordinary case. Stage 5 changes both pick buttons but not the animation one;
    // stage 14 does the reverse.
    const struct {
        int stage;
        const char* pick0;
        const char* pick1;
        const char* anim0;
    } rows[] = {
        {3, "PickObject.PickObjects on rp_lunara_animated_003_idling", "PickObject.PickObjects on ManANew",
         "PickObject.PickAnimationObject on rp_lunara_animated_003_idling"},
        {5, "OnTriggerotherObject.PickObject on HusbandPair0", "OnTriggerotherObject.PickObject on WifePair1",
         "PickObject.PickAnimationObject on rp_lunara_animated_003_idling"},
        {14, "PickObject.PickObjects on rp_lunara_animated_003_idling", "PickObject.PickObjects on ManANew",
         "OnTriggerotherObject.PickAnimationObject on HusbandPair0"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE("stage " + std::to_string(r.stage));
        // All rows share one engine, so stage 14 also shows that stage 5's pick bindings do not
        // linger.
        load(r.stage);
        EXPECT_EQ(callOf("PickBtn"), r.pick0);
        EXPECT_EQ(callOf("PickBtn1"), r.pick1);
        EXPECT_EQ(callOf("PickAnimBtn"), r.anim0);
        // Not in the table because it is the same in all three stages.
        EXPECT_EQ(callOf("Pick_Button of pair 1"), "PickObject.Pick on ManANew");
    }
}

}  // namespace
}  // namespace content_test
