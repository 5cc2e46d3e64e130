// "CrazylevelScene": the level selection. The first chapter's ten level
// buttons in two rows under the container (child i is level i), the second
// chapter's five in one row under container2 (child j is stage 10 + j) with
// the line that says how to open it, the level-skip video button, the back
// button, the first-visit hint, and the progress mirror `test`.
#include <string>

#include "content/FrontEndProps.h"
#include "content/FrontEndScenes.h"
#include "content/UiKit.h"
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

constexpr int kLevels = 10;         // the first chapter's
constexpr int kSecondLevels = 5;    // the second chapter's: stages 10 to 14
constexpr int kColumns = 5;
constexpr float kButtonSide = 120;
constexpr float kButtonStep = 134;  // from one button to the next, across and down
constexpr float kBoardMargin = 20;
constexpr float kHeaderHeight = 42;  // the chapter's name above its buttons
constexpr float kBoardBottom = 10;   // below the last row
// The title sits just below the banner band and the boards under it, one
// above the other, so the second ends above the skip button.
constexpr float kTitleTop = kTopBannerBand + 4;
constexpr float kTitleHeight = 64;
constexpr float kBoardGap = 10;
constexpr float kFirstBoardTop = kTitleTop + kTitleHeight + 4;
constexpr float kFirstBoardHeight = kHeaderHeight + kButtonStep + kButtonSide + kBoardBottom;
constexpr float kBoardWidth = 2 * kBoardMargin + (kColumns - 1) * kButtonStep + kButtonSide;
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
    for (int j = 0; j < kSecondLevels; ++j)
        levels.levelIcons2.push_back(Sprite{"level_" + std::to_string(kLevels + j + 1)});
    GameObject& music = e.createObject("LevelMusic", &manager);
    auto& source = music.addComponent<AudioSource>();
    source.setClip("LevelSelectMusic");
    source.setLoop(true);
    source.setVolume(0.6f);
    source.setPlayOnAwake(true);
    levels.sManager = &source;
    return levels;
}

// Each chapter's buttons sit on a board of their own colour under the
// chapter's name, so they stand out also once the panel behind has been
// whitened. Returns the board.
GameObject& chapterBoard(Engine& e, GameObject& panel, const std::string& name, const std::string& title, float topY,
                         int rows) {
    const float height = kHeaderHeight + (rows - 1) * kButtonStep + kButtonSide + kBoardBottom;
    GameObject& board = image(e, name + "Board", panel, top({0, topY}, {kBoardWidth, height}), kBoardColour, "board").gameObject();
    label(e, name + "Title", board, topLeft({kBoardMargin, 4}, {160, 36}), title, 30, kWhite);
    return board;
}

// Button `index` of a chapter's container: it shows the stage's level number
// (the stage + 1) and is bound to setLevel with the stage.
void levelButton(Engine& e, GameObject& container, CLManager& levels, int index, int stage, Color tint) {
    const float x = kButtonStep * static_cast<float>(index % kColumns);
    const float y = kButtonStep * static_cast<float>(index / kColumns);
    const std::string number = std::to_string(stage + 1);
    Button& level = button(e, "Level" + number, container, topLeft({x, y}, {kButtonSide, kButtonSide}), "", tint,
                           "level_" + number);
    level.bind(levels, "setLevel", stage);
    label(e, "Number", level.gameObject(), bottom({0, -4}, {110, 38}), number, 32);
}

GameObject& buttonRow(Engine& e, const std::string& name, GameObject& board, int rows) {
    const Vec2 size{kBoardWidth - 2 * kBoardMargin, (rows - 1) * kButtonStep + kButtonSide};
    return node(e, name, board, topLeft({kBoardMargin, kHeaderHeight}, size));
}

void buildLevelButtons(Engine& e, GameObject& panel, CLManager& levels) {
    GameObject& first = chapterBoard(e, panel, "Chapter1", "Chapter 1", kFirstBoardTop, 2);
    GameObject& container = buttonRow(e, "LevelButtons", first, 2);
    levels.container = &container;
    for (int i = 0; i < kLevels; ++i) levelButton(e, container, levels, i, i, i < 3 ? kFirstLevelsTint : kLevelColour);

    GameObject& second = chapterBoard(e, panel, "Chapter2", "Chapter 2", kFirstBoardTop + kFirstBoardHeight + kBoardGap, 1);
    GameObject& container2 = buttonRow(e, "Chapter2Buttons", second, 1);
    levels.container2 = &container2;
    for (int j = 0; j < kSecondLevels; ++j) levelButton(e, container2, levels, j, kLevels + j, kLevelColour);
    levels.lockedLine = &label(e, "Chapter2Locked", second, topRight({-kBoardMargin, 4}, {490, 36}),
                               "Finish level 10 to open this chapter.", 26, kGold)
                             .gameObject();
}

// Needs levels.mainPanel to be set already, since it is copied here. The overlay component sits on
// the manager's object, not on the hint, so it stays active while the hint is hidden.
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
    require(levels.container2, "CLManager.container2");
    require(levels.lockedLine, "CLManager.lockedLine");
    if (levels.container->childCount() != kLevels) failMissing("CLManager.container/9");
    if (levels.container2->childCount() != kSecondLevels) failMissing("CLManager.container2/4");
}

}  // namespace

void buildCrazylevelScene(Engine& e) {
    CLManager& levels = buildManager(e);
    props::camera(e, "LevelCamera", {0, 2, -6}, {0, 1, 0});
    e.createObject("ProgressMirror").addComponent<test>();
    GameObject& root = canvas(e, "LevelCanvas");
    GameObject& panel = cover(e, "LevelPanel", root, kPanelColour, "level_background");
    levels.mainPanel = &panel;
    label(e, "Title", panel, top({0, kTitleTop}, {600, kTitleHeight}), "Select Level", 52);
    buildLevelButtons(e, panel, levels);
    button(e, "BackButton", panel, topLeft({20, 20 + kTopBannerBand}, {150, 64}), "Back", kRed).bind(levels, "BackToInApp");
    button(e, "SkipButton", panel, bottomRight({-30, -24}, {340, 80}), "Skip Level (Video)", kOrange, "video_button")
        .bind(levels, "WatchVideo");
    buildOnboarding(e, root, levels);
    e.createObject("ScreenshotKey").addComponent<TakeScreenshot>();
    checkLevels(levels);
}

}  // namespace bc
