// "Inappurchase": the avatar pairs and the two cars on a turntable in front
// of the camera, the garage backdrop for car mode, and the selection
// screen's canvas: player mode (MainPanel), car mode (carPanel), the price
// tag both share, the not-enough-coins offer and the first-visit hint.
#include <string>

#include "content/CarPalette.h"
#include "content/FrontEndProps.h"
#include "content/FrontEndScenes.h"
#include "content/UiKit.h"
#include "frontend/Gameplay.h"
#include "frontend/OnBoardIn.h"
#include "frontend/TakeScreenshot.h"
#include "platform/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"

namespace bc {

namespace {

using namespace ui;

// The pairs' wife and husband colours.
constexpr Color kPairColours[2][2] = {
    {{0.9f, 0.35f, 0.6f, 1}, {0.2f, 0.4f, 0.85f, 1}},
    {{0.6f, 0.3f, 0.85f, 1}, {0.25f, 0.6f, 0.45f, 1}},
};
// The pairs stand at this point itself; the cars use the same spot but 0.8 higher.
const Vec3 kTurntable{0, 0, 0};

// Makes the object that carries the Gameplay component and its sounds. It has to run first, since
// the other builders store what they make in the returned component. The overload below takes that
// component and fills the stage around it.
Gameplay& buildShowroom(Engine& e) {
    GameObject& manager = e.createObject("SelectionManager");
    manager.addComponent<AudioSource>();  // button and arrow sounds
    auto& screen = manager.addComponent<Gameplay>();
    screen.btnSound = "ButtonClick";
    screen.soundtouch = "ArrowClick";
    // The music has an AudioSource of its own on a child object, so its loop and volume leave the
    // click sounds on the manager alone.
    GameObject& music = e.createObject("ShopMusic", &manager);
    auto& source = music.addComponent<AudioSource>();
    source.setClip("ShopMusic");
    source.setLoop(true);
    source.setVolume(0.6f);
    source.setPlayOnAwake(true);
    screen.sManager = &source;
    return screen;
}

// A slow turn under a constant torque needs a strong angular drag.
Rigidbody& turntableBody(GameObject& o) {
    auto& body = o.addComponent<Rigidbody>();
    body.angularDrag = 2.0f;
    return body;
}

// Fills the showroom and the lists of the selection screen. The pairs and cars all start inactive,
// and nothing in this builder shows one.
void buildShowroom(Engine& e, Gameplay& screen) {
    using S = MeshRenderer::Shape;
    props::shape(e, "Floor", S::Plane, {0, 0, 0}, {6, 1, 6}, props::material("ShowroomFloor", {0.82f, 0.82f, 0.86f, 1}));
    // The cylinder reaches its y scale above and below its centre, so a centre at 0.05 with scale
    // 0.05 rests on the floor and its top is at 0.1.
    props::shape(e, "Turntable", S::Cylinder, {0, 0.05f, 0}, {6, 0.05f, 6}, props::material("Turntable", {0.3f, 0.3f, 0.35f, 1}));
    // Wall and door hang under one parent, so a single switch shows or hides the whole backdrop.
    // It starts hidden because the screen opens in player mode.
    GameObject& garage = e.createObject("Garage");
    props::shape(e, "BackWall", S::Box, {0, 3, 6}, {16, 6, 0.3f}, props::material("GarageWall", {0.55f, 0.6f, 0.68f, 1}), &garage);
    props::shape(e, "Door", S::Box, {0, 2.2f, 5.8f}, {7, 4.4f, 0.1f}, props::material("GarageDoor", {0.85f, 0.85f, 0.8f, 1}), &garage);
    garage.setActive(false);
    screen.gerage = &garage;
    for (int p = 0; p < 2; ++p) {
        GameObject& pair = props::family(e, "FamilyPair" + std::to_string(p), kTurntable, kPairColours[p][0], kPairColours[p][1]);
        // A kinematic body is not moved by gravity or torque, so the pair stays where it is
        // placed, unlike the cars with their turntable bodies.
        pair.addComponent<Rigidbody>().isKinematic = true;
        pair.setActive(false);
        screen.players.push_back(&pair);
    }
    // One pass adds one entry to each of carColors, carTexture, carMainTexture and car, so an
    // index means the same car in all four. Keep the pushes together when changing the loop.
    for (int c = 0; c < kCarCount; ++c) {
        Gameplay::Car colours;
        colours.Color.assign(kCarPalette[c].begin(), kCarPalette[c].end());
        screen.carColors.push_back(colours);
        // Each car has two materials that start in its first palette colour. This one paints the
        // showroom body; the "CarBody" one is only stored in carMainTexture and is put on nothing
        // here.
        MaterialRef showroom = props::material("ShowroomCar" + std::to_string(c), kCarPalette[c][0]);
        screen.carTexture.push_back(showroom);
        screen.carMainTexture.push_back(props::material("CarBody" + std::to_string(c), kCarPalette[c][0]));
        GameObject& body = props::car(e, "Car" + std::to_string(c), {0, 0.8f, 0}, showroom);
        if (c == 1) body.transform().setLocalScale({2, 1, 4.6f});  // the bigger family car
        turntableBody(body);
        body.setActive(false);
        screen.car.push_back(&body);
    }
    props::camera(e, "ShowroomCamera", {0, 3.2f, -8}, {0, 1, 0});
}

// The coin bar and the price tag hang on the canvas itself, not on a mode's panel, so they stay
// available when the player and car panels are switched.
void buildTopBar(Engine& e, GameObject& canvas, Gameplay& screen) {
    // Offsets grow to the right and downwards, so a place at the right or bottom edge needs
    // negative values to move into the screen. The banner band is added to the offsets at the top
    // to keep that strip free.
    GameObject& bar = image(e, "CoinBar", canvas, topRight({-24, 20 + kTopBannerBand}, {230, 64}), kCard, "coin_bar").gameObject();
    image(e, "CoinIcon", bar, left({10, 0}, {44, 44}), kGold, "coin");
    screen.coins = &label(e, "CoinText", bar, right({-16, 0}, {150, 50}), "0$", 32);
    // The tag clears the buy button below it: that button spans 34 to 118 above the bottom edge,
    // and the tag starts at 140.
    GameObject& price = image(e, "PriceTag", canvas, bottom({0, -140}, {320, 60}), kGold, "price_tag").gameObject();
    screen.PriceText = &label(e, "PriceText", price, centre({0, 0}, {300, 50}), "", 30);
    price.setActive(false);
    screen.PriceBg = &price;
}

// Player mode as it opens: pair 0 on show (always owned), so the car button
// is offered and the buy button and price tag are not.
void buildPlayerPanel(Engine& e, GameObject& canvas, Gameplay& screen) {
    // A cover without a colour has no picture; it only groups the widgets so that player mode can
    // be switched as one.
    GameObject& panel = cover(e, "PlayerPanel", canvas);
    screen.MainPanel = &panel;
    button(e, "BackButton", panel, topLeft({20, 20 + kTopBannerBand}, {150, 64}), "Back", kRed).bind(screen, "Back");
    screen.select = &label(e, "SelectTitle", panel, top({0, 24 + kTopBannerBand}, {600, 70}), "Choose Your Family", 48, kWhite).gameObject();
    Button& prev = button(e, "PrevButton", panel, left({40, 0}, {90, 90}), "<", kBlue, "arrow_left");
    prev.bind(screen, "Preterm");
    // Pair 0 is the first one, so there is nothing to go back to yet.
    prev.gameObject().setActive(false);
    screen.prev = &prev.gameObject();
    Button& next = button(e, "NextButton", panel, right({-40, 0}, {90, 90}), ">", kBlue, "arrow_right");
    next.bind(screen, "Next_player");
    screen.next = &next.gameObject();
    // Buy and Choose Car occupy exactly the same rect, so only one of the two may be active at a
    // time. The opening state hides Buy.
    Button& buy = button(e, "BuyButton", panel, bottom({0, -34}, {280, 84}), "Buy", kOrange);
    buy.bind(screen, "Hideunlok");
    buy.gameObject().setActive(false);
    screen.purchase = &buy.gameObject();
    Button& garage = button(e, "CarButton", panel, bottom({0, -34}, {280, 84}), "Choose Car", kGreen);
    garage.bind(screen, "ShowCar", 0);
    screen.CarButton = &garage.gameObject();
}

// Builds car mode next to the player panel and leaves it hidden. Its widgets keep their own active
// state, which counts once the panel is switched on.
void buildCarPanel(Engine& e, GameObject& canvas, Gameplay& screen) {
    GameObject& panel = cover(e, "CarPanel", canvas);
    screen.carPanel = &panel;
    button(e, "GarageBackButton", panel, topLeft({20, 20 + kTopBannerBand}, {150, 64}), "Back", kRed).bind(screen, "ingameBack");
    label(e, "Title", panel, top({0, 24 + kTopBannerBand}, {600, 70}), "Choose Your Car", 48, kWhite);
    Button& prev = button(e, "CarPrevButton", panel, left({40, 0}, {90, 90}), "<", kBlue, "arrow_left");
    // The arrows pass a fixed car index, 0 for the previous and 1 for the next, instead of
    // stepping from the current car. That works for exactly two cars; a third would need another
    // binding.
    prev.bind(screen, "ShowCar", 0);
    screen.carPrev = &prev.gameObject();
    Button& next = button(e, "CarNextButton", panel, right({-40, 0}, {90, 90}), ">", kBlue, "arrow_right");
    next.bind(screen, "ShowCar", 1);
    screen.carNext = &next.gameObject();
    // Swatch i passes its index to NextCar, and the same index selects the colour in each car's
    // Color list. The swatches stand 100 apart: 0 at x 40, 1 at x 140, with a gap of 16 after each
    // width of 84.
    for (int i = 0; i < kCarColourCount; ++i) {
        Button& colour = button(e, "ColourButton" + std::to_string(i), panel,
                                bottomLeft({40.0f + 100.0f * static_cast<float>(i), -40}, {84, 84}), "", kWhite, "swatch");
        colour.bind(screen, "NextCar", i);
        // The swatch has no caption, so button makes no label and this marker is child 0. Only the
        // first swatch starts marked.
        image(e, "Selected", colour.gameObject(), top({0, -18}, {30, 14}), kWhite, "marker").gameObject().setActive(i == 0);
        screen.colorBtn.push_back(colour.gameObject().getComponent<Image>());
    }
    Button& play = button(e, "CarPlayButton", panel, bottomRight({-40, -40}, {260, 84}), "Play", kGreen);
    // One click carries two operations, with ShowMainPlayer bound before Playlevel. Keep both when
    // changing this button.
    play.bind(screen, "ShowMainPlayer");
    play.bind(screen, "Playlevel");
    screen.carPlay = &play.gameObject();
    // Buy and Play share one rect, so only one of them should show while the panel is open. Both
    // are still active here, hidden only through the panel.
    Button& buy = button(e, "CarBuyButton", panel, bottomRight({-40, -40}, {260, 84}), "Buy", kOrange);
    buy.bind(screen, "Hideunlok");
    screen.carBuy = &buy.gameObject();
    panel.setActive(false);
}

// The player's answer closes the offer: the video does it itself, the
// refusal through the scene.
void buildUnlockOffer(Engine& e, GameObject& canvas, Gameplay& screen) {
    // The offer comes after both panels under the canvas, so its shade draws over either mode.
    GameObject& offer = modal(e, "NotEnoughCoins", canvas, {640, 360}, "Not Enough Coins");
    label(e, "Offer", cardOf(offer), centre({0, -20}, {580, 90}), "Watch a short video to earn 50 coins.", 30);
    button(e, "WatchButton", cardOf(offer), bottom({-140, -28}, {240, 80}), "Watch", kGreen).bind(screen, "WatchVideo");
    Button& no = button(e, "NoThanksButton", cardOf(offer), bottom({140, -28}, {240, 80}), "No Thanks", kGrey);
    no.bind(screen, "NoUnLock");
    // The lambda holds the address of the scene object, not of a local variable, so it stays valid
    // after this function returns for as long as the object exists.
    no.bind([panel = &offer] { panel->setActive(false); }, "NotEnoughCoins.close");
    offer.setActive(false);
    screen.unlock = &offer;
}

// Needs screen.MainPanel, so it must run after buildPlayerPanel. The overlay component sits on the
// screen's manager, which stays active while the hint itself is hidden.
void buildOnboarding(Engine& e, GameObject& canvas, Gameplay& screen) {
    auto& overlay = screen.gameObject().addComponent<OnBoardIn>();
    overlay.mainPanel = screen.MainPanel;
    GameObject& hint = modal(e, "OnBoardIn", canvas, {640, 340}, "Your Family");
    label(e, "Hint", cardOf(hint), centre({0, -20}, {580, 120}),
          "Pick your family with the arrows, then choose a car and its colour.", 28);
    button(e, "GotItButton", cardOf(hint), bottom({0, -26}, {220, 76}), "Got it", kGreen).bind(overlay, "OnBoardingInoff");
    hint.setActive(false);
    overlay.onBoard = &hint;
}

// Turns a gap in the wiring into an error while the scene is built instead of a bad access during
// play. The messages name the highest index needed: a players list that does not hold two entries
// is reported as players[1].
void checkSelection(const Gameplay& s) {
    if (s.players.size() != 2) failMissing("Gameplay.players[1]");
    if (s.car.size() != 2 || s.carTexture.size() != 2 || s.carMainTexture.size() != 2 || s.carColors.size() != 2)
        failMissing("Gameplay.car[1]");
    if (s.colorBtn.size() != kCarColourCount) failMissing("Gameplay.colorBtn[2]");
    // Each car needs one colour per swatch, because a swatch's index is used for whichever car is
    // on show.
    for (const Gameplay::Car& c : s.carColors)
        if (c.Color.size() != kCarColourCount) failMissing("Gameplay.carColors[].Color[2]");
    require(s.MainPanel, "Gameplay.MainPanel");
    require(s.carPanel, "Gameplay.carPanel");
    require(s.PriceBg, "Gameplay.PriceBg");
    require(s.PriceText, "Gameplay.PriceText");
    require(s.unlock, "Gameplay.unlock");
    require(s.gerage, "Gameplay.gerage");
    require(s.coins, "Gameplay.coins");
    require(s.CarButton, "Gameplay.CarButton");
}

}  // namespace

// The order matters: the Gameplay component first, then what fills its fields, then the check on
// the finished scene. On the canvas, later children draw over earlier ones, so the offer and the
// hint come after the panels.
void buildInappurchaseScene(Engine& e) {
    Gameplay& screen = buildShowroom(e);
    buildShowroom(e, screen);
    GameObject& main = canvas(e, "MainCanvas");
    screen.MainCanvas = &main;
    buildTopBar(e, main, screen);
    buildPlayerPanel(e, main, screen);
    buildCarPanel(e, main, screen);
    buildUnlockOffer(e, main, screen);
    buildOnboarding(e, main, screen);
    e.createObject("ScreenshotKey").addComponent<TakeScreenshot>();
    checkSelection(screen);
}

}  // namespace bc
