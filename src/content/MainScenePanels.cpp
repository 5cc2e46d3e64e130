// The panels over the game view, each button bound to the operation it
// calls: the instruction and info panels, the tutorial pages and the
// in-stage tutorial, the success panel, the two chapters' final panels,
// the failure, pause and rate-us panels, the dialogue panel with its skip
// buttons, and the two fade images. Draw order: HUD, then the fades, then
// the dialogue (so a page press works during a fade), then the panels,
// which catch touches.
#include "content/MainSceneBuilder.h"
#include "content/UiKit.h"
#include "director/GameManager.h"
#include "director/SuccessCoins.h"
#include "director/Tutorials.h"
#include "frontend/RateUsStarManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "story/CustomCutScene.h"

namespace bc::content {

namespace {

constexpr Color kDim{0, 0, 0, 0.6f};
// Clear of the medium-rectangle ad the panels bring (300 wide in the top
// left corner), nearly centred.
constexpr ScreenRect kBoardRect{330, 150, 700, 420};

// buildTutorials reads these with a fixed loop bound of 3, so adding or removing a page means
// changing that bound too.
const char* const kTutorialPages[] = {
    "Your family needs a new home. The story goes on goal by goal.",
    "Walk with the joystick. The light column, the minimap and the arrows show the next goal.",
    "Buttons appear when there is something to do. Finish before the timer runs out.",
};

const char* const kSecondChapterClosing =
    "The shopping is done, the boxes are unpacked and the family photo hangs on the wall. "
    "Thank you for playing!";

// Paired with the fixed bound of 4 in buildTutorials; the two must change together.
const char* const kInStageTutorialPages[] = {
    "Move the joystick to walk.",
    "Hold RUN to run.",
    "Walk into the light column.",
    "Watch the timer. Good luck!",
};

}  // namespace

void MainSceneBuilder::buildPanels() {
    buildFades(ui::canvas(e_, "fades", 10));
    buildDialogue(ui::canvas(e_, "dialogue", 20));
    GameObject& panels = ui::canvas(e_, "panels", 30);
    nameObject(-1, "panels", panels);
    buildInstructionAndInfo(panels);
    buildTutorials(panels);
    buildOutcomePanels(panels);
    buildPausePanel(panels);
    buildRateUs(panels);
}

void MainSceneBuilder::buildInstructionAndInfo(GameObject& canvas) {
    GameObject& instruction = ui::panel(e_, "instructionPopUp", canvas, kScreen, kDim, false);
    GameObject& board = ui::panel(e_, "instruction board", instruction, kBoardRect, kBoard);
    ui::text(e_, "instruction title", board, {0, 20, 700, 50}, "Your task", 34);
    d_->inst_Text = &ui::text(e_, "inst_Text", board, {40, 90, 620, 200}, "", 26);
    bindDirector(ui::panelButton(e_, "instruction OK", board, {275, 320, 150, 70}, "OK"), "StartOk");
    d_->instructionPopUp = &instruction;

    GameObject& info = ui::panel(e_, "infoPopUp", canvas, kScreen, kDim, false);
    GameObject& infoBoard = ui::panel(e_, "info board", info, kBoardRect, kBoard);
    d_->Info_Text = &ui::text(e_, "Info_Text", infoBoard, {40, 90, 620, 200}, "", 26);
    bindDirector(ui::panelButton(e_, "info OK", infoBoard, {275, 320, 150, 70}, "OK"), "infoOk");
    d_->infoPopUp = &info;
}

// Stage 0's tutorial pages (the panel's children are the pages, each with
// its own next button) and the in-stage tutorial, which no button opens.
void MainSceneBuilder::buildTutorials(GameObject& canvas) {
    auto& pages = *own_->getComponent<Tutorials>();
    GameObject& panel = ui::panel(e_, "tutorial pages", canvas, kBoardRect, kBoard, false);
    pages.tutorialPanel = panel.getComponent<Image>();
    for (int i = 0; i < 3; ++i) {
        GameObject& page = ui::panel(e_, "tutorial page " + std::to_string(i), panel, {0, 0, 700, 420}, kBoard, false);
        ui::text(e_, "tutorial page text " + std::to_string(i), page, {40, 60, 620, 220}, kTutorialPages[i], 28);
        bindCall(ui::panelButton(e_, "tutorial next " + std::to_string(i), page, {275, 320, 150, 70}, "Next"), *own_, "Tutorials",
                 "tutorialOk");
    }
    GameObject& inStage = ui::panel(e_, "toturial", canvas, kScreen, kDim, false);
    for (int i = 0; i < 4; ++i) {
        GameObject& page = ui::panel(e_, "toturial page " + std::to_string(i), inStage, kBoardRect, kBoard, false);
        ui::text(e_, "toturial page text " + std::to_string(i), page, {40, 60, 620, 220}, kInStageTutorialPages[i], 28);
    }
    d_->toturial = &inStage;

    // Right of the subtitles and below the dialogue's Next button, clear of both.
    Button& skip = ui::panelButton(e_, "CutSceneSkip", canvas, {1150, 656, 110, 54}, "Skip", false);
    bindDirector(skip, "SkipStartCutScene");
    d_->CutSceneSkip = &skip.gameObject();

    // The caption of stage 0's scripted cut and of the child's talk.
    GameObject& caption = ui::panel(e_, "cut caption", canvas, {240, 560, 800, 110}, {0, 0, 0, 0.7f}, false);
    ui::text(e_, "cut caption text", caption, {20, 10, 760, 90}, "The ball is on the road! Go and tell Mom.", 28)
        .setColor({1, 1, 1, 1});
    own_->getComponent<CustomCutScene>()->TextPanel = &caption;
}

void MainSceneBuilder::buildOutcomePanels(GameObject& canvas) {
    GameObject& success = ui::panel(e_, "game_Success", canvas, kScreen, kDim, false);
    GameObject& board = ui::panel(e_, "success board", success, kBoardRect, kBoard);
    ui::text(e_, "success title", board, {0, 20, 700, 60}, "Level complete!", 40);
    Button& reward = ui::panelButton(e_, "rewardBtn", board, {270, 100, 160, 120}, "");
    bindDirector(reward, "Play_ButtonClickSound");  // a badge: pressable when an item was unlocked
    d_->rewardBtn = &reward.gameObject();
    // Under the reward badge: the coins this stage gave, counted from the panels' canvas.
    auto& coins = canvas.addComponent<SuccessCoins>();
    coins.director = d_;
    coins.label = &ui::text(e_, "success coins", board, {0, 235, 700, 60}, "", 34);
    coins.label->setColor({0.85f, 0.55f, 0.0f, 1});
    bindDirector(ui::panelButton(e_, "success next", board, {40, 320, 140, 70}, "Next"), "nextLevel");
    bindDirector(ui::panelButton(e_, "success restart", board, {200, 320, 140, 70}, "Restart"), "ReStart");
    bindDirector(ui::panelButton(e_, "success home", board, {360, 320, 140, 70}, "Home"), "Home");
    bindDirector(ui::panelButton(e_, "success shop", board, {520, 320, 140, 70}, "Shop"), "InApp");
    d_->game_Success = &success;

    GameObject& last = ui::panel(e_, "game_Success_Last", canvas, kScreen, kDim, false);
    GameObject& lastBoard = ui::panel(e_, "final board", last, kBoardRect, kBoard);
    ui::text(e_, "final title", lastBoard, {40, 60, 620, 160}, "Your family has a new home!", 40);
    bindDirector(ui::panelButton(e_, "final home", lastBoard, {275, 320, 150, 70}, "Home"), "HomeSuccess");
    d_->game_Success_Last = &last;

    GameObject& chapterEnd = ui::panel(e_, "game_Success_Last2", canvas, kScreen, kDim, false);
    GameObject& chapterEndBoard = ui::panel(e_, "final board 2", chapterEnd, kBoardRect, kBoard);
    ui::text(e_, "final title 2", chapterEndBoard, {40, 40, 620, 60}, "Home, sweet home!", 40);
    ui::text(e_, "closing text", chapterEndBoard, {40, 120, 620, 170}, kSecondChapterClosing, 28);
    bindDirector(ui::panelButton(e_, "final home 2", chapterEndBoard, {275, 320, 150, 70}, "Home"), "HomeSuccess");
    d_->game_Success_Last2 = &chapterEnd;

    GameObject& fail = ui::panel(e_, "game_fail", canvas, kScreen, kDim, false);
    GameObject& failBoard = ui::panel(e_, "fail board", fail, kBoardRect, kBoard);
    ui::text(e_, "fail title", failBoard, {0, 60, 700, 100}, "Time is up!", 40);
    bindDirector(ui::panelButton(e_, "fail restart", failBoard, {180, 320, 150, 70}, "Restart"), "ReStart");
    bindDirector(ui::panelButton(e_, "fail home", failBoard, {370, 320, 150, 70}, "Home"), "Home");
    d_->game_fail = &fail;
}

void MainSceneBuilder::buildPausePanel(GameObject& canvas) {
    GameObject& pause = ui::panel(e_, "pause", canvas, kScreen, kDim, false);
    GameObject& board = ui::panel(e_, "pause board", pause, kBoardRect, kBoard);
    ui::text(e_, "pause title", board, {0, 20, 700, 60}, "Paused", 40);
    bindDirector(ui::panelButton(e_, "pause resume", board, {275, 110, 150, 70}, "Resume"), "Resume");
    bindDirector(ui::panelButton(e_, "pause restart", board, {275, 200, 150, 70}, "Restart"), "ReStart");
    bindDirector(ui::panelButton(e_, "pause home", board, {275, 290, 150, 70}, "Home"), "Home");
    d_->pause = &pause;
}

// The rate-us panel carries its own star script: five stars, the store
// button and the mail button (one of the two shows, by the rating).
void MainSceneBuilder::buildRateUs(GameObject& canvas) {
    GameObject& rate = ui::panel(e_, "RateusCanvas", canvas, kScreen, kDim, false);
    GameObject& board = ui::panel(e_, "rate board", rate, kBoardRect, kBoard);
    ui::text(e_, "rate title", board, {0, 20, 700, 60}, "Do you like the game?", 34);
    bindDirector(ui::panelButton(e_, "rate close", board, {630, 10, 60, 60}, "X"), "HideRateus");
    auto& stars = rate.addComponent<RateUsStarManager>();
    for (int i = 0; i < 5; ++i) {
        Button& star = ui::panelButton(e_, "star " + std::to_string(i), board, {125.0f + 95 * i, 110, 80, 80}, "");
        star.bind(stars, "OnClicked", i);
        stars.stars.push_back(&star.gameObject());
    }
    Button& store = ui::panelButton(e_, "rate button", board, {260, 300, 180, 70}, "Rate");
    store.bind(stars, "Rateus");
    stars.buttonRateUs = &store.gameObject();
    Button& mail = ui::panelButton(e_, "write button", board, {260, 300, 180, 70}, "Write us");
    mail.bind(stars, "SendEmail");
    stars.buttonWriteUs = &mail.gameObject();
    d_->RateusCanvas = &rate;
}

void MainSceneBuilder::buildDialogue(GameObject& canvas) {
    GameObject& panel = ui::panel(e_, "discusionbackground", canvas, {140, 540, 1000, 150}, {0, 0, 0, 0.75f}, false);
    d_->discusion = &ui::text(e_, "discusion", panel, {24, 12, 952, 126}, "", 28);
    d_->discusion->setColor({1, 1, 1, 1});
    d_->discusionbackground = &panel;
    Button& skip = ui::panelButton(e_, "SkipDialogueBtn", canvas, {1150, 590, 110, 60}, "Next", false);
    bindDirector(skip, "skip");
    d_->SkipDialogueBtn = &skip.gameObject();
}

// Full-screen black images; they let touches through to the dialogue.
void MainSceneBuilder::buildFades(GameObject& canvas) {
    for (auto [field, name] : {std::pair{&GameManager::imageFade, "imageFade"}, {&GameManager::imageFade1, "imageFade1"}}) {
        GameObject& o = ui::panel(e_, name, canvas, kScreen, {0, 0, 0, 1}, false);
        auto& image = *o.getComponent<Image>();
        image.setEnabled(false);
        auto& group = o.addComponent<CanvasGroup>();
        group.setAlpha(0);
        group.setBlocksRaycasts(false);
        group.setInteractable(false);
        d_->*field = &image;
    }
}

}  // namespace bc::content
