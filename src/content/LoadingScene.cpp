/*
 * Builds the screen shown while the game scene loads, with a bar that is handed to the
 * loadingscene component, and registers it unless the name is taken.
 */
#include "content/LoadingScene.h"

#include "content/UiKit.h"
#include "frontend/loadingscene.h"
#include "platform/ui/Canvas.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace bc {

void buildLoadingScene(Engine& e) {
    GameObject& canvas = ui::canvas(e, "LoadingCanvas");
    ui::picture(canvas, Color{0.1f, 0.1f, 0.15f, 1});

    // The pivot is set to the bar's middle, so the bar is centred on the line at 85% of the canvas
    // height.
    Image& fill = ui::image(e, "LoadingBar", canvas, ui::Place({0.5f, 0.85f}, {0, 0}, {800, 32}).pivotAt({0.5f, 0.5f}),
                            Color{0.3f, 0.8f, 0.3f, 1}, "loading_bar");
    fill.setFillMethod(Image::FillMethod::Horizontal);
    // The bar starts empty; the component below holds the pointer through which it can be filled.
    fill.setFillAmount(0);

    ui::text(e, "LoadingText", canvas, ui::centre({0, 0}, {400, 60}), "Loading...");

    e.createObject("LoadingScene").addComponent<loadingscene>().loadingbarslider = &fill;
}

void registerLoadingScene(Engine& engine) {
    SceneManager& scenes = engine.scenes();
    if (!scenes.hasScene("Loading")) scenes.registerScene("Loading", buildLoadingScene);
}

}  // namespace bc
