#include "content/AdsScenes.h"

#include "ads/ManageConsent.h"
#include "ads/MediationManager.h"
#include "content/LoadingScene.h"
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
    GameObject& panel = e.createObject("ConnectionProblemPanel", &parent);
    panel.addComponent<Canvas>().setSortOrder(kConnectionPanelSortOrder);
    panel.addComponent<UiRect>().stretchToParent();
    Image& shade = panel.addComponent<Image>();
    shade.setSprite(Sprite{"panel"});
    shade.setColor(Color{0, 0, 0, 0.85f});

    GameObject& message = e.createObject("ConnectionProblemText", &panel);
    UiRect& rect = message.addComponent<UiRect>();
    rect.setSize(Vec2{900, 160});
    Text& text = message.addComponent<Text>();
    text.setText("No internet connection. Please check your connection and try again.");
    text.setFontSize(36);
    text.setColor(Color{1, 1, 1, 1});
    panel.setActive(false);
    return panel;
}

void buildInternetCheck(Engine& e) {
    GameObject& checker = e.createObject("InternetChecker");
    InternetChecker& component = checker.addComponent<InternetChecker>();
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
    GameObject& canvas = e.createObject("MainMenuPlaceholder");
    canvas.addComponent<Canvas>();
    GameObject& label = e.createObject("MainMenuPlaceholderText", &canvas);
    label.addComponent<UiRect>().setSize(Vec2{900, 120});
    label.addComponent<Text>().setText("Main menu placeholder");
}

void registerAdsScenes(Engine& engine) {
    SceneManager& scenes = engine.scenes();
    scenes.registerScene(kBootSceneName, buildBootScene);
    if (!scenes.hasScene("MainMenu")) scenes.registerScene("MainMenu", buildMainMenuPlaceholder);
    registerLoadingScene(engine);
}

}  // namespace bc
