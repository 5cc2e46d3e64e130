/*
 * Walks a consent SDK simulator through the steps a game takes: update the information, load a
 * form, show it and hear of its dismissal. Every answer waits for a pump. The fixture's helpers
 * turn each answer into one line in `answers`, and load() also keeps the form that show() uses, so
 * show() needs a load that has been pumped and has succeeded. The tests then break single steps,
 * take the form away, or let a form outlive its SDK.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/SimulatedConsentSdk.h"

namespace bc {
namespace {

using Step = SimulatedConsentSdk::Step;

// Answers as the game would see them: "updated", "updated error TEXT",
// "loaded", "load error TEXT", "dismissed", "dismissed error TEXT".
class SimulatedConsentSdkTest : public ::testing::Test {
protected:
    // Static, so that the lambda in the failing-step test can call it without capturing the
    // fixture. A failed load reads "loaded error TEXT", because the error text is added to the
    // same word that reports success.
    static std::string describe(const std::string& what, const std::optional<ConsentError>& error) {
        return error ? what + " error " + error->toString() : what;
    }
    void update() {
        sdk.requestConsentInfoUpdate(ConsentRequest{}, [this](const std::optional<ConsentError>& error) {
            answers.push_back(describe("updated", error));
        });
    }
    void load() {
        sdk.loadConsentForm([this](std::shared_ptr<ConsentForm> loaded, const std::optional<ConsentError>& error) {
            // The two sides are equal only when exactly one of form and error is present, so one
            // comparison covers both wrong cases.
            EXPECT_EQ(loaded == nullptr, error.has_value()) << "a form or an error, never both or neither";
            // A failed load stores null here and so replaces any form kept from an earlier load.
            form = std::move(loaded);
            answers.push_back(describe("loaded", error));
        });
    }
    void show() {
        // Uses the form without checking it, so a test has to make sure that a load succeeded
        // first.
        form->show([this](const std::optional<ConsentError>& error) { answers.push_back(describe("dismissed", error)); });
    }
    std::vector<std::string> take() {
        std::vector<std::string> taken;
        taken.swap(answers);
        return taken;
    }

    SimulatedConsentSdk sdk;
    std::shared_ptr<ConsentForm> form;
    std::vector<std::string> answers;
};

using Lines = std::vector<std::string>;

TEST_F(SimulatedConsentSdkTest, EachRequestAnswersOnThePumpAfterIt) {
    update();
    EXPECT_TRUE(answers.empty());
    sdk.pump();
    EXPECT_EQ(take(), Lines{"updated"});

    load();
    EXPECT_TRUE(answers.empty());
    sdk.pump();
    EXPECT_EQ(take(), Lines{"loaded"});
    ASSERT_TRUE(form);

    show();
    // The form counts as showing from the call itself, before any pump. With automatic dismissal,
    // which is on by default, the next pump both reports the dismissal and takes the form down.
    EXPECT_TRUE(sdk.isFormShowing());
    EXPECT_TRUE(answers.empty());
    sdk.pump();
    EXPECT_EQ(take(), Lines{"dismissed"});
    EXPECT_FALSE(sdk.isFormShowing());
}

TEST_F(SimulatedConsentSdkTest, WithoutAutoDismissAShownFormWaitsForThePlayer) {
    sdk.setAutoDismiss(false);
    EXPECT_FALSE(sdk.dismissForm()) << "nothing on screen to dismiss";
    load();
    sdk.pump();
    ASSERT_EQ(take(), Lines{"loaded"});
    // The failure is set after the form was loaded and still applies, and its text reaches the
    // callback only once the player has closed the form.
    sdk.fail(Step::Dismiss, "closed badly");
    show();
    for (int i = 0; i < 5; ++i) sdk.pump();
    EXPECT_TRUE(answers.empty()) << "the form stays until the player closes it";
    EXPECT_TRUE(sdk.isFormShowing());

    ASSERT_TRUE(sdk.dismissForm());
    EXPECT_TRUE(sdk.isFormShowing()) << "the dismissal is raised on the next pump";
    EXPECT_TRUE(answers.empty());
    sdk.pump();
    EXPECT_EQ(take(), Lines{"dismissed error closed badly"});
    EXPECT_FALSE(sdk.isFormShowing());
    EXPECT_FALSE(sdk.dismissForm()) << "a form is dismissed once";
}

TEST_F(SimulatedConsentSdkTest, ReportsTheStatusSetAndNotRequiredByDefault) {
    EXPECT_EQ(sdk.consentStatus(), ConsentStatus::NotRequired);
    EXPECT_TRUE(sdk.isConsentFormAvailable());
    sdk.setStatus(ConsentStatus::Required);
    update();
    sdk.pump();
    load();
    sdk.pump();
    show();
    sdk.pump();
    EXPECT_EQ(sdk.consentStatus(), ConsentStatus::Required) << "a dismissal leaves the status as set";
}

TEST_F(SimulatedConsentSdkTest, WithoutAFormLoadingOneFails) {
    sdk.setNoForm();
    update();
    sdk.pump();
    EXPECT_EQ(take(), Lines{"updated"});
    EXPECT_FALSE(sdk.isConsentFormAvailable());
    load();
    sdk.pump();
    ASSERT_EQ(answers.size(), 1u);
    // Only the start is compared, since the rest is the simulator's own wording and not a text the
    // test has set.
    EXPECT_TRUE(answers[0].starts_with("loaded error ")) << answers[0];
    EXPECT_FALSE(form);
}

TEST_F(SimulatedConsentSdkTest, FailingStepAnswersWithItsTextAndTheOthersSucceed) {
    struct Case {
        Step step;
        Lines expected;
    };
    // The list for a failing load is one line shorter: without a form nothing can be shown, so no
    // dismissal follows.
    const Case cases[] = {
        {Step::Update, {"updated error Network down", "loaded", "dismissed"}},
        {Step::Load, {"updated", "loaded error Network down"}},
        {Step::Dismiss, {"updated", "loaded", "dismissed error Network down"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        SimulatedConsentSdk fresh;
        fresh.fail(c.step, "Network down");
        Lines seen;
        auto note = [&seen](const std::string& what, const std::optional<ConsentError>& error) {
            seen.push_back(describe(what, error));
        };
        std::shared_ptr<ConsentForm> loaded;
        fresh.requestConsentInfoUpdate({}, [&](const auto& error) { note("updated", error); });
        fresh.pump();
        fresh.loadConsentForm([&](std::shared_ptr<ConsentForm> f, const auto& error) {
            loaded = std::move(f);
            note("loaded", error);
        });
        fresh.pump();
        // Skipped when the load failed; the pump after it then has nothing to answer.
        if (loaded) loaded->show([&](const auto& error) { note("dismissed", error); });
        fresh.pump();
        EXPECT_EQ(seen, c.expected);
    }
}

TEST_F(SimulatedConsentSdkTest, ClearedFailureSucceedsAgain) {
    sdk.fail(Step::Update, "offline");
    sdk.clearFailure(Step::Update);
    update();
    sdk.pump();
    EXPECT_EQ(take(), Lines{"updated"});
}

TEST_F(SimulatedConsentSdkTest, KeepsTheRequestOfTheLatestUpdate) {
    EXPECT_FALSE(sdk.lastRequest());
    ConsentRequest request;
    request.debugGeography = DebugGeography::Eea;
    request.testDeviceHashedIds = {"0123456789ABCDEF0123456789ABCDEF"};
    // Passing no callback is allowed: the request is still kept, and the pump must cope with
    // having nobody to tell.
    sdk.requestConsentInfoUpdate(request, nullptr);
    sdk.pump();
    ASSERT_TRUE(sdk.lastRequest());
    EXPECT_EQ(sdk.lastRequest()->debugGeography, DebugGeography::Eea);
    // The test never touched this field, so it has to come back with its default.
    EXPECT_FALSE(sdk.lastRequest()->tagForUnderAgeOfConsent);
    EXPECT_EQ(sdk.lastRequest()->testDeviceHashedIds, request.testDeviceHashedIds);
}

TEST(SimulatedConsentSdkLifetime, FormHeldPastTheSdkGoesQuiet) {
    std::shared_ptr<ConsentForm> form;
    bool dismissed = false;
    {
        SimulatedConsentSdk sdk;
        sdk.loadConsentForm([&form](std::shared_ptr<ConsentForm> f, const auto&) { form = std::move(f); });
        sdk.pump();
        ASSERT_TRUE(form);
        // This dismissal is still queued when the block ends and must vanish with the SDK. The
        // show() after the block checks the other case, a form used when its SDK is already gone;
        // the one flag catches both.
        form->show([&dismissed](const auto&) { dismissed = true; });
    }
    form->show([&dismissed](const auto&) { dismissed = true; });
    EXPECT_FALSE(dismissed);
}

TEST(ConsentNames, DriverNamesParse) {
    EXPECT_EQ(consentStatusFromName("unknown"), ConsentStatus::Unknown);
    EXPECT_EQ(consentStatusFromName("notrequired"), ConsentStatus::NotRequired);
    EXPECT_EQ(consentStatusFromName("required"), ConsentStatus::Required);
    EXPECT_EQ(consentStatusFromName("obtained"), ConsentStatus::Obtained);
    EXPECT_FALSE(consentStatusFromName("Required"));
    // Pins the number behind the name, so reordering the enum cannot change it unnoticed.
    EXPECT_EQ(static_cast<int>(ConsentStatus::Obtained), 3);
    EXPECT_EQ(SimulatedConsentSdk::stepFromName("dismiss"), Step::Dismiss);
    // The steps are update, load and dismiss; showing a form is not a step that can be made to
    // fail, so its name is refused.
    EXPECT_FALSE(SimulatedConsentSdk::stepFromName("show"));
}

}  // namespace
}  // namespace bc
