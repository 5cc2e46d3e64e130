/*
 * Builds a complete game scene in code and drives it from GoogleTest. DirectorTest registers a
 * factory under "MainScene"; each load runs DirectorSceneBuilder, which creates the objects,
 * writes their pointers into the GameManager fields and ends with checkDirectorScene. The fixture
 * keeps the director that the latest build returned, so a test has to load before it calls gm().
 * The ad recorder and the car colour are registered with the engine as services, and the tests
 * hold them too, so they can read the calls or set the colour. Records made during start-up are
 * dropped before a test's own steps begin.
 */
#pragma once
// A small game scene with just what the director reaches, laid out the way
// the real "MainScene" must be (checkDirectorScene passes on it), and a test
// fixture that loads it for a stage and records the ad calls.
//
// Layout kept simple and uniform: every stage root has children 0 to 3
// (child 0 shown, 1 to 3 hidden), each with children 0 and 1, each of
// those again with children 0 and 1. Start positions differ by stage:
// stage s puts the player avatar at (10s + 1, 0, 0), the partner at
// 10s + 2, the child at 10s + 3, the dealer at 10s + 4 and the car at
// 10s + 5, all turned 2s + 5 degrees about +Y.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "director/AdCalls.h"
#include "director/CLProgress.h"
#include "director/CarColourChoice.h"
#include "director/DirectorSceneCheck.h"
#include "director/GameManager.h"
#include "director/ScriptLinks.h"
#include "director/Tutorials.h"
#include "director/watchvideo.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/CarController.h"
#include "platform/CharacterAiDriver.h"
#include "platform/CharacterMotor.h"
#include "platform/CharacterUserInput.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/JoystickDriver.h"
#include "platform/Minimap.h"
#include "platform/NavAgent.h"
#include "platform/OrbitCamera.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "story/CustomCutScene.h"

namespace director_test {

// Stands in for an avatar script of another folder (Woman, FollowPlayer,
// walkingPlayer, PersonSit, Dealer), which the director knows by name.
class ScriptStandIn : public bc::Behaviour, public FollowsTarget, public HoldsAnimator {
public:
    // The name is given per instance because this one class plays several scripts, and an avatar
    // can carry more than one of them.
    explicit ScriptStandIn(std::string name) : name_(std::move(name)) {}
    // The pointer refers to the member string, so it is valid only as long as this component
    // lives.
    const char* typeName() const override { return name_.c_str(); }
    unsigned hooks() const override { return 0; }
    void setFollowTarget(bc::Transform* t) override { target = t; }
    bc::Animator* heldAnimator() const override { return nullptr; }  // the avatar's own
    // The last target handed in, null before that. It is not owned, and it is public so that a
    // test can read it.
    bc::Transform* target = nullptr;

private:
    std::string name_;
};

// Stands in for the driving camera on mainCam.
class DrivingCameraStandIn : public bc::Behaviour, public FollowsTarget {
public:
    const char* typeName() const override { return "DrivingCamera"; }
    unsigned hooks() const override { return 0; }
    void setFollowTarget(bc::Transform* t) override { target = t; }
    bc::Transform* target = nullptr;
};

// Each call appends its own method name to one shared list, so a test can check the order between
// different kinds of call, not just how many there were.
class RecordingAdCalls : public AdCalls {
public:
    void ShowNativeBanner() override { calls.push_back("ShowNativeBanner"); }
    void HideNativeBanner() override { calls.push_back("HideNativeBanner"); }
    void ShowAdmobInterstial() override { calls.push_back("ShowAdmobInterstial"); }
    void HideTopBanner() override { calls.push_back("HideTopBanner"); }
    // Hands over the list and leaves an empty one behind, so a second take() returns only what was
    // recorded after the first.
    std::vector<std::string> take() { return std::exchange(calls, {}); }
    std::vector<std::string> calls;
};

class FixedCarColour : public CarColourChoice {
public:
    int carColor() const override { return colour; }
    // Public and changeable, so a test can pick another colour through the fixture's pointer; 0
    // until then.
    int colour = 0;
};

// The actor number fills the units digit and the stage the digits above it, so no two places share
// an x while actor stays below 10. Stage 12, actor 4 gives 124. Actors 1 to 5 are the start
// positions; 6 is used for child 5 of a stage root.
inline bc::Vec3 startPosition(int stage, int actor) { return {10.0f * stage + actor, 0, 0}; }
// Stage 0 gives 5 and stage 12 gives 29. The added 5 keeps even stage 0 apart from an object that
// was never turned.
inline float startHeading(int stage) { return 2.0f * stage + 5; }

// Builds the scene's objects and fills the director's fields.
class DirectorSceneBuilder {
public:
    // Keeps a reference only, so the engine must outlive the builder. The builder itself can go
    // once build() has returned, since it owns none of the objects.
    explicit DirectorSceneBuilder(bc::Engine& engine) : e_(engine) {}

