#pragma once
// The director's small game scene (director/DirectorFixture.h) with the real
// walking scripts in place of its stand-ins: the family and the dealer are
// rebuilt as avatars carrying Woman, FollowPlayer, walkingPlayer, PersonSit
// and foundedPerson with their body capsules (tag "Player" on the player
// avatars, "woman" on the partners), the cars carry FollowCar and a body
// box, and every stage root is rebuilt with an empty checkpoint list that a
// test fills with route(). The rest of the scene is the director fixture's.
//
// Stage roots: child 0 the list, then the director fixture's children 1
// to 5 (all hidden at load). Avatars: children 0 to 4 (2 the look-at point, 3 the side
// point 0.8 m to the right, 4 the follow point 0.8 m behind).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "characters/FollowPlayer.h"
#include "characters/PersonSit.h"
#include "characters/Woman.h"
#include "characters/foundedPerson.h"
#include "characters/walkingPlayer.h"
#include "director/DirectorFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/CharacterAiDriver.h"
#include "platform/store/MemoryStore.h"
#include "world/FollowCar.h"

namespace walk_test {

using director_test::shown;

// The memory store, counting the writes of each key.
class CountingStore : public bc::MemoryStore {
public:
    void setInt(std::string_view key, std::int32_t value) override {
        ++writes[std::string(key)];
        bc::MemoryStore::setInt(key, value);
    }
    std::map<std::string, int> writes;
};

class WalkTest : public director_test::DirectorTest {
protected:
    WalkTest() {
        auto counting = std::make_unique<CountingStore>();
        counted_ = counting.get();
        engine.setSettings(std::move(counting));
        beforeStart = [this](GameManager& d) { rewire(d); };
    }

    // Loads the stage with the couple shown, the stick up and time running,
    // as in play (one more frame lets the stages that open their
    // instruction at once stop time first).
    void playStage(int stage, int pair = 0) {
        store().setInt("car1", pair == 0 ? 1 : 0);
        store().setInt("car2", pair == 0 ? 0 : 1);
        loadStage(stage);
        engine.step();
        engine.setTimeScale(1);
        gm().instructionPopUp->setActive(false);
        gm().playerAvatar()->setActive(true);
        gm().partner()->setActive(true);
        gm().joystick->setActive(true);
        clearRecords();
    }

    // Fills the stage's checkpoint list with goals of these tags (the first
    // one active), each with its marker as child 0, and the end marker.
    std::vector<bc::GameObject*> route(const std::vector<std::string>& tags, float across = 1.6f) {
        bc::GameObject* list = gm().stageChild(0);
        std::vector<bc::GameObject*> goals;
        for (std::size_t i = 0; i < tags.size(); ++i) {
            bc::GameObject& goal = engine.createObject("goal " + std::to_string(i) + " " + tags[i], list);
            goal.setTag(tags[i]);
            goal.transform().setPosition({0, 0, 10.0f * (i + 1)});
            engine.createObject(goal.name() + " marker", &goal);
            auto& volume = goal.addComponent<bc::CapsuleCollider>();
            volume.setRadius(across / 2);
            volume.setHeight(2);
            volume.setCenter({0, 1, 0});
            volume.setTrigger(true);
            goal.setActive(i == 0);
            goals.push_back(&goal);
        }
        endMarker_ = &engine.createObject("end marker", list);
        endMarker_->setActive(false);
        return goals;
    }

    bc::Collider& volumeOf(bc::GameObject* o) { return *o->getComponent<bc::Collider>(); }

    // The player avatar's Woman walks into the goal (the trigger event alone).
    void reach(bc::GameObject* goal) { woman().onTriggerEnter(volumeOf(goal)); }

    Woman& woman(bc::GameObject* avatar = nullptr) {
        return *(avatar ? avatar : gm().playerAvatar())->getComponent<Woman>();
    }
    FollowCar& followCar() { return *gm().car()->getComponent<FollowCar>(); }
    bc::Animator& animatorOf(bc::GameObject* o) { return *o->getComponent<bc::Animator>(); }
    // The stage has ended in success: the flag is up, or the director has
    // already taken it (its outcome sets "FromSuccess").
    bool stageSucceeded() { return gm().Success || store().getInt("FromSuccess") == 1; }
    bool consumed(bc::GameObject* goal) { return goal->isPendingDestroy() || goal->isDestroyed(); }
    int storeWrites(const std::string& key) { return counted_->writes[key]; }
    bc::GameObject* endMarker() { return endMarker_; }
    std::vector<std::string> sounds() { return engine.audio().takeRecent(); }
    std::vector<std::string> warnings() {
        std::vector<std::string> out;
        for (const std::string& line : engine.log().takeRecent())
            if (line.rfind("warning:", 0) == 0) out.push_back(line);
        return out;
    }

private:
    bc::GameObject* object(const std::string& name, bool active = true, bc::GameObject* parent = nullptr) {
        bc::GameObject& o = engine.createObject(name, parent);
        o.setActive(active);
        return &o;
    }

