// Errands as a stage lays them out, walked into with real trigger contacts:
// the shopping at the centre (a rider on the cash machine's spot, a rider
// of the same size on the trolley's, the shelf, the counter trigger on its
// "Chat" spot) and the unpacking's end (the partner's hammering, the photo
// lift whose switch shows the last goal, the last box).
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ErrandFixture.h"
#include "world/BuyItems.h"
#include "world/EnableDisableObjects.h"
#include "world/HandObjects.h"
#include "world/PushCart.h"
#include "world/withdrawCashe.h"

namespace errand_test {
namespace {

class ErrandRoutesTest : public ErrandTest {
protected:
    // Walks the steered avatar towards the point at 3 m/s, as the stick
    // would, until it is there or the stick goes away.
    void walkTo(bc::Vec3 to) {
        for (int frame = 0; frame < 600 && shown(gm().joystick); ++frame) {
            const bc::Vec3 at = player()->transform().position();
            const bc::Vec3 way = to - at;
            if (glm::length(way) < 0.05f) return;
            player()->transform().setPosition(at + way * std::min(1.0f, 0.05f / glm::length(way)));
            engine.step();
        }
    }
    // A rider: an untagged trigger child of the spot, `across` wide.
    template <class T>
    T& ride(bc::GameObject* spot, float across) {
        bc::GameObject& rider = engine.createObject(spot->name() + " rider", spot);
        cylinder(rider, across);
        T& t = rider.addComponent<T>();
        t.GM = &gm();
        return t;
    }
    EnableDisableObjects& switchOn(bc::GameObject* spot, std::vector<bc::GameObject*> on, std::vector<bc::GameObject*> off,
                                   bool isIk, bool isSuccess) {
        auto& change = spot->addComponent<EnableDisableObjects>();
        change.EnableObjects = std::move(on);
        change.DisableObjects = std::move(off);
        change.IsIk = isIk;
        change.IsSuccess = isSuccess;
        return change;
    }
    bc::GameObject* prop(const std::string& name, bool active, bc::GameObject* parent = nullptr) {
        bc::GameObject& o = engine.createObject(name, parent);
        o.setActive(active);
        return &o;
    }
};

TEST_F(ErrandRoutesTest, the_shopping_errands_run_in_order_each_once) {
    play(10, 1);
    player()->transform().setPosition({0, 0, 5});
    std::vector<bc::GameObject*> g = route({"PickAnimation", "Pickobject", "Pickobject", "Chat"});
    g[0]->transform().setEulerAngles({0, 90, 0});  // facing the machine
    ride<withdrawCashe>(g[0], 1.6f).gameObject().transform().setEulerAngles({0, 90, 0});
    ride<PushCart>(g[1], 1.0f);
    g[3]->addComponent<BuyItems>().GM = &gm();
    bc::GameObject* parkedTrolley = prop("parked trolley", true);
    bc::GameObject* heldTrolley = prop("trolley in pair 1's hands", false);
    bc::GameObject* shelfGoods = prop("goods on the shelf", true);
    bc::GameObject* trolleyGoods = prop("goods in the trolley", false, heldTrolley);
    switchOn(g[1], {heldTrolley}, {parkedTrolley}, true, false);
    switchOn(g[2], {trolleyGoods}, {shelfGoods}, true, false);
    engine.step();

    // The cash machine: the rider stops the avatar on the spot, which then offers the withdrawal.
    walkTo({0, 0, 10});
    engine.runFrames(2);
    EXPECT_TRUE(samePose(player(), g[0]));
    ASSERT_TRUE(shown(gm().PickAnimBtn1));
    EXPECT_FALSE(shown(g[1]));
    gm().PickAnimBtn1->setActive(false);  // pressed
    pickOf(player()).PickAnimationObject();
    runSeconds(3.1);
    EXPECT_TRUE(g[0]->isDestroyed());
    ASSERT_TRUE(shown(g[1]));
    ASSERT_TRUE(shown(gm().joystick));

    // The trolley: rider and spot are entered together; the rider shows the shelf at once.
    walkTo({0, 0, 20});
    engine.runFrames(2);
    EXPECT_FALSE(shown(gm().joystick));
    EXPECT_TRUE(shown(g[2]));
    ASSERT_TRUE(shown(gm().PickBtn1));
    pickOf(player()).PickObjects();
    EXPECT_TRUE(shown(heldTrolley));
    EXPECT_FALSE(shown(parkedTrolley));
    EXPECT_TRUE(animatorOf(player()).getBool("WalkWith"));
    runSeconds(1.1);
    EXPECT_TRUE(g[1]->isDestroyed());
    ASSERT_TRUE(shown(gm().joystick));

    // The shelf fills the trolley.
    walkTo({0, 0, 30});
    engine.runFrames(2);
    ASSERT_TRUE(shown(gm().PickBtn1));
    pickOf(player()).PickObjects();
    runSeconds(1.1);
    EXPECT_TRUE(shown(trolleyGoods));
    EXPECT_FALSE(shown(shelfGoods));
    EXPECT_TRUE(g[2]->isDestroyed());
    ASSERT_TRUE(shown(g[3]));

    // The counter: the trigger on the "Chat" spot ends the list; the spot's talk button carries on.
    walkTo({0, 0, 40});
    engine.runFrames(2);
    EXPECT_FALSE(shown(gm().joystick));
    EXPECT_TRUE(shown(gm().discubtn));
    EXPECT_TRUE(samePose(player(), g[3]));
    EXPECT_TRUE(g[3]->isDestroyed());
    EXPECT_TRUE(shown(endMarker()));
    EXPECT_TRUE(animatorOf(player()).getBool("Idel"));
    EXPECT_TRUE(animatorOf(player()).getBool("WalkWith")) << "the carrying pose stays on at the counter";
    EXPECT_FALSE(gm().Success);
}

TEST_F(ErrandRoutesTest, the_unpacking_ends_with_the_hammer_the_photo_and_the_last_box) {
    play(14);
    partner()->transform().setPosition({0, 0, 10});
    player()->transform().setPosition({0, 0, 4});
    std::vector<bc::GameObject*> g = route({"bathDoor", "PickAnimation", "Pick", "Pickobject"});
    g[0]->transform().setPosition({0, 0, 30});
    g[1]->transform().setPosition({0, 0, 10});  // around the partner
    g[2]->transform().setPosition({2, 0, 10});
    g[2]->child(0)->transform().setPosition({2, 0, 10});
    g[2]->child(0)->transform().setEulerAngles({0, 90, 0});  // the stand point, facing the wall
    g[3]->transform().setPosition({0, 0, -3});
    bc::GameObject* onTheBox = prop("photo on the box", true);
    bc::GameObject* onTheNail = prop("photo on the nail", false);
    bc::GameObject* boxOnTheFloor = prop("empty box on the floor", true);
    bc::GameObject* boxInHands = prop("empty box in pair 0's hands", false);
    auto& hands = g[2]->addComponent<HandObjects>();
    hands.FallObject = onTheBox;
    hands.HandObject = prop("photo in pair 0's hands", false);
    hands.HandObject1 = prop("photo in pair 1's hands", false);
    hands.TableObject = onTheNail;
    switchOn(g[2], {g[3]}, {}, false, false);
    switchOn(g[3], {boxInHands}, {boxOnTheFloor}, true, true);
    engine.step();

    // The hand-over's advance shows his spot around him.
    engine.destroy(g[0]);
    engine.step();
    g[1]->setActive(true);
    engine.runFrames(2);
    ASSERT_TRUE(shown(gm().PickAnimBtn));
    partnerPickOf(partner()).PickAnimationObject();
    EXPECT_EQ(animatorOf(partner()).currentState(), "Hammer");
    runSeconds(3.1);
    ASSERT_TRUE(shown(g[2]));
    ASSERT_TRUE(shown(gm().joystick));

    walkTo({2, 0, 10});
    engine.runFrames(2);
    ASSERT_TRUE(shown(pickButtonOf(0)));
    pickOf(player()).Pick();
    runSeconds(4.5);
    EXPECT_TRUE(shown(onTheNail));
    EXPECT_FALSE(shown(onTheBox));
    EXPECT_TRUE(shown(g[3])) << "the lift's switch shows the last goal";
    runSeconds(2);
    ASSERT_TRUE(shown(gm().joystick));
    EXPECT_FALSE(gone(g[2])) << "the photo's spot stays the list's first child";

    walkTo({0, 0, -3});
    engine.runFrames(2);
    ASSERT_TRUE(shown(gm().PickBtn));
    pickOf(player()).PickObjects();
    EXPECT_TRUE(shown(boxInHands));
    EXPECT_FALSE(shown(boxOnTheFloor));
    runSeconds(1.1);
    EXPECT_TRUE(gm().Success);
    EXPECT_TRUE(g[3]->isDestroyed());
}

}  // namespace
}  // namespace errand_test