    // The order of the steps matters. buildSiblings reads mainCamera, and buildStoryProps extends
    // levels, otherPLayers, Box and woman1, so both must follow the steps that fill those fields.
    GameManager& build() {
        bc::GameObject& own = e_.createObject("GameManager");
        own.addComponent<bc::AudioSource>();
        GameManager& d = own.addComponent<GameManager>();
        // Must be set before the first build step, because they all write the director's fields
        // through d_.
        d_ = &d;
        own.addComponent<CLProgress>();
        own.addComponent<watchvideo>();
        buildStages();
        buildFamily();
        buildProps();
        buildCars();
        buildCamerasAndHud();
        buildDialogueAndFades();
        buildSound();
        buildSiblings(own);
        buildStoryProps();
        // Runs last, on the finished scene; before buildStoryProps many of the director's fields
        // are still empty.
        checkDirectorScene(d);
        return d;
    }

private:
    // Sets the object's own active flag only. Children must be created in index order, because the
    // director and the tests reach them by number through child(i). The pointer is for use, not
    // ownership.
    bc::GameObject* object(const std::string& name, bool active = true, bc::GameObject* parent = nullptr) {
        bc::GameObject& o = e_.createObject(name, parent);
        o.setActive(active);
        return &o;
    }
    // Makes separate top-level objects named by index, such as "cups[0]" to "cups[5]" for a count
    // of 6, all with the same active flag.
    std::vector<bc::GameObject*> objects(const std::string& name, int count, bool active) {
        std::vector<bc::GameObject*> list;
        for (int i = 0; i < count; ++i) list.push_back(object(name + "[" + std::to_string(i) + "]", active));
        return list;
    }
    // Numbering starts at 0 whatever the parent already holds, so call this on a parent without
    // children; otherwise the names no longer match the child indices.
    void children(bc::GameObject* parent, int count, bool active) {
        for (int i = 0; i < count; ++i) object(parent->name() + "/" + std::to_string(i), active, parent);
    }
    // Returns the new component, so a call can fill a field directly or be used just for its
    // effect.
    template <class T>
    T* with(bc::GameObject* o) {
        return &o->addComponent<T>();
    }
    bc::Text* label(const std::string& name) { return with<bc::Text>(object(name)); }
    // Makes a marker object at a position, turned by heading degrees about Y only.
    bc::GameObject* place(const std::string& name, bc::Vec3 at, float heading) {
        bc::GameObject* o = object(name);
        o->transform().setPosition(at);
        o->transform().setEulerAngles({0, heading, 0});
        return o;
    }
    // The scripts on one avatar share a C++ type and differ only by name, so the name must match
    // the one that scriptOn is asked for.
    ScriptStandIn* script(bc::GameObject* o, const char* name, bool enabled) {
        auto* s = &o->addComponent<ScriptStandIn>(name);
        s->setEnabled(enabled);
        return s;
    }