    bc::GameObject* avatar(GameManager& d, const std::string& name, const std::string& tag) {
        bc::GameObject* o = object(name);
        o->addComponent<bc::Animator>();
        o->addComponent<bc::CharacterMotor>();
        o->addComponent<bc::JoystickDriver>();
        auto& agent = o->addComponent<bc::NavAgent>();
        agent.stoppingDistance = 1;
        agent.setEnabled(false);
        auto& body = o->addComponent<bc::CapsuleCollider>();
        body.setRadius(0.3f);
        body.setHeight(1.8f);
        body.setCenter({0, 0.9f, 0});
        o->setTag(tag);
        const bc::Vec3 points[] = {{0, 0, 0}, {0, 1, 0}, {0, 1.6f, 0}, {0.8f, 0, 0}, {0, 0, -0.8f}};
        for (int i = 0; i < 5; ++i)
            object(name + "/" + std::to_string(i), true, o)->transform().setLocalPosition(points[i]);
        auto& w = o->addComponent<Woman>();
        w.GM = &d;
        return o;
    }

    template <class T>
    T& followerOn(bc::GameObject* o, GameManager& d, bool enabled) {
        auto& f = o->addComponent<T>();
        f.GM = &d;
        f.setEnabled(enabled);
        return f;
    }

    void rebuildFamily(GameManager& d) {
        const char* players[] = {"rp_lunara_animated_003_idling", "ManANew"};
        const char* partners[] = {"HusbandPair0", "WifePair1"};
        for (int p = 0; p < 2; ++p) {
            d.woman1[p]->setActive(false);
            d.man1[p]->setActive(false);
            bc::GameObject* player = avatar(d, players[p], "Player");
            player->addComponent<bc::CharacterUserInput>();
            player->addComponent<bc::CharacterAiDriver>().setEnabled(false);
            followerOn<FollowPlayer>(player, d, false);
            player->setActive(false);
            bc::GameObject* partner = avatar(d, partners[p], "woman");
            partner->getComponent<Woman>()->setEnabled(false);
            partner->getComponent<bc::JoystickDriver>()->setEnabled(false);
            auto& follower = followerOn<FollowPlayer>(partner, d, false);
            follower.target = &player->transform();
            follower.desti = player->child(4);
            auto& walker = followerOn<walkingPlayer>(partner, d, false);
            walker.target = &player->transform();
            walker.desti = player->child(4);
            partner->addComponent<PersonSit>().setEnabled(false);
            auto& payer = partner->addComponent<foundedPerson>();
            payer.GM = &d;
            partner->setActive(false);
            d.woman1[p] = player;
            d.man1[p] = partner;
        }
        bc::GameObject* old = d.Dealer;
        old->setActive(false);
        bc::GameObject* dealer = avatar(d, "Dealer", "Untagged");
        dealer->getComponent<Woman>()->setEnabled(false);
        dealer->getComponent<bc::JoystickDriver>()->setEnabled(false);
        dealer->addComponent<bc::CharacterUserInput>();
        dealer->addComponent<bc::Rigidbody>();
        dealer->transform().setPosition({0, 0, 40});
        d.Dealer = dealer;
        for (int p = 0; p < 2; ++p) {
            d.woman1[p]->getComponent<Woman>()->target = &dealer->transform();
            d.man1[p]->getComponent<foundedPerson>()->target = &dealer->transform();
        }
    }

    // A fresh checkpoint list as child 0; the director fixture's other
    // stage-root children move over behind it, in their order.
    void rebuildStages(GameManager& d) {
        for (std::size_t s = 0; s < d.levels.size(); ++s) {
            bc::GameObject* old = d.levels[s];
            bc::GameObject* root = object("stage " + std::to_string(s), false);
            object("checkpoint list", true, root);
            const std::vector<bc::GameObject*> props(old->children().begin() + 1, old->children().end());
            for (bc::GameObject* prop : props) prop->setParent(root);
            d.levels[s] = root;
        }
    }

    void addCarParts(GameManager& d) {
        for (bc::GameObject* car : d.Vehical) {
            auto& body = car->addComponent<bc::BoxCollider>();
            body.setSize({2, 1.5f, 4.5f});
            body.setCenter({0, 0.75f, 0});
            car->addComponent<FollowCar>().GM = &d;
        }
    }

    // What the goal reactions reach beyond the director fixture.
    void addStepProps(GameManager& d) {
        for (int i : {4, 5}) {
            d.cups[i]->transform().setPosition({100.0f + i, 0, 5});
            d.cups[i]->transform().setEulerAngles({0, 10.0f * i, 0});
        }
        if (!d.Indoor) d.Indoor = object("Indoor");
        if (!d.coinColection) d.coinColection = object("coinColection", false);
        if (!d.coinColection1) d.coinColection1 = object("coinColection1", false);
        bc::GameObject* stick = object("joystick/0", true, d.joystick);
        stick = object("joystick/0/0", true, stick);
        object("joystick/0/0/0", true, stick)->addComponent<bc::Image>();
    }

    void rewire(GameManager& d) {
        rebuildFamily(d);
        rebuildStages(d);
        addCarParts(d);
        addStepProps(d);
    }

    CountingStore* counted_ = nullptr;
    bc::GameObject* endMarker_ = nullptr;
};

}  // namespace walk_test
