#include "content/LoadingScene.h"

#include "frontend/loadingscene.h"
#include "platform/ui/Canvas.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace bc {

void buildLoadingScene(Engine& e) {
    GameObject& canvas = e.createObject("LoadingCanvas");
    canvas.addComponent<Canvas>();
    canvas.addComponent<UiRect>().stretchToParent();
    canvas.addComponent<Image>().setColor(Color{0.1f, 0.1f, 0.15f, 1});

    GameObject& bar = e.createObject("LoadingBar", &canvas);
    UiRect& rect = bar.addComponent<UiRect>();
    rect.setAnchor(Vec2{0.5f, 0.85f});
    rect.setSize(Vec2{800, 32});
    Image& fill = bar.addComponent<Image>();
    fill.setSprite(Sprite{"loading_bar"});
    fill.setColor(Color{0.3f, 0.8f, 0.3f, 1});
    fill.setFillMethod(Image::FillMethod::Horizontal);
    fill.setFillAmount(0);

    GameObject& label = e.createObject("LoadingText", &canvas);
    label.addComponent<UiRect>().setSize(Vec2{400, 60});
    label.addComponent<Text>().setText("Loading...");

    e.createObject("LoadingScene").addComponent<loadingscene>().loadingbarslider = &fill;
}

void registerLoadingScene(Engine& engine) {
    SceneManager& scenes = engine.scenes();
    if (!scenes.hasScene("Loading")) scenes.registerScene("Loading", buildLoadingScene);
}

}  // namespace bc