    // Pushes one entry per stage into each of these lists, in stage order, so index s means stage
    // s in all of them.
    void buildStages() {
        GameManager& d = *d_;
        for (int s = 0; s < kDirectorStageCount; ++s) {
            const std::string n = std::to_string(s);
            // Roots start hidden, so a test that finds one shown knows that the director switched
            // it on.
            bc::GameObject* root = object("levels[" + n + "]", false);
            for (int a = 0; a < 4; ++a) {
                bc::GameObject* c = object(root->name() + "/" + std::to_string(a), a == 0, root);
                for (int b = 0; b < 2; ++b) {
                    bc::GameObject* g = object(c->name() + "/" + std::to_string(b), true, c);
                    children(g, 2, true);
                }
            }
            d.levels.push_back(root);
            d.timeLine.push_back({{object("timeLine[" + n + "].timeLine[0]", false),
                                   object("timeLine[" + n + "].timeLine[1]", false)}});
            bc::GameObject* cut = object("CutSceneObj[" + n + "]", false);
            // Child 0 of the cut scene object is shown but its parent is hidden, so switching on
            // the parent is enough to bring up the figure. Its own two children stay hidden until
            // switched on separately.
            bc::GameObject* figure = object(cut->name() + "/0", true, cut);
            with<bc::Animator>(figure);
            children(figure, 2, false);
            d.CutSceneObj.push_back(cut);
            d.FirstCheckPoint.push_back(object("FirstCheckPoint[" + n + "]", false));
            // The actor numbers 1 to 5 passed here and below are what sets the five start
            // positions of a stage apart; stage 3 gets x = 31 to 35.
            d.LevelPositions.push_back(place("LevelPositions[" + n + "]", startPosition(s, 1), startHeading(s)));
            d.player2Positions.push_back(place("player2Positions[" + n + "]", startPosition(s, 2), startHeading(s)));
            d.ChildPosition.push_back(place("ChildPosition[" + n + "]", startPosition(s, 3), startHeading(s)));
            d.DealerPositions.push_back(place("DealerPositions[" + n + "]", startPosition(s, 4), startHeading(s)));
            d.VehicalPositions.push_back(place("VehicalPositions[" + n + "]", startPosition(s, 5), startHeading(s)));
            // Each line carries its stage and line number, so a text taken from the wrong stage or
            // index shows up in a comparison.
            d.levelDialogues.push_back({{"Stage " + n + " line 0", "Stage " + n + " line 1", "Stage " + n + " line 2",
                                         "Stage " + n + " line 3"}});
            // Runs through 1, 2, 3 by stage: stage 0 gives 1, stage 4 gives 2, stage 5 gives 3.
            // The value thus stays a valid index into the four lines above.
            d.skipDialogue.push_back(s % 3 + 1);
            d.rewardImg.push_back(bc::Sprite{"reward " + n});
        }
        // These four figures are made once for the whole scene, not per stage.
        for (int i = 0; i < 4; ++i) {
            bc::GameObject* figure = object("CutScenePlayer[" + std::to_string(i) + "]");
            with<bc::Animator>(figure);
            children(figure, 2, false);
            d.CutScenePlayer.push_back(figure);
        }
        d.CutSceneActor = {bc::Avatar{"wife rig"}, bc::Avatar{"husband rig"}};
    }

    // The parts common to players, partners and the dealer. Callers add the scripts and switch off
    // what their figure should not start with.
    bc::GameObject* avatar(const std::string& name) {
        bc::GameObject* o = object(name);
        with<bc::Animator>(o);
        with<bc::CharacterMotor>(o);
        with<bc::JoystickDriver>(o);
        // Starts off, so a test that finds it on for the partner has seen the director enable it.
        with<bc::NavAgent>(o)->setEnabled(false);
        children(o, 4, true);
        return o;
    }

