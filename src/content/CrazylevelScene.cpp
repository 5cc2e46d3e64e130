// "CrazylevelScene": the level selection. Ten level buttons in two rows
// under the container (child i is level i), the level-skip video button,
// the back button, the first-visit hint, and the progress mirror `test`.
#include <string>

#include "content/FrontEndProps.h"
#include "content/FrontEndScenes.h"
#include "content/FrontEndUi.h"
#include "frontend/CLManager.h"
#include "frontend/OnBoardCr.h"
#include "frontend/TakeScreenshot.h"
#include "frontend/test.h"
#include "platform/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"

namespace bc {

namespace {

using namespace ui;

constexpr int kLevels = 10;
constexpr int kColumns = 5;
// The first three buttons' own tint, until the hint has been dismissed once.
constexpr Color kFirstLevelsTint{0.98f, 0.85f, 0.55f, 1};
constexpr Color kPanelColour{0.55f, 0.78f, 0.97f, 1};
constexpr Color kBoardColour{0.2f, 0.36f, 0.62f, 1};
constexpr Color kLevelColour{0.86f, 0.91f, 1.0f, 1};

CLManager& buildManager(Engine& e) {
    GameObject& manager = e.createObject("LevelManager");
    manager.addComponent<AudioSource>();  // the click sound
    auto& levels = manager.addComponent<CLManager>();
    levels.sound_touch = "ButtonClick";
    levels.lockImage = Sprite{"lock"};
    for (int i = 0; i < kLevels; ++i) levels.levelIcons.push_back(Sprite{"level_" + std::to_string(i + 1)});
    GameObject& music = e.createObject("LevelMusic", &manager);
    auto& source = music.addComponent<AudioSource>();
    source.setClip("LevelSelectMusic");
    source.setLoop(true);
    source.setVolume(0.6f);
    source.setPlayOnAwake(true);
    levels.sManager = &source;
    return levels;
}

// The buttons sit on a board of their own colour, so they stand out also
// once the panel behind has been whitened.
void buildLevelButtons(Engine& e, GameObject& panel, CLManager& levels) {
    GameObject& board = image(e, "LevelBoard", panel, centre({0, 10}, {1060, 450}), kBoardColour, "board").gameObject();
    GameObject& container = node(e, "LevelButtons", board, centre({0, 0}, {1000, 400}));
    levels.container = &container;
    for (int i = 0; i < kLevels; ++i) {
        const float x = 15.0f + 200.0f * static_cast<float>(i % kColumns);
        const float y = 15.0f + 200.0f * static_cast<float>(i / kColumns);
        const Color tint = i < 3 ? kFirstLevelsTint : kLevelColour;
        Button& level = button(e, "Level" + std::to_string(i + 1), container, topLeft({x, y}, {170, 170}), "", tint,
                               "level_" + std::to_string(i + 1));
        level.bind(levels, "setLevel", i);
        label(e, "Number", level.gameObject(), bottom({0, -8}, {150, 44}), std::to_string(i + 1), 36);
    }
}

void buildOnboarding(Engine& e, GameObject& canvas, CLManager& levels) {
    auto& overlay = levels.gameObject().addComponent<OnBoardCr>();
    overlay.mainPanel = levels.mainPanel;
    GameObject& hint = modal(e, "OnBoardCR", canvas, {640, 340}, "Levels");
    label(e, "Hint", cardOf(hint), centre({0, -20}, {580, 120}),
          "Finish a level to open the next one, or watch a video to skip ahead.", 28);
    button(e, "GotItButton", cardOf(hint), bottom({0, -26}, {220, 76}), "Got it", kGreen).bind(overlay, "OnBoardingCroff");
    hint.setActive(false);
    overlay.onBoard = &hint;
}

void checkLevels(const CLManager& levels) {
    require(levels.mainPanel, "CLManager.mainPanel");
    require(levels.container, "CLManager.container");
    require(levels.sManager, "CLManager.sManager");
    if (levels.container->childCount() != kLevels) failMissing("CLManager.container/9");
}

}  // namespace

void buildCrazylevelScene(Engine& e) {
    CLManager& levels = buildManager(e);
    props::camera(e, "LevelCamera", {0, 2, -6}, {0, 1, 0});
    e.createObject("ProgressMirror").addComponent<test>();
    GameObject& root = canvas(e, "LevelCanvas");
    GameObject& panel = cover(e, "LevelPanel", root, kPanelColour, "level_background");
    levels.mainPanel = &panel;
    label(e, "Title", panel, top({0, 24 + kTopBannerBand}, {600, 70}), "Select Level", 52);
    buildLevelButtons(e, panel, levels);
    button(e, "BackButton", panel, topLeft({20, 20 + kTopBannerBand}, {150, 64}), "Back", kRed).bind(levels, "BackToInApp");
    button(e, "SkipButton", panel, bottomRight({-30, -24}, {340, 80}), "Skip Level (Video)", kOrange, "video_button")
        .bind(levels, "WatchVideo");
    buildOnboarding(e, root, levels);
    e.createObject("ScreenshotKey").addComponent<TakeScreenshot>();
    checkLevels(levels);
}

}  // namespace bc
