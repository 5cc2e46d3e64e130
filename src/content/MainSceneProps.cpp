// The director's prop arrays that belong to no single stage root:
// level2Obj (the pick-and-place and colouring stages), otherPLayers (the
// stand-point sets), OtherPlayerPositions, cups, phone, the seats of the
// tea errand, and the phones in the family's hands.
#include "content/MainSceneBuilder.h"
#include "content/UiKit.h"
#include "content/Places.h"
#include "content/StageKit.h"
#include "director/GameManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/Engine.h"
#include "platform/ParticleEffect.h"
#include "platform/SpriteRenderer.h"
#include "platform/TouchSelection.h"
#include "platform/ui/UiRect.h"

namespace bc::content {

using namespace places;
using namespace kit;

namespace {

// The five places of stage 1's fallen objects: pot, chair, can, lantern, bird house.
const Vec3 kStormPlaces[] = {A(-2, 3), A(-5, 2), A(6, -2), A(0, -2), A(-5.5f, -2.5f)};
// The four pieces of the colouring, in D's living room.
struct Piece {
    const char* name;
    Vec3 at;
    Vec3 size;
    Paint paint;
};
const Piece kPieces[] = {
    {"sofa", D(-9, 6.5f), {2.2f, 0.8f, 0.9f}, Paint::Sofa},
    {"armchair", D(-6, 6.8f), {0.9f, 0.9f, 0.9f}, Paint::Armchair},
    {"table", D(-8, 3.5f), {1.2f, 0.5f, 0.8f}, Paint::Table},
    {"bookshelf", D(-11.5f, 2), {0.4f, 2, 1.4f}, Paint::Bookshelf},
};

GameObject* named(const MainSceneBuilder& b, const std::string& name) {
    GameObject* o = b.resolve(content::named(name), -1);
    if (!o) throw SceneBuildError("missing the scene object '" + name + "'");
    return o;
}

}  // namespace

void MainSceneBuilder::buildProps() {
    GameObject& tasks = *named(*this, "HomeTasks");
    auto level2 = [&](GameObject& o) { d_->level2Obj.push_back(&o); };

    // [0] the overhead camera of A's garden, which lifts debris with a tap.
    GameObject& overhead = prop(cameraAt("overhead camera of A's garden", A(0, -1, 16), A(0, 0)), nullptr, -1);
    attachScripts(overhead, {"Grabber"});
    level2(overhead);
    // [1] to [5] the places of the fallen objects (their pictures off until placed).
    for (int k = 0; k < 5; ++k) {
        GameObject& place = object("storm place " + std::to_string(k), nullptr, false);
        place.transform().setPosition(kStormPlaces[k]);
        auto& picture = place.addComponent<SpriteRenderer>();
        picture.setSprite(Sprite{"placed object " + std::to_string(k)});
        picture.setEnabled(false);
        level2(place);
    }
    // [6] to [10] the storm's dressing; the leaves and the branch can be lifted.
    // Just over the wet lawn below, so the two never flicker into each other.
    level2(prop(thing("puddles", {A(2, -1, 0.012f), 0}, groundLook(4, 3, Paint::Water), false), nullptr, -1));
    PropSpec leaves = thing("leaf piles", {A(-3, -1), 0}, boxLook({1.2f, 0.3f, 1.0f}, Paint::Plant), false);
    leaves.solid = true;
    leaves.tag = "drag";
    level2(prop(leaves, nullptr, -1));
    PropSpec branch = thing("broken branch", {A(4, 1), 30}, boxLook({2.0f, 0.2f, 0.2f}, Paint::Wood), false);
    branch.solid = true;
    branch.tag = "drag";
    level2(prop(branch, nullptr, -1));
    level2(prop(thing("wet ground", {A(0, 0), 0}, groundLook(16, 8, Paint::Water), false), nullptr, -1));
    level2(prop(thing("dripping gutter", {A(0, 4.2f, 2.8f), 0}, boxLook({14, 0.15f, 0.15f}, Paint::Prop), false), nullptr, -1));

    // [11] the puzzle canvas: the hint and the tray of icons, one shown at a time.
    GameObject& puzzle = ui::canvas(e_, "puzzle canvas", 5, nullptr, false);
    ui::text(e_, "puzzle hint", puzzle, {320, 120, 700, 60},
           "Tap the fallen object, then tap its place. Branches and leaves: tap to lift, tap again to drop.", 24);
    GameObject& tray = ui::panel(e_, "puzzle tray", puzzle, {340, 600, 600, 100}, {0, 0, 0, 0.5f});
    const char* icons[] = {"flower pot", "garden chair", "watering can", "lantern", "bird house"};
    for (int k = 0; k < 5; ++k)
        bindCall(ui::panelButton(e_, std::string("icon ") + icons[k], tray, {10.0f + 118 * k, 10, 108, 80}, icons[k], k == 0), tasks,
                 "BoarderHandle", "SelectBox", k);
    level2(puzzle);

    // [12] the colouring rig: its camera and the four pieces, each with its
    // glow as child 0; only the sofa's collider is live at first.
    GameObject& rig = object("colouring rig", nullptr, false);
    prop(cameraAt("colouring camera", D(-4, 1, 3.5f), D(-8, 5, 0.5f), true), &rig, -1);
    for (int k = 0; k < 4; ++k) {
        PropSpec piece = thing(std::string("piece ") + kPieces[k].name, {kPieces[k].at, 0},
                               boxLook(kPieces[k].size, kPieces[k].paint));
        piece.solid = true;
        piece.children = {point(std::string("glow of the ") + kPieces[k].name, {{0, 0.5f, 0}, 0})};
        GameObject& o = prop(piece, &rig, -1);
        o.child(0)->addComponent<ParticleEffect>().setLoop(true);
        o.getComponent<BoxCollider>()->setEnabled(k == 0);
        auto& touch = o.addComponent<TouchSelection>();
        Component* editor = componentNamed(tasks, "BoarderHandle");
        if (!editor || !findOperation(editor->operations(), "SelectModel"))
            refuseCall("touch " + o.name(), "BoarderHandle", "SelectModel", editor, tasks);
        touch.bind(*editor, "SelectModel", k);
    }
    level2(rig);
    // [13] the tap hint of the colouring and the watering.
    GameObject& hint = ui::canvas(e_, "tap hint", 5, nullptr, false);
    ui::text(e_, "tap hint text", hint, {340, 80, 600, 60}, "Tap what glows", 30);
    level2(hint);

    buildStandPoints();
    buildErrandProps();
}

// otherPLayers: [0] the arrival set in C's upper lobby, [1] to [6] empty,
// [7] F's garden set, [8] to [11] one set of F's tour stand points, [12]
// D's living-room stand points (8 the partner, 9 the player avatar, 1 m
// apart before the dealer at the window).
void MainSceneBuilder::buildStandPoints() {
    auto& list = d_->otherPLayers;
    list.push_back(&prop(group("arrival set upstairs", {Cup(4, 10), kWest},
                               {point("arrival spot of the partner", {{-0.5f, 0, 0}, 0}),
                                point("arrival spot of the player avatar", {{0.5f, 0, 0}, 0})},
                               false),
                         nullptr, -1));
    for (int i = 1; i <= 6; ++i) list.push_back(&object("otherPLayers[" + std::to_string(i) + "] (unused)", nullptr, false));
    list.push_back(&prop(group("F's garden set", {},
                               {point("garden stand point of the partner", {F(-0.6f, -5.5f), kNorth}),
                                point("garden stand point of the player avatar", {F(0.6f, -5.5f), kNorth}),
                                figure("the gardener", {F(5, -7), kWest}, Paint::Bystander)},
                               false),
                         nullptr, -1));
    const Pose fStops[] = {
        {F(-0.5f, -1.5f), kNorth}, {F(0.5f, -1.5f), kNorth},  // hall
        {F(-3.5f, 2), kNorth},     {F(-2.5f, 2), kNorth},     // bedroom
        {F(3.5f, 2), kNorth},      {F(2.5f, 2), kNorth},      // children's room
        {F(3.5f, 8), kNorth},      {F(2.5f, 8), kNorth},      // kitchen
    };
    std::vector<PropSpec> tour;
    for (int i = 0; i < 8; ++i) tour.push_back(point("F stand point " + std::to_string(i), fStops[i]));
    GameObject& fTour = prop(group("F tour stand points", {}, tour), nullptr, -1);
    for (int i = 8; i <= 11; ++i) list.push_back(&fTour);
    std::vector<PropSpec> living;
    for (int i = 0; i < 8; ++i) living.push_back(point("D stand point " + std::to_string(i), {D(-6.0f - 0.5f * i, 2), kNorth}));
    living.push_back(point("D stand point of the partner", {D(-9, 5.5f), kNorth}));
    living.push_back(point("D stand point of the player avatar", {D(-8, 5.5f), kNorth}));
    list.push_back(&prop(group("D living-room stand points", {}, living), nullptr, -1));

    for (int i = 0; i < 4; ++i)
        d_->OtherPlayerPositions.push_back(&object("OtherPlayerPositions[" + std::to_string(i) + "] (unused)"));
}

namespace {

// The tea set down on the side table, and with it the view of the sitting
// room: the couple on the sofa and in the armchair, from the middle of the
// room, for the talk and the call that follow the tea (stage 11).
PropSpec teaOnTheSideTable() {
    const Vec3 cupAt = D(-4.8f, 7.2f, 0.5f);
    PropSpec cup = thing("cup on the side table", {cupAt, 0}, cylinderLook(0.08f, 0.1f, Paint::Furniture), false);
    cup.children = {cameraAt("the sitting-room view", D(-7.5f, 2.6f, 1.7f) - cupAt, D(-7.5f, 6.5f, 1.25f), true)};
    return cup;
}

}  // namespace

// The tea errand's cups and spots in D, the phones, the phones in the
// family's hands and the seats.
void MainSceneBuilder::buildErrandProps() {
    d_->cups = {
        &prop(thing("cup on the kitchen counter", {D(-2.5f, -7.3f, 0.9f), 0}, cylinderLook(0.08f, 0.1f, Paint::Furniture)),
              nullptr, -1),
        named(*this, "cup in the hand of pair 0"),
        named(*this, "cup in the hand of pair 1"),
        &prop(teaOnTheSideTable(), nullptr, -1),
        &prop(point("tea stand spot at the counter", {D(-2.5f, -6.4f), kSouth}), nullptr, -1),
        &prop(point("tea stand spot before the armchair", {D(-6, 5.2f), kNorth}), nullptr, -1),
    };
    d_->phone = {
        &prop(thing("family phone on the bench", {B(-5.5f, 4.4f, 0.45f), 0}, boxLook({0.07f, 0.02f, 0.14f}, Paint::Dealer), false),
              nullptr, -1),
        named(*this, "handset of partner 0"),
        named(*this, "dealer's handset"),
        named(*this, "handset of partner 1"),
    };
    d_->MobileinHand = named(*this, "mobile in the hand of pair 0");
    d_->MobileinHand1 = named(*this, "mobile in the hand of pair 1");

    // The sofa beside the armchair is the seat of the tea hand-over.
    GameObject* sofa = named(*this, "new sofa");
    sofa->addComponent<BoxCollider>();
    d_->sitChair = sofa;
    d_->Lvl10WomenSitPosition = &prop(point("seat on the new sofa", {D(-9, 6.2f), kSouth}), nullptr, -1);
    d_->sitPostion = &prop(point("seat by the dining table", {D(-8, -3), kSouth}), nullptr, -1);
    d_->Lvl10WomenPosition = &prop(point("spot in D's hall", {D(-3, 0), kWest}), nullptr, -1);
}

}  // namespace bc::content