    void buildFamily() {
        GameManager& d = *d_;
        // Two variants of player and partner are built with equal parts, so tests through
        // playerAvatar() and partner() hold for either choice.
        for (int p = 0; p < 2; ++p) {
            const std::string n = std::to_string(p);
            bc::GameObject* player = avatar("woman1[" + n + "]");
            script(player, "Woman", true);
            d.woman1.push_back(player);
            bc::GameObject* partner = avatar("man1[" + n + "]");
            // The partner carries four scripts, of which only walkingPlayer starts enabled. The
            // player's single script, Woman, starts enabled instead.
            script(partner, "Woman", false);
            script(partner, "FollowPlayer", false);
            script(partner, "walkingPlayer", true);
            script(partner, "PersonSit", false);
            d.man1.push_back(partner);
        }
        d.woman = object("woman");
        d.man = object("man");
        d.child = object("child", false);
        children(d.child, 3, true);
        d.Dealer = avatar("Dealer");
        with<bc::CharacterUserInput>(d.Dealer);
        with<bc::Rigidbody>(d.Dealer);
        script(d.Dealer, "Woman", false);
        script(d.Dealer, "Dealer", false);
        // avatar() leaves the joystick driver as it was added, so it has to be switched off here
        // for the dealer.
        d.Dealer->getComponent<bc::JoystickDriver>()->setEnabled(false);
        // These mid-stage places follow their own pattern: x is 100 times the stage in the name
        // and the heading 10 times, with z = 1 for the first figure and z = 2, one degree more,
        // for the second. Stage 7 gives x = 700 with headings 70 and 71, well away from its start
        // positions at 71 to 75.
        d.Level3playerpos = place("Level3playerpos", {300, 0, 1}, 30);
        d.Level3otherpos = place("Level3otherpos", {300, 0, 2}, 31);
        d.Level4playerpos = place("Level4playerpos", {400, 0, 1}, 40);
        d.Level5playerpos = place("Level5playerpos", {500, 0, 1}, 50);
        d.Level5otherpos = place("Level5otherpos", {500, 0, 2}, 51);
        d.Level7playerpos = place("Level7playerpos", {700, 0, 1}, 70);
        d.Level7otherpos = place("Level7otherpos", {700, 0, 2}, 71);
        d.Lvl9carExitPosition = place("Lvl9carExitPosition", {900, 0, 1}, 90);
        d.Lvl11WomenPosition = place("Lvl11WomenPosition", {1100, 0, 1}, 110);
        d.Lvl11manPosition = place("Lvl11manPosition", {1100, 0, 2}, 111);
    }

    void buildProps() {
        GameManager& d = *d_;
        // HudTest reads entries 11 and 13, so the list needs at least 14 entries.
        d.level2Obj = objects("level2Obj", 14, false);
        d.otherPLayers = objects("otherPLayers", 8, false);
        d.phone = objects("phone", 4, false);
        // Three for now; buildStoryProps appends the fourth.
        d.Box = objects("Box", 3, false);
        d.Houses = objects("Houses", 2, true);
        // objects() gives the whole list one flag, so the first house is hidden afterwards and
        // only the second starts shown.
        d.Houses[0]->setActive(false);
        d.BedRoom = objects("BedRoom", 1, true);
        d.Hall = objects("Hall", 1, true);
        d.Kitchen = objects("Kitchen", 1, true);
        d.CutSceneSkip = object("CutSceneSkip", false);
        d.parkPlants = object("parkPlants", false);
        d.BedRoomnewHome = object("BedRoomnewHome", false);
        d.HallnewHome = object("HallnewHome", false);
        d.KitchennewHome = object("KitchennewHome", false);
        d.Level9chair1 = object("Level9chair1");
        d.Level9chair2 = object("Level9chair2");
        d.MobileinHand = object("MobileinHand", false);
        d.MobileinHand1 = object("MobileinHand1", false);
    }

