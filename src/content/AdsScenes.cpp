#include "content/AdsScenes.h"

#include "ads/ManageConsent.h"
#include "ads/MediationManager.h"
#include "content/LoadingScene.h"
#include "content/UiKit.h"
#include "frontend/InternetChecker.h"
#include "frontend/StartGame.h"
#include "frontend/TestScript.h"
#include "platform/ui/Canvas.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace bc {

namespace {

// Above every screen of the game, so it covers whatever is open.
constexpr int kConnectionPanelSortOrder = 1000;

GameObject& buildConnectionPanel(Engine& e, GameObject& parent) {
    GameObject& panel = ui::canvas(e, "ConnectionProblemPanel", kConnectionPanelSortOrder, &parent, false);
    // At 0.85 opacity the black backdrop still lets a little of the covered screen show through.
    ui::picture(panel, Color{0, 0, 0, 0.85f}, "panel");
    ui::label(e, "ConnectionProblemText", panel, ui::centre({0, 0}, {900, 160}),
              "No internet connection. Please check your connection and try again.", 36, ui::kWhite);
    return panel;
}

void buildInternetCheck(Engine& e) {
    GameObject& checker = e.createObject("InternetChecker");
    InternetChecker& component = checker.addComponent<InternetChecker>();
    // The panel is built as a child of the checker, so the pointer kept here refers to an object
    // in the checker's own hierarchy.
    component.connectionPanel = &buildConnectionPanel(e, checker);
    e.createObject("InternetStatusLog").addComponent<TestScript>();
}

}  // namespace

void buildBootScene(Engine& e) {
    e.createObject("ManageConsent").addComponent<ManageConsent>();
    e.createObject("MediationManager").addComponent<MediationManager>();
    buildInternetCheck(e);
    e.createObject("StartGame").addComponent<StartGame>();
}

void buildMainMenuPlaceholder(Engine& e) {
    GameObject& canvas = ui::canvas(e, "MainMenuPlaceholder");
    ui::text(e, "MainMenuPlaceholderText", canvas, ui::centre({0, 0}, {900, 120}), "Main menu placeholder");
}

void registerAdsScenes(Engine& engine) {
    SceneManager& scenes = engine.scenes();
    scenes.registerScene(kBootSceneName, buildBootScene);
    // A menu registered earlier under this name is kept; the placeholder fills the name only while
    // it is free.
    if (!scenes.hasScene("MainMenu")) scenes.registerScene("MainMenu", buildMainMenuPlaceholder);
    registerLoadingScene(engine);
}

}  // namespace bc
