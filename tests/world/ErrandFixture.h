#pragma once
// A small piece of the game scene for the pick-ups and the errand triggers:
// a director (disabled, so no start-up or outcome runs and the tests read
// its Success flag themselves) with only the fields these scripts reach,
// the two pairs of avatars, the dealer and fifteen stage roots.
//
// Avatars: a body capsule (radius 0.3, height 1.8) tagged "Player" on the
// player avatars and "woman" on the partners, an animator, a joystick
// driver and a navigation agent; the partners and the player avatars carry
// a disabled "FollowPlayer" stand-in (the avatar scripts are known to these
// scripts by class name only). Player avatars carry PickObject (Anim and
// Anim1 the two player avatars' animators, each its own Pick_Button),
// partners OnTriggerotherObject (PickAnimation "Hammer"). All start hidden
// at x = -50 (far from every spot); play() shows the played pair.
//
// Stage roots: child 0 the checkpoint list, filled by route(); children 1
// to 5 props (all hidden; 3 a pose the lift places the dealer at).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "director/GameManager.h"
#include "platform/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/JoystickDriver.h"
#include "platform/NavAgent.h"
#include "world/OnTriggerotherObject.h"
#include "world/PickObject.h"

namespace errand_test {

// An avatar script of another folder, known here by its class name.
class NamedScript : public bc::Behaviour {
public:
    explicit NamedScript(std::string name) : name_(std::move(name)) {}
    const char* typeName() const override { return name_.c_str(); }
    unsigned hooks() const override { return 0; }

private:
    std::string name_;
};

inline bool shown(const bc::GameObject* o) { return o->activeSelf(); }
inline bool gone(const bc::GameObject* o) { return o->isPendingDestroy() || o->isDestroyed(); }

// The object stands where the place is and faces the same way.
inline ::testing::AssertionResult samePose(const bc::GameObject* object, const bc::GameObject* place) {
    const bc::Vec3 at = object->transform().position(), want = place->transform().position();
    const float facing = glm::dot(object->transform().forward(), place->transform().forward());
    if (glm::length(at - want) < 1e-4f && facing > 0.9999f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << object->name() << " is at (" << at.x << ", " << at.y << ", " << at.z
                                         << "), facing " << facing << " of " << place->name() << "'s way, not at ("
                                         << want.x << ", " << want.y << ", " << want.z << ")";
}

class ErrandTest : public ::testing::Test {
protected:
    ErrandTest() {
        GameManager::instance = nullptr;
        bc::GameObject& own = *object("GameManager");
        gm_ = &own.addComponent<GameManager>();
        gm_->setEnabled(false);
        buildStages();
        buildHud();
        buildFamily();
    }

    // Plays stage `stage` with pair `pair` (by pno and by "car1"/"car2"):
    // the pair's avatars shown, the stick up.
    void play(int stage, int pair = 0) {
        gm().Level = stage;
        gm().pno = pair;
        store().setInt("car1", pair == 0 ? 1 : 0);
        store().setInt("car2", pair == 0 ? 0 : 1);
        stageRoot()->setActive(true);
        player()->setActive(true);
        partner()->setActive(true);
        gm().joystick->setActive(true);
        engine.runFrames(2);
        engine.log().takeRecent();
    }

    // Fills the stage's checkpoint list with one goal per tag (only the
    // first shown), 10 m apart along +Z from z = 10, each with its marker
    // as child 0 and a trigger cylinder `across` wide, then the end marker.
    std::vector<bc::GameObject*> route(const std::vector<std::string>& tags, float across = 1.0f) {
        bc::GameObject* list = stageRoot()->child(0);
        std::vector<bc::GameObject*> goals;
        for (std::size_t i = 0; i < tags.size(); ++i) {
            bc::GameObject& goal = engine.createObject("goal " + std::to_string(i) + " " + tags[i], list);
            goal.setTag(tags[i]);
            goal.transform().setPosition({0, 0, 10.0f * (i + 1)});
            engine.createObject(goal.name() + " marker", &goal);
            cylinder(goal, across);
            goal.setActive(i == 0);
            goals.push_back(&goal);
        }
        endMarker_ = &engine.createObject("end marker", list);
        endMarker_->setActive(false);
        return goals;
    }

    // A trigger cylinder standing on the object's feet.
    static bc::CapsuleCollider& cylinder(bc::GameObject& o, float across) {
        auto& volume = o.addComponent<bc::CapsuleCollider>();
        volume.setRadius(across / 2);
        volume.setHeight(2);
        volume.setCenter({0, 1, 0});
        volume.setTrigger(true);
        return volume;
    }

    // Puts the avatar at the point and lets physics see it.
    void moveTo(bc::GameObject* avatar, bc::Vec3 at) {
        avatar->transform().setPosition(at);
        engine.runFrames(2);
    }
    void runSeconds(double seconds) { engine.runFrames(static_cast<int>(seconds * 60 + 0.5)); }

    GameManager& gm() { return *gm_; }
    bc::SettingsStore& store() { return engine.settings(); }
    bc::GameObject* stageRoot() { return gm().stageRoot(); }
    bc::GameObject* player() { return gm().playerAvatar(); }
    bc::GameObject* partner() { return gm().partner(); }
    bc::GameObject* endMarker() { return endMarker_; }
    bc::Animator& animatorOf(bc::GameObject* o) { return *o->getComponent<bc::Animator>(); }
    bc::Behaviour& followerOf(bc::GameObject* o) { return *scriptNamed(o, "FollowPlayer"); }
    PickObject& pickOf(bc::GameObject* avatar) { return *avatar->getComponent<PickObject>(); }
    OnTriggerotherObject& partnerPickOf(bc::GameObject* avatar) { return *avatar->getComponent<OnTriggerotherObject>(); }
    bc::GameObject* pickButtonOf(int pair) { return pickButtons_[pair]; }
    bool hudShown() { return shown(gm().map) && shown(gm().pausebutton) && shown(gm().Infobtn); }

    bc::Engine engine;

private:
    bc::GameObject* object(const std::string& name, bool active = true, bc::GameObject* parent = nullptr) {
        bc::GameObject& o = engine.createObject(name, parent);
        o.setActive(active);
        return &o;
    }

    static bc::Behaviour* scriptNamed(bc::GameObject* o, const std::string& name) {
        for (auto* b : o->getComponents<bc::Behaviour>())
            if (name == b->typeName()) return b;
        return nullptr;
    }

    void buildStages() {
        for (int s = 0; s < 15; ++s) {
            bc::GameObject* root = object("stage " + std::to_string(s), false);
            object("checkpoint list", true, root);
            for (int c = 1; c <= 5; ++c) object("stage " + std::to_string(s) + " child " + std::to_string(c), false, root);
            root->child(3)->transform().setPosition({7, 0, 3});
            root->child(3)->transform().setEulerAngles({0, 135, 0});
            gm_->levels.push_back(root);
            gm_->FirstCheckPoint.push_back(nullptr);
        }
    }

    void buildHud() {
        GameManager& d = *gm_;
        d.map = object("map");
        bc::GameObject* frame = object("map/0", true, d.map);
        frame->addComponent<bc::Image>();
        object("map/0/0", true, frame);
        object("map/0/1", true, frame)->addComponent<bc::Image>();
        object("map/1", true, d.map)->addComponent<bc::Image>();
        d.TimerBar = object("TimerBar");
        d.pausebutton = object("pausebutton");
        d.Infobtn = object("Infobtn");
        d.scoreBg = object("scoreBg");
        d.joystick = object("joystick");
        for (auto [field, name] : {std::pair{&GameManager::PickBtn, "PickBtn"}, {&GameManager::PickBtn1, "PickBtn1"},
                                   {&GameManager::PickAnimBtn, "PickAnimBtn"},
                                   {&GameManager::PickAnimBtn1, "PickAnimBtn1"}, {&GameManager::discubtn, "discubtn"},
                                   {&GameManager::Callbtn, "Callbtn"}, {&GameManager::sitInLiftbtn, "sitInLiftbtn"},
                                   {&GameManager::findCard, "findCard"}})
            d.*field = object(name, false);
    }

    bc::GameObject* avatar(const std::string& name, const std::string& tag) {
        bc::GameObject* o = object(name);
        o->setTag(tag);
        o->transform().setPosition({-50, 0, 0});
        o->addComponent<bc::Animator>();
        o->addComponent<bc::JoystickDriver>();
        o->addComponent<bc::NavAgent>().setEnabled(false);
        auto& body = o->addComponent<bc::CapsuleCollider>();
        body.setRadius(0.3f);
        body.setHeight(1.8f);
        body.setCenter({0, 0.9f, 0});
        o->addComponent<NamedScript>("FollowPlayer").setEnabled(false);
        return o;
    }

    void buildFamily() {
        GameManager& d = *gm_;
        for (int p = 0; p < 2; ++p) {
            d.woman1.push_back(avatar(p == 0 ? "rp_lunara_animated_003_idling" : "ManANew", "Player"));
            d.man1.push_back(avatar(p == 0 ? "HusbandPair0" : "WifePair1", "woman"));
            d.man1.back()->transform().setPosition({-50, 0, 5});
        }
        for (int p = 0; p < 2; ++p) {
            auto& pick = d.woman1[p]->addComponent<PickObject>();
            pick.GM = &d;
            pick.Anim = d.woman1[0]->getComponent<bc::Animator>();
            pick.Anim1 = d.woman1[1]->getComponent<bc::Animator>();
            pickButtons_[p] = object("Pick_Button of pair " + std::to_string(p), false);
            pick.Pick_Button = pickButtons_[p];
            auto& other = d.man1[p]->addComponent<OnTriggerotherObject>();
            other.GM = &d;
            other.PickAnimation = "Hammer";
            d.woman1[p]->setActive(false);
            d.man1[p]->setActive(false);
        }
        d.Dealer = object("Dealer");
        d.Dealer->transform().setPosition({0, 0, 40});
    }

    GameManager* gm_ = nullptr;
    bc::GameObject* endMarker_ = nullptr;
    bc::GameObject* pickButtons_[2] = {nullptr, nullptr};
};

}  // namespace errand_test