    void buildCars() {
        GameManager& d = *d_;
        for (int c = 0; c < 2; ++c) {
            // Only the first car starts shown, and both controllers are off, so driving has to be
            // switched on by the code under test or by the test.
            bc::GameObject* car = object("Vehical[" + std::to_string(c) + "]", c == 0);
            with<bc::Rigidbody>(car);
            with<bc::CarController>(car)->setEnabled(false);
            // HudTest looks at child 5 of the car, so there must be at least six.
            children(car, 6, true);
            d.Vehical.push_back(car);
            d.carColors.push_back({{bc::Color{1, 0, 0, 1}, bc::Color{0, 1, 0, 1}, bc::Color{0, 0, 1, 1}}});
            // Each car gets a material of its own, so painting one cannot change the other.
            d.carMaterials.push_back(std::make_shared<bc::Material>("car body " + std::to_string(c)));
        }
        d.carControlsCanvas = with<bc::Canvas>(object("carControlsCanvas"));
        d.buyCarPanel = object("buyCarPanel", false);
        // The panel's parts sit one level down, under its child 0: the text at index 0, three
        // shown objects at 1 to 3 and a hidden one at 4. Creating them in this order gives them
        // those indices.
        bc::GameObject* content = object("buyCarPanel/0", true, d.buyCarPanel);
        with<bc::Text>(object("buyCarPanel/0/0", true, content))->setText("Buy this car for 1000 coins");
        for (int i = 1; i <= 3; ++i) object("buyCarPanel/0/" + std::to_string(i), true, content);
        object("buyCarPanel/0/4", false, content);
        d.selectCar = object("selectCar", false);
        d.sitCarbtn = object("sitCarbtn", false);
        d.leavCarbtn = object("leavCarbtn", false);
    }

    void buildCamerasAndHud() {
        GameManager& d = *d_;
        // Two cameras with similar names: mainCamera starts shown with the orbit script, mainCam
        // starts hidden with the driving script.
        d.mainCamera = object("mainCamera");
        with<bc::OrbitCamera>(d.mainCamera);
        d.mainCam = object("mainCam", false);
        with<DrivingCameraStandIn>(d.mainCam);
        d.map = object("map");
        with<bc::Minimap>(d.map);
        bc::GameObject* frame = object("map/0", true, d.map);
        with<bc::Image>(frame);
        // Child 0 of the frame has no Image on purpose to match minimapImagesOn, which reads its
        // active flag, while child 1 is read through its Image.
        object("map/0/0", true, frame);
        with<bc::Image>(object("map/0/1", true, frame));
        with<bc::Image>(object("map/1", true, d.map));
        d.TimerBar = object("TimerBar");
        d.timer_Text = label("timer_Text");
        d.ScoreText = label("ScoreText");
        d.scoreBg = object("scoreBg");
        d.pausebutton = object("pausebutton");
        d.Infobtn = object("Infobtn");
        d.pause = object("pause", false);
        d.joystick = object("joystick");
        d.instructionPopUp = object("instructionPopUp", false);
        d.infoPopUp = object("infoPopUp", false);
        d.inst_Text = label("inst_Text");
        d.Info_Text = label("Info_Text");
        d.toturial = object("toturial", false);
        children(d.toturial, 4, false);
        d.game_Success = object("game_Success", false);
        // Its own flag is on although its parent starts hidden, so it comes up together with the
        // success panel.
        d.rewardBtn = object("rewardBtn", true, d.game_Success);
        with<bc::Button>(d.rewardBtn);
        with<bc::Image>(d.rewardBtn);
        d.game_Success_Last = object("game_Success_Last", false);
        d.game_Success_Last2 = object("game_Success_Last2", false);
        d.game_fail = object("game_fail", false);
        d.RateusCanvas = object("RateusCanvas", false);
        d.temp = 1;
    }

    void buildDialogueAndFades() {
        GameManager& d = *d_;
        d.discusionbackground = object("discusionbackground", false);
        d.discusion = with<bc::Text>(object("discusion", true, d.discusionbackground));
        d.SkipDialogueBtn = object("SkipDialogueBtn", false);
        d.Callbtn = object("Callbtn", false);
        // Pairs each field's address with its object name so that both fades are built alike. The
        // first element spells out std::pair so that the type can be deduced. Object and image
        // both start off, so a fade is seen only after both are switched on.
        for (auto [field, name] : {std::pair{&d.imageFade, "imageFade"}, {&d.imageFade1, "imageFade1"}}) {
            bc::GameObject* o = object(name, false);
            *field = with<bc::Image>(o);
            (*field)->setEnabled(false);
            with<bc::CanvasGroup>(o);
        }
    }

