// The heads-up display: the minimap with its frame, the timer, the coin
// count, the pause and info buttons, the walking joystick with the run
// button, and the on-screen car controls. Start-up hides what the stage
// shows later; the joystick and the map frame are laid out as the director
// reaches them (joystick 0/0/0 the stick, map 0, 0/0, 0/1 and 1).
#include "content/MainSceneBuilder.h"
#include "content/UiKit.h"
#include "director/GameManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/CarController.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/Minimap.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiRect.h"

namespace bc::content {

namespace {

constexpr Color kHudPanel{0.1f, 0.1f, 0.15f, 0.7f};
constexpr Color kStick{0.9f, 0.9f, 0.9f, 0.5f};
constexpr Color kMapFrame{0.2f, 0.2f, 0.2f, 1};
constexpr Color kClear{1, 1, 1, 0};
constexpr float kMapSide = 220;   // the map's own square
constexpr float kMapRim = 8;      // the frame's sides and foot
constexpr float kMapHeader = 28;  // the frame's band above the map, with the north mark
// The ads' places: the top banner across the top edge, and the medium
// rectangle that the instruction, info, pause and outcome panels bring, in
// the top left corner. The HUD keeps out of both: its top row starts below
// the banner, and nothing sits left of the rectangle's right edge up there.
constexpr float kBelowBanner = 58;
constexpr float kRightOfRectangle = 316;
// The pause, info and recentre buttons sit under the map.
constexpr float kUnderMap = kBelowBanner + kMapHeader + kMapSide + kMapRim + 12;

// A panel without a picture name, for pieces too thin or too plain to
// carry one.
GameObject& blankPanel(MainSceneBuilder& b, const std::string& name, GameObject& parent, ScreenRect rect, Color colour) {
    return ui::image(b.engine(), name, parent, rect, colour).gameObject();
}

}  // namespace

void MainSceneBuilder::buildHud() {
    GameObject& canvas = ui::canvas(e_, "HUD", 0);
    hud_ = &canvas;
    nameObject(-1, "HUD", canvas);
    buildMinimapFrame(canvas);
    buildTimerAndCoins(canvas);
    buildPauseAndInfoButtons(canvas);
    buildJoystick(canvas);

    GameObject& car = ui::canvas(e_, "car controls", 1);
    d_->carControlsCanvas = car.getComponent<Canvas>();
    ui::panel(e_, "throttle", car, {1130, 470, 110, 200}, kStick);
    ui::panel(e_, "brake", car, {1000, 560, 110, 110}, kStick);
    ui::panel(e_, "steering", car, {40, 500, 260, 170}, kStick);
    GameObject& settings = ui::panel(e_, "car settings", car, {1200, kUnderMap + 60, 70, 70}, kHudPanel);
    settings.addComponent<Button>();
    attachScripts(settings, {"ControlTypeFull"});
}

// map: child 0 the frame image with child 0 (the north mark) and child 1
// (the player arrow image); child 1 the map's mask image. The map's picture
// is drawn at the map's own rectangle before any of its children, so
// nothing under it may cover that rectangle: the frame image is the band
// above the map, and the rest of the rim (both sides and the foot) hangs
// under the north mark, so the director's four image switches hide and
// show the whole frame. The map draws the player's heading arrow itself and
// a square map needs no mask, so those two images are clear.
void MainSceneBuilder::buildMinimapFrame(GameObject& canvas) {
    GameObject& map = ui::node(e_, "map", canvas, {kScreen.width - kMapSide - kMapRim - 8, kBelowBanner + kMapHeader, kMapSide, kMapSide});
    map.addComponent<Minimap>().setZoom(2.0f);

    const float outerWidth = kMapSide + 2 * kMapRim;
    GameObject& frame = ui::panel(e_, "map frame", map, {-kMapRim, -kMapHeader, outerWidth, kMapHeader}, kMapFrame);
    Text& north = ui::text(e_, "map north", frame, {0, 0, outerWidth, kMapHeader}, "N", 20);
    north.setColor({1, 1, 1, 1});
    GameObject& rim = north.gameObject();
    // The pieces overlap a little outside the map, so their rounded
    // corners leave no notches.
    const float sideTop = kMapHeader - kMapRim, sideHeight = kMapSide + 2 * kMapRim;
    blankPanel(*this, "map rim west", rim, {0, sideTop, kMapRim, sideHeight}, kMapFrame);
    blankPanel(*this, "map rim east", rim, {kMapRim + kMapSide, sideTop, kMapRim, sideHeight}, kMapFrame);
    blankPanel(*this, "map rim foot", rim, {0, kMapHeader + kMapSide, outerWidth, kMapRim}, kMapFrame);
    blankPanel(*this, "map player arrow", frame, {kMapRim + kMapSide / 2 - 10, kMapHeader + kMapSide / 2 - 10, 20, 20}, kClear);
    blankPanel(*this, "map mask", map, {0, 0, kMapSide, kMapSide}, kClear);
    d_->map = &map;
}

void MainSceneBuilder::buildTimerAndCoins(GameObject& canvas) {
    GameObject& bar = ui::panel(e_, "TimerBar", canvas, {560, kBelowBanner, 160, 52}, kHudPanel);
    d_->TimerBar = &bar;
    d_->timer_Text = &ui::text(e_, "timer_Text", bar, {0, 0, 160, 52}, "05:00", 30);
    d_->timer_Text->setColor({1, 1, 1, 1});

    GameObject& coins = ui::panel(e_, "scoreBg", canvas, {kRightOfRectangle, kBelowBanner, 190, 52}, kHudPanel);
    d_->scoreBg = &coins;
    ui::panel(e_, "coin icon", coins, {8, 8, 36, 36}, {1.0f, 0.8f, 0.1f, 1});
    d_->ScoreText = &ui::text(e_, "ScoreText", coins, {50, 0, 130, 52}, "0", 30);
    d_->ScoreText->setColor({1, 1, 1, 1});
}

// The recentre button is a child of the pause button, so it shows and
// hides with it; it says what it does.
void MainSceneBuilder::buildPauseAndInfoButtons(GameObject& canvas) {
    const float left = kScreen.width - kMapSide - 2 * kMapRim - 8;
    Button& pause = ui::panelButton(e_, "pausebutton", canvas, {left, kUnderMap, 72, 72}, "II");
    bindDirector(pause, "PauseMenue");
    d_->pausebutton = &pause.gameObject();
    Button& recentre = ui::panelButton(e_, "recentre", pause.gameObject(), {0, 84, 152, 48}, "Camera behind");
    bindDirector(recentre, "FCameOnOf");
    Button& info = ui::panelButton(e_, "Infobtn", canvas, {left + 80, kUnderMap, 72, 72}, "i");
    bindDirector(info, "InfoFunction");
    d_->Infobtn = &info.gameObject();
}

// joystick/0/0/0 is the stick control itself; the run button (held to run)
// sits beside it and shows with it.
void MainSceneBuilder::buildJoystick(GameObject& canvas) {
    GameObject& joystick = ui::panel(e_, "joystick", canvas, {50, 450, 220, 220}, {0, 0, 0, 0});
    GameObject& area = ui::panel(e_, "stick area", joystick, {0, 0, 220, 220}, kStick);
    GameObject& base = ui::panel(e_, "stick base", area, {60, 60, 100, 100}, kStick);
    ui::panel(e_, "stick control", base, {20, 20, 60, 60}, {1, 1, 1, 0.9f});
    auto& hold = ui::panelToggle(e_, "run button", joystick, {1040, 60, 120, 120}, kStick);
    ui::text(e_, "run label", hold.gameObject(), {0, 0, 120, 120}, "RUN", 26);
    hold.bind(*d_, "RumMe");    // 1 while held, 0 when let go
    hold.bind(*d_, "Running");  // its click sound
    d_->joystick = &joystick;
}

}  // namespace bc::content