    void buildSound() {
        GameManager& d = *d_;
        d.sManager = with<bc::AudioSource>(object("sManager"));
        d.btnSound = object("btnSound", false);
        with<bc::AudioSource>(d.btnSound);
        // The short clip names reappear in the audio records with the volume added, for instance
        // "click@1", which is the form the tests compare.
        d.AClip = {"announce", "click"};
        d.sound_touch = "touch";
        d.walkSound = "footstep";
    }

    // These components sit on the director's own object, where the tests find them with
    // gameObject().getComponent.
    void buildSiblings(bc::GameObject& own) {
        auto& pages = own.addComponent<Tutorials>();
        pages.tutorialPanel = with<bc::Image>(object("tutorialPanel", false));
        // Three pages, all hidden, so the page that is up is the one the tutorial code has shown.
        children(&pages.tutorialPanel->gameObject(), 3, false);
        pages.camera = object("tutorialCamera", false);
        auto& custom = own.addComponent<CustomCutScene>();
        // The same camera object the director uses, so buildCamerasAndHud must have run before.
        custom.MainCam = d_->mainCamera;
        custom.CutSceneCam = object("CutSceneCam", false);
        custom.TextPanel = object("TextPanel", false);
        // The object to switch on starts hidden and the one to switch off starts shown, so the
        // effect on either can be seen.
        custom.lvl1ObjectOn = {object("lvl1ObjectOn[0]", false)};
        custom.lvl1ObjectOff = {object("lvl1ObjectOff[0]")};
    }

    // What the conversations, errands and calls reach. Every stage root also
    // gets children 4 and 5 (hidden; child 5 at (10s + 6, 0, 0), turned like
    // the start positions), stage 12's floor indicator at child 1/0 an
    // animator, and the player avatars an AI driver (disabled).
    void buildStoryProps() {
        GameManager& d = *d_;
        for (auto [field, name] : {std::pair{&d.discubtn, "discubtn"}, {&d.takeTeaCupbtn, "takeTeaCupbtn"},
                                   {&d.passTeaCupbtn, "passTeaCupbtn"}, {&d.sitInLiftbtn, "sitInLiftbtn"},
                                   {&d.cLbtn, "cLbtn"}, {&d.Lift, "Lift"}})
            *field = object(name, false);
        d.cups = objects("cups", 6, false);
        d.cups[0]->setActive(true);
        d.sitPostion = place("sitPostion", {60, 0, 6}, 60);
        d.Lvl10WomenSitPosition = place("Lvl10WomenSitPosition", {110, 0, 6}, 115);
        d.Lvl10WomenPosition = place("Lvl10WomenPosition", {100, 0, 6}, 105);
        d.sitChair = object("sitChair");
        with<bc::BoxCollider>(d.sitChair);
        // Becomes index 3, because buildProps has already filled 0 to 2.
        d.Box.push_back(object("Box[3]", false));
        d.NewHomeBox = objects("NewHomeBox", 3, true);
        d.lvl4TalkCams = objects("lvl4TalkCams", 2, false);
        d.lvl10DealCams = objects("lvl10DealCams", 2, false);
        bc::GameObject* arrival = d.otherPLayers[0];
        // The two spots differ by 1 in both x and heading (1200 and 120, 1201 and 121), so a
        // mix-up between them is visible.
        for (int i = 0; i < 2; ++i) {
            bc::GameObject* spot = object(arrival->name() + "/" + std::to_string(i), true, arrival);
            spot->transform().setPosition({1200.0f + i, 0, 7});
            spot->transform().setEulerAngles({0, 120.0f + i, 0});
        }
        for (int s = 0; s < kDirectorStageCount; ++s) {
            bc::GameObject* root = d.levels[s];
            // buildStages gave each root children 0 to 3, so these two land at indices 4 and 5;
            // swapping them would swap their roles.
            object(root->name() + "/4", false, root);
            bc::GameObject* fifth = object(root->name() + "/5", false, root);
            fifth->transform().setPosition(startPosition(s, 6));
            fifth->transform().setEulerAngles({0, startHeading(s), 0});
        }
        // Relies on the tree from buildStages: child 1 of the root, then its child 0.
        with<bc::Animator>(d.levels[12]->child(1)->child(0));
        for (bc::GameObject* player : d.woman1) with<bc::CharacterAiDriver>(player)->setEnabled(false);
    }

    bc::Engine& e_;
    // Null until build() creates the director; no build step may run before that.
    GameManager* d_ = nullptr;
};

class DirectorTest : public ::testing::Test {
protected:
    // Only registers services and scene factories. No scene is built until a test loads one, so a
    // test can still change settings or set beforeStart first.
    DirectorTest() {
        // The class-wide values outlive a scene; each test starts from a fresh run.
        GameManager::instance = nullptr;
        GameManager::dialogueCounter = 0;
        GameManager::loadingCanvas = false;
        engine.setService<AdCalls>(ads);
        engine.setService<CarColourChoice>(colour);
        // Runs on every load, so a test that loads several stages gets a new director each time,
        // and pointers taken from the earlier scene must not be used again.
        engine.scenes().registerScene("MainScene", [this](bc::Engine& e) {
            director_ = &DirectorSceneBuilder(e).build();
            if (beforeStart) beforeStart(*director_);
        });
        // Empty scenes, so that leaving the game by one of these names finds a registered scene
        // and scene() can report it.
        for (const char* other : {"Loading", "MainMenu", "Inappurchase"})
            engine.scenes().registerScene(other, [](bc::Engine&) {});
    }

    // Loads the game scene for the stage and runs its first frame (start-up).
    void loadStage(int stage) {
        // The stage travels through the stored "Quest" value, so it has to be written before the
        // load.
        store().setInt("Quest", stage);
        load();
    }
    void load() {
        engine.setTimeScale(1);  // every way into a stage runs with time going
        // A failed ASSERT leaves only this function, not the test that called it.
        ASSERT_TRUE(engine.loadSceneNow("MainScene")) << lastLog();
        // One frame lets the start-up code run; without it a test would see the scene as built,
        // before the director has set up the stage.
        engine.step();
        clearRecords();
    }
    // Opens the stage's instruction panel and presses its OK; what that
    // recorded (ads, events, log lines, sounds) is dropped.
    void startPlay() {
        gm().StartFunction();
        // The panel opens one frame after StartFunction, so this step must come before its OK is
        // pressed.
        engine.step();
        gm().StartOk();
        clearRecords();
    }
    // Taking a record also empties it, so the results are simply dropped here.
    void clearRecords() {
        ads->take();
        engine.analytics().takeRecent();
        engine.log().takeRecent();
        engine.audio().takeRecent();
    }
    // Converts seconds to frames at 60 per second. Adding 0.5 rounds to the nearest frame, so 0.15
    // s gives 9 even if the product falls just below 9.
    void runSeconds(double seconds) { engine.runFrames(static_cast<int>(seconds * 60 + 0.5)); }

    // Valid only after a load, since the pointer is null until then; the reference goes stale at
    // the next load.
    GameManager& gm() { return *director_; }
    bc::SettingsStore& store() { return engine.settings(); }
    std::string scene() { return engine.scenes().currentScene(); }
    std::string lastLog() { return engine.log().all().empty() ? "" : engine.log().all().back(); }
    bc::Vec3 position(bc::GameObject* o) { return o->transform().position(); }
    float heading(bc::GameObject* o) { return o->transform().eulerAngles().y; }

    bc::Engine engine;
    // Created before the constructor body runs, which registers it with the engine.
    std::shared_ptr<RecordingAdCalls> ads = std::make_shared<RecordingAdCalls>();
    std::shared_ptr<FixedCarColour> colour = std::make_shared<FixedCarColour>();
    // Assign it before loadStage. It runs ahead of the first frame, so it can change fields that
    // the start-up code will read.
    std::function<void(GameManager&)> beforeStart;  // runs after the scene is built

private:
    GameManager* director_ = nullptr;
};

// Looks at the object's own flag only. An object under a hidden parent still counts as shown, as
// rewardBtn does while game_Success is hidden.
inline bool shown(const bc::GameObject* o) { return o->activeSelf(); }

}  // namespace director_test
